#include "commands/Kettinglengte.h"
#include "Commandohulp.h"
#include "commands/Analysefunctie.h"
#include "geometry/Booglengte.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace kurvel::test {
namespace {

using Stuk = std::vector<Vlakvector>;

// The length of a chain measured from scratch, piece after piece.
double vanafNul(const std::vector<Stuk>& keten) {
  double som = 0;
  for (const Stuk& s : keten)
    som += booglengte(s);
  return som;
}

struct Plat {
  std::vector<Vlakvector> punten;
  std::vector<std::uint32_t> begin{0};
};
Plat plat(const std::vector<Stuk>& keten) {
  Plat p;
  for (const Stuk& s : keten) {
    p.punten.insert(p.punten.end(), s.begin(), s.end());
    p.begin.push_back(static_cast<std::uint32_t>(p.punten.size()));
  }
  return p;
}

Stuk willekeurig(std::mt19937& g, int graad) {
  std::uniform_real_distribution<double> d(0, 10000);
  Stuk s;
  for (int i = 0; i <= graad; ++i)
    s.push_back({d(g), d(g)});
  return s;
}

// Pieces replaced one run at a time, several runs between two sums (points
// dragged while the length waits for the release), give the very double a
// measurement from scratch gives: the pieces still to measure follow the
// pieces around them, and the threads that share a long chain add nothing
// of their own.
TEST(Kettinglengte, KeptLengthsGiveTheSameDoubleAsMeasuringFromScratch) {
  struct Vervanging {
    int van, oudTot, nieuwTot;
    bool som; // summed right after
  };
  // On 6,000 pieces (24,000 points: enough to share out over threads).
  const std::vector<std::vector<Vervanging>> gevallen = {
      {{0, 6000, 6000, true}},                                                 // everything anew
      {{10, 12, 12, true}},                                                    // a dragged joint
      {{10, 11, 12, true}},                                                    // a split
      {{5999, 6000, 6000, true}, {0, 1, 1, true}},                             // the ends
      {{3000, 3001, 3000, false}},                                             // a piece taken away
      {{100, 101, 101, false}, {4000, 4002, 4003, false}, {50, 50, 52, true}}, // runs before the first
      {{4000, 4001, 4001, false}, {100, 101, 103, false}},                     // a run before a pending one
      {{100, 110, 110, false}, {105, 120, 118, false}, {104, 104, 104, true}}, // overlapping runs
      {{200, 300, 300, false}, {250, 260, 255, true}},                         // a run inside a pending one
  };
  for (std::size_t g = 0; g < gevallen.size(); ++g) {
    std::mt19937 rnd(static_cast<unsigned>(g) + 1);
    std::vector<Stuk> keten;
    for (int j = 0; j < 6000; ++j)
      keten.push_back(willekeurig(rnd, 3));
    Kettinglengte k;
    k.vervang(0, 0, 6000);
    Plat p = plat(keten);
    ASSERT_EQ(k.som(p.punten, p.begin), vanafNul(keten));
    for (const Vervanging& v : gevallen[g]) {
      keten.erase(keten.begin() + v.van, keten.begin() + v.oudTot);
      for (int j = v.van; j < v.nieuwTot; ++j)
        keten.insert(keten.begin() + j, willekeurig(rnd, 1 + j % 5));
      k.vervang(v.van, v.oudTot, v.nieuwTot);
      p = plat(keten);
      ASSERT_EQ(k.stukken(), static_cast<int>(keten.size()));
      if (v.som) {
        EXPECT_EQ(k.som(p.punten, p.begin), vanafNul(keten)) << "geval " << g;
      }
    }
    EXPECT_EQ(k.som(p.punten, p.begin), vanafNul(keten)) << "geval " << g;
  }
}

struct Lezen : ::testing::Test {
  Testeditor t;
  void SetUp() override { t.start(); }
  Analyse& a() { return t.k->functie<Analysefunctie>()->analyse; }
  // What a fresh reading of the curve gives.
  void zoalsVers() {
    a().lees(t.c(), true);
    Analyse vers;
    vers.lees(t.c(), true);
    ASSERT_EQ(a().stukken(), vers.stukken());
    for (int j = 0; j < vers.stukken(); ++j) {
      const auto P = a().stukpunten(j), Q = vers.stukpunten(j);
      ASSERT_EQ(std::vector<Vlakvector>(P.begin(), P.end()), std::vector<Vlakvector>(Q.begin(), Q.end())) << j;
    }
    EXPECT_EQ(a().booglengte(), vers.booglengte());
  }
};

// Reading only the pieces that changed leaves the same pieces and the same
// length as reading everything: through splits, drags of a joint and of an
// inner point, a split in the middle, a piece of lower degree, undo, and the switch between the whole curve and its
// pieces.
TEST_F(Lezen, ReadingOnlyWhatChangedMatchesAFreshReading) {
  zetPunten(t, {Punt(1000, 5000), Punt(2000, 1000), Punt(6000, 1000), Punt(7000, 5000)});
  zoalsVers();
  t.k->menuKlik("mntBewerkenSplineHelft");
  zoalsVers();
  t.k->menuKlik("mntBewerkenSplineHelft");
  ASSERT_GE(t.c().ord(), 2);
  zoalsVers();
  // A piece in the middle split in two: the pieces after it move on.
  t.k->cast->splitsspline(0.3, 1);
  zoalsVers();
  // A piece in the middle with fewer points and then as many as before:
  // the points after it move back and forth.
  t.c().zet_SPGraad(1, 2);
  zoalsVers();
  t.c().zet_SPGraad(1, 3);
  zoalsVers();
  const Punt naad = t.c().stukpunt(3, 0);
  t.sleepRechts(naad.X, naad.Y, naad.X + 40, naad.Y - 30);
  zoalsVers();
  const Punt binnen = t.c().stukpunt(1, t.c().ord());
  t.sleepRechts(binnen.X, binnen.Y, binnen.X - 25, binnen.Y + 60);
  zoalsVers();
  t.k->menuKlik("mntBewerkenUndo");
  zoalsVers();
  a().lees(t.c(), false);
  Analyse heel;
  heel.lees(t.c(), false);
  EXPECT_EQ(a().booglengte(), heel.booglengte());
  a().lees(t.c(), true);
  zoalsVers();
}

} // namespace
} // namespace kurvel::test
