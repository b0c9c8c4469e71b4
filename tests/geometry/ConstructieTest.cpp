#include "geometry/Constructie.h"
#include "engine/Evaluatie.h"
#include "geometry/Krommewaarde.h"
#include "support/Referentiekromme.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Rounded to whole units level by level, the construction ends where the
// drawn curve is: at t = 1/2 level 1 is (5, 0), (10, 5) and the point
// (7.5, 2.5) rounds to (8, 2); at t = 1/4 level 1 rounds to (2, 0), (10, 2)
// and the point is 2 - (2 - 10) / 4 = 4, 0 - (0 - 2) / 4 = 0.5 -> 0, not
// the rounded exact point (4.375, 0.625) -> (4, 1).
TEST(Constructie, HeleEenhedenZoalsDeGetekendeKromme) {
  const std::vector<Vlakvector> P = {{0, 0}, {10, 0}, {10, 10}};
  struct Geval {
    double t;
    std::vector<Vlakvector> niveau1;
    Vlakvector punt;
  } gevallen[] = {
      {0.5, {{5, 0}, {10, 5}}, {8, 2}},
      {0.25, {{2, 0}, {10, 2}}, {4, 0}},
  };
  std::vector<Vlakvector> buffer(constructiegrootte(2));
  for (const Geval& g : gevallen) {
    const Constructie c(P, g.t, buffer, Constructie::Punten::HeleEenheden);
    verwachtPunten(c.niveau(1), g.niveau1, "niveau 1");
    verwachtPunten(c.niveau(2), {g.punt}, "punt");
  }
  // Fractional control points stay as they are; everything after them is whole.
  const std::vector<Vlakvector> fractie = {{0.25, 0.75}, {10.5, 3.25}};
  const Constructie c(fractie, 0.5, buffer, Constructie::Punten::HeleEenheden);
  verwachtPunten(c.niveau(0), fractie, "controlepunten");
  verwachtPunten(c.niveau(1), {{5, 2}}, "punt"); // (5.375, 2) -> (5, 2)
  // A step that rounds to zero from below gives +0, as the editor stores it:
  // -1 - (-1 - 1) / 4 = -0.5 -> 0, and the point 0 - (0 - 1) / 4 -> 0.
  const std::vector<Vlakvector> doorNul = {{-1, -1}, {1, 1}, {1, 1}};
  const Constructie z(doorNul, 0.25, buffer, Constructie::Punten::HeleEenheden);
  for (int r = 1; r <= 2; ++r)
    for (const Vlakvector& p : z.niveau(r)) {
      EXPECT_EQ(std::signbit(p.x), std::signbit(interpoleer(0.25, -1.0f, 1.0f))) << r;
      EXPECT_FALSE(std::signbit(p.x) || std::signbit(p.y)) << r;
    }
}

// And its point is, bit for bit, the editor's own rounded evaluation of the
// same Single control points, at every degree to 100.
TEST(Constructie, HeleEenhedenGelijkAanDeEvaluatieVanDeEditor) {
  std::mt19937 toeval(7);
  std::uniform_real_distribution<float> coordinaat(0, 15000);
  std::uniform_real_distribution<double> parameter(0, 1);
  std::vector<Vlakvector> buffer(constructiegrootte(100));
  std::vector<float> wx(101), wy(101);
  for (int n = 1; n <= 100; ++n) {
    std::vector<float> xs, ys;
    std::vector<Vlakvector> P;
    for (int i = 0; i <= n; ++i) {
      xs.push_back(coordinaat(toeval));
      ys.push_back(coordinaat(toeval));
      P.push_back({xs.back(), ys.back()});
    }
    const double t = parameter(toeval);
    const Punt editor = casteljau(xs.data(), ys.data(), n, t, wx.data(), wy.data());
    const Constructie c(P, t, buffer, Constructie::Punten::HeleEenheden);
    EXPECT_EQ(c.punt().x, static_cast<double>(editor.X)) << n << " " << t;
    EXPECT_EQ(c.punt().y, static_cast<double>(editor.Y)) << n << " " << t;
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

} // namespace
} // namespace kurvel::test
