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

} // namespace
} // namespace kurvel::test
