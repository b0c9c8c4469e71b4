#pragma once
#include "geometry/Punt.h"

#include <vector>

namespace kurvel {

// A Bernstein piece as a value: its control points (degree = count - 1) and
// whether it is marked.
struct Bernsteinstuk {
  std::vector<Punt> punten;
  bool merk = false;

  int graad() const { return static_cast<int>(punten.size()) - 1; }
};

// One degree-elevation step of one coordinate: ((m - h) * c) / m + (h * b) / m
// in double precision, the two quotients summed in that order and rounded
// once to Single. Folding the quotients into one changes the last bit.
inline float verhoogdeCoordinaat(int m, int h, float c, float b) {
  const double dm = static_cast<double>(m);
  const double eerste = (static_cast<double>(m - h) * static_cast<double>(c)) / dm;
  const double tweede = (static_cast<double>(h) * static_cast<double>(b)) / dm;
  return static_cast<float>(eerste + tweede);
}

// Raises the degree of the curve over xs[0..m-1], ys[0..m-1] (degree m - 1,
// m >= 1) to m in place; both arrays hold m + 1 entries. The first point
// stays, the last becomes a copy of the old last point, and each inner point
// h is formed from the old points h and h - 1.
inline void verhoogGraad(float* xs, float* ys, int m) {
  xs[m] = xs[m - 1];
  ys[m] = ys[m - 1];
  float vorigX = xs[0], vorigY = ys[0];
  for (int h = 1; h <= m - 1; ++h) {
    const float x = xs[h], y = ys[h];
    xs[h] = verhoogdeCoordinaat(m, h, x, vorigX);
    ys[h] = verhoogdeCoordinaat(m, h, y, vorigY);
    vorigX = x;
    vorigY = y;
  }
}

} // namespace kurvel
