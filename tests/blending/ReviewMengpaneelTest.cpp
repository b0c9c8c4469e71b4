#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// The panel can still be switched on when the curve turns into pieces: the
// split-in-half menu command and opening a file with pieces leave mengstat
// as it was. A splitting toolbar button then switches the panel off first;
// the picture and the command states that follow must be those of the
// pieces, and a piece file's model (its pieces, not its control points) must
// not be drawn as one curve.
TEST(MengpaneelUitOpStukken, SplitsknopToontDeStukken) {
  const std::string stukkenbestand = std::string(KURVEL_TESTDATA) + "/kubisch_eenmaal_gesneden.kvl";
  struct Geval {
    const char* naam;
    std::function<void(Testeditor&)> opStukken; // the panel is on, then this
    const char* knop;
  };
  const std::vector<Geval> gevallen = {
      {"bestand geopend, helft",
       [&](Testeditor& t) {
         t.venster.openAntwoorden.push_back(stukkenbestand);
         t.venster.kiesMenu("mntBestandOpenen");
       },
       "SplineHelft"},
      {"bestand geopend, rechthoek",
       [&](Testeditor& t) {
         t.venster.openAntwoorden.push_back(stukkenbestand);
         t.venster.kiesMenu("mntBestandOpenen");
       },
       "SplineRechthoek"},
      {"F8, rechthoek",
       [](Testeditor& t) {
         for (float x : {1000.0f, 2000.0f, 3000.0f})
           t.klik(x, x / 2);
         t.venster.kiesMenu("mntBewerkenSplineHelft");
       },
       "SplineRechthoek"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    t.venster.kiesMenu("mntBewerkenMengfuncties");
    g.opStukken(t);
    ASSERT_TRUE(t.k->segment);
    ASSERT_TRUE(t.k->mengstat);

    t.venster.klikKnop(g.knop);

    EXPECT_FALSE(t.k->mengstat);
    EXPECT_TRUE(t.k->segment);
    EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
    // The states of the piece view: no deleting of control points, no
    // blending panel, split-at-a-point not available.
    EXPECT_FALSE(t.k->mnt("mntBewerkenDelete").Enabled());
    EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Enabled());
    EXPECT_FALSE(t.k->Tb.Buttons("MengFuncties").Visible());
    EXPECT_FALSE(t.k->Tb.Buttons("SplinePunt").Enabled());
    EXPECT_TRUE(t.venster.berichten.empty());
  }
}

} // namespace
} // namespace kurvel::test
