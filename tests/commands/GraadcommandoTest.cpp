/*
 * Checks raising the degree from the menu in its two forms. On an unsplit curve the command works
 * at once and adds a history entry; on a split one it toggles a mode in which a click raises the
 * piece it hits. The tests drive the menu and canvas of a started editor and then read the curve,
 * the history version, the messages and the toolbar buttons.
 */
#include "Commandohulp.h"

#include <gtest/gtest.h>

namespace kurvel::test {
namespace {

// Renders the four toolbar states that the mode touches as one string, so a failed comparison
// shows them together.
std::string knoppen(Testeditor& t) {
  auto& tb = t.k->Tb;
  return "Graad=" + std::to_string(tb.Buttons("Graad").Value()) +
         " SplinePunt=" + std::to_string(tb.Buttons("SplinePunt").Value()) +
         " Helft=" + std::to_string(tb.Buttons("SplineHelft").Enabled()) +
         " Rechthoek=" + std::to_string(tb.Buttons("SplineRechthoek").Enabled());
}

TEST(VerhoogGraad, EenPuntWordtTweeGelijkePunten) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 2000}});
  const int versie = t.ops().versie;
  // Pressed in beforehand, so that the 0 expected afterwards proves that the command releases the
  // button.
  t.k->Tb.Buttons("Graad").setValue(1);
  t.venster.doek.wis();

  t.venster.kiesMenu("mntBewerkenVerhoogGraad");

  ASSERT_EQ(t.c().grd(), 1);
  EXPECT_EQ(*t.c().Punten(0), (Punt{1000, 2000}));
  EXPECT_EQ(*t.c().Punten(1), (Punt{1000, 2000}));
  EXPECT_EQ(t.ops().versie, versie + 1);
  EXPECT_FALSE(t.k->VerhoogGraad);
  EXPECT_EQ(t.k->Tb.Buttons("Graad").Value(), 0);
  // Redrawn as one curve: two discs.
  EXPECT_EQ(t.venster.doek.van(Tekenopdracht::Soort::Cirkel).size(), 2u);
}

TEST(VerhoogGraad, DeVormBlijft) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {100, 0}, {100, 100}});
  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  ASSERT_EQ(t.c().grd(), 3);
  // The new inner points are weighted means of their old neighbours: 1/3 of (0, 0) plus 2/3 of
  // (100, 0) gives x = 200/3, and 2/3 of (100, 0) plus 1/3 of (100, 100) gives y = 100/3.
  EXPECT_EQ(*t.c().Punten(1), (Punt{200.0f / 3, 0}));
  EXPECT_EQ(*t.c().Punten(2), (Punt{100, 100.0f / 3}));
}

TEST(VerhoogGraad, ZonderPuntenDeMelding) {
  Testeditor t;
  t.start();
  const int versie = t.ops().versie;
  t.k->Tb.Buttons("Graad").setValue(1);
  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "Er moet minstens 1 punt staan");
  EXPECT_FALSE(t.venster.berichten[0].titel.has_value());
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_EQ(t.k->Tb.Buttons("Graad").Value(), 0);
}

TEST(VerhoogGraad, OpDeGrensTochEenGeschiedenisstap) {
  Testeditor t;
  t.start();
  // Degree 99 is 100 points, the maximum named in the message.
  zetKromme(t, 99);
  ASSERT_EQ(t.c().grd(), 99);
  const int versie = t.ops().versie;

  t.venster.kiesMenu("mntBewerkenVerhoogGraad");

  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "Het maximaal aantal knooppunten is: 100");
  EXPECT_EQ(t.c().grd(), 99);
  // An entry identical to the one before it.
  ASSERT_EQ(t.ops().versie, versie + 1);
  EXPECT_EQ(leesBytes(t.ops().entryPad(versie + 1)), leesBytes(t.ops().entryPad(versie)));
}

TEST(VerhoogGraad, TweemaalF4InDeSplitsstand) {
  Testeditor t;
  t.start();
  zetKromme(t, 3);
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  const int versie = t.ops().versie;

  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  EXPECT_TRUE(t.k->VerhoogGraad);
  EXPECT_EQ(knoppen(t), "Graad=1 SplinePunt=0 Helft=0 Rechthoek=0");

  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  EXPECT_FALSE(t.k->VerhoogGraad);
  EXPECT_EQ(knoppen(t), "Graad=0 SplinePunt=1 Helft=1 Rechthoek=1");

  // Only the mode changed: the curve and the history did not.
  EXPECT_EQ(t.c().grd(), 3);
  EXPECT_EQ(t.c().SPGrd(0), 3);
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(VerhoogGraad, InDeModusVerhoogtEenKlikHetStuk) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {1000, 0}, {1000, 1000}});
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  // The end point of piece 1, which starts at (750, 250); that piece goes from degree 2 to 3 and
  // piece 0 is left alone.
  t.klik(1000, 1000);
  EXPECT_EQ(t.c().SPGrd(1), 3);
  EXPECT_EQ(t.c().SPGrd(0), 2);
  // The redraw keeps the mode's buttons.
  EXPECT_EQ(knoppen(t), "Graad=1 SplinePunt=0 Helft=0 Rechthoek=0");
}

} // namespace
} // namespace kurvel::test
