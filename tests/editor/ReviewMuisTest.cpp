#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// The split command was chosen, nothing is cut yet, and the degree-raise mode
// is armed: each left click raises the whole curve, and the mode stays armed
// with the toolbar showing it, so the next click raises again instead of
// cutting the curve.
TEST(GraadmodusVoorDeEersteKnip, BlijftGewapendNaElkeKlik) {
  struct Geval {
    const char* naam;
    std::function<void(Testeditor&)> wapen;
  };
  const std::vector<Geval> gevallen = {
      {"menu",
       [](Testeditor& t) {
         t.venster.kiesMenu("mntBewerkenSplinePunt");
         t.venster.kiesMenu("mntBewerkenVerhoogGraad");
       }},
      {"werkbalk",
       [](Testeditor& t) {
         t.venster.klikKnop("SplinePunt");
         t.venster.klikKnop("Graad");
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    t.klik(1000, 1000);
    t.klik(2000, 3000);
    t.klik(3500, 1000);
    g.wapen(t);
    ASSERT_TRUE(t.k->segment);
    ASSERT_TRUE(t.k->VerhoogGraad);
    const int versie = t.ops().versie;

    for (int klik = 1; klik <= 2; ++klik) {
      SCOPED_TRACE(klik);
      t.klik(2000, 2000);
      EXPECT_EQ(t.c().grd(), 2 + klik);
      EXPECT_EQ(t.c().ord(), 0);
      EXPECT_TRUE(t.k->segment);
      EXPECT_TRUE(t.k->VerhoogGraad);
      EXPECT_EQ(t.ops().versie, versie + klik);
      EXPECT_EQ(t.k->Tb.Buttons("Graad").Value(), 1);
      EXPECT_EQ(t.k->Tb.Buttons("SplinePunt").Value(), 0);
      EXPECT_FALSE(t.k->Tb.Buttons("SplinePunt").Enabled());
      EXPECT_FALSE(t.k->Tb.Buttons("SplineHelft").Enabled());
      EXPECT_FALSE(t.k->Tb.Buttons("SplineRechthoek").Enabled());
      EXPECT_FALSE(t.k->mnt("mntBewerkenDelete").Enabled());
    }
    // The shape is kept: the end points stay where they were.
    EXPECT_EQ(t.c().Punten(0)->X, 1000);
    EXPECT_EQ(t.c().Punten(4)->X, 3500);
    EXPECT_TRUE(t.venster.berichten.empty());
  }
}

// A history step taken from the keyboard while the right button is still
// held can turn the curve into pieces or back. The drag began on the other
// form: its selection does not belong to the curve now shown, so the rest of
// the drag moves nothing, and the release redraws what is there and records
// its entry as always.
TEST(SleepOverEenGeschiedenisstap, VerplaatstNietsEnTekentWatErIs) {
  struct Geval {
    const char* naam;
    bool vanStukken; // the drag begins on the pieces
  };
  for (const Geval g : {Geval{"los, dan stukken", false}, Geval{"stukken, dan los", true}}) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    for (int i = 0; i < 13; ++i)
      t.klik(static_cast<float>(1000 + 500 * i), i % 2 == 0 ? 1000.0f : 3000.0f);
    t.venster.kiesMenu("mntBewerkenSplineHelft"); // an entry in two pieces of degree 12
    t.venster.kiesMenu("mntBewerkenUndo");        // the thirteen points again
    if (!g.vanStukken) {
      // Two points fewer without an entry: the pieces' entry holds a curve of
      // more control points than the list now has.
      t.venster.kiesMenu("mntBewerkenDelete");
      t.venster.kiesMenu("mntBewerkenDelete");
    } else {
      t.venster.kiesMenu("mntBewerkenRedo");
    }
    ASSERT_EQ(t.k->segment, g.vanStukken);

    t.venster.doek.meldMouseDown(2, 0, 1000, 1000);
    t.venster.kiesMenu(g.vanStukken ? "mntBewerkenUndo" : "mntBewerkenRedo");
    ASSERT_EQ(t.k->segment, !g.vanStukken);
    const int versie = t.ops().versie;
    const Punt eerste = t.k->segment ? t.c().segmenten(0, 0) : *t.c().Punten(0);
    t.venster.doek.meldMouseMove(2, 0, 1500, 2500);
    t.venster.doek.meldMouseUp(2, 0, 1600, 2600);

    const Punt na = t.k->segment ? t.c().segmenten(0, 0) : *t.c().Punten(0);
    EXPECT_EQ(na.X, eerste.X);
    EXPECT_EQ(na.Y, eerste.Y);
    EXPECT_EQ(t.ops().versie, versie + 1);
    // The command states of the form now shown.
    EXPECT_EQ(t.k->mnt("mntBewerkenDelete").Enabled(), !t.k->segment);
    EXPECT_EQ(t.k->Tb.Buttons("SplinePunt").Enabled(), !t.k->segment);
    EXPECT_EQ(t.k->Tb.Buttons("MengFuncties").Visible(), !t.k->segment);
  }
}

} // namespace
} // namespace kurvel::test
