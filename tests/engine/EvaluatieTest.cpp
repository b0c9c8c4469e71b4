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

struct Verdeling {
  const char* naam;
  std::vector<Punt> stuk;
  double t;
  std::vector<Punt> links, rechts; // worked out by hand
};

TEST(Evaluatie, VerdelingVanTabel) {
  const Verdeling gevallen[] = {
      // Level 1: (2, 2), (6, 2); level 2: (4, 2).
      {"parabool", {{0, 0}, {4, 4}, {8, 0}}, 0.5, {{0, 0}, {2, 2}, {4, 2}}, {{4, 2}, {6, 2}, {8, 0}}},
      // Level 1: 1.5 -> 2 and 4.5 -> 4, halves to even; level 2: 3.
      {"even", {{0, 0}, {3, 0}, {6, 0}}, 0.5, {{0, 0}, {2, 0}, {3, 0}}, {{3, 0}, {4, 0}, {6, 0}}},
      // The old end points stay unrounded; (0.75, 0.125) rounds to (1, 0).
      {"lijn", {{0, 0}, {1.5f, 0.25f}}, 0.5, {{0, 0}, {1, 0}}, {{1, 0}, {1.5f, 0.25f}}},
      {"punt", {{2.5f, 3}}, 0.3, {{2.5f, 3}}, {{2.5f, 3}}},
      // At t = 0 the first part shrinks to the first point.
      {"begin", {{0, 0}, {10, 10}, {20, 0}}, 0, {{0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {10, 10}, {20, 0}}},
  };
  for (const Verdeling& g : gevallen) {
    const int graad = static_cast<int>(g.stuk.size()) - 1;
    std::vector<float> rx, ry, lx(g.stuk.size()), ly(g.stuk.size());
    for (const Punt& p : g.stuk) {
      rx.push_back(p.X);
      ry.push_back(p.Y);
    }
    verdeel(rx.data(), ry.data(), graad, g.t, lx.data(), ly.data());
    for (std::size_t i = 0; i < g.stuk.size(); ++i) {
      EXPECT_EQ(Punt(lx[i], ly[i]), g.links[i]) << g.naam << " first part, point " << i;
      EXPECT_EQ(Punt(rx[i], ry[i]), g.rechts[i]) << g.naam << " second part, point " << i;
    }
  }
}

TEST(Evaluatie, VerdeeldeHelftenOntmoetenElkaarInHetKrommepunt) {
  // Both parts end and begin in the point the evaluation gives at t, and
  // the old end points survive, whatever the degree.
  std::mt19937 gen(1302);
  std::uniform_real_distribution<float> coord(-5000, 5000);
  std::uniform_real_distribution<double> param(0, 1);
  for (int graad = 0; graad <= 12; ++graad) {
    for (int k = 0; k < 20; ++k) {
      std::vector<float> xs, ys;
      for (int i = 0; i <= graad; ++i) {
        xs.push_back(coord(gen));
        ys.push_back(coord(gen));
      }
      const double t = param(gen);
      std::vector<float> wx(xs.size()), wy(ys.size());
      const Punt op = casteljau(xs.data(), ys.data(), graad, t, wx.data(), wy.data());
      std::vector<float> rx = xs, ry = ys, lx(xs.size()), ly(ys.size());
      verdeel(rx.data(), ry.data(), graad, t, lx.data(), ly.data());
      const std::size_t g = static_cast<std::size_t>(graad);
      EXPECT_EQ(Punt(lx[g], ly[g]), op) << "degree " << graad << " t " << t;
      EXPECT_EQ(Punt(rx[0], ry[0]), op) << "degree " << graad << " t " << t;
      EXPECT_EQ(Punt(lx[0], ly[0]), Punt(xs[0], ys[0]));
      EXPECT_EQ(Punt(rx[g], ry[g]), Punt(xs[g], ys[g]));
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
