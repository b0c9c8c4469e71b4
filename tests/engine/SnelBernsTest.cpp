// The rectangle crossing search evaluates its samples ahead in groups and
// keeps the binomial factors per degree. Its splits must be exactly those of
// the plain scan, one Horner sample at a time with the coefficient table
// rebuilt after every split: same pieces, same points, same order.
#include "engine/Berns.h"
#include "engine/Casteljau.h"
#include "engine/Rechthoekreferentie.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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
