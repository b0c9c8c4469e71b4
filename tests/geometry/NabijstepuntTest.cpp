#include "geometry/Nabijstepunt.h"
#include "support/Krommehulp.h"
#include "support/Referentiekromme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace kurvel::test {
namespace {

// The brute-force nearest point: the squared distance sampled at 4001
// parameters; every sample that is a local minimum of its neighbours (the
// ends included) refined by golden-section search between its neighbours,
// then by bisection on the sign of the derivative.
Nabijheid dichtbijReferentie(std::span<const Vlakvector> P, Vlakvector q) {
  const Referentiekromme kromme(P);
  auto d = [&](double t) {
    const Vlakvector a = kromme.punt(t) - q;
    return inproduct(a, a);
  };
  const int m = 4000;
  std::vector<double> waarden(m + 1);
  for (int k = 0; k <= m; ++k)
    waarden[static_cast<std::size_t>(k)] = d(static_cast<double>(k) / m);
  double besteT = 0, besteD = waarden[0];
  for (int k = 0; k <= m; ++k) {
    const double w = waarden[static_cast<std::size_t>(k)];
    const bool links = k == 0 || w <= waarden[static_cast<std::size_t>(k - 1)];
    const bool rechts = k == m || w <= waarden[static_cast<std::size_t>(k + 1)];
    if (!links || !rechts)
      continue;
    double a = std::max(0, k - 1) / static_cast<double>(m), b = std::min(m, k + 1) / static_cast<double>(m);
    const double gulden = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - gulden * (b - a), x2 = a + gulden * (b - a), d1 = d(x1), d2 = d(x2);
    for (int i = 0; i < 120; ++i) {
      if (d1 < d2) {
        b = x2, x2 = x1, d2 = d1, x1 = b - gulden * (b - a), d1 = d(x1);
      } else {
        a = x1, x1 = x2, d1 = d2, x2 = a + gulden * (b - a), d2 = d(x2);
      }
    }
    // Golden section leaves t uncertain to about 1e-8 at a minimum (d is
    // flat there); where (P - q) . P' changes sign around it, bisection on
    // that sign pins t down to rounding.
    auto helling = [&](double t) { return inproduct(kromme.punt(t) - q, kromme.snelheid(t)); };
    // Then it alone stands for this minimum: so close to it d changes by
    // less than its own rounding and would not tell the candidates apart.
    double lo = std::max(0.0, x1 - 1e-6), hi = std::min(1.0, x1 + 1e-6);
    std::vector<double> kandidaten = {x1, x2, static_cast<double>(k) / m};
    if (helling(lo) < 0 && helling(hi) > 0) {
      for (int i = 0; i < 60; ++i)
        (helling(0.5 * (lo + hi)) < 0 ? lo : hi) = 0.5 * (lo + hi);
      kandidaten = {0.5 * (lo + hi)};
    }
    for (double t : kandidaten) {
      if (d(t) < besteD) {
        besteD = d(t);
        besteT = t;
      }
    }
  }
  return {besteT, std::sqrt(besteD), kromme.punt(besteT)};
}

// Agreement as the status bar needs it: the same parameter to 1e-9, or (two
// minima of equal distance, a flat stretch) the same distance to 1e-6; and
// the distance reported is that of the point reported.
void verwachtZelfde(std::span<const Vlakvector> P, Vlakvector q, const Nabijheid& gevonden, const std::string& wat) {
  const Nabijheid referentie = dichtbijReferentie(P, q);
  const bool zelfdeT = std::abs(gevonden.t - referentie.t) <= 1e-9;
  const bool zelfdeAfstand = std::abs(gevonden.afstand - referentie.afstand) <= 1e-6;
  EXPECT_TRUE(zelfdeT || zelfdeAfstand) << wat << ": t " << gevonden.t << " against " << referentie.t << ", distance "
                                        << gevonden.afstand << " against " << referentie.afstand;
  const Referentiekromme kromme(P);
  EXPECT_NEAR(lengte(kromme.punt(gevonden.t) - q), gevonden.afstand, 1e-7) << wat;
  EXPECT_LT(lengte(kromme.punt(gevonden.t) - gevonden.punt), 1e-7) << wat;
}

TEST(Nabijstepunt, GevallenMetDeHandUitgerekend) {
  const std::vector<Vlakvector> lijn = {{0, 0}, {100, 0}};
  // x = 100 t, y = 200 t (1 - t): apex (50, 50), radius of curvature 25 there.
  const std::vector<Vlakvector> parabool = {{0, 0}, {50, 100}, {100, 0}};
  // Coincident end pairs: a line whose speed vanishes at both ends,
  // x = 100 (3 t^2 - 2 t^3).
  const std::vector<Vlakvector> dubbel = {{0, 0}, {0, 0}, {100, 0}, {100, 0}};
  const std::vector<Vlakvector> samen = {{20, 30}, {20, 30}, {20, 30}, {20, 30}};
  // Cusp at t = 1/2, at (50, 75).
  const std::vector<Vlakvector> keerpunt = {{0, 0}, {100, 100}, {0, 100}, {100, 0}};
  struct Geval {
    const char* wat;
    const std::vector<Vlakvector>& P;
    Vlakvector q;
    double t, afstand; // t < 0: any t is right
  } gevallen[] = {
      {"loodrecht op een lijn", lijn, {30, 40}, 0.3, 40},
      {"voorbij het begin van een lijn", lijn, {-30, 40}, 0, 50},
      {"voorbij het eind van een lijn", lijn, {130, -40}, 1, 50},
      {"op de top", parabool, {50, 50}, 0.5, 0},
      // Above the apex the apex is nearest.
      {"boven de top", parabool, {50, 70}, 0.5, 20},
      {"op de kromme", parabool, {25, 150 * 0.25}, 0.25, 0},
      {"midden van een lijn met stilstaande einden", dubbel, {50, 10}, 0.5, 10},
      {"samenvallende punten (elke t)", samen, {23, 34}, -1, 5},
      {"op het keerpunt", keerpunt, {50, 75}, 0.5, 0},
  };
  Nabijstepunt zoeker;
  for (const Geval& g : gevallen) {
    const Nabijheid n = zoeker.zoek(g.P, g.q);
    if (g.t >= 0) {
      EXPECT_NEAR(n.t, g.t, 1e-9) << g.wat;
    }
    EXPECT_NEAR(n.afstand, g.afstand, 1e-9) << g.wat;
  }
}

// Below the apex, inside the circle of curvature: two minima of equal
// distance at t = 1/2 +- sqrt(0.075), where d = 750 + 625 (worked from
// d(s) = 10^4 s^2 + (40 - 200 s^2)^2 with s = t - 1/2). Either is right.
TEST(Nabijstepunt, TweeGelijkeMinimaOpDeAs) {
  const std::vector<Vlakvector> parabool = {{0, 0}, {50, 100}, {100, 0}};
  const Nabijheid n = nabijstepunt(parabool, {50, 10});
  EXPECT_NEAR(n.afstand, std::sqrt(1375.0), 1e-9);
  EXPECT_NEAR(std::abs(n.t - 0.5), std::sqrt(0.075), 1e-9);
}

// The cases where a search by samples or from a starting guess goes wrong.
TEST(Nabijstepunt, MoeilijkeGevallen) {
  // A loop whose ends lie close together: points near both ends have two
  // nearly equal minima, one near each end, neither at an end.
  const std::vector<Vlakvector> lus = {{0, 0}, {400, 300}, {-300, 300}, {10, 0}};
  const std::vector<Vlakvector> parabool = {{0, 0}, {50, 100}, {100, 0}};
  const std::vector<Vlakvector> keerpunt = {{0, 0}, {100, 100}, {0, 100}, {100, 0}};
  const std::vector<Vlakvector> samen = {{0, 0}, {60, 0}, {60, 0}, {60, 0}, {60, 40}, {0, 40}};
  struct Geval {
    const char* wat;
    const std::vector<Vlakvector>& P;
    Vlakvector q;
  } gevallen[] = {
      {"bij beide einden van een lus", lus, {5, -3}},
      {"tussen de einden van een lus", lus, {5, 1}},
      {"in de lus", lus, {5, 100}},
      {"op de as onder de top", parabool, {50, 10}},
      {"in het krommingsmiddelpunt", parabool, {50, 25}},
      {"ver weg", parabool, {1e6, -1e6}},
      {"ver weg op de as", parabool, {50, -1e7}},
      {"boven het keerpunt", keerpunt, {50, 90}},
      {"onder het keerpunt", keerpunt, {50, 60}},
      {"naast het keerpunt", keerpunt, {58, 75}},
      {"samenvallende punten in het midden", samen, {70, 5}},
      {"bij de samenvallende punten", samen, {61, -1}},
  };
  Nabijstepunt zoeker;
  for (const Geval& g : gevallen)
    verwachtZelfde(g.P, g.q, zoeker.zoek(g.P, g.q), g.wat);
}

// Random curves of every degree from 1 to 100 (fixed seed), each with a
// point anywhere around it, one close beside it and one on it; one search
// object serves them all, as the status bar's does.
TEST(Nabijstepunt, WillekeurigeKrommenTotGraad100) {
  std::mt19937 toeval(20261222);
  std::uniform_real_distribution<double> omgeving(-2000, 17000), parameter(0, 1), naast(-5, 5);
  Nabijstepunt zoeker;
  for (int n = 1; n <= 100; ++n) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    const Referentiekromme kromme(P);
    const Vlakvector op = kromme.punt(parameter(toeval));
    const Vlakvector q[] = {{omgeving(toeval), omgeving(toeval)}, op + Vlakvector{naast(toeval), naast(toeval)}, op};
    for (const Vlakvector& p : q)
      verwachtZelfde(P, p, zoeker.zoek(P, p), "graad " + std::to_string(n));
  }
}

// Beyond degree 500 the binomial coefficients of the squared distance leave
// the double range and the weights come from logarithms instead.
TEST(Nabijstepunt, GraadVoorbijVijfhonderd) {
  std::mt19937 toeval(600);
  std::uniform_real_distribution<double> omgeving(-2000, 17000), parameter(0, 1);
  const std::vector<Vlakvector> P = willekeurigeKromme(toeval, 600);
  const Referentiekromme kromme(P);
  Nabijstepunt zoeker;
  for (const Vlakvector& q : {Vlakvector{omgeving(toeval), omgeving(toeval)}, kromme.punt(parameter(toeval))})
    verwachtZelfde(P, q, zoeker.zoek(P, q), "graad 600");
}

// The weights a search keeps for its degree: a searcher that goes from
// degree 1000 to 700, back to 1000 and on to 3 and 1000 again finds, bit for
// bit, what a new searcher finds each time (nothing of another degree stays
// in use), and at degree 1000 the values the search gave when every weight
// was formed anew for each search.
TEST(Nabijstepunt, BewaardeGewichtenGevenDezelfdeBits) {
  std::mt19937 toeval(1000);
  const std::vector<Vlakvector> duizend = willekeurigeKromme(toeval, 1000);
  const std::vector<Vlakvector> zevenhonderd = willekeurigeKromme(toeval, 700);
  const std::vector<Vlakvector> drie = willekeurigeKromme(toeval, 3);
  const Referentiekromme kromme(duizend);
  const Vlakvector vragen[] = {{-2500, 7000}, {7500, 7500}, kromme.punt(0.61) + Vlakvector{3, -4}};
  // t and the distance at the three points, from the search before it kept
  // its weights.
  const double eerder[][2] = {
      {0x1p+0, 0x1.37ef29fd96c39p+12},
      {0x1.58716ccbc3d2cp-1, 0x1.38443f0b2420dp+5},
      {0x1.3859096d91c3cp-1, 0x1.0eee401bcbeccp+2},
  };
  Nabijstepunt zoeker;
  for (const std::vector<Vlakvector>* P : {&duizend, &zevenhonderd, &duizend, &drie, &duizend})
    for (std::size_t v = 0; v < std::size(vragen); ++v) {
      const std::string wat = "graad " + std::to_string(P->size() - 1) + ", vraag " + std::to_string(v);
      const Nabijheid n = zoeker.zoek(*P, vragen[v]);
      const Nabijheid nieuw = Nabijstepunt().zoek(*P, vragen[v]);
      EXPECT_EQ(n.t, nieuw.t) << wat;
      EXPECT_EQ(n.afstand, nieuw.afstand) << wat;
      EXPECT_EQ(n.punt, nieuw.punt) << wat;
      if (P == &duizend) {
        EXPECT_EQ(n.t, eerder[v][0]) << wat;
        EXPECT_EQ(n.afstand, eerder[v][1]) << wat;
      }
    }
}

// Over the whole Single range: the same curves scaled by 2^100 and 2^-100
// (coordinates up to 2e34 and down to 1e-26; scaling by a power of two is
// exact) have the same nearest point, the distance scaled with them. At
// degree 450 and 2e34 the squared distance's binomially weighted
// coefficients would overflow without a scale of their own. A query on the
// curve is found within 1e-13 of the scale.
TEST(Nabijstepunt, OverHetHeleBereikVanSingle) {
  std::mt19937 toeval(450);
  std::uniform_real_distribution<double> naast(-5, 5);
  Nabijstepunt zoeker;
  for (int n : {3, 100, 450}) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    // The point at 0.37 by de Casteljau in long double, rounded once.
    std::vector<double> x, y;
    for (const Vlakvector& p : P) {
      x.push_back(p.x);
      y.push_back(p.y);
    }
    const Vlakvector op{static_cast<double>(casteljauL(x, 0.37L)), static_cast<double>(casteljauL(y, 0.37L))};
    for (const Vlakvector& q : {op, op + Vlakvector{naast(toeval), naast(toeval)}, Vlakvector{-3000, 20000}}) {
      const Nabijheid gewoon = zoeker.zoek(P, q);
      for (int macht : {100, -100}) {
        const std::string wat = "graad " + std::to_string(n) + ", schaal 2^" + std::to_string(macht);
        std::vector<Vlakvector> S;
        for (const Vlakvector& p : P)
          S.push_back({std::ldexp(p.x, macht), std::ldexp(p.y, macht)});
        const Nabijheid geschaald = zoeker.zoek(S, {std::ldexp(q.x, macht), std::ldexp(q.y, macht)});
        EXPECT_NEAR(geschaald.t, gewoon.t, 1e-12) << wat;
        EXPECT_NEAR(std::ldexp(geschaald.afstand, -macht), gewoon.afstand, 1e-13 * 15000) << wat;
      }
    }
    const Nabijheid n37 = zoeker.zoek(P, op);
    EXPECT_LT(n37.afstand, 1e-13 * 15000) << n;
    EXPECT_NEAR(n37.t, 0.37, 1e-9) << n;
  }
}

TEST(Nabijstepunt, EenPuntOfGeen) {
  const std::vector<Vlakvector> een = {{3, 4}};
  const Nabijheid n = nabijstepunt(een, {0, 0});
  EXPECT_EQ(n.t, 0);
  EXPECT_EQ(n.afstand, 5);
  EXPECT_TRUE(std::isinf(nabijstepunt({}, {0, 0}).afstand));
}

} // namespace
} // namespace kurvel::test
