#include "engine/Evaluatie.h"
#include "support/Motor.h"

#include <gtest/gtest.h>

#include "engine/Casteljau.h"
#include "support/Testeditor.h"
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

// The grouped evaluation behind the drawing must give exactly the points of
// the one-sample rounded de Casteljau run, bit for bit: over random curves,
// every step the editor uses, both vector routes, and the inputs that leave
// the vector lanes for the one-sample route.
namespace kurvel {
namespace {

using Soort = Tekenopdracht::Soort;

constexpr double Stappen[] = {0.03, 0.01, 0.005, 0.25};

std::uint32_t bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}

// The parameters the drawing produces: t = 0, stap, ... by addition while t <= 1.
std::vector<double> parameters(double stap) {
  std::vector<double> ts;
  for (double t = 0; t <= 1; t = t + stap)
    ts.push_back(t);
  return ts;
}

struct Kromme {
  std::vector<float> xs, ys;
  int graad() const { return static_cast<int>(xs.size()) - 1; }
};

// Control points with fractional coordinates in [-grens, grens].
Kromme willekeurig(std::mt19937& gen, int graad, float grens) {
  std::uniform_real_distribution<float> d(-grens, grens);
  Kromme k;
  for (int i = 0; i <= graad; ++i) {
    k.xs.push_back(d(gen));
    k.ys.push_back(d(gen));
  }
  return k;
}

// Each point through the one-sample evaluation.
std::vector<Punt> eenVoorEen(const Kromme& k, const std::vector<double>& ts) {
  std::vector<float> wx(k.xs.size() + 1), wy(k.xs.size() + 1);
  std::vector<Punt> uit;
  for (double t : ts)
    uit.push_back(casteljau(k.xs.data(), k.ys.data(), k.graad(), t, wx.data(), wy.data()));
  return uit;
}

// The same through the grouped evaluation on the given route, reusing ev.
void vergelijkReeks(Reeksevaluatie& ev, const Kromme& k, const std::vector<double>& ts) {
  const std::vector<Punt> verwacht = eenVoorEen(k, ts);
  std::vector<float> ux(ts.size()), uy(ts.size());
  ev.evalueer(k.xs.data(), k.ys.data(), k.graad(), ts.data(), ts.size(), ux.data(), uy.data());
  for (std::size_t i = 0; i < ts.size(); ++i) {
    ASSERT_EQ(bits(ux[i]), bits(verwacht[i].X))
        << "sample " << i << " t=" << ts[i] << " x " << ux[i] << " vs " << verwacht[i].X;
    ASSERT_EQ(bits(uy[i]), bits(verwacht[i].Y))
        << "sample " << i << " t=" << ts[i] << " y " << uy[i] << " vs " << verwacht[i].Y;
  }
}

TEST(SnelleEvaluatie, RandomCurvesOfEveryDegreeAtEveryStepEqualTheOneSampleRun) {
  std::mt19937 gen(20261222);
  Reeksevaluatie snel(Reeksevaluatie::Route::Snelst), algemeen(Reeksevaluatie::Route::Algemeen);
  // Canvas-sized coordinates at every degree, and small ones around zero,
  // where the rounding produces signed zeros and exact halves, up to degree 40.
  for (float grens : {30000.0f, 3.0f}) {
    for (int graad = 0; graad <= (grens > 10.0f ? 110 : 40); ++graad) {
      const Kromme k = willekeurig(gen, graad, grens);
      for (double stap : Stappen) {
        SCOPED_TRACE(testing::Message() << "degree " << graad << " step " << stap << " range " << grens);
        const std::vector<double> ts = parameters(stap);
        vergelijkReeks(snel, k, ts);
        vergelijkReeks(algemeen, k, ts);
      }
    }
  }
}

TEST(SnelleEvaluatie, InputsOutsideTheLanesTakeTheOneSampleRouteWithTheSameResult) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Geval {
    const char* naam;
    Kromme k;
    std::vector<double> ts;
  };
  const std::vector<double> gewoon = parameters(0.03);
  std::vector<double> gemengd = parameters(0.01); // some groups inside 0 .. 1, some not
  gemengd[20] = 1.5;
  gemengd[57] = -0.25;
  gemengd[99] = std::nan("");
  const std::vector<Geval> gevallen = {
      {"at 2^24, where a Single no longer holds every whole number",
       {{16777215.5f, 16777216.0f, -16777216.0f, 16777218.0f}, {-16777215.0f, 16777217.0f, 3.5f, -16777220.0f}},
       gewoon},
      {"just below 2^24", {{16777215.0f, -16777215.0f, 8388607.5f}, {-8388607.5f, 16777215.0f, 0.5f}}, gewoon},
      {"huge", {{1e30f, -3e38f, 5.5f, 1e20f}, {2.5f, 1e25f, -1e30f, 0}}, gewoon},
      {"infinite and not a number", {{inf, 0, 10, -inf}, {nan, 1, 2, 3}}, gewoon},
      {"negative zero and halves", {{-0.0f, 0.5f, -0.5f, 1.5f, -2.5f}, {0.0f, -0.0f, 2.5f, -0.4f, 0.4f}}, gewoon},
      {"parameters outside 0 .. 1 extrapolate",
       {{0.25f, 100.75f, -50.5f, 7}, {3.5f, -9.25f, 80, 1}},
       {-1.0, -0.5, -0.0, 1.0, 1.0000000000000002, 1.5, 2.0, 1e10, -1e10}},
      {"groups inside and outside 0 .. 1", {{0.25f, 100.75f, -50.5f, 7, 33}, {3.5f, -9.25f, 80, 1, -5}}, gemengd},
      {"degree 1", {{0.3f, 10.7f}, {-0.6f, 4.5f}}, gewoon},
      {"degree 0 stays unrounded", {{0.3f}, {-0.6f}}, gewoon},
      {"no samples", {{1, 2, 3}, {4, 5, 6}}, {}},
  };
  Reeksevaluatie snel(Reeksevaluatie::Route::Snelst), algemeen(Reeksevaluatie::Route::Algemeen);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    vergelijkReeks(snel, g.k, g.ts);
    vergelijkReeks(algemeen, g.k, g.ts);
  }
}

TEST(SnelleEvaluatie, NegativeZerosInTheInnerLevelsLeaveEveryPointAsTheOneSampleRun) {
  // The lanes keep a rounded -0 as it is until the last level, where the
  // one-sample run makes every zero +0 at once. Curves whose first levels
  // are -0 and turn non-zero further up, or stay zero to the end: at
  // t = 0.3, (-0.3, -0.2, -0.4, 9) gives level 1 (-0, -0, 2), level 2
  // (-0, 1), and the point -0 - (-0 - 1) * 0.3 = 0.3, rounded +0.
  const std::vector<Kromme> krommen = {
      {{-0.3f, -0.2f, -0.4f, 9}, {-0.0f, -0.0f, -0.0f, -0.0f}},
      {{-0.4f, -0.1f, -0.0f, -0.3f, -0.2f, 7.5f, -9, 0.2f}, {0.4f, -0.4f, 0.3f, -0.1f, -0.0f, -0.3f, -12, 13}},
      {{-0.0f, -0.4f, -0.0f, -0.4f, -0.0f}, {-0.49f, -0.0f, -0.49f, -0.0f, -0.49f}},
      {{-0.3f, 1000, -0.3f}, {-2.5f, -0.5f, 0.5f}},
  };
  Reeksevaluatie snel(Reeksevaluatie::Route::Snelst), algemeen(Reeksevaluatie::Route::Algemeen);
  std::vector<double> ts = parameters(0.01);
  ts[0] = 0.3;
  for (const Kromme& k : krommen) {
    SCOPED_TRACE(k.graad());
    const std::vector<Punt> verwacht = eenVoorEen(k, {0.3});
    if (k.graad() == 3) {
      EXPECT_EQ(bits(verwacht[0].X), bits(0.0f)) << "the hand-worked point";
    }
    for (std::size_t n : {ts.size(), std::size_t{16}, std::size_t{5}, std::size_t{1}}) {
      const std::vector<double> deel(ts.begin(), ts.begin() + static_cast<std::ptrdiff_t>(n));
      vergelijkReeks(snel, k, deel);
      vergelijkReeks(algemeen, k, deel);
    }
  }
}

TEST(SnelleEvaluatie, CoordinatesBeyondWhatASingleHoldsWholeEqualTheOneSampleRun) {
  // From 2^24 on a Single no longer holds every whole number, so the levels
  // must be stored as Singles between the steps, as the one-sample run does;
  // lanes that kept them in double would give other points. Random curves
  // with coordinates between 2^24 and 2^31 in magnitude, of either sign,
  // and curves crossing 2^24 on their way.
  std::mt19937 gen(24);
  std::uniform_real_distribution<float> grootte(16777216.0f, 2147483648.0f);
  std::bernoulli_distribution teken(0.5);
  Reeksevaluatie snel(Reeksevaluatie::Route::Snelst), algemeen(Reeksevaluatie::Route::Algemeen);
  const std::vector<double> ts = parameters(0.01);
  for (int geval = 0; geval < 60; ++geval) {
    const int graad = 1 + geval % 12;
    Kromme k;
    for (int i = 0; i <= graad; ++i) {
      k.xs.push_back(teken(gen) ? grootte(gen) : -grootte(gen));
      k.ys.push_back(teken(gen) ? grootte(gen) : -grootte(gen));
    }
    SCOPED_TRACE(testing::Message() << "case " << geval << " degree " << graad);
    vergelijkReeks(snel, k, ts);
    vergelijkReeks(algemeen, k, ts);
  }
  const std::vector<Kromme> over = {
      {{-60000000.0f, 3.5f, 60000001.0f}, {16777215.0f, 16777217.0f, -16777219.0f}},
      {{16777000.0f, 16777300.0f, 16777500.0f, 16777001.0f}, {-33554433.0f, 1, 33554431.0f, -7}},
  };
  for (const Kromme& k : over) {
    vergelijkReeks(snel, k, ts);
    vergelijkReeks(algemeen, k, ts);
  }
}

TEST(SnelleEvaluatie, ALongRunSharedByTwoThreadsEqualsTheOneSampleRunEveryTime) {
  // Degree 99 at 201 samples is shared with the second thread; which thread
  // computes which group changes from run to run. A few groups hold a
  // parameter outside 0 .. 1 and take the one-sample route on whichever
  // thread gets them. New objects now and then: the thread starts with the
  // first long run and is ended with its object.
  std::mt19937 gen(99);
  const Kromme k = willekeurig(gen, 99, 30000.0f);
  std::vector<double> ts = parameters(0.005);
  ts[40] = 1.25;
  ts[150] = -0.5;
  const std::vector<Punt> verwacht = eenVoorEen(k, ts);
  std::vector<float> ux(ts.size()), uy(ts.size());
  for (int ronde = 0; ronde < 60; ++ronde) {
    Reeksevaluatie ev(ronde % 2 ? Reeksevaluatie::Route::Snelst : Reeksevaluatie::Route::Algemeen);
    for (int keer = 0; keer < 1 + ronde % 4; ++keer) {
      std::fill(ux.begin(), ux.end(), -1.0f);
      std::fill(uy.begin(), uy.end(), -1.0f);
      ev.evalueer(k.xs.data(), k.ys.data(), k.graad(), ts.data(), ts.size(), ux.data(), uy.data());
      for (std::size_t i = 0; i < ts.size(); ++i) {
        ASSERT_EQ(bits(ux[i]), bits(verwacht[i].X)) << "round " << ronde << " sample " << i;
        ASSERT_EQ(bits(uy[i]), bits(verwacht[i].Y)) << "round " << ronde << " sample " << i;
      }
    }
  }
}

TEST(SnelleEvaluatie, StorageKeptAcrossCallsOfFallingAndRisingDegree) {
  // The same object serves curves of changing degree, as the engine's does
  // from piece to piece; stale entries of a higher degree must not leak in.
  std::mt19937 gen(7);
  Reeksevaluatie ev;
  for (int graad : {110, 3, 57, 2, 1, 0, 99, 4}) {
    SCOPED_TRACE(graad);
    vergelijkReeks(ev, willekeurig(gen, graad, 5000.0f), parameters(0.005));
  }
}

// The editor's drawing against the plain evaluation of the same model.
struct SnelleWeergave : ::testing::Test {
  test::Testeditor t;
  HeadlessOppervlak& doek = t.venster.doek;
  std::mt19937 gen{424242};

  void SetUp() override {
    t.maakObjecten();
    t.k->krommekleur = 0xFF0000;
    t.k->splinekleur = 0x00C0C0;
    t.ops().versie = 1;
    t.ops().maxversie = 1;
  }

  // The polyline the drawing must produce for one curve: from each sample
  // back to the previous point, starting at the unrounded first control
  // point and closing at the unrounded last one.
  static void verwachtePolylijn(const Kromme& k, double stap, Kleur kleur, std::vector<Tekenopdracht>& uit) {
    const std::vector<Punt> ps = eenVoorEen(k, parameters(stap));
    Punt vorige(k.xs.front(), k.ys.front());
    auto lijn = [&](const Punt& a, const Punt& b) {
      Tekenopdracht o{Soort::Lijn};
      o.x1 = a.X;
      o.y1 = a.Y;
      o.x2 = b.X;
      o.y2 = b.Y;
      o.kleur = kleur;
      uit.push_back(o);
    };
    for (const Punt& p : ps) {
      lijn(p, vorige);
      vorige = p;
    }
    lijn(Punt(k.xs.back(), k.ys.back()), vorige);
  }

  // The curve lines drawn (width factor 3 over the base width 1), in order.
  std::vector<Tekenopdracht> krommelijnen() const {
    std::vector<Tekenopdracht> r;
    for (const auto& o : doek.opdrachten)
      if (o.soort == Soort::Lijn && o.drawWidth == 3)
        r.push_back(o);
    return r;
  }

  static void vergelijk(const std::vector<Tekenopdracht>& echt, const std::vector<Tekenopdracht>& verwacht) {
    ASSERT_EQ(echt.size(), verwacht.size());
    for (std::size_t i = 0; i < echt.size(); ++i) {
      const auto& a = echt[i];
      const auto& b = verwacht[i];
      ASSERT_TRUE(bits(a.x1) == bits(b.x1) && bits(a.y1) == bits(b.y1) && bits(a.x2) == bits(b.x2) &&
                  bits(a.y2) == bits(b.y2) && a.kleur == b.kleur)
          << "line " << i << ": " << a.tekst() << " expected " << b.tekst();
    }
  }
};

TEST_F(SnelleWeergave, DrefreshDrawsThePlainlyEvaluatedPolylineAtEveryStep) {
  for (int graad : {2, 3, 7, 20, 64, 99}) {
    const Kromme k = willekeurig(gen, graad, 20000.0f);
    Coord& c = t.c();
    c.zet_graad(graad);
    c.dimensioneer_punten();
    for (int i = 0; i <= graad; ++i)
      c.zet_punt(Punt(k.xs[static_cast<std::size_t>(i)], k.ys[static_cast<std::size_t>(i)]), i);
    for (double stap : Stappen) {
      SCOPED_TRACE(testing::Message() << "degree " << graad << " step " << stap);
      t.cast().STAP = stap;
      std::vector<Tekenopdracht> verwacht;
      verwachtePolylijn(k, stap, 0xFF0000, verwacht);
      doek.wis();
      t.cast().Drefresh();
      vergelijk(krommelijnen(), verwacht);
      // Discs and polygon edges around it: one Cls, g + 1 discs, g edges.
      EXPECT_EQ(doek.opdrachten.size(), 1 + static_cast<std::size_t>(2 * graad + 1) + verwacht.size());
      EXPECT_EQ(t.cast().huidige_graad(), graad);
    }
  }
}

TEST_F(SnelleWeergave, SplinerefreshDrawsEveryPieceAsThePlainEvaluationInItsColour) {
  // Pieces of mixed degree, marked and unmarked, fractional points; degree
  // 0 and 1 pieces have no curve.
  const std::vector<int> graden = {3, 0, 12, 1, 2, 40, 5, 3, 99, 2};
  std::vector<Kromme> stukken;
  for (int g : graden)
    stukken.push_back(willekeurig(gen, g, 15000.0f));
  Coord& c = t.c();
  t.k->segment = true;
  c.zet_graad(99);
  c.dimensioneer_punten();
  c.zet_orde(static_cast<int>(graden.size()) - 1);
  c.dimensioneer_segmenten(99 + c.rest);
  for (std::size_t s = 0; s < stukken.size(); ++s) {
    const int j = static_cast<int>(s);
    c.zet_SPGraad(j, graden[s]);
    c.zetrecht(j, s % 3 != 1);
    for (int i = 0; i <= graden[s]; ++i)
      c.zet_spline(i, j, Punt(stukken[s].xs[static_cast<std::size_t>(i)], stukken[s].ys[static_cast<std::size_t>(i)]));
  }
  for (double stap : Stappen) {
    SCOPED_TRACE(stap);
    t.cast().STAP = stap;
    std::vector<Tekenopdracht> verwacht;
    for (std::size_t s = 0; s < stukken.size(); ++s)
      if (graden[s] > 1)
        verwachtePolylijn(stukken[s], stap, s % 3 != 1 ? 0xFF0000 : 0x00C0C0, verwacht);
    doek.wis();
    t.cast().Splinerefresh();
    vergelijk(krommelijnen(), verwacht);
  }
  // The 26 samples of the parameter search, k * (1/25), likewise.
  const double s = 1.0 / 25.0;
  for (std::size_t j = 0; j < stukken.size(); ++j) {
    SCOPED_TRACE(j);
    std::vector<double> ts;
    for (int k = 0; k <= 25; ++k)
      ts.push_back(k * s);
    const std::vector<Punt> verwacht = eenVoorEen(stukken[j], ts);
    t.cast().bemonster_stuk(static_cast<int>(j));
    EXPECT_EQ(t.cast().huidige_graad(), graden[j]);
    for (std::size_t k = 0; k <= 25; ++k) {
      EXPECT_EQ(bits(t.cast().monsterpunten()[k].X), bits(verwacht[k].X)) << k;
      EXPECT_EQ(bits(t.cast().monsterpunten()[k].Y), bits(verwacht[k].Y)) << k;
    }
  }
}

} // namespace
} // namespace kurvel
