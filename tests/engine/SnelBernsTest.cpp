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

} // namespace
} // namespace kurvel
