#include "engine/Evaluatie.h"
#include "engine/CasteljauFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace kurvel::test {
namespace {

TEST(Evaluatie, InterpolatieRondtHalvenNaarEven) {
  struct Geval {
    float a, b;
    double t;
    float uit;
  } gevallen[] = {
      {0, 5, 0.5, 2},      // 2.5 -> 2
      {0, 7, 0.5, 4},      // 3.5 -> 4
      {0, -5, 0.5, -2},    // -2.5 -> -2
      {3, 9, 0.25, 4},     // 4.5 -> 4
      {10, 0, 0, 10},      // t = 0 gives a
      {0.4f, 9.6f, 1, 10}, // t = 1 gives b exactly, then rounded
      // a - (a - b) t is exactly 2.5 here, (1 - t) a + t b is 2.5000000000000036
      // and would round to 3.
      {-200, 25, 0.9, 2},
      // likewise -15.5 -> -16 where the other form gives -15.4999...
      {-200, 5, 0.9, -16},
      // -84.500000000000014: rounds to -85, where (1 - t) a + t b is -84.5 -> -84.
      {-200, -35, 0.7, -85},
  };
  for (auto g : gevallen)
    EXPECT_EQ(interpoleer(g.t, g.a, g.b), g.uit) << g.a << " -> " << g.b << " at " << g.t;
}

TEST(Evaluatie, RondHeelIsNearbyintWithZeroAlwaysPositive) {
  // A whole number has no sign of zero: everything that rounds to zero,
  // from either side, is +0, so a stored coordinate reads 00 00 00 00.
  std::vector<double> waarden = {0.0,
                                 -0.0,
                                 0.3,
                                 -0.3,
                                 0.5,
                                 -0.5,
                                 1.5,
                                 -1.5,
                                 2.5,
                                 -2.5,
                                 3.5,
                                 -3.5,
                                 1e15,
                                 -1e15,
                                 1e300,
                                 4503599627370495.5,
                                 -4503599627370495.5,
                                 0.49999999999999994,
                                 -0.49999999999999994,
                                 2251799813685247.5,
                                 INFINITY,
                                 -INFINITY};
  std::mt19937_64 gen(20261222);
  std::uniform_real_distribution<double> verdeling(-1e6, 1e6);
  for (int i = 0; i < 100000; ++i) {
    const double x = verdeling(gen);
    waarden.push_back(x);
    waarden.push_back(std::floor(x) + 0.5); // exact halves
  }
  for (double x : waarden) {
    double verwacht = std::nearbyint(x);
    if (verwacht == 0)
      verwacht = 0.0;
    const double kreeg = rondHeel(x);
    EXPECT_EQ(std::memcmp(&verwacht, &kreeg, sizeof(double)), 0) << x << ": " << verwacht << " vs " << kreeg;
  }
  EXPECT_TRUE(std::isnan(rondHeel(NAN)));
}

TEST(Evaluatie, ZeroFromTheNegativeSideIsPositiveOnEveryRoute) {
  // (0, 0) -> (-1, 0) at t = 0.3 gives -0.3, rounded to zero; likewise
  // -0 - (-0 - -0) t. One sample, the grouped evaluation on both routes, in
  // full groups and in a short last group: all +0.
  const std::vector<std::vector<float>> krommen = {{0, -1}, {-0.0f, -0.0f}, {0.4f, -1, -0.2f}, {-0.3f, 0.2f, -0.4f, 0}};
  std::vector<double> ts;
  for (int k = 0; k < 37; ++k)
    ts.push_back(0.3 + 0.001 * k);
  for (const auto& xs : krommen) {
    SCOPED_TRACE(xs.size());
    const int g = static_cast<int>(xs.size()) - 1;
    std::vector<float> wx(xs.size()), wy(xs.size());
    for (double t : ts) {
      const Punt p = casteljau(xs.data(), xs.data(), g, t, wx.data(), wy.data());
      ASSERT_EQ(p.X, 0.0f) << t;
      EXPECT_FALSE(std::signbit(p.X)) << t;
    }
    for (auto route : {Reeksevaluatie::Route::Snelst, Reeksevaluatie::Route::Algemeen}) {
      Reeksevaluatie ev(route);
      for (std::size_t n : {ts.size(), std::size_t{5}}) {
        std::vector<float> ux(n), uy(n);
        ev.evalueer(xs.data(), xs.data(), g, ts.data(), n, ux.data(), uy.data());
        for (std::size_t i = 0; i < n; ++i) {
          EXPECT_FALSE(std::signbit(ux[i])) << "sample " << i;
          EXPECT_FALSE(std::signbit(uy[i])) << "sample " << i;
        }
      }
    }
  }
}

TEST(Evaluatie, AfgerondeCasteljau) {
  struct Geval {
    std::vector<XY> punten;
    double t;
    XY uit;
  } gevallen[] = {
      // Level 1 (5, 0), (10, 5); level 2 (7.5, 2.5) rounded.
      {{{0, 0}, {10, 0}, {10, 10}}, 0.5, {8, 2}},
      // Level 1 rounds to (2, 0), (10, 2); level 2 (4, 0.5) -> (4, 0). The
      // unrounded curve point would be (4.375, 0.625).
      {{{0, 0}, {10, 0}, {10, 10}}, 0.25, {4, 0}},
      {{{0, 0}, {10, 0}, {10, 10}}, 0, {0, 0}},
      {{{0, 0}, {10, 0}, {10, 10}}, 1, {10, 10}},
      // Fractional control points never appear unrounded for degree >= 1.
      {{{0.4f, 0.6f}, {10.5f, 2.5f}, {3.5f, 7.25f}}, 0, {0, 1}},
      {{{0.4f, 0.6f}, {10.5f, 2.5f}, {3.5f, 7.25f}}, 1, {4, 7}},
      {{{2.5f, -2.5f}, {7.7f, 1}}, 0, {2, -2}},
      // Degree 0: the point itself, unrounded.
      {{{3.7f, 2.2f}}, 0.5, {3.7f, 2.2f}},
      // Outside 0 .. 1 the same formulas extrapolate.
      {{{0, 0}, {250, 0}}, 1.2, {300, 0}},
  };
  for (const auto& g : gevallen) {
    std::vector<float> xs, ys;
    for (auto p : g.punten)
      xs.push_back(p.first), ys.push_back(p.second);
    std::vector<float> wx(xs.size()), wy(xs.size());
    const int graad = static_cast<int>(xs.size()) - 1;
    EXPECT_EQ(xy(casteljau(xs.data(), ys.data(), graad, g.t, wx.data(), wy.data())), g.uit)
        << "degree " << graad << " at " << g.t;
    // The control points themselves stay as they were.
    for (std::size_t i = 0; i < xs.size(); ++i)
      EXPECT_EQ(XY(xs[i], ys[i]), g.punten[i]);
  }
}

} // namespace
} // namespace kurvel::test
