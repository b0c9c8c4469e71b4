/*
 * Drives the view, detail and option menu commands and checks what they do to the canvas scale,
 * the radius, the marks and flags, and the recorded drawing. Tables give a starting state and the
 * expected result, and the loops over them build a new Testeditor per case, so nothing carries
 * over. A test sets the state directly or by clicks, chooses a menu item by its name, and then
 * reads back the editor, the drawing calls and the history version. That version is compared
 * because these commands change how a curve is shown and must not add an undo step.
 */
#include "Commandohulp.h"
#include "commands/Beeldfunctie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kurvel::test {
namespace {

// Two opposite corners, not a corner and a size; x2 and y2 are the right and bottom edges.
struct Venster4 {
  float x1, y1, x2, y2;
};

void zetVenster(Testeditor& t, Venster4 v) {
  t.k->Doek.Scale(v.x1, v.y1, v.x2, v.y2);
}

// The surface reports left, top, width and height, so the far edges are compared as sums.
// EXPECT_FLOAT_EQ allows the small rounding error such a float sum can bring.
void verwachtVenster(Testeditor& t, Venster4 v) {
  const Oppervlak& d = t.k->Doek;
  EXPECT_FLOAT_EQ(d.ScaleLeft(), v.x1);
  EXPECT_FLOAT_EQ(d.ScaleTop(), v.y1);
  EXPECT_FLOAT_EQ(d.ScaleLeft() + d.ScaleWidth(), v.x2);
  EXPECT_FLOAT_EQ(d.ScaleTop() + d.ScaleHeight(), v.y2);
}

// One zoom step from a given window and radius to the window and radius expected after it. The
// fields follow the order of the table's initialisers, so reordering them changes what the rows
// mean.
struct Zoemgeval {
  const char* naam;
  const char* menu;
  Venster4 voor;
  std::int32_t straalVoor;
  Venster4 na;
  std::int32_t straalNa;
};

// Hand-worked corners: W and H are the width and height rounded half to even.
const Zoemgeval zoemgevallen[] = {
    // Normal view 8760 x 7290: a quarter of each side in from every edge.
    {"in vanuit normaal", "mntBeeldInzoemen", {0, 0, 8760, 7290}, 5, {2190, 1822.5, 6570, 5467.5}, 2},
    {"uit vanuit normaal", "mntBeeldUitzoemen", {0, 0, 8760, 7290}, 5, {-4380, -3645, 13140, 10935}, 10},
    // W = 101.5 rounds to 102, H = 50.5 to 50.
    {"in met afronding", "mntBeeldInzoemen", {10, 20, 111.5, 70.5}, 3, {35.5, 32.5, 86.5, 57.5}, 2},
    {"uit met afronding", "mntBeeldUitzoemen", {10, 20, 111.5, 70.5}, 3, {-41, -5, 163, 95}, 6},
    // Radius: 1 / 2 = 0.5 rounds to 0; -3 / 2 = -1.5 rounds to -2.
    {"in straal 1", "mntBeeldInzoemen", {0, 0, 8760, 7290}, 1, {2190, 1822.5, 6570, 5467.5}, 0},
    {"in negatieve straal", "mntBeeldInzoemen", {0, 0, 8760, 7290}, -3, {2190, 1822.5, 6570, 5467.5}, -2},
    {"uit straal 0", "mntBeeldUitzoemen", {0, 0, 8760, 7290}, 0, {-4380, -3645, 13140, 10935}, 0},
    // At the 32-bit limit the radius stays there and the view still zooms.
    {"uit straal op de grens",
     "mntBeeldUitzoemen",
     {0, 0, 8760, 7290},
     1073741824,
     {-4380, -3645, 13140, 10935},
     std::numeric_limits<std::int32_t>::max()},
    {"uit straal maximaal",
     "mntBeeldUitzoemen",
     {0, 0, 8760, 7290},
     std::numeric_limits<std::int32_t>::max(),
     {-4380, -3645, 13140, 10935},
     std::numeric_limits<std::int32_t>::max()},
    {"uit straal minimaal",
     "mntBeeldUitzoemen",
     {0, 0, 8760, 7290},
     std::numeric_limits<std::int32_t>::min(),
     {-4380, -3645, 13140, 10935},
     std::numeric_limits<std::int32_t>::min()},
};

TEST(Zoemen, HoekenEnStraal) {
  for (const auto& g : zoemgevallen) {
    SCOPED_TRACE(g.naam);
    Testeditor t;
    t.start();
    zetVenster(t, g.voor);
    t.k->Straal = g.straalVoor;
    const int versie = t.ops().versie;
    t.venster.kiesMenu(g.menu);
    // For the row with rounding, zooming in moves left to 10 + 102 / 4 = 35.5 and puts right at
    // 35.5 + 102 / 2 = 86.5. Subtracting a quarter from the old right edge would give 86 instead.
    // Zooming out gives left 10 - 51 = -41 and right -41 + 204 = 163.
    verwachtVenster(t, g.na);
    // Doubling 1073741824 gives 2147483648, one more than 32 bits can hold, so that row expects
    // 2147483647 and no wrap to a negative radius.
    EXPECT_EQ(t.k->Straal, g.straalNa);
    EXPECT_EQ(t.k->Schaal, 2);
    EXPECT_EQ(t.ops().versie, versie);
  }
}

TEST(Zoemen, WistEerstEnToontDeNieuweSchaal) {
  for (const char* menu : {"mntBeeldInzoemen", "mntBeeldUitzoemen", "mntBeeldNormaal"}) {
    SCOPED_TRACE(menu);
    Testeditor t;
    t.start();
    zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
    // Empties the recorded calls, so that index 0 below is the first call made by the menu command
    // itself.
    t.venster.doek.wis();
    t.venster.kiesMenu(menu);
    const auto& o = t.venster.doek.opdrachten;
    // Three calls at least, so the indexing is valid and the last call cannot be one of the first
    // two.
    ASSERT_GE(o.size(), 3u);
    EXPECT_EQ(o[0].soort, Tekenopdracht::Soort::Cls);
    EXPECT_EQ(o[1].soort, Tekenopdracht::Soort::Schaal);
    EXPECT_EQ(o.back().soort, Tekenopdracht::Soort::Toon);
    // The refresh redraws the curve in the new scale: its three points.
    EXPECT_EQ(t.venster.doek.van(Tekenopdracht::Soort::Cirkel).size(), 3u);
  }
}

TEST(Zoemen, InEnUitGeeftHetOudeVensterTerug) {
  Testeditor t;
  t.start();
  // The corners expected below count on a window from (0, 0) to (8760, 7290) after this call.
  t.zonderGelijkeSchaal();
  t.venster.kiesMenu("mntBeeldInzoemen");
  t.venster.kiesMenu("mntBeeldUitzoemen");
  // Zooming in gives 4380 x 3645 at (2190, 1822.5). Both sizes are whole, so nothing is rounded
  // and zooming out lands exactly on the old corners.
  verwachtVenster(t, {0, 0, 8760, 7290});
  // The radius lost its odd half: 5 -> 2 -> 4.
  EXPECT_EQ(t.k->Straal, 4);
}

TEST(Zoemen, NogmaalsInzoemenHoudtHetMidden) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  t.venster.kiesMenu("mntBeeldInzoemen");
  t.venster.kiesMenu("mntBeeldInzoemen");
  // 4380 x 3645 around (4380, 3645) becomes 2190 x 1822.5 around the same centre.
  verwachtVenster(t, {3285, 2733.75, 5475, 4556.25});
  // The radius goes 5 -> 2 -> 1, since 2.5 rounds to the even 2.
  EXPECT_EQ(t.k->Straal, 1);
}

TEST(Zoemen, StraalEenWordtNulEnNormaalHerstelt) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  t.k->Straal = 1;
  t.venster.kiesMenu("mntBeeldInzoemen");
  EXPECT_EQ(t.k->Straal, 0);
  t.venster.kiesMenu("mntBeeldUitzoemen");
  // Twice 0 is still 0, so zooming out cannot bring the radius back; the normal view can, because
  // it sets the radius afresh.
  EXPECT_EQ(t.k->Straal, 0);
  t.venster.kiesMenu("mntBeeldNormaal");
  EXPECT_EQ(t.k->Straal, 5);
  verwachtVenster(t, {0, 0, 8760, 7290});
}

TEST(Zoemen, HeelVaakInzoemenLaatHetVensterNietVerdwijnen) {
  Testeditor t;
  t.start();
  // A width of 8760 falls below 1 after 14 halvings. Rounding to whole numbers at that size would
  // soon give 0, and a window of no width could not be zoomed out again.
  for (int i = 0; i < 40; ++i)
    t.venster.kiesMenu("mntBeeldInzoemen");
  const Oppervlak& d = t.k->Doek;
  EXPECT_GT(d.ScaleWidth(), 0);
  EXPECT_GT(d.ScaleHeight(), 0);
  // Zooming out from there still works.
  const float breedte = d.ScaleWidth();
  t.venster.kiesMenu("mntBeeldUitzoemen");
  // d is a reference and reads the width after the command, while breedte is a copy from before
  // it.
  EXPECT_GT(d.ScaleWidth(), breedte);
}

TEST(Zoemen, VerUitzoemenHoudtHetMidden) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  // Past the 32-bit range of the width the view keeps doubling around its centre.
  for (int i = 0; i < 40; ++i)
    t.venster.kiesMenu("mntBeeldUitzoemen");
  const Oppervlak& d = t.k->Doek;
  const double breedte = 8760.0 * 1099511627776.0; // 8760 * 2^40
  // The width is about 9.6e15 here, far beyond the digits a float keeps, so the check is on the
  // ratio and not on the difference.
  EXPECT_NEAR(d.ScaleWidth() / breedte, 1.0, 1e-6);
  // Left and half the width almost cancel. Neighbouring floats near 4.8e15 lie about 5e8 apart, so
  // the centre can only be judged relative to the width. The sum is done in double to add no error
  // of its own.
  const double midden = static_cast<double>(d.ScaleLeft()) + d.ScaleWidth() / 2.0;
  EXPECT_LT(std::abs(midden - 4380.0) / breedte, 1e-6);
  // 5 passes the 32-bit limit at the 29th doubling (5 * 2^29 = 2684354560) and stays at the
  // maximum from then on.
  EXPECT_EQ(t.k->Straal, std::numeric_limits<std::int32_t>::max());
}

TEST(Zoemen, HeelVaakUitzoemenFaaltNiet) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  // 8760 * 2^200 is far above the largest float, about 3.4e38, so the zoom has to stop growing
  // before the window becomes infinite.
  for (int i = 0; i < 200; ++i)
    t.venster.kiesMenu("mntBeeldUitzoemen");
  EXPECT_EQ(t.k->Straal, std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(std::isfinite(t.k->Doek.ScaleLeft()));
  EXPECT_TRUE(std::isfinite(t.k->Doek.ScaleWidth()));
  // Guards against a zoom that stays finite merely by giving up early or resetting.
  EXPECT_GT(t.k->Doek.ScaleWidth(), 8760.0f * 1e30f);
  t.venster.kiesMenu("mntBeeldNormaal");
  verwachtVenster(t, {0, 0, 8760, 7290});
  EXPECT_EQ(t.k->Straal, 5);
}

TEST(Normaal, SchaalVanHetVensterEnStraalUitDeInstellingen) {
  Testeditor t;
  t.start();
  t.zonderGelijkeSchaal();
  // Makes the canvas extent differ from the client area, so the test can tell which of the two the
  // normal view uses.
  t.venster.kiesMenu("mntBeeldInzoemen");
  // The main window's client area, not the canvas's current extent.
  t.venster.clientBreedte = 6000;
  t.venster.clientHoogte = 4000;
  // Any value other than 5 would do; it shows that the command really sets the radius.
  t.k->Straal = 77;
  t.venster.kiesMenu("mntBeeldNormaal");
  verwachtVenster(t, {0, 0, 6000, 4000});
  EXPECT_EQ(t.k->Straal, 5);
}

// Marks are written as three characters for Low, Medium and High: the letter when checked, a dash
// when not. "---" is the state with no level marked.
struct Detailgeval {
  const char* menu;
  const char* marksVoor;
  const char* marksNa;
  // The number of samples is about 1 / stap: 34 at 0.03, 100 at 0.01 and 200 at 0.005. One closing
  // segment more gives the 35, 101 and 201 in the table.
  double stap;
  int krommelijnen; // samples plus the closing segment for a three-point curve
};

// One test chooses the mark to clear, so exactly one level ends marked.
const Detailgeval detailgevallen[] = {
    {"mntOptiesDetailLow", "-M-", "L--", 0.03, 35},     {"mntOptiesDetailLow", "--H", "L--", 0.03, 35},
    {"mntOptiesDetailLow", "L--", "L--", 0.03, 35},     {"mntOptiesDetailLow", "---", "L--", 0.03, 35},
    {"mntOptiesDetailMedium", "-M-", "-M-", 0.01, 101}, {"mntOptiesDetailMedium", "L--", "-M-", 0.01, 101},
    {"mntOptiesDetailMedium", "--H", "-M-", 0.01, 101}, {"mntOptiesDetailMedium", "---", "-M-", 0.01, 101},
    {"mntOptiesDetailHigh", "-M-", "--H", 0.005, 201},  {"mntOptiesDetailHigh", "L--", "--H", 0.005, 201},
    {"mntOptiesDetailHigh", "--H", "--H", 0.005, 201},  {"mntOptiesDetailHigh", "---", "--H", 0.005, 201},
};

TEST(Detail, EenVinkjeEnDeStapEnHertekenen) {
  for (const auto& g : detailgevallen) {
    SCOPED_TRACE(std::string(g.menu) + " vanuit " + g.marksVoor);
    Testeditor t;
    t.start();
    zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
    // Sets the marks alone, so a row can start from a combination the menu would not leave behind,
    // or from the level about to be chosen.
    zetDetailmarks(t, g.marksVoor);
    const int versie = t.ops().versie;
    t.venster.doek.wis();
    t.venster.kiesMenu(g.menu);
    EXPECT_EQ(detailmarks(t), g.marksNa);
    // Exact comparison: the step has to be this very value, not one computed close to it.
    EXPECT_EQ(t.cast().STAP, g.stap);
    EXPECT_EQ(krommelijnen(t.venster.doek), g.krommelijnen);
    EXPECT_EQ(t.ops().versie, versie);
  }
}

TEST(Detail, HertekentAlsStukkenOpEenGesplitsteKromme) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  ASSERT_TRUE(t.k->segment);
  t.venster.kiesMenu("mntOptiesDetailLow");
  // Two pieces of 34 samples and a closing segment each.
  EXPECT_EQ(krommelijnen(t.venster.doek), 70);
  EXPECT_FALSE(t.k->mnt("mntBewerkenDelete").Enabled());
}

TEST(Detail, NaSplinePuntFaaltNiet) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.kiesMenu("mntBewerkenSplinePunt");
  // The split command leaves no detail level marked; that is the starting point this test needs.
  ASSERT_EQ(detailmarks(t), "---");
  t.venster.kiesMenu("mntOptiesDetailMedium");
  EXPECT_EQ(detailmarks(t), "-M-");
  EXPECT_EQ(t.cast().STAP, 0.01);
}

struct Optiegeval {
  const char* menu;
  // Returns a reference, so the tests can both read and set the flag through it. A function is
  // used instead of a member pointer because gladdelijnen belongs to the Beeldfunctie object and
  // not to Kurvel.
  bool& (*vlag)(Kurvel&);
  bool vinkjeBeslist; // the check mark decides (else the flag does)
};

const Optiegeval optiegevallen[] = {
    {"mntOptiesSlepenDetail", [](Kurvel& k) -> bool& { return k.slependetail; }, true},
    {"mntOptiesSlepen2Punten", [](Kurvel& k) -> bool& { return k.beideslp; }, true},
    {"mntOptiesTekenVierkant", [](Kurvel& k) -> bool& { return k.tekenvierkant; }, true},
    {"mntOptiesGladdeLijnen", [](Kurvel& k) -> bool& { return k.functie<Beeldfunctie>()->gladdelijnen; }, true},
    {"mntOptiesPrint", [](Kurvel& k) -> bool& { return k.printt; }, false},
};

TEST(Opties, DeBeslissendeKantWint) {
  for (const auto& g : optiegevallen) {
    for (bool voor : {false, true}) {
      SCOPED_TRACE(std::string(g.menu) + (voor ? " aan" : " uit"));
      Testeditor t;
      t.start();
      // Mark and flag disagree; the deciding one is `voor`.
      MenuItem& item = t.k->mnt(g.menu);
      if (g.vinkjeBeslist) {
        item.setChecked(voor);
        g.vlag(*t.k) = !voor;
      } else {
        g.vlag(*t.k) = voor;
        item.setChecked(!voor);
      }
      const int versie = t.ops().versie;
      t.venster.kiesMenu(g.menu);
      // With a deciding mark that is on and a flag that is off, both must end off. Simply
      // inverting the flag would turn it on, so the disagreement exposes which side was read.
      EXPECT_EQ(g.vlag(*t.k), !voor);
      EXPECT_EQ(item.Checked(), !voor);
      EXPECT_EQ(t.ops().versie, versie);
    }
  }
}

TEST(Opties, TweemaalKiezenGeeftDeBeginstand) {
  for (const auto& g : optiegevallen) {
    SCOPED_TRACE(g.menu);
    Testeditor t;
    t.start();
    const bool vlag = g.vlag(*t.k);
    const bool vinkje = t.k->mnt(g.menu).Checked();
    // Mark and flag have to agree at the start, otherwise one choice could not invert them both.
    EXPECT_EQ(vlag, vinkje);
    t.venster.kiesMenu(g.menu);
    EXPECT_EQ(g.vlag(*t.k), !vlag);
    EXPECT_EQ(t.k->mnt(g.menu).Checked(), !vinkje);
    t.venster.kiesMenu(g.menu);
    EXPECT_EQ(g.vlag(*t.k), vlag);
    EXPECT_EQ(t.k->mnt(g.menu).Checked(), vinkje);
  }
}

// Smooth drawing starts on for the canvas and the panel; the option
// switches both and draws the picture again, with the same calls.
TEST(Opties, GladdeLijnenSchakeltDoekEnPaneelEnTekentOpnieuw) {
  Testeditor t;
  t.start();
  EXPECT_TRUE(t.venster.doek.Glad());
  EXPECT_TRUE(t.venster.mengpaneel.Glad());
  zetPunten(t, {{1000, 1000}, {2000, 3000}, {4000, 1000}});
  t.venster.doek.wis();
  t.k->cast->Drefresh();
  // Joins the calls into one text, so two drawings can be compared at once and a difference is
  // readable in the failure message.
  const auto tekst = [](const std::vector<Tekenopdracht>& o) {
    std::string s;
    for (const Tekenopdracht& d : o)
      s += d.tekst() + "\n";
    return s;
  };
  // The reference picture, drawn with smoothing on. It is kept as a string because the recorded
  // calls are cleared before the next drawing.
  const std::string glad = tekst(t.venster.doek.sindsCls());
  const int versie = t.ops().versie;
  t.venster.doek.wis();
  t.venster.kiesMenu("mntOptiesGladdeLijnen");
  EXPECT_FALSE(t.venster.doek.Glad());
  EXPECT_FALSE(t.venster.mengpaneel.Glad());
  EXPECT_EQ(tekst(t.venster.doek.sindsCls()), glad);
  EXPECT_EQ(t.ops().versie, versie);
  t.venster.kiesMenu("mntOptiesGladdeLijnen");
  EXPECT_TRUE(t.venster.doek.Glad());
  EXPECT_TRUE(t.venster.mengpaneel.Glad());
}

TEST(Opties, KleurenToontHetInstellingenvensterNietModaal) {
  Testeditor t;
  t.start();
  // Counted beforehand, so the check is for exactly one more showing, whatever happened during
  // start.
  const int keer = t.instellingen.keerGetoond;
  t.venster.kiesMenu("mntOptiesKleuren");
  EXPECT_TRUE(t.instellingen.getoond);
  EXPECT_FALSE(t.instellingen.modaal);
  EXPECT_EQ(t.instellingen.keerGetoond, keer + 1);
}

} // namespace
} // namespace kurvel::test
