#include "geometry/Kromming.h"
#include "geometry/Krommingskam.h"
#include "support/Referentiekromme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kurvel::test {
namespace {

// x = 100 t, y = 200 t (1 - t): P' = (100, 200 - 400 t), P'' = (0, -400),
// so the curvature is -40000 / |P'|^3 (turning right in these coordinates).
const std::vector<Vlakvector> parabool = {{0, 0}, {50, 100}, {100, 0}};
// P'(1/2) = 0: a cusp at (50, 75).
const std::vector<Vlakvector> keerpunt = {{0, 0}, {100, 100}, {0, 100}, {100, 0}};
const std::vector<Vlakvector> samen = {{20, 30}, {20, 30}, {20, 30}};
const std::vector<Vlakvector> lijn = {{0, 0}, {10, 10}, {30, 30}};

TEST(Kromming, WaardenMetDeHandUitgerekend) {
  struct Geval {
    const char* wat;
    const std::vector<Vlakvector>& P;
    double t;
    double kromming;
  } gevallen[] = {
      {"top van de parabool", parabool, 0.5, -40000.0 / 1e6},
      {"begin van de parabool", parabool, 0, -40000.0 / std::pow(50000.0, 1.5)},
      {"eind van de parabool", parabool, 1, -40000.0 / std::pow(50000.0, 1.5)},
      {"rechte lijn", lijn, 0.4, 0},
  };
  for (const Geval& g : gevallen) {
    const std::optional<double> k = kromming(g.P, g.t);
    ASSERT_TRUE(k.has_value()) << g.wat;
    EXPECT_NEAR(*k, g.kromming, 1e-15) << g.wat;
  }
  // Mirrored, the curve turns left: the sign flips.
  const std::vector<Vlakvector> gespiegeld = {{0, 0}, {50, -100}, {100, 0}};
  EXPECT_NEAR(*kromming(gespiegeld, 0.5), 0.04, 1e-15);
}

// Close to a cusp and on a raised cubic, where the speed is a small
// difference of large terms. The references were computed once in 50 digits
// (mpmath, de Casteljau on the hodographs in exact arithmetic at the double
// t given); the bound is ten times the error of plain double de Casteljau on
// the hodographs at the same t (computed then too), at least 1e-14: an
// exact cusp leaves nothing better to ask. The same curves scaled by 2^100
// and 2^-100 have the curvature divided by the scale.
TEST(Kromming, BijEenKeerpuntZoNauwkeurigAlsDeCasteljau) {
  const std::vector<Vlakvector> spits = {{0, 0}, {3000, 3000}, {0, 3000}, {3000, 0}};
  // A cusp at t = 0.3 (in reals): 42 d1 = -(49 d0 + 9 d2).
  const std::vector<Vlakvector> scheef = {{0, 0}, {4200, 0}, {-700, -900}, {-700, 3300}};
  // spits raised to degree 10, exactly.
  const std::vector<Vlakvector> verhoogd = {{0, 0},       {900, 900},   {1400, 1600}, {1600, 2100},
                                            {1600, 2400}, {1500, 2500}, {1400, 2400}, {1400, 2100},
                                            {1600, 1600}, {2100, 900},  {3000, 0}};
  struct Geval {
    const char* wat;
    const std::vector<Vlakvector>& P;
    double t;
    double kromming;
    double casteljaufout; // relative
  } gevallen[] = {
      {"spits", spits, 0.5000001, 1111.1111116958842756, 3.96e-10},
      {"spits", spits, 0.50000001, 11111.11105528044611, 6.07e-10},
      {"spits", spits, 0.5 + 1e-5, 11.111111104495011406, 4.78e-13},
      {"scheef", scheef, 0.3 + 1e-7, -283.05155461577956344, 2.73e-04},
      {"scheef", scheef, 0.3 - 1e-6, -28.305036537272372998, 3.23e-06},
      {"verhoogd", verhoogd, 0.5000001, 1111.1111116958842756, 6.9e-05},
      {"verhoogd", verhoogd, 0.5 + 1e-5, 11.111111104495011406, 1.5e-08},
      {"verhoogd", verhoogd, 0.25, 0.00031801855679997009016, 5.3e-17},
  };
  for (const Geval& g : gevallen) {
    const double grens = std::max(10 * g.casteljaufout, 1e-14) * std::abs(g.kromming);
    for (int macht : {0, 100, -100}) {
      std::vector<Vlakvector> S;
      for (const Vlakvector& p : g.P)
        S.push_back({std::ldexp(p.x, macht), std::ldexp(p.y, macht)});
      const std::optional<double> k = kromming(S, g.t);
      ASSERT_TRUE(k.has_value()) << g.wat << " " << g.t;
      EXPECT_NEAR(std::ldexp(*k, macht), g.kromming, grens) << g.wat << " t " << g.t << " schaal 2^" << macht;
    }
  }
}

TEST(Kromming, OnbepaaldWaarDeAfgeleideVerdwijnt) {
  EXPECT_FALSE(kromming(keerpunt, 0.5).has_value());
  EXPECT_FALSE(kromming(samen, 0.3).has_value());
  EXPECT_FALSE(krommingscirkel(keerpunt, 0.5).has_value());
  EXPECT_TRUE(kromming(keerpunt, 0.4).has_value());
}

TEST(Krommingscirkel, MiddelpuntAanDeKantWaarDeKrommeHeenBuigt) {
  // At the apex (50, 50) the circle of radius 25 lies below it, at (50, 25).
  const std::optional<Krommingscirkel> c = krommingscirkel(parabool, 0.5);
  ASSERT_TRUE(c.has_value());
  EXPECT_NEAR(c->straal, 25, 1e-12);
  EXPECT_NEAR(c->middelpunt.x, 50, 1e-12);
  EXPECT_NEAR(c->middelpunt.y, 25, 1e-12);
  // Anywhere: the centre is one radius from the point, along the normal.
  const std::optional<Krommingscirkel> d = krommingscirkel(parabool, 0.2);
  ASSERT_TRUE(d.has_value());
  const Vlakvector p{20, 200 * 0.2 * 0.8}, raak{100, 200 - 400 * 0.2};
  EXPECT_NEAR(lengte(d->middelpunt - p), d->straal, 1e-9);
  EXPECT_NEAR(inproduct(d->middelpunt - p, raak), 0, 1e-9);
  // A straight stretch has no finite circle.
  EXPECT_FALSE(krommingscirkel(lijn, 0.5).has_value());
}

std::vector<double> gelijkVerdeeld(int stukken) {
  std::vector<double> ts;
  for (int k = 0; k <= stukken; ++k)
    ts.push_back(static_cast<double>(k) / stukken);
  return ts;
}

TEST(Krommingskam, TandenLangsDeNormaalAanDeBolleKant) {
  const std::vector<double> ts = gelijkVerdeeld(20);
  std::vector<Kamtand> kam(ts.size());
  Kaminstelling instelling;
  instelling.schaal = 1000;
  krommingskam(parabool, ts, instelling, kam);
  for (const Kamtand& tand : kam) {
    ASSERT_TRUE(tand.getekend) << tand.t;
    const std::optional<Krommingscirkel> c = krommingscirkel(parabool, tand.t);
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(lengte(tand.top - tand.voet), 1000 / c->straal, 1e-9) << tand.t;
    // Away from the centre of curvature, along the line through it.
    EXPECT_NEAR(lengte(tand.top - c->middelpunt), c->straal + 1000 / c->straal, 1e-9) << tand.t;
  }
  // The apex: curvature 0.04, so a tooth of 40 straight up from (50, 50).
  EXPECT_NEAR(kam[10].top.x, 50, 1e-12);
  EXPECT_NEAR(kam[10].top.y, 90, 1e-12);
}

// Near a cusp the curvature grows without bound: the comb leaves a gap there
// rather than a spike, and no coordinate of any tooth is NaN or infinite.
TEST(Krommingskam, GatenBijKeerpuntEnSamenvallendePunten) {
  const std::vector<double> ts = gelijkVerdeeld(1000);
  std::vector<Kamtand> kam(ts.size());
  Kaminstelling instelling;
  instelling.schaal = 100;
  instelling.langsteTand = 200;
  struct Geval {
    const char* wat;
    const std::vector<Vlakvector>& P;
    double gatVan, gatTot; // the gap must cover at least this
    bool ergensGetekend;
  } gevallen[] = {
      {"keerpunt", keerpunt, 0.499, 0.501, true},
      {"samenvallende punten", samen, 0, 1, false},
  };
  for (const Geval& g : gevallen) {
    krommingskam(g.P, ts, instelling, kam);
    bool getekend = false;
    for (const Kamtand& tand : kam) {
      EXPECT_TRUE(std::isfinite(tand.voet.x) && std::isfinite(tand.voet.y) && std::isfinite(tand.top.x) &&
                  std::isfinite(tand.top.y) && std::isfinite(tand.kromming))
          << g.wat << " " << tand.t;
      if (tand.t >= g.gatVan && tand.t <= g.gatTot) {
        EXPECT_FALSE(tand.getekend) << g.wat << " " << tand.t;
      }
      if (tand.getekend) {
        EXPECT_LE(lengte(tand.top - tand.voet), 200) << g.wat << " " << tand.t;
      }
      getekend = getekend || tand.getekend;
    }
    EXPECT_EQ(getekend, g.ergensGetekend) << g.wat;
  }
}

} // namespace
} // namespace kurvel::test
