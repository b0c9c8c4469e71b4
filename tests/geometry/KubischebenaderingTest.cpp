#include "geometry/Kubischebenadering.h"

#include "support/Krommehulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kurvel {
namespace {

using test::casteljauL;

struct Kromme {
  std::vector<double> x, y;
};

// The 100-point curve of the benchmarks: x steadily rising, y jumping.
Kromme zaagtand(int aantal) {
  Kromme k;
  for (int i = 0; i < aantal; ++i) {
    k.x.push_back(static_cast<float>(i) * 87.5f);
    k.y.push_back(static_cast<float>((i * 37) % 100) * 50.25f);
  }
  return k;
}

Kromme willekeurig(int aantal, unsigned zaad) {
  std::mt19937 gen(zaad);
  return {test::willekeurigeCoordinaten(gen, aantal, 0, 20000), test::willekeurigeCoordinaten(gen, aantal, 0, 15000)};
}

TEST(Kubischebenadering, DegreeThreeOrLessIsItsOwnSinglePiece) {
  const std::vector<double> x{1.5, -2, 7, 30000.25}, y{0, 4, -8, 0.125};
  for (std::size_t aantal = 1; aantal <= 4; ++aantal) {
    const Hornerkromme k({x.begin(), x.begin() + aantal}, {y.begin(), y.begin() + aantal});
    const Kubischebenadering b = benader_kubisch(k);
    ASSERT_EQ(b.stukken.size(), 1u) << aantal;
    ASSERT_EQ(b.stukken[0].punten.size(), aantal);
    for (std::size_t i = 0; i < aantal; ++i)
      EXPECT_EQ(b.stukken[0].punten[i], (Vlakvector{x[i], y[i]}));
    EXPECT_EQ(b.afwijking, 0);
  }
  EXPECT_TRUE(benader_kubisch(Hornerkromme()).stukken.empty());
}

// The chain covers the parameter from 0 to 1 without gaps, its pieces meet
// exactly and with the same tangent direction, and every piece stays within
// the tolerance and within its reported deviation, the distance as shapes
// measured against the curve by de Casteljau in long double.
TEST(Kubischebenadering, ChainStaysWithinToleranceAgainstIndependentMeasurement) {
  struct Geval {
    const char* naam;
    Kromme k;
    double tolerantie;
  } gevallen[] = {
      {"graad 4", willekeurig(5, 4), 0.01},         {"graad 7", willekeurig(8, 7), 0.01},
      {"graad 20", willekeurig(21, 20), 0.5},       {"graad 99 zaagtand", zaagtand(100), 0.01},
      {"graad 100", willekeurig(101, 100), 0.01},   {"graad 100 grof", willekeurig(101, 101), 5},
      {"graad 30 fijn", willekeurig(31, 30), 1e-4},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Kubischebenadering b = benader_kubisch(Hornerkromme(g.k.x, g.k.y), g.tolerantie);
    ASSERT_FALSE(b.stukken.empty());
    EXPECT_EQ(b.stukken.front().t0, 0);
    EXPECT_EQ(b.stukken.back().t1, 1);
    EXPECT_LE(b.afwijking, g.tolerantie);
    double grootste = 0;
    for (std::size_t s = 0; s < b.stukken.size(); ++s) {
      const Benaderstuk& st = b.stukken[s];
      ASSERT_EQ(st.punten.size(), 4u);
      ASSERT_LT(st.t0, st.t1);
      if (s + 1 < b.stukken.size()) {
        const Benaderstuk& volgend = b.stukken[s + 1];
        EXPECT_EQ(st.t1, volgend.t0);
        EXPECT_EQ(st.punten[3], volgend.punten[0]);
        const double ax = st.punten[3].x - st.punten[2].x, ay = st.punten[3].y - st.punten[2].y;
        const double bx = volgend.punten[1].x - volgend.punten[0].x, by = volgend.punten[1].y - volgend.punten[0].y;
        EXPECT_NEAR((ax * by - ay * bx) / (std::hypot(ax, ay) * std::hypot(bx, by)), 0, 1e-9) << s;
        EXPECT_GT(ax * bx + ay * by, 0) << s;
      }
      // The deviation is the distance as shapes: an upper bound of the
      // measured one, and within a tenth of it.
      std::vector<double> cx, cy;
      for (const Vlakvector& p : st.punten) {
        cx.push_back(p.x);
        cy.push_back(p.y);
      }
      // 40 samples each way can step over a narrow peak and fall short of
      // the true distance; where they fall below the tenth, ten times as
      // many decide.
      double vorm = test::vormafstandL(cx, cy, g.k.x, g.k.y, st.t0, st.t1, 40);
      if (vorm < st.afwijking / 1.1)
        vorm = test::vormafstandL(cx, cy, g.k.x, g.k.y, st.t0, st.t1, 400);
      EXPECT_LE(vorm, st.afwijking * (1 + 1e-6) + 1e-9) << "stuk " << s;
      EXPECT_GE(vorm, st.afwijking / 1.1) << "stuk " << s;
      grootste = std::max(grootste, st.afwijking);
    }
    EXPECT_EQ(b.afwijking, grootste);
  }
}

TEST(Kubischebenadering, UniformBaselineMeetsTheToleranceWithEqualStretches) {
  const Kromme k = willekeurig(41, 41);
  const Kubischebenadering u = benader_kubisch_uniform(Hornerkromme(k.x, k.y), 0.05);
  ASSERT_GT(u.stukken.size(), 1u);
  EXPECT_LE(u.afwijking, 0.05);
  const double h = 1.0 / static_cast<double>(u.stukken.size());
  for (std::size_t s = 0; s < u.stukken.size(); ++s)
    EXPECT_NEAR(u.stukken[s].t1 - u.stukken[s].t0, h, 1e-12);
  // Placing the pieces by the curve's own pace needs fewer.
  const Kubischebenadering fijner = benader_kubisch(Hornerkromme(k.x, k.y), 0.05);
  EXPECT_LT(fijner.stukken.size(), u.stukken.size());
}

// A quintic raised exactly to degree 1500 (beyond the overflow of the
// binomial weights) is approximated as the quintic itself is.
TEST(Kubischebenadering, RaisedFarBeyondTheOverflowOfTheWeights) {
  std::vector<double> x{0, 3000, -2000, 9000, 4000, 12000}, y{500, 8000, 9000, -3000, 2000, 7000};
  const Kubischebenadering laag = benader_kubisch(Hornerkromme(x, y), 0.01);
  while (x.size() < 1501) {
    x = verhoog_graad(x);
    y = verhoog_graad(y);
  }
  const Kubischebenadering hoog = benader_kubisch(Hornerkromme(x, y), 0.01);
  EXPECT_LE(hoog.afwijking, 0.01);
  EXPECT_NEAR(static_cast<double>(hoog.stukken.size()), static_cast<double>(laag.stukken.size()), 2);
}

// A tolerance no measurement can meet still ends, with a chain that covers
// the whole curve and reports what it reached.
TEST(Kubischebenadering, ToleranceBelowRoundingOrNotPositiveStillEnds) {
  const Kromme k = willekeurig(12, 3);
  for (double tolerantie : {1e-30, 0.0, -1.0, std::nan("")}) {
    const Kubischebenadering b = benader_kubisch(Hornerkromme(k.x, k.y), tolerantie);
    ASSERT_FALSE(b.stukken.empty()) << tolerantie;
    EXPECT_EQ(b.stukken.back().t1, 1) << tolerantie;
    EXPECT_LT(b.stukken.size(), 100000u) << tolerantie;
    EXPECT_LE(b.afwijking, 1e-9 * 20000) << tolerantie;
  }
}

} // namespace
} // namespace kurvel
