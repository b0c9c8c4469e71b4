#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

using Aanwijzer = Oppervlak::Muisaanwijzer;

struct Modus : ::testing::Test {
  Testeditor t;
  void SetUp() override {
    t.start();
    t.klik(1000, 4000);
    t.klik(3000, 1000);
    t.klik(5000, 4000);
  }
  Aanwijzer aanwijzer() const { return t.venster.doek.MousePointer(); }
  const std::string& hint() const { return t.venster.modus; }
};

TEST_F(Modus, ArmedModesShowACrosshairAndAHintUntilTheyEnd) {
  EXPECT_EQ(hint(), "");
  EXPECT_EQ(aanwijzer(), Aanwijzer::Standaard);

  t.venster.klikKnop("SplinePunt");
  EXPECT_EQ(hint(), "Splitsen: klik op de kromme waar ze gesplitst moet worden  (Esc: terug naar punten zetten)");
  EXPECT_EQ(aanwijzer(), Aanwijzer::Kruis);

  // In pieces, the degree-raise mode is armed and disarmed by its command.
  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  EXPECT_EQ(hint(), "VerhoogGraad: klik bij de spline waarvan de graad omhoog moet  (Esc: terug naar punten zetten)");
  EXPECT_EQ(aanwijzer(), Aanwijzer::Kruis);
  t.venster.kiesMenu("mntBewerkenVerhoogGraad");
  EXPECT_EQ(hint(), "Splitsen: klik op de kromme waar ze gesplitst moet worden  (Esc: terug naar punten zetten)");

  // New ends every mode.
  t.venster.kiesMenu("mntBestandNieuw");
  EXPECT_EQ(hint(), "");
  EXPECT_EQ(aanwijzer(), Aanwijzer::Standaard);
}

TEST_F(Modus, ARectangleThatCutsEndsTheRectangleMode) {
  t.venster.klikKnop("SplineRechthoek");
  EXPECT_EQ(hint(), "Rechthoek: sleep met de linkerknop een rechthoek over de kromme  (Esc: terug naar punten zetten)");
  EXPECT_EQ(aanwijzer(), Aanwijzer::Kruis);
  // A rectangle across the curve's middle cuts it into pieces.
  t.k->MouseDown(1, 0, 2500, 1500);
  t.k->MouseMove(1, 0, 3500, 3500);
  t.k->MouseUp(1, 0, 3500, 3500);
  ASSERT_TRUE(t.k->segment);
  ASSERT_FALSE(t.k->Rechthoek);
  EXPECT_EQ(hint(), "Splitsen: klik op de kromme waar ze gesplitst moet worden  (Esc: terug naar punten zetten)");
}

TEST_F(Modus, APointerOverAPointWithinItsRadius) {
  // Straal is 5 in the test settings: the drawn circle is what counts.
  struct Geval {
    float x, y;
    Aanwijzer verwacht;
  };
  const Geval gevallen[] = {
      {3000, 1000, Aanwijzer::Wijzer},    {3003, 1004, Aanwijzer::Wijzer}, {3004, 1004, Aanwijzer::Standaard},
      {2000, 2000, Aanwijzer::Standaard}, {5000, 4000, Aanwijzer::Wijzer},
  };
  for (const Geval& g : gevallen) {
    t.k->MouseMove(0, 0, g.x, g.y);
    EXPECT_EQ(aanwijzer(), g.verwacht) << g.x << ", " << g.y;
  }
  // With a mode armed the pointer away from points is the crosshair; over a
  // point it still says the point can be dragged.
  t.venster.klikKnop("SplineHelft");
  t.k->MouseMove(0, 0, 2000, 2000);
  EXPECT_EQ(aanwijzer(), Aanwijzer::Kruis);
  t.k->MouseMove(0, 0, 5000, 4000);
  EXPECT_EQ(aanwijzer(), Aanwijzer::Wijzer);
  // Hovering changes nothing of the engine's search results.
  const int index = t.cast().index;
  t.k->MouseMove(0, 0, 1000, 4000);
  EXPECT_EQ(t.cast().index, index);
}

TEST(Help, KeysAndAboutAreShownInMessages) {
  Testeditor t;
  t.start();
  t.venster.kiesMenu("mntHelpSneltoetsen");
  t.venster.kiesMenu("mntHelpOver");
  ASSERT_EQ(t.venster.berichten.size(), 2u);
  EXPECT_EQ(t.venster.berichten[0].titel, std::optional<std::string>("Sneltoetsen"));
  EXPECT_NE(t.venster.berichten[0].tekst.find("F2, Ctrl+Shift+Z, Ctrl+Y: Redo"), std::string::npos);
  EXPECT_NE(t.venster.berichten[0].tekst.find("Ctrl + muiswiel"), std::string::npos);
  EXPECT_NE(t.venster.berichten[0].tekst.find("F5: Graad verlagen"), std::string::npos);
  EXPECT_NE(t.venster.berichten[0].tekst.find("Pijl links, Pijl rechts: t-cursor"), std::string::npos);
  EXPECT_EQ(t.venster.berichten[1].titel, std::optional<std::string>("Over Kurvel"));
  EXPECT_NE(t.venster.berichten[1].tekst.find("Kurvel 1."), std::string::npos);
  EXPECT_NE(t.venster.berichten[1].tekst.find("MIT"), std::string::npos);
}

// A feature's one-shot mode: armed by its command, it shows its own hint and
// the cross, takes the next left click instead of a new point, and then the
// mode the flags choose is back. A menu command disarms it unused.
TEST_F(Modus, AnArmedOneShotModeTakesOneClickAndShowsItsOwnHint) {
  struct Proef : Klikmodus {
    const std::string& hint() const override { return tekst; }
    bool gewapend() const override { return true; }
    void klik(float X, float Y, int Shift) override { kliks.push_back({X, Y, static_cast<float>(Shift)}); }
    std::string tekst = "Proef: klik ergens";
    std::vector<std::array<float, 3>> kliks;
  } proef;
  const int graad = t.c().grd();
  t.k->wapen(&proef);
  t.k->toonModus();
  EXPECT_EQ(hint(), "Proef: klik ergens");
  EXPECT_EQ(aanwijzer(), Aanwijzer::Kruis);
  t.k->MouseDown(1, 1, 2000, 2500);
  t.k->MouseUp(1, 1, 2000, 2500);
  ASSERT_EQ(proef.kliks.size(), 1u);
  EXPECT_EQ(proef.kliks[0], (std::array<float, 3>{2000, 2500, 1}));
  EXPECT_EQ(t.c().grd(), graad); // no point was added
  EXPECT_EQ(t.k->gewapend(), nullptr);
  EXPECT_EQ(hint(), "");
  EXPECT_EQ(aanwijzer(), Aanwijzer::Standaard);
  t.klik(2000, 2500);
  EXPECT_EQ(proef.kliks.size(), 1u);
  EXPECT_EQ(t.c().grd(), graad + 1);

  t.k->wapen(&proef);
  t.venster.kiesMenu("mntOptiesPrint");
  EXPECT_EQ(t.k->gewapend(), nullptr);
  t.klik(2500, 2500);
  EXPECT_EQ(proef.kliks.size(), 1u);
}

} // namespace
} // namespace kurvel::test
