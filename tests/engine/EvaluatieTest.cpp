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

TEST(Evaluatie, RondHeelIsBitVoorBitNearbyint) {
  // Signed zeros matter: a coordinate of -0 is stored with its own bytes.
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
    const double verwacht = std::nearbyint(x), kreeg = rondHeel(x);
    EXPECT_EQ(std::memcmp(&verwacht, &kreeg, sizeof(double)), 0) << x << ": " << verwacht << " vs " << kreeg;
  }
  EXPECT_TRUE(std::isnan(rondHeel(NAN)));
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
