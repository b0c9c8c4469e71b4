#include "Commandohulp.h"
#include "persistence/Modeltoestand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// Copies the control points; an empty curve has grd() -1, so the loop does not run and the result
// is empty.
std::vector<Punt> punten(Testeditor& t) {
  std::vector<Punt> uit;
  for (int i = 0; i <= t.c().grd(); ++i)
    uit.push_back(*t.c().Punten(i));
  return uit;
}

TEST(GraadVerlagen, DeKoordeVanEenParabool) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {50, 100}, {100, 0}});
  const int versie = t.ops().versie;
  t.venster.kiesMenu("mntBewerkenGraadVerlagen");
  EXPECT_EQ(punten(t), (std::vector<Punt>{{0, 0}, {100, 0}}));
  EXPECT_EQ(t.ops().versie, versie + 1);
  ASSERT_EQ(t.venster.meldingen.size(), 1u);
  // The quadratic's top is 50 above its chord.
  EXPECT_EQ(t.venster.meldingen[0], "Graad verlaagd tot 1; de grootste afwijking is 50 eenheden.");
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(GraadVerlagen, NaVerhogenDeOorspronkelijkePunten) {
  for (int graad : {2, 3, 7, 20}) {
    SCOPED_TRACE(graad);
    Testeditor t;
    t.start();
    zetKromme(t, graad);
    const std::vector<Punt> oorspronkelijk = punten(t);
    t.venster.kiesMenu("mntBewerkenVerhoogGraad");
    t.venster.kiesMenu("mntBewerkenGraadVerlagen");
    const std::vector<Punt> terug = punten(t);
    ASSERT_EQ(terug.size(), oorspronkelijk.size());
    // The end points must come back exactly; the tolerance below is for the rounding of the inner
    // ones.
    EXPECT_EQ(terug.front(), oorspronkelijk.front());
    EXPECT_EQ(terug.back(), oorspronkelijk.back());
    for (std::size_t i = 0; i < terug.size(); ++i) {
      // The raised points were rounded to Single: a few ulps of 3000.
      EXPECT_NEAR(terug[i].X, oorspronkelijk[i].X, 0.002);
      EXPECT_NEAR(terug[i].Y, oorspronkelijk[i].Y, 0.002);
    }
    ASSERT_EQ(t.venster.meldingen.size(), 1u);
    // Searching backwards from position 0 makes rfind a prefix test: the deviation after the
    // semicolon is rounding noise and is not pinned down.
    EXPECT_EQ(t.venster.meldingen[0].rfind("Graad verlaagd tot " + std::to_string(graad) + ";", 0), 0u);
  }
}

// Beside F5's least squares, the lowering by the largest deviation: on a
// quintic it reaches the smallest deviation any quartic with the same end
// points can have, 303.72969912650939704 (worked out in 50 digits from the
// leading coefficient), where least squares stays about 15 % above; one
// history entry, the deviation on the status line as F5 shows it.
TEST(GraadVerlagen, KleinsteAfwijkingBereiktHetMinimum) {
  std::vector<Punt> quintiek;
  for (int i = 0; i <= 5; ++i)
    quintiek.push_back(
        {static_cast<float>((i * 7919 + 13) % 20011), static_cast<float>((i * 104729 + 7) % 15013 - 5000)});
  double afwijkingen[2] = {};
  const char* commandos[2] = {"mntBewerkenGraadVerlagenMinimax", "mntBewerkenGraadVerlagen"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(commandos[k]);
    Testeditor t;
    t.start();
    zetPunten(t, quintiek);
    const int versie = t.ops().versie;
    t.venster.kiesMenu(commandos[k]);
    EXPECT_EQ(t.c().grd(), 4);
    EXPECT_EQ(t.ops().versie, versie + 1);
    EXPECT_EQ(punten(t).front(), quintiek.front());
    EXPECT_EQ(punten(t).back(), quintiek.back());
    ASSERT_EQ(t.venster.meldingen.size(), 1u);
    const std::string& m = t.venster.meldingen[0];
    const std::string begin = "Graad verlaagd tot 4; de grootste afwijking is ";
    ASSERT_EQ(m.rfind(begin, 0), 0u) << m;
    std::string getal = m.substr(begin.size(), m.find(' ', begin.size()) - begin.size());
    for (char& ch : getal)
      if (ch == ',')
        ch = '.';
    afwijkingen[k] = std::stod(getal);
  }
  // The status line shows four digits.
  EXPECT_NEAR(afwijkingen[0], 303.72969912650939704, 0.05);
  EXPECT_GT(afwijkingen[1], 1.1 * afwijkingen[0]);
}

TEST(GraadVerlagen, HetStukOnderDeMuis) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {0, 3000}, {3000, 3000}, {3000, 0}});
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  const Bernsteinstuk stuk0 = t.c().stuk(0);
  const int versie = t.ops().versie;
  // The cursor comes close to (3000, 0), the end of piece 1, so that the command picks that piece
  // and not piece 0.
  t.venster.doek.meldMouseMove(0, 0, 2900, 300);
  t.venster.kiesMenu("mntBewerkenGraadVerlagen");
  EXPECT_EQ(t.c().SPGrd(1), 2);
  EXPECT_EQ(t.c().SPGrd(0), 3);
  EXPECT_EQ(t.c().stuk(0).punten, stuk0.punten);
  // The joint and the far end stay where they were.
  EXPECT_EQ(t.c().stuk(1).punten.front(), (Punt{1500, 2250}));
  EXPECT_EQ(t.c().stuk(1).punten.back(), (Punt{3000, 0}));
  EXPECT_EQ(t.ops().versie, versie + 1);
  ASSERT_EQ(t.venster.meldingen.size(), 1u);

  // Undo and redo, byte for byte.
  const auto na = codeer(t.ops().beschrijving());
  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(t.c().SPGrd(1), 3);
  // The undone state must equal the entry written before the command, not merely have the same
  // degrees.
  EXPECT_EQ(codeer(t.ops().beschrijving()), leesBytes(t.ops().entryPad(versie)));
  t.venster.kiesMenu("mntBewerkenRedo");
  EXPECT_EQ(codeer(t.ops().beschrijving()), na);
}

TEST(GraadVerlagen, WeigeringenLatenAllesZoalsHetWas) {
  struct Geval {
    const char* naam;
    std::vector<Punt> punten;
    bool stukken;
    std::string melding;
  };
  const std::vector<Geval> gevallen = {
      {"geen punten", {}, false, "Een kromme van graad 1 of minder kan niet verlaagd worden."},
      {"graad 1", {{0, 0}, {100, 0}}, false, "Een kromme van graad 1 of minder kan niet verlaagd worden."},
      {"een stuk van graad 1", {{0, 0}, {100, 0}}, true, "Een spline van graad 1 of minder kan niet verlaagd worden."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    zetPunten(t, g.punten);
    if (g.stukken)
      t.venster.kiesMenu("mntBewerkenSplineHelft");
    // Puts the cursor on the canvas first; without it the split case would get the message that
    // asks to point at a piece.
    t.venster.doek.meldMouseMove(0, 0, 10, 10);
    // Taken after the set-up and the mouse move, so a difference can come from the command alone.
    const Modeltoestand voor = Modeltoestand::van(*t.k);
    const int versie = t.ops().versie;
    t.venster.kiesMenu("mntBewerkenGraadVerlagen");
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, g.melding);
    EXPECT_EQ(Modeltoestand::van(*t.k), voor);
    EXPECT_EQ(t.ops().versie, versie);
    EXPECT_TRUE(t.venster.meldingen.empty());
  }
}

// A split curve opened before the mouse came over the canvas: no piece is
// under it yet.
TEST(GraadVerlagen, OpStukkenZonderMuisDeMelding) {
  Testeditor t;
  t.start();
  t.k->openBestand(std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl");
  // Opening the file has to bring back the split state by itself; the message expected below
  // belongs to a split curve.
  ASSERT_TRUE(t.k->segment);
  const Modeltoestand voor = Modeltoestand::van(*t.k);
  t.venster.kiesMenu("mntBewerkenGraadVerlagen");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst,
            "Wijs met de muis de spline aan waarvan de graad omlaag moet, en kies dan Graad verlagen (F5).");
  EXPECT_EQ(Modeltoestand::van(*t.k), voor);
}

} // namespace
} // namespace kurvel::test
