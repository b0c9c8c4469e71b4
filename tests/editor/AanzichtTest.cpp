// The view beyond the plain zoom steps: one scale on both axes, zoom about the
// mouse, panning by wheel and drag, the view that fits the curve, and
// Escape out of every armed mode.
#include "editor/Aanzicht.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kurvel::test {
namespace {

constexpr int Links = 1, Midden = 4;
constexpr int ShiftToets = 1, CtrlToets = 2;

// Canvas units per twip of the canvas on each axis.
double perTwipX(const Oppervlak& d) {
  return d.ScaleWidth() / d.Width();
}
double perTwipY(const Oppervlak& d) {
  return d.ScaleHeight() / d.Height();
}

// The twips from the canvas's top-left corner at which (x, y) is drawn.
double twipX(const Oppervlak& d, double x) {
  return d.naarPixelX(x, d.Width());
}
double twipY(const Oppervlak& d, double y) {
  return d.naarPixelY(y, d.Height());
}

TEST(ZoomOm, ThePointKeepsItsPlaceInTheView) {
  struct Geval {
    Beeldhoeken voor;
    double X, Y, factor;
    Beeldhoeken na;
  };
  // Worked by hand: every corner moves towards (X, Y) by the factor.
  const Geval gevallen[] = {
      {{0, 0, 8880, 8310}, 0, 0, 2, {0, 0, 4440, 4155}},
      {{0, 0, 8880, 8310}, 8880, 8310, 2, {4440, 4155, 8880, 8310}},
      {{0, 0, 8000, 6000}, 2000, 3000, 2, {1000, 1500, 5000, 4500}},
      {{0, 0, 8000, 6000}, 2000, 3000, 0.5, {-2000, -3000, 14000, 9000}},
      {{-100, 50, 100, 250}, 0, 150, 4, {-25, 125, 25, 175}},
  };
  for (const Geval& g : gevallen) {
    const Beeldhoeken b = zoomOm(g.voor, g.X, g.Y, g.factor);
    EXPECT_EQ(b, g.na);
    // The fraction of the width and height at which (X, Y) lies stays.
    EXPECT_DOUBLE_EQ((g.X - b.x1) / (b.x2 - b.x1), (g.X - g.voor.x1) / (g.voor.x2 - g.voor.x1));
    EXPECT_DOUBLE_EQ((g.Y - b.y1) / (b.y2 - b.y1), (g.Y - g.voor.y1) / (g.voor.y2 - g.voor.y1));
  }
}

TEST(PassendeHoeken, TheBoxCentredWithItsMarginAtTheProportionGiven) {
  struct Geval {
    const char* naam;
    Beeldkader k;
    double verhouding, eenheid;
    Beeldhoeken na;
  };
  // A canvas of 1000 by 800 twips, all of it visible, a margin of a tenth:
  // 800 by 640 twips inside.
  const Geval gevallen[] = {
      // 1600 wide needs 2 units a twip; 640 high at 2 a twip holds 1280.
      {"wide box", {0, 0, 1600, 400}, 1, 1, {-200, -600, 1800, 1000}},
      // 1280 high needs 2 a twip, the width follows.
      {"high box", {0, 0, 400, 1280}, 1, 1, {-800, -160, 1200, 1440}},
      // Vertically 1.5 times the units: 1280 high needs 1280 / (640 * 1.5).
      {"stretched view", {0, 0, 400, 1280}, 1.5, 1, {200 - 1000 * 4.0 / 3 / 2, -160, 200 + 1000 * 4.0 / 3 / 2, 1440}},
      // A single point keeps the units it had and is centred.
      {"one point", {300, 300, 300, 300}, 1, 0.5, {50, 100, 550, 500}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Beeldhoeken b = passendeHoeken(g.k, 1000, 800, 1000, 800, 0.1, g.verhouding, g.eenheid);
    EXPECT_NEAR(b.x1, g.na.x1, 1e-9);
    EXPECT_NEAR(b.y1, g.na.y1, 1e-9);
    EXPECT_NEAR(b.x2, g.na.x2, 1e-9);
    EXPECT_NEAR(b.y2, g.na.y2, 1e-9);
  }
}

struct Beeld : ::testing::Test {
  Testeditor t;
  Oppervlak& d() { return t.k->Doek; }
  void SetUp() override { t.start(); }
};

TEST_F(Beeld, EqualScaleGivesOneUnitATwipOnBothAxesAndAResizeNeverStretches) {
  // The headless window: outer 8880 x 8310 twips, the canvas that size.
  EXPECT_TRUE(t.k->mnt("mntBeeldGelijkeSchaal").Checked());
  EXPECT_DOUBLE_EQ(perTwipX(d()), 1);
  EXPECT_DOUBLE_EQ(perTwipY(d()), 1);
  t.venster.kiesMenu("mntBeeldInzoemen");
  const float L = d().ScaleLeft(), T = d().ScaleTop(), W = d().ScaleWidth(), H = d().ScaleHeight();
  const double ux = perTwipX(d()), uy = perTwipY(d());
  EXPECT_DOUBLE_EQ(ux, uy);
  // Larger, smaller, back: the top-left corner and the units a twip stay,
  // and the way back gives the very same floats.
  for (auto [b, h] : {std::pair{12000.0, 9000.0}, std::pair{6000.0, 4000.0}, std::pair{8880.0, 8310.0}}) {
    t.venster.wijzigGrootte(b, h);
    EXPECT_FLOAT_EQ(d().ScaleLeft(), L);
    EXPECT_FLOAT_EQ(d().ScaleTop(), T);
    EXPECT_NEAR(perTwipX(d()), ux, 1e-7);
    EXPECT_NEAR(perTwipY(d()), uy, 1e-7);
  }
  EXPECT_EQ(d().ScaleWidth(), W);
  EXPECT_EQ(d().ScaleHeight(), H);

  // Off, the client area stretched over the canvas as before, and a resize
  // keeps the logical extent.
  t.zonderGelijkeSchaal();
  EXPECT_FALSE(t.k->mnt("mntBeeldGelijkeSchaal").Checked());
  EXPECT_FLOAT_EQ(d().ScaleWidth(), float(t.venster.ScaleWidth()));
  EXPECT_FLOAT_EQ(d().ScaleHeight(), float(t.venster.ScaleHeight()));
  t.venster.wijzigGrootte(12000, 9000);
  EXPECT_FLOAT_EQ(d().ScaleWidth(), 8760);
  EXPECT_FLOAT_EQ(d().ScaleHeight(), 7290);
}

TEST_F(Beeld, CtrlWheelZoomsAboutTheMouseAndTheRadiusFollows) {
  struct Geval {
    float X, Y;
    int dy;
    double factor; // of the units a twip
    int straal;
  };
  // The settings' radius is 5: halved to 2 (ties to even), doubled to 10.
  const Geval gevallen[] = {{1000, 2000, 120, 0.5, 2}, {7000, 500, -120, 2, 10}, {4440, 4155, 240, 0.25, 1}};
  for (const Geval& g : gevallen) {
    t.venster.kiesMenu("mntBeeldNormaal");
    const double tx = twipX(d(), g.X), ty = twipY(d(), g.Y);
    const int versie = t.ops().versie;
    t.k->MouseWheel(0, g.dy, CtrlToets, g.X, g.Y);
    EXPECT_NEAR(perTwipX(d()), g.factor, 1e-12);
    EXPECT_NEAR(perTwipY(d()), g.factor, 1e-12);
    // Within a hundredth of a twip where it was on the screen.
    EXPECT_NEAR(twipX(d(), g.X), tx, 0.01);
    EXPECT_NEAR(twipY(d(), g.Y), ty, 0.01);
    EXPECT_EQ(t.k->Straal, g.straal);
    EXPECT_EQ(t.ops().versie, versie);
  }
  // A fine wheel adds up to a notch before it zooms.
  t.venster.kiesMenu("mntBeeldNormaal");
  t.k->MouseWheel(0, 60, CtrlToets, 100, 100);
  EXPECT_DOUBLE_EQ(perTwipX(d()), 1);
  t.k->MouseWheel(0, 60, CtrlToets, 100, 100);
  EXPECT_DOUBLE_EQ(perTwipX(d()), 0.5);
}

TEST_F(Beeld, TheWheelScrollsAndAMiddleDragPansWithoutTouchingTheCurve) {
  t.klik(1000, 1000);
  t.klik(3000, 2000);
  const int versie = t.ops().versie;
  const Punt p0 = *t.c().Punten(0);
  // A notch scrolls a tenth of what the window shows (8760 x 7290 twips
  // at one unit a twip): up moves the view up, Shift + wheel sideways.
  t.k->MouseWheel(0, 120, 0, 0, 0);
  EXPECT_FLOAT_EQ(d().ScaleTop(), -729);
  t.k->MouseWheel(0, -240, 0, 0, 0);
  EXPECT_FLOAT_EQ(d().ScaleTop(), 729);
  t.k->MouseWheel(0, 120, ShiftToets, 0, 0);
  EXPECT_FLOAT_EQ(d().ScaleLeft(), -876);
  EXPECT_FLOAT_EQ(d().ScaleWidth(), 8880);
  // Ctrl and the arrows as a notch each.
  t.venster.kiesMenu("mntBeeldSchuifRechts");
  EXPECT_FLOAT_EQ(d().ScaleLeft(), 0);
  t.venster.kiesMenu("mntBeeldSchuifOmhoog");
  EXPECT_FLOAT_EQ(d().ScaleTop(), 0);
  t.venster.kiesMenu("mntBeeldSchuifLinks");
  t.venster.kiesMenu("mntBeeldSchuifOmlaag");
  EXPECT_FLOAT_EQ(d().ScaleLeft(), -876);
  EXPECT_FLOAT_EQ(d().ScaleTop(), 729);

  // A middle drag keeps the canvas point grabbed under the mouse.
  t.venster.kiesMenu("mntBeeldNormaal");
  t.k->MouseDown(Midden, 0, 2000, 2000);
  // The mouse moved 300 twips right and 100 down: in the view still in
  // force, it is over (2300, 2100).
  t.k->MouseMove(Midden, 0, 2300, 2100);
  EXPECT_FLOAT_EQ(d().ScaleLeft(), -300);
  EXPECT_FLOAT_EQ(d().ScaleTop(), -100);
  t.k->MouseMove(Midden, 0, 2000, 2000); // 300 left again, in the new view
  EXPECT_FLOAT_EQ(d().ScaleLeft(), -300);
  t.k->MouseMove(Midden, 0, 2300, 2000);
  EXPECT_FLOAT_EQ(d().ScaleLeft(), -600);
  t.k->MouseUp(Midden, 0, 2300, 2000);
  t.k->MouseMove(Midden, 0, 5000, 5000); // no drag any more
  EXPECT_FLOAT_EQ(d().ScaleLeft(), -600);
  EXPECT_EQ(t.c().grd(), 1);
  EXPECT_EQ(*t.c().Punten(0), p0);
  EXPECT_EQ(t.ops().versie, versie);
}

TEST_F(Beeld, FitShowsEveryControlPointWithAMargin) {
  struct Geval {
    const char* naam;
    std::vector<Punt> punten;
    bool halveren;
  };
  const Geval gevallen[] = {
      {"far away and wide", {{-50000, 20000}, {-30000, 21000}, {-10000, 20500}}, false},
      {"small and high", {{100, 100}, {110, 900}, {120, 300}, {105, 40}}, false},
      {"pieces", {{20000, 20000}, {30000, 40000}, {40000, 20000}}, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    t.venster.kiesMenu("mntBestandNieuw");
    for (const Punt& p : g.punten)
      t.klik(p.X, p.Y);
    if (g.halveren)
      t.venster.kiesMenu("mntBewerkenSplineHelft");
    const int versie = t.ops().versie;
    t.venster.kiesMenu("mntBeeldPassend");
    EXPECT_NEAR(perTwipX(d()), perTwipY(d()), 1e-6);
    // The window shows the top-left 8760 x 7290 twips of the canvas.
    auto binnen = [&](const Punt& p) {
      EXPECT_GE(twipX(d(), p.X), 0.05 * 8760 - 0.5);
      EXPECT_LE(twipX(d(), p.X), 0.95 * 8760 + 0.5);
      EXPECT_GE(twipY(d(), p.Y), 0.05 * 7290 - 0.5);
      EXPECT_LE(twipY(d(), p.Y), 0.95 * 7290 + 0.5);
    };
    if (g.halveren) {
      for (int j = 0; j <= t.c().ord(); ++j)
        for (int i = 0; i <= t.c().SPGrd(j); ++i)
          binnen(t.c().segmenten(i, j));
    } else {
      for (int i = 0; i <= t.c().grd(); ++i)
        binnen(*t.c().Punten(i));
    }
    EXPECT_EQ(t.ops().versie, versie);
  }
  // An empty curve leaves the view as it is.
  t.venster.kiesMenu("mntBestandNieuw");
  t.venster.kiesMenu("mntBeeldInzoemen");
  const float W = d().ScaleWidth();
  t.venster.kiesMenu("mntBeeldPassend");
  EXPECT_EQ(d().ScaleWidth(), W);
}

TEST_F(Beeld, FitKeepsTheProportionOfAStretchedView) {
  t.zonderGelijkeSchaal();
  const double verhouding = perTwipY(d()) / perTwipX(d());
  t.klik(1000, 1000);
  t.klik(3000, 5000);
  t.venster.kiesMenu("mntBeeldPassend");
  EXPECT_NEAR(perTwipY(d()) / perTwipX(d()), verhouding, 1e-6);
}

TEST(Escape, EveryArmedModeEndsAndTheNextLeftClickAddsAPoint) {
  struct Geval {
    const char* naam;
    const char* menu;   // arms the mode
    bool eerstSplitsen; // the curve is in pieces first
  };
  const Geval gevallen[] = {
      {"split at a click", "mntBewerkenSplinePunt", false},
      {"split at a click, in pieces", "mntBewerkenSplinePunt", true},
      {"rectangle", "mntBewerkenSplineRechthoek", false},
      {"degree raise", "mntBewerkenVerhoogGraad", true},
      {"insert", "mntBewerkenPuntInvoegen", false},
      {"delete", "mntBewerkenPuntVerwijderen", false},
      {"coordinates", "mntBewerkenCoordinaten", false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    t.klik(1000, 4000);
    t.klik(3000, 1000);
    t.klik(5000, 4000);
    if (g.eerstSplitsen)
      t.venster.kiesMenu("mntBewerkenSplineHelft");
    t.venster.kiesMenu(g.menu);
    ASSERT_NE(t.venster.modus, "");
    ASSERT_NE(t.venster.modus.find("Esc: terug naar punten zetten"), std::string::npos);
    ASSERT_EQ(t.venster.doek.MousePointer(), Oppervlak::Muisaanwijzer::Kruis);

    t.venster.kiesMenu("mntBewerkenTerug");
    EXPECT_EQ(t.venster.doek.MousePointer(), Oppervlak::Muisaanwijzer::Standaard);
    EXPECT_FALSE(t.k->Rechthoek);
    EXPECT_FALSE(t.k->VerhoogGraad);
    EXPECT_EQ(t.k->Tb.Buttons("SplineRechthoek").Value(), 0);
    EXPECT_EQ(t.k->Tb.Buttons("Graad").Value(), 0);
    EXPECT_EQ(t.k->Tb.Buttons("SplinePunt").Value(), 0);
    EXPECT_TRUE(t.k->Tb.Buttons("SplinePunt").Enabled());

    // Far from the curve: a point more, in the whole curve or in a piece.
    auto punten = [&] {
      if (!t.k->segment)
        return t.c().grd() + 1;
      int n = 0;
      for (int j = 0; j <= t.c().ord(); ++j)
        n += t.c().SPGrd(j) + 1;
      return n;
    };
    const int voor = punten(), stukken = t.c().ord(), versie = t.ops().versie;
    t.klik(7000, 6000);
    EXPECT_EQ(punten(), voor + 1);
    EXPECT_EQ(t.c().ord(), stukken); // nothing split
    EXPECT_EQ(t.ops().versie, versie + 1);
  }
}

TEST(Escape, SplitsAgainOnceTheSplitModeIsChosenAgain) {
  Testeditor t;
  t.start();
  t.klik(1000, 4000);
  t.klik(3000, 1000);
  t.klik(5000, 4000);
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  t.venster.kiesMenu("mntBewerkenTerug");
  EXPECT_EQ(t.venster.modus, "Punten zetten op de stukken: een klik voegt een punt in de controlepolygoon in");
  t.venster.klikKnop("SplinePunt");
  EXPECT_EQ(t.venster.doek.MousePointer(), Oppervlak::Muisaanwijzer::Kruis);
  const int stukken = t.c().ord();
  t.klik(3000, 2500);
  EXPECT_EQ(t.c().ord(), stukken + 1);
}

} // namespace
} // namespace kurvel::test
