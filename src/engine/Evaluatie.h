#pragma once
#include "geometry/Punt.h"

#include <cmath>

namespace kurvel {

// The rounded de Casteljau evaluation as free functions over plain float
// arrays, shared by the engine, the drawing and the benchmarks.
//
// Every interpolated coordinate is a - (a - b) * t, computed in double
// precision from the Single values and rounded to a whole number (an exact
// half going to the even neighbour) before it is stored as a Single. Keep
// that form: (1 - t) * a + t * b, a fused multiply-add or skipping the
// rounding of the intermediate levels all change the points the editor
// draws, stores and splits at.

// Rounding to the nearest whole number, an exact half to the even
// neighbour: the same bits as std::nearbyint under the default rounding mode
// (signed zeros, NaN and infinities included), without the library call
// that std::nearbyint costs on processors without a rounding instruction.
// Adding 2^52 leaves no fraction bits, so the addition itself rounds; it
// relies on IEEE double arithmetic without value-changing optimisations.
inline double rondHeel(double x) {
  const double grens = 4503599627370496.0; // 2^52: from here on every double is whole
  const double a = std::fabs(x);
  if (!(a < grens))
    return x;
  return std::copysign((a + grens) - grens, x);
}

// One rounded de Casteljau step of one coordinate.
inline float interpoleer(double t, float a, float b) {
  const double da = static_cast<double>(a);
  const double db = static_cast<double>(b);
  return static_cast<float>(rondHeel(da - (da - db) * t));
}

// One rounded de Casteljau step from A towards B.
inline Punt interpoleer(double t, const Punt& A, const Punt& B) {
  return {interpoleer(t, A.X, B.X), interpoleer(t, A.Y, B.Y)};
}

// The point at t of the curve of degree g whose control points wx[0..g],
// wy[0..g] hold; the arrays serve as working storage and are overwritten.
// Degree 0 returns the single point unrounded; g < 0 gives (0, 0).
Punt casteljauInPlaats(float* wx, float* wy, int g, double t);

// The same for control points xs[0..g], ys[0..g], which stay unchanged;
// wx and wy (g + 1 entries each) are the working storage.
Punt casteljau(const float* xs, const float* ys, int g, double t, float* wx, float* wy);

} // namespace kurvel
