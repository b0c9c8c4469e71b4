/*
 * Checks the three ways to split a curve: at a clicked point, by a rectangle and in halves. The
 * first two set a flag and leave the curve alone until the mouse is used; halving changes the
 * curve at once and adds one history entry. The tests pick the commands from the menu and then
 * read the flags, the pieces, the toolbar and the messages. ord() is 0 for an unsplit curve and
 * otherwise one less than the number of pieces.
 */
#include "Commandohulp.h"

#include <gtest/gtest.h>

namespace kurvel::test {
namespace {

// One refused command: the menu item, the number of control points on the canvas and the exact
// message, which differs between commands.
struct Weigering {
  const char* menu;
  int punten;
  const char* tekst;
};

// Fewer than two control points: each splitting command refuses.
const Weigering weigeringen[] = {
    {"mntBewerkenSplinePunt", 0, "Er moet minstens 1 punt zijn"},
    {"mntBewerkenSplinePunt", 1, "Er moet minstens 1 punt zijn"},
    {"mntBewerkenSplineRechthoek", 0, "Er moet minstens 1 punt staan"},
    {"mntBewerkenSplineRechthoek", 1, "Er moet minstens 1 punt staan"},
    {"mntBewerkenSplineHelft", 0, "Er moet minstens 1 punt staan"},
    {"mntBewerkenSplineHelft", 1, "Er moet minstens 1 punt staan"},
};

TEST(Splitsen, WeigertMinderDanTweePunten) {
  for (const auto& g : weigeringen) {
    SCOPED_TRACE(std::string(g.menu) + " met " + std::to_string(g.punten));
    Testeditor t;
    t.start();
    // With no points this asks for degree -1, for which the loop in zetKromme places nothing.
    zetKromme(t, g.punten - 1);
    const int versie = t.ops().versie;
    t.venster.kiesMenu(g.menu);
    ASSERT_EQ(t.venster.berichten.size(), 1u);
    EXPECT_EQ(t.venster.berichten[0].tekst, g.tekst);
    EXPECT_FALSE(t.venster.berichten[0].titel.has_value());
    EXPECT_FALSE(t.k->segment);
    EXPECT_FALSE(t.k->Rechthoek);
    EXPECT_EQ(t.c().ord(), 0);
    EXPECT_EQ(t.ops().versie, versie);
  }
}

TEST(SplinePunt, ZetDeSplitsstandZonderTekenenOfGeschiedenis) {
  Testeditor t;
  t.start();
  zetKromme(t, 2);
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  ASSERT_TRUE(t.venster.mengpaneel.zichtbaar());
  // Set by hand, like the panel opened above, so that the checks below show the command switching
  // off what was on.
  t.k->Rechthoek = true;
  const int versie = t.ops().versie;
  // Drops what the set-up drew; any drawing left in the log afterwards then comes from the
  // command.
  t.venster.doek.wis();

  t.venster.kiesMenu("mntBewerkenSplinePunt");

  EXPECT_TRUE(t.k->segment);
  EXPECT_FALSE(t.k->Rechthoek);
  EXPECT_FALSE(t.k->mengstat);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_EQ(t.c().ord(), 0);
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());
  EXPECT_TRUE(t.venster.berichten.empty());
}

TEST(SplinePunt, DetailvinkjesMediumAndersHigh) {
  struct Geval {
    const char *voor, *na;
  };
  // The marks at Medium and High are cleared and the one at Low stays. In no case is another level
  // marked instead.
  const Geval gevallen[] = {{"-M-", "---"}, {"L--", "L--"}, {"--H", "---"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.voor);
    Testeditor t;
    t.start();
    zetKromme(t, 2);
    zetDetailmarks(t, g.voor);
    // A chosen value, so the check below shows that changing the marks leaves the step itself
    // alone.
    t.cast().STAP = 0.005;
    t.venster.kiesMenu("mntBewerkenSplinePunt");
    EXPECT_EQ(detailmarks(t), g.na);
    EXPECT_EQ(t.cast().STAP, 0.005);
  }
}

TEST(SplinePunt, VolgendeKlikSplitst) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {1000, 0}, {1000, 1000}});
  t.venster.kiesMenu("mntBewerkenSplinePunt");
  const int versie = t.ops().versie;
  // This is the curve at t = 0.5: x = 0.5 * 1000 + 0.25 * 1000 = 750 and y = 0.25 * 1000 = 250.
  // The click therefore hits the curve exactly.
  t.klik(750, 250);
  EXPECT_EQ(t.c().ord(), 1);
  EXPECT_EQ(t.ops().versie, versie + 1);
}

TEST(SplineRechthoek, GraadgrenzenOngesplitst) {
  struct Geval {
    int graad;
    bool rechthoekVoor;
    const char* tekst; // nullptr: accepted
  };
  const Geval gevallen[] = {
      {1, false, nullptr},
      {14, false, nullptr},
      {15, false, "Graad moet kleiner zijn dan 15"},
      {15, true, "Graad moet kleiner zijn dan 15"},
      {20, false, "Graad moet kleiner zijn dan 15"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.graad);
    Testeditor t;
    t.start();
    zetKromme(t, g.graad);
    ASSERT_EQ(t.c().grd(), g.graad);
    t.k->Rechthoek = g.rechthoekVoor;
    // Stands for a button already pressed in on the toolbar; a refusal has to release it, an
    // accepted command leaves it pressed.
    t.k->Tb.Buttons("SplineRechthoek").setValue(1);
    t.venster.kiesMenu("mntBewerkenSplineRechthoek");
    if (g.tekst) {
      ASSERT_EQ(t.venster.berichten.size(), 1u);
      EXPECT_EQ(t.venster.berichten[0].tekst, g.tekst);
      EXPECT_FALSE(t.venster.berichten[0].titel.has_value());
      // A refusal keeps the flag as it was, also when it was already true, while the button goes
      // to 0 either way.
      EXPECT_EQ(t.k->Rechthoek, g.rechthoekVoor);
      EXPECT_EQ(t.k->Tb.Buttons("SplineRechthoek").Value(), 0);
    } else {
      EXPECT_TRUE(t.venster.berichten.empty());
      EXPECT_TRUE(t.k->Rechthoek);
      EXPECT_EQ(t.k->Tb.Buttons("SplineRechthoek").Value(), 1);
    }
    EXPECT_FALSE(t.k->segment);
  }
}

TEST(SplineRechthoek, OpEenGesplitsteKrommeTeltAlleenStukNul) {
  struct Geval {
    int graad;      // of the curve, halved into two pieces of that degree
    int stukEenOp;  // piece 1 raised this often
    int stukNulOp;  // piece 0 raised this often
    bool geweigerd; // "Graad moet kleiner zijn dan 10"
  };
  // The limit is compared with piece 0 after raising: 9 passes and 9 + 1 = 10 is refused, as is 10
  // from the start. In the last case piece 0 reaches 8 + 1 = 9 and passes, although piece 1 has
  // degree 13.
  const Geval gevallen[] = {
      {9, 0, 0, false}, {9, 3, 0, false}, // piece 1 of degree 12 does not count
      {9, 0, 1, true},  {10, 0, 0, true}, {8, 5, 1, false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.graad) + " " + std::to_string(g.stukEenOp) + " " + std::to_string(g.stukNulOp));
    Testeditor t;
    t.start();
    zetKromme(t, g.graad);
    t.venster.kiesMenu("mntBewerkenSplineHelft");
    ASSERT_EQ(t.c().ord(), 1);
    // Raised directly in the model, without the menu, so no mode or message gets in the way of the
    // check.
    for (int i = 0; i < g.stukEenOp; ++i)
      t.c().spline_toevoegen(1);
    for (int i = 0; i < g.stukNulOp; ++i)
      t.c().spline_toevoegen(0);
    t.k->Tb.Buttons("SplineRechthoek").setValue(1);
    t.venster.kiesMenu("mntBewerkenSplineRechthoek");
    if (g.geweigerd) {
      ASSERT_EQ(t.venster.berichten.size(), 1u);
      EXPECT_EQ(t.venster.berichten[0].tekst, "Graad moet kleiner zijn dan 10");
      EXPECT_FALSE(t.venster.berichten[0].titel.has_value());
      EXPECT_FALSE(t.k->Rechthoek);
      EXPECT_EQ(t.k->Tb.Buttons("SplineRechthoek").Value(), 0);
    } else {
      EXPECT_TRUE(t.venster.berichten.empty());
      EXPECT_TRUE(t.k->Rechthoek);
    }
  }
}

TEST(SplineHelft, EenmaalTweeStukkenOpHetMidden) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {10, 0}, {10, 10}});
  const int versie = t.ops().versie;

  t.venster.kiesMenu("mntBewerkenSplineHelft");

  EXPECT_TRUE(t.k->segment);
  ASSERT_EQ(t.c().ord(), 1);
  // De Casteljau at t = 0.5 with whole-unit rounding: (7.5, 2.5) becomes (8, 2).
  const Punt links[] = {{0, 0}, {5, 0}, {8, 2}};
  // Both halves of the joint round to the even neighbour, 7.5 up to 8 and 2.5 down to 2, and both
  // pieces must hold the same rounded point, or the curve would show a gap.
  const Punt rechts[] = {{8, 2}, {10, 5}, {10, 10}};
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(t.c().segmenten(i, 0), links[i]) << i;
    EXPECT_EQ(t.c().segmenten(i, 1), rechts[i]) << i;
  }
  EXPECT_EQ(t.c().SPGrd(0), 2);
  EXPECT_EQ(t.c().SPGrd(1), 2);
  EXPECT_TRUE(t.c().inrecht(0));
  EXPECT_TRUE(t.c().inrecht(1));
  // One history entry for the whole command, and the redraw as pieces.
  EXPECT_EQ(t.ops().versie, versie + 1);
  EXPECT_FALSE(t.k->mnt("mntBewerkenDelete").Enabled());
  // Each piece is drawn as 101 line segments, counted since the last clear, so an earlier picture
  // does not add to the total.
  EXPECT_EQ(krommelijnen(t.venster.doek), 2 * 101);
}

TEST(SplineHelft, TweemaalVierStukkenMetDeMerkenVanHunLinkerhelft) {
  Testeditor t;
  t.start();
  zetPunten(t, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  ASSERT_EQ(t.c().ord(), 1);
  // Gives the two pieces different marks, so the test can see from which piece a new one got its
  // mark.
  t.c().zetrecht(1, false);
  // Copied before the second halving, because pieces 0 and 1 are then cut back to their left
  // halves and these end points move to pieces 2 and 3.
  const Punt eindVan0 = t.c().segmenten(3, 0);
  const Punt eindVan1 = t.c().segmenten(3, 1);
  const Punt beginVan1 = t.c().segmenten(0, 1);
  const int versie = t.ops().versie;

  t.venster.kiesMenu("mntBewerkenSplineHelft");

  ASSERT_EQ(t.c().ord(), 3);
  // Pieces 0 and 1 are the left halves in their old order, 2 and 3 the right
  // halves of 0 and 1.
  EXPECT_EQ(t.c().segmenten(0, 0), (Punt{0, 0}));
  EXPECT_EQ(t.c().segmenten(0, 1), beginVan1);
  EXPECT_EQ(t.c().segmenten(0, 2), t.c().segmenten(3, 0));
  EXPECT_EQ(t.c().segmenten(3, 2), eindVan0);
  EXPECT_EQ(t.c().segmenten(0, 3), t.c().segmenten(3, 1));
  EXPECT_EQ(t.c().segmenten(3, 3), eindVan1);
  // Piece 2 comes from piece 0 and takes its true; piece 3 comes from piece 1 and takes its false.
  const bool merken[] = {true, false, true, false};
  for (int j = 0; j <= 3; ++j) {
    EXPECT_EQ(t.c().inrecht(j), merken[j]) << j;
    EXPECT_EQ(t.c().SPGrd(j), 3) << j;
  }
  EXPECT_EQ(t.ops().versie, versie + 1);
}

} // namespace
} // namespace kurvel::test
