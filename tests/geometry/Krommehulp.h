#pragma once
// Independent reference evaluation for the geometry tests: de Casteljau's
// algorithm in long double, with no code shared with the Horner evaluation
// under test.
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace kurvel::test {

inline long double casteljauL(const std::vector<double>& b, long double t) {
  std::vector<long double> w(b.begin(), b.end());
  for (std::size_t r = 1; r < w.size(); ++r)
    for (std::size_t i = 0; i + r < w.size(); ++i)
      w[i] = w[i] + (w[i + 1] - w[i]) * t;
  return w.empty() ? 0 : w[0];
}

// Dense samples of [0, 1]: uniform and clustered towards the ends.
inline std::vector<long double> dichteMonsters(int aantal) {
  std::vector<long double> t;
  for (int i = 0; i <= aantal; ++i) {
    t.push_back(static_cast<long double>(i) / aantal);
    t.push_back((1 - std::cos(std::numbers::pi_v<long double> * i / aantal)) / 2);
  }
  return t;
}

// Control points with a fixed seed, in canvas-sized ranges, as floats.
inline std::vector<double> willekeurigeCoordinaten(std::mt19937& gen, int aantal, float lo, float hi) {
  std::uniform_real_distribution<float> d(lo, hi);
  std::vector<double> v;
  for (int i = 0; i < aantal; ++i)
    v.push_back(d(gen));
  return v;
}

} // namespace kurvel::test
