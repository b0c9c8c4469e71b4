// The rectangle crossing search: power-form coefficients, the four passes
// over the rectangle's edge lines and the splits they make.
#include "engine/Berns.h"
#include "engine/Casteljau.h"
#include "engine/Rechthoekreferentie.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kurvel {
namespace {

using test::Testeditor;

struct Rechthoekzoeker : ::testing::Test {
  Testeditor t;
  void SetUp() override { t.maakObjecten(); }
  Berns& b() { return *t.cast().b; }

  // One piece: the curve of these control points, as the rectangle
  // selection makes it before it searches.
  // Set as the file reader sets them, so that no history entry is written.
  void stuk(const std::vector<Punt>& ps) {
    t.c().zet_graad(static_cast<int>(ps.size()) - 1);
    t.c().dimensioneer_punten();
    for (std::size_t i = 0; i < ps.size(); ++i)
      t.c().zet_punt(ps[i], static_cast<int>(i));
    t.c().maak_segmententelsel();
  }

  std::vector<std::vector<Punt>> tabel() {
    std::vector<std::vector<Punt>> r;
    for (int s = 0; s <= t.c().ord(); ++s) {
      r.emplace_back();
      for (int i = 0; i <= t.c().SPGrd(s); ++i)
        r.back().push_back(t.c().segmenten(i, s));
    }
    return r;
  }

  // The pieces in their order along the curve: each starts where the
  // previous one ends.
  std::vector<int> keten() {
    std::vector<int> r;
    std::vector<bool> gebruikt(static_cast<std::size_t>(t.c().ord() + 1), false);
    Punt begin = t.c().segmenten(0, 0);
    r.push_back(0);
    gebruikt[0] = true;
    while (r.size() < gebruikt.size()) {
      const Punt eind = t.c().segmenten(t.c().SPGrd(r.back()), r.back());
      int volgende = -1;
      for (int s = 0; s <= t.c().ord(); ++s)
        if (!gebruikt[static_cast<std::size_t>(s)] && t.c().segmenten(0, s) == eind)
          volgende = s;
      if (volgende < 0)
        break;
      gebruikt[static_cast<std::size_t>(volgende)] = true;
      r.push_back(volgende);
    }
    (void)begin;
    return r;
  }
};

TEST_F(Rechthoekzoeker, BerekenCoefficientSignsAndBinomials) {
  struct Geval {
    float j, m, k, waarde;
  };
  // Entry j of a piece of degree m gathers control point k with
  // (-1)^(m+j+k) C(m,j) C(m-j,k): for degree 2 the t^2 row is 1, -2, 1.
  for (const Geval& g : {Geval{0, 2, 0, 1}, Geval{0, 2, 1, -2}, Geval{0, 2, 2, 1}, Geval{1, 2, 0, -2},
                         Geval{1, 2, 1, 2}, Geval{2, 2, 0, 1}, Geval{0, 3, 0, -1}, Geval{0, 3, 3, 1},
                         Geval{1, 3, 1, -6}, Geval{2, 3, 1, 3}, Geval{0, 13, 6, -1716}, Geval{0, 0, 0, 1}}) {
    SCOPED_TRACE(std::to_string(g.j) + " " + std::to_string(g.m) + " " + std::to_string(g.k));
    EXPECT_EQ(b().bereken_coefficient(g.j, g.m, g.k), g.waarde);
  }
}

TEST_F(Rechthoekzoeker, CoefficientsOfHandWorkedPieces) {
  struct Geval {
    std::vector<Punt> ps;
    std::vector<Punt> coefficienten; // leading first, constant last
    double x, y;                     // the polynomials at t = 0.5
  };
  const std::vector<Geval> gevallen = {
      // (0,0),(10,0),(10,10): (-10,10) t^2 + (20,0) t + (0,0)
      {{{0, 0}, {10, 0}, {10, 10}}, {{-10, 10}, {20, 0}, {0, 0}}, 7.5, 2.5},
      // (0,0),(30,60),(60,-30),(90,90): (0,360) t^3 + (0,-450) t^2 + (90,180) t
      {{{0, 0}, {30, 60}, {60, -30}, {90, 90}}, {{0, 360}, {0, -450}, {90, 180}, {0, 0}}, 45, 22.5},
      // Degree 1 and degree 0.
      {{{4, 8}, {14, -2}}, {{10, -10}, {4, 8}}, 9, 3},
      {{{3, 5}}, {{3, 5}}, 3, 5},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.ps.size());
    t.c().restart();
    stuk(g.ps);
    b().maak_coefficienten();
    for (std::size_t j = 0; j < g.coefficienten.size(); ++j) {
      EXPECT_EQ(b().coefficient(static_cast<int>(j), 0).X, g.coefficienten[j].X) << j;
      EXPECT_EQ(b().coefficient(static_cast<int>(j), 0).Y, g.coefficienten[j].Y) << j;
    }
    // Entries above the degree stay empty, up to the table's size.
    EXPECT_EQ(b().coefficient(static_cast<int>(g.ps.size()), 0), Punt(0, 0));
    EXPECT_EQ(b().coefficient(t.c().rest + t.c().grd(), 0), Punt(0, 0));
    EXPECT_DOUBLE_EQ(b().x_op_spline(0.5, 0), g.x);
    EXPECT_DOUBLE_EQ(b().y_op_spline(0.5, 0), g.y);
    // Shifting subtracts the point from the constant term only.
    b().verschuif_coefficienten(Punt(5, 7));
    EXPECT_DOUBLE_EQ(b().x_op_spline(0.5, 0), g.x - 5);
    EXPECT_DOUBLE_EQ(b().y_op_spline(0.5, 0), g.y - 7);
    EXPECT_EQ(b().coefficient(0, 0).X, g.ps.size() == 1 ? -2.0f : g.coefficienten[0].X);
  }
}

TEST_F(Rechthoekzoeker, CoefficientsOfEveryPieceAfterASplit) {
  stuk({{0, 0}, {10, 0}, {10, 10}});
  t.cast().splitsspline(0.5, 0); // (0,0),(5,0),(8,2) and (8,2),(10,5),(10,10)
  b().maak_coefficienten();
  // Piece 1: (8,2) - 2 (10,5) + (10,10) = (-2, 2); -2 (8,2) + 2 (10,5) = (4, 6).
  EXPECT_EQ(b().coefficient(0, 1), Punt(-2, 2));
  EXPECT_EQ(b().coefficient(1, 1), Punt(4, 6));
  EXPECT_EQ(b().coefficient(2, 1), Punt(8, 2));
  EXPECT_EQ(b().coefficient(0, 0), Punt(-2, 2));
  EXPECT_EQ(b().coefficient(1, 0), Punt(10, 0));
}

TEST_F(Rechthoekzoeker, WhatIsSplitAndWhatIsNot) {
  const std::vector<Punt> boog = {{0, 200}, {200, 0}, {400, 200}}; // lowest point (200,100); x = 400 t
  struct Geval {
    std::string naam;
    Punt Bron, doel;
    bool gesplitst;
    int ord;
  };
  const std::vector<Geval> gevallen = {
      {"far from the curve", {1000, 1000}, {1100, 1100}, false, 0},
      {"touches y = 100 without a change of sign", {-50, 100}, {450, 0}, false, 0},
      {"crosses x = 150 and x = 250 at y 106.25, outside the span 0..50", {150, 0}, {250, 50}, false, 0},
      {"the same crossings inside the span 0..120", {150, 0}, {250, 120}, true, 2},
      {"the same crossings, corners the other way round", {250, 120}, {150, 0}, true, 2},
      {"crosses y = 120 twice inside the span", {0, 120}, {400, 0}, true, 2},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    t.k->c = std::make_unique<Coord>(*t.k); // a fresh model for every case
    stuk(boog);
    const auto voor = tabel();
    EXPECT_EQ(b().teken_alle_segmenten(g.Bron, g.doel), g.gesplitst);
    EXPECT_EQ(t.c().ord(), g.ord);
    if (!g.gesplitst) {
      EXPECT_EQ(tabel(), voor);
    }
  }
}

TEST_F(Rechthoekzoeker, OnePieceCrossingEachEdgeOnceEndsAsFivePiecesInAndOut) {
  // Enters through the left edge, leaves through the top, passes round the
  // top-right corner (crossing x = 300 and y = 100 outside the span), enters
  // through the right edge and leaves through the bottom.
  stuk({{0, 250}, {200, -50}, {500, 0}, {450, 250}, {100, 300}, {200, 500}});
  const Punt Bron(100, 100), doel(300, 300);
  ASSERT_TRUE(b().teken_alle_segmenten(Bron, doel));
  ASSERT_EQ(t.c().ord(), 4);
  const auto volgorde = keten();
  ASSERT_EQ(volgorde.size(), 5u);
  std::vector<bool> binnen;
  for (int s : volgorde) {
    const Punt m = t.cast().punt_op_spline(0.5, s);
    binnen.push_back(m.X > 100 && m.X < 300 && m.Y > 100 && m.Y < 300);
  }
  EXPECT_EQ(binnen, (std::vector<bool>{false, true, false, true, false}));
  // Every joint lies on an edge line, at most a step's travel past it.
  for (std::size_t i = 1; i < volgorde.size(); ++i) {
    const Punt q = t.c().segmenten(0, volgorde[i]);
    const float afstand =
        std::min({std::abs(q.X - 100), std::abs(q.X - 300), std::abs(q.Y - 100), std::abs(q.Y - 300)});
    EXPECT_LE(afstand, 3.0f) << q.X << "," << q.Y;
  }
  // The pieces still end at the curve's own end points.
  EXPECT_EQ(t.c().segmenten(0, volgorde.front()), Punt(0, 250));
  EXPECT_EQ(t.c().segmenten(5, volgorde.back()), Punt(200, 500));
}

TEST_F(Rechthoekzoeker, SplitsOntoAnEndPointAreMadeThoseWithoutProgressAreNot) {
  struct Geval {
    std::string naam;
    std::vector<Punt> ps;
    Punt Bron, doel;
    bool gesplitst;
    std::vector<std::vector<Punt>> stukken;
  };
  const std::vector<Geval> gevallen = {
      // x = 9.7 is crossed at t = 0.971, where the point rounds to (10, 0),
      // the piece's last point: a piece of no length is split off.
      {"split onto the last point",
       {{0, 0}, {10, 0}},
       {-5, -5},
       {9.7f, 5},
       true,
       {{{0, 0}, {10, 0}}, {{10, 0}, {10, 0}}}},
      // x = 0.3 is crossed at t = 0.03, where the point rounds to (0, 0): the
      // right part would be the piece itself, split there again and again.
      {"split onto the first point reproducing the piece",
       {{0, 0}, {10, 0}},
       {0.3f, -5},
       {20, 5},
       false,
       {{{0, 0}, {10, 0}}}},
      // Three clicks: y = 1041 is crossed where the point rounds to (373,
      // 1041), then the right part crosses it again at once, its split point
      // rounding onto its own first point but with a right part that differs.
      {"three points, a split point on an end of the piece",
       {{300, 600}, {500, 1800}, {200, 0}},
       {1737, 1041},
       {113, 1407},
       true,
       {{{300, 600}, {357, 943}, {373, 1041}},
        {{373, 1041}, {386, 1119}, {373, 1041}},
        {{373, 1041}, {346, 874}, {200, 0}}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    t.k->c = std::make_unique<Coord>(*t.k);
    stuk(g.ps);
    EXPECT_EQ(b().teken_alle_segmenten(g.Bron, g.doel), g.gesplitst);
    EXPECT_EQ(tabel(), g.stukken);
  }
}

// Points as balanced ends: each piece runs from its first point to its last,
// and a chain from the curve's first point to its last leaves every other
// point with as many pieces ending there as starting.
std::map<std::pair<float, float>, int> uiteinden(const Coord& c) {
  std::map<std::pair<float, float>, int> r;
  for (int s = 0; s <= c.ord(); ++s) {
    const Punt a = c.segmenten(0, s), e = c.segmenten(c.SPGrd(s), s);
    ++r[{a.X, a.Y}];
    --r[{e.X, e.Y}];
  }
  std::erase_if(r, [](const auto& p) { return p.second == 0; });
  return r;
}

TEST_F(Rechthoekzoeker, RandomSearchesEndAndSplitAsTheLiteralSearchWhereverItEnds) {
  // Random curves and rectangles (fixed seed). Read word for word, the
  // search does not end on a share of them: a split point rounded back onto
  // the piece's first point gives a right part equal to the piece, which is
  // split the same way again. The engine refuses exactly those splits, so
  // wherever the literal search ends without one it gives the same pieces,
  // and everywhere the engine ends with one chain of pieces.
  std::mt19937 gen(20261222);
  std::uniform_int_distribution<int> coord(0, 600), graad(1, 9);
  int eindeloos = 0, voorbijOudeGrens = 0;
  const int gevallen = 300;
  for (int geval = 0; geval < gevallen; ++geval) {
    SCOPED_TRACE(geval);
    const int m = graad(gen);
    std::vector<Punt> ps;
    for (int i = 0; i <= m; ++i)
      ps.emplace_back(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));
    const Punt Bron(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));
    const Punt doel(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));

    t.k->c = std::make_unique<Coord>(*t.k);
    stuk(ps);
    const bool gesplitst = b().teken_alle_segmenten(Bron, doel);
    EXPECT_EQ(gesplitst, t.c().ord() > 0);
    // Every pass once split at most m times per piece degree.
    if (t.c().ord() > 4 * m)
      ++voorbijOudeGrens;
    std::map<std::pair<float, float>, int> verwacht;
    if (!(ps.front() == ps.back())) {
      verwacht[{ps.front().X, ps.front().Y}] = 1;
      verwacht[{ps.back().X, ps.back().Y}] = -1;
    }
    EXPECT_EQ(uiteinden(t.c()), verwacht);
    const auto bits = test::tabelbits(t.c());

    t.k->c = std::make_unique<Coord>(*t.k);
    stuk(ps);
    test::Referentie letterlijk;
    letterlijk.voortgangsregel = false;
    letterlijk.maxSplitsen = 500;
    const bool gesplitstLetterlijk = letterlijk.zoek(*t.k, Bron, doel);
    if (letterlijk.afgebroken) {
      ++eindeloos;
      continue;
    }
    // A split without progress found in the scan's first step: the right
    // part is scanned from its second sample and no longer sees the
    // crossing, so the literal search ends with a piece of no length more.
    if (letterlijk.zonderVoortgangGemaakt > 0)
      continue;
    EXPECT_EQ(gesplitstLetterlijk, gesplitst);
    EXPECT_EQ(test::tabelbits(t.c()), bits);
  }
  // Both kinds occur: searches that would never end, and searches splitting
  // more often than the degrees add up to.
  RecordProperty("literal_search_without_end", eindeloos);
  RecordProperty("beyond_the_old_bound", voorbijOudeGrens);
  EXPECT_GT(eindeloos, gevallen / 50);
  EXPECT_GT(voorbijOudeGrens, 0);
}

TEST_F(Rechthoekzoeker, AFullPieceTableStopsTheSearchWithAMessage) {
  t.c().maxstukken = 2;
  stuk({{0, 200}, {200, 0}, {400, 200}});
  // x = 250 and x = 150 are crossed inside the span: two splits wanted, one fits.
  EXPECT_TRUE(b().teken_alle_segmenten(Punt(150, 0), Punt(250, 120)));
  EXPECT_EQ(t.c().ord(), 1);
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "Het maximaal aantal splines is: 2");
}

TEST_F(Rechthoekzoeker, WithoutAPieceTableNothingIsSplit) {
  t.c().voeg_toe(nieuwPunt(0, 0));
  t.c().voeg_toe(nieuwPunt(400, 400));
  EXPECT_FALSE(b().teken_alle_segmenten(Punt(100, 100), Punt(300, 300)));
  EXPECT_EQ(t.c().ord(), 0);
}

TEST_F(Rechthoekzoeker, EmptyCurveIsNotSplit) {
  t.c().maak_segmententelsel();
  EXPECT_FALSE(b().teken_alle_segmenten(Punt(100, 100), Punt(300, 300)));
  EXPECT_EQ(t.c().ord(), 0);
}

} // namespace
} // namespace kurvel

// The rectangle crossing search evaluates its samples ahead in groups and
// keeps the binomial factors per degree. Its splits must be exactly those of
// the plain scan, one Horner sample at a time with the coefficient table
// rebuilt after every split: same pieces, same points, same order.
namespace kurvel {
namespace {

// A wave of control points with fractional coordinates, cut into pieces by
// halving.
void golf(test::Testeditor& t, const std::vector<Punt>& punten, int halveringen) {
  t.maakObjecten();
  for (const Punt& p : punten)
    t.c().voeg_toe(nieuwPunt(p.X, p.Y));
  t.c().maak_segmententelsel();
  for (int r = 0; r < halveringen; ++r) {
    const int n = t.c().ord();
    for (int j = 0; j <= n; ++j)
      t.cast().splitsspline(0.5, j);
  }
  t.k->segment = true;
}

TEST(SnelleRechthoek, SplitsEqualThoseOfThePlainScan) {
  std::mt19937 gen(13013);
  std::uniform_real_distribution<float> ruis(-0.5f, 0.5f);
  struct Geval {
    int graad, halveringen;
    Punt Bron, doel;
    std::vector<Punt> punten = {}; // instead of the wave
  };
  // Waves around y 5000 from x 0 to 1000 * degree: rectangles crossed by
  // all four edges, by some, only touching the span, missed entirely, with
  // the corners in either order.
  const std::vector<Geval> gevallen = {
      {13, 6, {3000, 4990}, {10000, 5010}},
      {13, 0, {3000, 4990}, {10000, 5010}},
      {13, 2, {10000, 5010}, {3000, 4990}},
      {9, 3, {500, 2000}, {8500, 8000}},
      {5, 1, {1000, 4000}, {4000, 6000}},
      {3, 4, {-100, 1000}, {200, 9000}},
      {13, 3, {20000, 0}, {30000, 100}},
      {7, 2, {2500, 5000}, {2600, 5000}},
      {2, 0, {0, 0}, {2000, 9000}},
      {11, 5, {5000.5f, 1000.25f}, {6000.75f, 9000.5f}},
      // Bumps crossing an edge line twice, 0.03 and 0.025 apart in t: the
      // second crossing lies on the right part made by the first split.
      {2, 0, {0, 9990.3f}, {2000, 30000}, {{0, 0}, {1000, 20000}, {2000, 0}}},
      {3, 0, {-10, 14990.3f}, {3000, -10}, {{0, 0}, {1000, 20000}, {2000, 20000}, {3000, 0}}},
      // Both crossings of y = 80.3 early in the piece, at t near 0.018 and 0.042.
      {2, 0, {-10, 80.3f}, {3000, -200000}, {{0, 0}, {1000, 3191.5f}, {2000, -100000}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "degree " << g.graad << " halvings " << g.halveringen);
    std::vector<Punt> punten = g.punten;
    for (int i = 0; punten.size() < static_cast<std::size_t>(g.graad + 1); ++i)
      punten.emplace_back(static_cast<float>(i) * 1000.0f + ruis(gen), (i % 2 ? 9000.0f : 1000.0f) + ruis(gen));
    test::Testeditor snel, gewoon;
    golf(snel, punten, g.halveringen);
    golf(gewoon, punten, g.halveringen);
    ASSERT_EQ(test::tabelbits(snel.c()), test::tabelbits(gewoon.c()));
    const bool a = snel.cast().b->teken_alle_segmenten(g.Bron, g.doel);
    const bool b = test::Referentie{}.zoek(*gewoon.k, g.Bron, g.doel);
    EXPECT_EQ(a, b);
    EXPECT_EQ(snel.c().ord(), gewoon.c().ord());
    EXPECT_EQ(test::tabelbits(snel.c()), test::tabelbits(gewoon.c()));
  }
}

TEST(SnelleRechthoek, PiecesBesideAnEdgeLineSplitAsInThePlainScan) {
  // Pieces that lie on one side of an edge line, touch it, lie on it or
  // cross it by a unit, far out where a Single's step is 1 or 2 units, so
  // that the rounding of the power form's coefficients is as large as the
  // distance: the pieces the search passes over without sampling must be
  // exactly those in which the plain scan finds no change of sign.
  const float X = 12000000.0f; // a Single's step here is 1
  for (const float afstand : {-3.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f, 3.0f, 40.0f}) {
    SCOPED_TRACE(afstand);
    // Each piece against the lines x = X and y = 5000 of a rectangle whose
    // span holds it: from afstand beyond the lines to well past them, back,
    // along them, across them.
    const std::vector<std::vector<Punt>> tabel = {
        {{X + afstand, 100}, {X + 3 + afstand, 200}, {X + 7 + afstand, 300}, {X + 10 + afstand, 400}},
        {{X + 10 + afstand, 400}, {X + 5, 600}, {X + afstand, 800}},
        {{X + afstand, 5000 + afstand}, {X + afstand, 5000 + afstand}, {X + afstand, 5000 + afstand}},
        {{X - 10, 5000 + afstand}, {X + 7, 5000}, {X + 2 * afstand, 5000 - afstand}, {X + 10, 5000 + afstand}},
        {{X + 10, 5000}, {X + 20, 5000}},
    };
    auto bouw = [&](test::Testeditor& t) {
      t.maakObjecten();
      Coord& c = t.c();
      t.k->segment = true;
      c.zet_graad(3);
      c.zet_orde(static_cast<int>(tabel.size()) - 1);
      c.dimensioneer_segmenten(3 + c.rest);
      for (int s = 0; s < static_cast<int>(tabel.size()); ++s) {
        const auto& stuk = tabel[static_cast<std::size_t>(s)];
        c.zet_SPGraad(s, static_cast<int>(stuk.size()) - 1);
        c.zetrecht(s, true);
        for (std::size_t i = 0; i < stuk.size(); ++i)
          c.zet_spline(static_cast<int>(i), s, stuk[i]);
      }
    };
    for (const auto& [Bron, doel] :
         {std::pair{Punt(X, 0), Punt(X + 100, 5000)}, std::pair{Punt(X - 100, 5000), Punt(X, 10000)}}) {
      test::Testeditor snel, gewoon;
      bouw(snel);
      bouw(gewoon);
      EXPECT_EQ(snel.cast().b->teken_alle_segmenten(Bron, doel), test::Referentie{}.zoek(*gewoon.k, Bron, doel));
      EXPECT_EQ(test::tabelbits(snel.c()), test::tabelbits(gewoon.c()));
    }
  }
}

TEST(SnelleRechthoek, RandomChainsSplitAsWithTheWholeTableRebuiltAfterEverySplit) {
  // Chains of pieces of mixed degree and marks, random rectangles (fixed
  // seed): the search rebuilds only the pieces a split changes, and must
  // give the same result, pieces, points and marks as the full rebuild.
  std::mt19937 gen(1515);
  std::uniform_int_distribution<int> coord(0, 3000), graad(1, 9), stukken(1, 12);
  std::bernoulli_distribution merk(0.5);
  int gesplitst = 0;
  for (int geval = 0; geval < 150; ++geval) {
    SCOPED_TRACE(geval);
    // One table for both editors: pieces joined end to start.
    const int n = stukken(gen);
    std::vector<std::vector<Punt>> tabel;
    std::vector<bool> merken;
    Punt vorige(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));
    for (int s = 0; s < n; ++s) {
      std::vector<Punt> stuk = {vorige};
      const int g = graad(gen);
      for (int i = 1; i <= g; ++i)
        stuk.emplace_back(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));
      vorige = stuk.back();
      tabel.push_back(stuk);
      merken.push_back(merk(gen));
    }
    const Punt Bron(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));
    const Punt doel(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));
    auto bouw = [&](test::Testeditor& t) {
      t.maakObjecten();
      Coord& c = t.c();
      t.k->segment = true;
      if (n == 1) {
        // Unsplit: the search makes the first cut of the table itself.
        for (const Punt& p : tabel[0])
          c.voeg_toe(nieuwPunt(p.X, p.Y));
        c.maak_segmententelsel();
        return;
      }
      c.zet_graad(9);
      c.zet_orde(n - 1);
      c.dimensioneer_segmenten(9 + c.rest);
      for (int s = 0; s < n; ++s) {
        const auto& stuk = tabel[static_cast<std::size_t>(s)];
        c.zet_SPGraad(s, static_cast<int>(stuk.size()) - 1);
        c.zetrecht(s, merken[static_cast<std::size_t>(s)]);
        for (std::size_t i = 0; i < stuk.size(); ++i)
          c.zet_spline(static_cast<int>(i), s, stuk[i]);
      }
    };
    test::Testeditor snel, gewoon;
    bouw(snel);
    bouw(gewoon);
    if (n == 1)
      snel.k->segment = gewoon.k->segment = false;
    const bool a = snel.cast().b->teken_alle_segmenten(Bron, doel);
    const bool b = test::Referentie{}.zoek(*gewoon.k, Bron, doel);
    EXPECT_EQ(a, b);
    EXPECT_EQ(test::tabelbits(snel.c()), test::tabelbits(gewoon.c()));
    gesplitst += a;
    // The coefficient table the search leaves is the one of the last pass,
    // shifted by Bron, as a full rebuild gives it.
    Berns& bs = *snel.cast().b;
    auto coefficienten = [&] {
      std::vector<std::uint32_t> r;
      for (int j = 0; j <= snel.c().ord(); ++j)
        for (int i = 0; i <= snel.c().SPGrd(j); ++i) {
          r.push_back(std::bit_cast<std::uint32_t>(bs.coefficient(i, j).X));
          r.push_back(std::bit_cast<std::uint32_t>(bs.coefficient(i, j).Y));
        }
      return r;
    };
    const auto na = coefficienten();
    bs.maak_coefficienten();
    bs.verschuif_coefficienten(Bron);
    EXPECT_EQ(na, coefficienten());
  }
  // Most rectangles cut something.
  EXPECT_GT(gesplitst, 50);
}

} // namespace
} // namespace kurvel
