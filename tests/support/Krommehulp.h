#pragma once
// Independent reference evaluation for the geometry tests: de Casteljau's
// algorithm in long double, with no code shared with the Horner evaluation
// under test.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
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

// The distance as shapes (Hausdorff) between a piece c (control points)
// and the stretch [t0, t1] of the curve over (x, y), measured in long
// double: both one-sided distances over `monsters` samples each, every
// sample's nearest point on the other curve bracketed by a dense polyline
// of it and refined by golden-section search. With beideKanten false only
// from the curve to the piece (cheap: the piece is evaluated densely, the
// curve only at the samples).
inline double vormafstandL(const std::vector<double>& cx, const std::vector<double>& cy, const std::vector<double>& x,
                           const std::vector<double>& y, long double t0, long double t1, int monsters,
                           bool beideKanten = true) {
  auto kromme = [&](long double u) {
    const long double t = t0 + u * (t1 - t0);
    return std::pair<long double, long double>{casteljauL(x, t), casteljauL(y, t)};
  };
  auto stuk = [&](long double u) { return std::pair<long double, long double>{casteljauL(cx, u), casteljauL(cy, u)}; };
  auto eenkant = [&](auto van, auto naar) {
    const int dicht = 4 * monsters;
    std::vector<std::pair<long double, long double>> lijn;
    for (int j = 0; j <= dicht; ++j)
      lijn.push_back(naar(static_cast<long double>(j) / dicht));
    long double grootste = 0;
    for (int i = 0; i <= monsters; ++i) {
      const auto q = van(static_cast<long double>(i) / monsters);
      auto afstand = [&](long double u) {
        const auto p = naar(u);
        return std::hypot(p.first - q.first, p.second - q.second);
      };
      int beste = 0;
      for (int j = 1; j <= dicht; ++j)
        if (std::hypot(lijn[j].first - q.first, lijn[j].second - q.second) <
            std::hypot(lijn[beste].first - q.first, lijn[beste].second - q.second))
          beste = j;
      long double a = std::max(0, beste - 1) / static_cast<long double>(dicht);
      long double b = std::min(dicht, beste + 1) / static_cast<long double>(dicht);
      const long double g = (std::sqrt(5.0L) - 1) / 2;
      long double x1 = b - g * (b - a), x2 = a + g * (b - a), f1 = afstand(x1), f2 = afstand(x2);
      // Enough steps that the V of the distance at its bottom costs
      // nothing: the bracket shrinks to 1e-12 of it.
      for (int it = 0; it < 60; ++it) {
        if (f1 < f2)
          b = x2, x2 = x1, f2 = f1, x1 = b - g * (b - a), f1 = afstand(x1);
        else
          a = x1, x1 = x2, f1 = f2, x2 = a + g * (b - a), f2 = afstand(x2);
      }
      grootste = std::max(grootste, std::min({f1, f2, afstand(beste / static_cast<long double>(dicht))}));
    }
    return grootste;
  };
  const long double heen = eenkant(kromme, stuk);
  return static_cast<double>(beideKanten ? std::max(heen, eenkant(stuk, kromme)) : heen);
}

} // namespace kurvel::test
