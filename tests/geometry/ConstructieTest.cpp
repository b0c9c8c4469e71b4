#include "geometry/Constructie.h"
#include "Referentiekromme.h"
#include "geometry/Hodograaf.h"
#include "geometry/Krommewaarde.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kurvel::test {
namespace {

void verwachtPunten(std::span<const Vlakvector> echt, std::vector<Vlakvector> verwacht, const char* wat) {
  ASSERT_EQ(echt.size(), verwacht.size()) << wat;
  for (std::size_t i = 0; i < echt.size(); ++i) {
    EXPECT_DOUBLE_EQ(echt[i].x, verwacht[i].x) << wat << " " << i;
    EXPECT_DOUBLE_EQ(echt[i].y, verwacht[i].y) << wat << " " << i;
  }
}

// The quadratic (0, 0), (10, 0), (10, 10), worked by hand, without the
// rounding to whole units the drawn curve has.
TEST(Constructie, NiveausEnDelenVanEenKwadratischeKromme) {
  const std::vector<Vlakvector> P = {{0, 0}, {10, 0}, {10, 10}};
  struct Geval {
    double t;
    std::vector<Vlakvector> niveau1;
    Vlakvector punt;
  } gevallen[] = {
      {0.5, {{5, 0}, {10, 5}}, {7.5, 2.5}},
      {0.25, {{2.5, 0}, {10, 2.5}}, {4.375, 0.625}},
      {0, {{0, 0}, {10, 0}}, {0, 0}},
      {1, {{10, 0}, {10, 10}}, {10, 10}},
  };
  std::vector<Vlakvector> buffer(constructiegrootte(2)), links(3), rechts(3);
  EXPECT_EQ(buffer.size(), 6u);
  for (const Geval& g : gevallen) {
    const Constructie c(P, g.t, buffer);
    ASSERT_EQ(c.graad(), 2);
    verwachtPunten(c.niveau(0), P, "controlepunten");
    verwachtPunten(c.niveau(1), g.niveau1, "niveau 1");
    verwachtPunten(c.niveau(2), {g.punt}, "punt");
    c.linkerdeel(links);
    c.rechterdeel(rechts);
    verwachtPunten(links, {P[0], g.niveau1[0], g.punt}, "linkerdeel");
    verwachtPunten(rechts, {g.punt, g.niveau1[1], P[2]}, "rechterdeel");
  }
}

// Up to degree 100: the point of the construction is the curve's point, and
// the two sub-polygons describe the curve over [0, t] and [t, 1]. One buffer
// of the largest size serves every degree.
TEST(Constructie, DelenBeschrijvenDezelfdeKrommeTotGraad100) {
  std::mt19937 toeval(16);
  std::uniform_real_distribution<double> parameter(0, 1);
  std::vector<Vlakvector> buffer(constructiegrootte(100)), links(101), rechts(101);
  for (int n = 1; n <= 100; ++n) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    const Referentiekromme kromme(P);
    const double t = parameter(toeval);
    const Constructie c(P, t, buffer);
    const auto m = static_cast<std::size_t>(n + 1);
    c.linkerdeel(std::span(links).first(m));
    c.rechterdeel(std::span(rechts).first(m));
    for (int r = 0; r <= n; ++r)
      ASSERT_EQ(c.niveau(r).size(), m - static_cast<std::size_t>(r));
    EXPECT_LT(lengte(c.punt() - kromme.punt(t)), 1e-8) << n;
    for (double u : {0.0, 0.3, 1.0}) {
      EXPECT_LT(lengte(krommepunt(std::span(links).first(m), u) - kromme.punt(u * t)), 1e-8) << n << " " << u;
      EXPECT_LT(lengte(krommepunt(std::span(rechts).first(m), u) - kromme.punt(t + u * (1 - t))), 1e-8)
          << n << " " << u;
    }
  }
}

TEST(Constructie, EenPuntOfGeen) {
  std::vector<Vlakvector> buffer(1);
  const std::vector<Vlakvector> een = {{3, 4}};
  const Constructie c(een, 0.4, buffer);
  EXPECT_EQ(c.graad(), 0);
  EXPECT_EQ(c.punt(), (Vlakvector{3, 4}));
  const Constructie leeg(std::span<const Vlakvector>{}, 0.4, buffer);
  EXPECT_EQ(leeg.graad(), -1);
}

TEST(Hodograaf, ControlepuntenZijnGeschaaldeVerschillen) {
  std::vector<Vlakvector> H(4, {-1, -1});
  EXPECT_EQ(hodograaf(std::vector<Vlakvector>{{0, 0}, {10, 0}, {10, 10}}, H), 2);
  verwachtPunten(std::span(H).first(2), {{20, 0}, {0, 20}}, "kwadratisch");
  EXPECT_EQ(hodograaf(std::vector<Vlakvector>{{1, 2}, {4, 6}}, H), 1);
  verwachtPunten(std::span(H).first(1), {{3, 4}}, "lijn");
  EXPECT_EQ(hodograaf(std::vector<Vlakvector>{{1, 2}}, H), 0);
}

// The hodograph evaluated as a curve is the derivative of the curve, as the
// reference sums it and as the last two levels of the construction give it
// (n (P(n-1, 1) - P(n-1, 0))); the second derivative likewise from level
// n - 2. Three independent routes to the same numbers.
TEST(Krommewaarde, AfgeleidenLangsDrieWegen) {
  std::mt19937 toeval(1616);
  std::uniform_real_distribution<double> parameter(0, 1);
  std::vector<Vlakvector> buffer(constructiegrootte(100)), H(100);
  for (int n = 2; n <= 100; n += 7) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    const Referentiekromme kromme(P);
    hodograaf(P, H);
    const auto h = std::span<const Vlakvector>(H).first(static_cast<std::size_t>(n));
    for (double t : {0.0, parameter(toeval), 0.5, parameter(toeval), 1.0}) {
      const Krommewaarde w = krommewaarde(P, t);
      const Constructie c(P, t, buffer);
      const double schaal = snelheidsgrens(P);
      EXPECT_LT(lengte(w.punt - c.punt()), 1e-9) << n << " " << t;
      EXPECT_LT(lengte(w.snelheid - kromme.snelheid(t)), 1e-12 * schaal) << n << " " << t;
      EXPECT_LT(lengte(w.snelheid - krommepunt(h, t)), 1e-12 * schaal) << n << " " << t;
      const auto eenNaLaatste = c.niveau(n - 1), tweeNaLaatste = c.niveau(n - 2);
      const Vlakvector snelheid = static_cast<double>(n) * (eenNaLaatste[1] - eenNaLaatste[0]);
      const Vlakvector versnelling = static_cast<double>(n * (n - 1)) *
                                     ((tweeNaLaatste[2] - tweeNaLaatste[1]) - (tweeNaLaatste[1] - tweeNaLaatste[0]));
      EXPECT_LT(lengte(w.snelheid - snelheid), 1e-9 * schaal) << n << " " << t;
      EXPECT_LT(lengte(w.versnelling - versnelling), 1e-8 * n * schaal) << n << " " << t;
    }
  }
}

// The evaluation of many parameters side by side must give, bit for bit,
// what each parameter gives alone: the drawing, the comb and the quadrature
// use the one, the status bar the other.
TEST(Krommewaarde, SamenDezelfdeBitsAlsAlleen) {
  std::mt19937 toeval(2026);
  std::uniform_real_distribution<double> parameter(0, 1);
  for (int n : {0, 1, 2, 3, 17, 64, 100}) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    std::vector<double> ts = {0, 0.5, 1, std::nextafter(0.5, 1.0)};
    for (int k = 0; k < 33; ++k)
      ts.push_back(parameter(toeval));
    std::vector<Krommewaarde> w(ts.size());
    std::vector<Vlakvector> p(ts.size()), v(ts.size());
    krommewaarden(P, ts, w);
    krommepunten(P, ts, p);
    krommesnelheden(P, ts, v);
    for (std::size_t k = 0; k < ts.size(); ++k) {
      const Krommewaarde alleen = krommewaarde(P, ts[k]);
      EXPECT_EQ(w[k].punt, alleen.punt) << n << " " << ts[k];
      EXPECT_EQ(w[k].snelheid, alleen.snelheid) << n << " " << ts[k];
      EXPECT_EQ(w[k].versnelling, alleen.versnelling) << n << " " << ts[k];
      EXPECT_EQ(p[k], krommepunt(P, ts[k])) << n << " " << ts[k];
      EXPECT_EQ(v[k], krommesnelheid(P, ts[k])) << n << " " << ts[k];
    }
  }
}

} // namespace
} // namespace kurvel::test
