// A split curve opened from a file holds its pieces but not the control
// points it was cut from. Every command that ends the blending panel on such
// a curve must redraw the pieces, never the missing control points.
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <string>

namespace kurvel {
namespace {

TEST(SplitsbestandGeopend, SwitchingThePanelOffRedrawsThePiecesForEverySplittingButton) {
  // Found by the random session: panel on over a one-point curve, a split
  // file opened, then a splitting button, which first switches the panel off.
  for (const char* knop : {"SplineRechthoek", "SplinePunt", "SplineHelft"}) {
    SCOPED_TRACE(knop);
    test::Testeditor t;
    t.start();
    t.klik(500, 500);
    t.venster.kiesMenu("mntBewerkenMengfuncties");
    ASSERT_TRUE(t.k->mengstat);
    t.venster.keuzeAntwoorden.push_back(1); // the click is not saved
    t.venster.openAntwoorden.push_back(std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl");
    t.venster.kiesMenu("mntBestandOpenen");
    ASSERT_TRUE(t.k->segment);
    ASSERT_EQ(t.c().ord(), 1);
    ASSERT_EQ(t.c().grd(), 3); // while the point list holds only the click
    t.venster.berichten.clear();
    t.venster.doek.wis();

    t.venster.klikKnop(knop);

    EXPECT_FALSE(t.k->mengstat);
    EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Checked());
    EXPECT_EQ(t.venster.werkbalk.Buttons("MengFuncties").Value(), 0);
    // The pieces are what the canvas shows: the point of a piece is drawn.
    bool stukpuntGetekend = false;
    for (const auto& o : t.venster.doek.opdrachten)
      if (o.soort == Tekenopdracht::Soort::Cirkel && o.x1 == 3000 && o.y1 == 3000)
        stukpuntGetekend = true;
    EXPECT_TRUE(stukpuntGetekend);
  }
}

} // namespace
} // namespace kurvel
