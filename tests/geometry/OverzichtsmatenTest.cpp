#include "geometry/Overzichtsmaten.h"

#include "Krommehulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kurvel {
namespace {

using test::casteljauL;

TEST(Overzichtsmaten, HandWorkedParabola) {
  // P(t) = (100 t, 200 t (1 - t)): y peaks at 50 for t = 1/2, and the
  // length is (1/200) [100 sqrt(50000) + 5000 asinh(2)].
  const Hornerkromme k({0, 50, 100}, {0, 100, 0});
  const Rechthoek r = omsluitende_rechthoek(k);
  EXPECT_EQ(r.xmin, 0);
  EXPECT_EQ(r.xmax, 100);
  EXPECT_EQ(r.ymin, 0);
  EXPECT_NEAR(r.ymax, 50, 1e-9);
  EXPECT_NEAR(booglengte(k), (100 * std::sqrt(50000.0) + 5000 * std::asinh(2.0)) / 200, 1e-9);
  // A line's length, a point's none.
  EXPECT_NEAR(booglengte(Hornerkromme({0, 3}, {0, 4})), 5, 1e-12);
  EXPECT_EQ(booglengte(Hornerkromme({7}, {8})), 0);
  const Rechthoek punt = omsluitende_rechthoek(Hornerkromme({7}, {8}));
  EXPECT_EQ(punt.xmin, 7);
  EXPECT_EQ(punt.ymax, 8);
}

// Against dense sampling by de Casteljau in long double: the box holds every
// sample and its edges are reached; the length matches the polyline through
// the samples (whose error falls with the square of the spacing), for a
// cusp too.
TEST(Overzichtsmaten, BoxAndLengthAgainstDenseSampling) {
  std::mt19937 gen(16);
  struct Geval {
    const char* naam;
    std::vector<double> x, y;
  } gevallen[] = {
      {"graad 7", test::willekeurigeCoordinaten(gen, 8, 0, 20000), test::willekeurigeCoordinaten(gen, 8, 0, 20000)},
      {"graad 30", test::willekeurigeCoordinaten(gen, 31, -500, 500), test::willekeurigeCoordinaten(gen, 31, 0, 9000)},
      {"graad 100", test::willekeurigeCoordinaten(gen, 101, 0, 20000),
       test::willekeurigeCoordinaten(gen, 101, 0, 20000)},
      {"spits", {0, 100, 0, 100}, {0, 100, 100, 0}}, // the derivative vanishes at t = 1/2
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Hornerkromme k(g.x, g.y);
    const Rechthoek r = omsluitende_rechthoek(k);
    long double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30, lengte = 0, vx = 0, vy = 0;
    const int N = 40000;
    for (int i = 0; i <= N; ++i) {
      const long double t = static_cast<long double>(i) / N;
      const long double x = casteljauL(g.x, t), y = casteljauL(g.y, t);
      xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
      if (i > 0)
        lengte += std::hypot(x - vx, y - vy);
      vx = x, vy = y;
    }
    const double marge = 1e-9 * 20000;
    EXPECT_LE(r.xmin, xmin + marge);
    EXPECT_GE(r.xmax, xmax - marge);
    EXPECT_LE(r.ymin, ymin + marge);
    EXPECT_GE(r.ymax, ymax - marge);
    // The edges are no further out than the sampling could miss.
    EXPECT_GE(r.xmin, xmin - 1e-3);
    EXPECT_LE(r.xmax, xmax + 1e-3);
    EXPECT_GE(r.ymin, ymin - 1e-3);
    EXPECT_LE(r.ymax, ymax + 1e-3);
    EXPECT_NEAR(booglengte(k), static_cast<double>(lengte), 1e-6 * static_cast<double>(lengte));
  }
}

} // namespace
} // namespace kurvel
