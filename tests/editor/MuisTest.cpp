#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

using Soort = Tekenopdracht::Soort;

constexpr Kleur Rood = rgb(225, 0, 0);

void drukLinks(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseDown(1, 0, x, y);
}
void sleepLinks(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseMove(1, 0, x, y);
}
void laatLinks(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseUp(1, 0, x, y);
}
void drukRechts(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseDown(2, 0, x, y);
}
void sleepRechts(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseMove(2, 0, x, y);
}
void laatRechts(Testeditor& t, float x, float y) {
  t.venster.doek.meldMouseUp(2, 0, x, y);
}

std::vector<Tekenopdracht> vanSoort(const std::vector<Tekenopdracht>& opdrachten, Soort soort) {
  std::vector<Tekenopdracht> uit;
  for (const Tekenopdracht& d : opdrachten)
    if (d.soort == soort)
      uit.push_back(d);
  return uit;
}

bool gelijk(const Punt& p, float x, float y) {
  return p.X == x && p.Y == y;
}

// A straight line from (1000, 1000) to (3500, 1000).
void lijn(Testeditor& t) {
  t.klik(1000, 1000);
  t.klik(3500, 1000);
}

// An arch of degree 2 from (1000, 1000) over (2250, 3000) to (3500, 1000).
void boog(Testeditor& t) {
  t.klik(1000, 1000);
  t.klik(2250, 3000);
  t.klik(3500, 1000);
}

// The line cut once at t = 0.148: piece 0 from (1000, 1000) to (1370, 1000),
// piece 1 from there to (3500, 1000).
void geknipteLijn(Testeditor& t) {
  lijn(t);
  t.k->mntBewerkenSplinePunt_Click();
  t.klik(1370, 1002);
  ASSERT_EQ(t.c().ord(), 1);
  ASSERT_TRUE(gelijk(t.c().segmenten(1, 0), 1370, 1000));
  ASSERT_TRUE(gelijk(t.c().segmenten(0, 1), 1370, 1000));
}

struct Muis : ::testing::Test {
  Testeditor t;
  void SetUp() override { t.start(); }
};

TEST_F(Muis, KlikOpLeegDoekVoegtPuntNulToe) {
  t.venster.mengpaneel.wis();
  int versie = t.ops().versie;
  drukLinks(t, 300, 400);
  EXPECT_EQ(t.c().grd(), 0);
  EXPECT_TRUE(gelijk(*t.c().Punten(0), 300, 400));
  EXPECT_EQ(t.ops().versie, versie + 1);
  std::vector<Tekenopdracht> cirkels = vanSoort(t.venster.doek.sindsCls(), Soort::Cirkel);
  ASSERT_EQ(cirkels.size(), 1u);
  EXPECT_EQ(cirkels[0].x1, 300);
  EXPECT_EQ(cirkels[0].y1, 400);
  EXPECT_EQ(cirkels[0].kleur, t.k->Datakleur);
  EXPECT_FALSE(t.venster.mengpaneel.van(Soort::Cls).empty()); // the panel was asked to repaint
  laatLinks(t, 300, 400);
  EXPECT_EQ(t.ops().versie, versie + 1);
  EXPECT_EQ(t.c().grd(), 0);
}

TEST(MuisSlepen, RechtsSlepenMetEnZonderDetail) {
  struct Geval {
    bool gesplitst;
    bool detail;        // Slepen > Detail
    const char* niveau; // detail level chosen before the drag
    double stapTijdens;
    double stapNa;
    int lijnenTijdens; // curve segments drawn by the move's redraw
    int lijnenNa;      // ... and by the release's
  };
  const Geval gevallen[] = {
      {false, true, "mntOptiesDetailMedium", 0.01, 0.01, 101, 101},
      {false, false, "mntOptiesDetailMedium", 0.25, 0.01, 6, 101},
      {false, false, "mntOptiesDetailHigh", 0.25, 0.005, 6, 201},
      {false, true, "mntOptiesDetailLow", 0.03, 0.03, 35, 35},
      {true, true, "mntOptiesDetailMedium", 0.01, 0.01, 2 * 101, 2 * 101},
      {true, false, "mntOptiesDetailMedium", 0.25, 0.01, 2 * 6, 2 * 101},
      {true, false, "mntOptiesDetailLow", 0.25, 0.03, 2 * 6, 2 * 35},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.gesplitst ? "gesplitst " : "heel ") + (g.detail ? "detail " : "grof ") + g.niveau);
    Testeditor t;
    t.start();
    boog(t);
    t.k->menuKlik(g.niveau);
    if (!g.detail)
      t.k->mntOptiesSlepenDetail_Click();
    ASSERT_EQ(t.k->slependetail, g.detail);
    if (g.gesplitst) {
      t.k->mntBewerkenSplinePunt_Click();
      t.klik(2250, 2000);
      ASSERT_EQ(t.c().ord(), 1);
    }
    // The middle control point of the curve, or of piece 0.
    Punt van = g.gesplitst ? t.c().segmenten(1, 0) : *t.c().Punten(1);
    int versie = t.ops().versie;

    drukRechts(t, van.X, van.Y);
    EXPECT_EQ(t.cast().STAP, g.stapTijdens);
    sleepRechts(t, van.X, 4000);
    EXPECT_EQ(t.cast().STAP, g.stapTijdens);
    EXPECT_EQ(krommelijnen(t.venster.doek), g.lijnenTijdens);
    Punt tijdens = g.gesplitst ? t.c().segmenten(1, 0) : *t.c().Punten(1);
    EXPECT_TRUE(gelijk(tijdens, van.X, 4000));
    EXPECT_EQ(t.ops().versie, versie); // press and move record nothing

    laatRechts(t, van.X + 50, 4200);
    EXPECT_EQ(t.cast().STAP, g.stapNa);
    EXPECT_EQ(krommelijnen(t.venster.doek), g.lijnenNa);
    Punt na = g.gesplitst ? t.c().segmenten(1, 0) : *t.c().Punten(1);
    EXPECT_TRUE(gelijk(na, van.X + 50, 4200));
    EXPECT_EQ(t.ops().versie, versie + 1);
    EXPECT_EQ(t.k->segment, g.gesplitst);
  }
}

TEST(MuisKnip, KnipklikToontMarkeringEnWaardeVanT) {
  struct Geval {
    bool printt;
    char decimaal;
    const char* bericht;
  };
  const Geval gevallen[] = {
      {true, ',', "De waarde van t is 0,148"},
      {true, '.', "De waarde van t is 0.148"},
      {false, ',', nullptr},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.decimaal);
    Testeditor t;
    t.start();
    t.venster.decimaal = g.decimaal;
    lijn(t);
    t.k->mntBewerkenSplinePunt_Click();
    if (g.printt)
      t.k->mntOptiesPrint_Click();
    ASSERT_EQ(t.k->printt, g.printt);
    int versie = t.ops().versie;
    t.venster.doek.wis();
    std::vector<Tekenopdracht> bijBericht;
    t.venster.bijBericht = [&](const Bericht&) { bijBericht = t.venster.doek.opdrachten; };

    drukLinks(t, 1370, 1002);

    if (g.bericht) {
      ASSERT_EQ(t.venster.berichten.size(), 1u);
      EXPECT_EQ(t.venster.berichten[0].tekst, g.bericht);
      EXPECT_EQ(t.venster.berichten[0].titel, std::optional<std::string>("Kurvel"));
      // The marker is on the canvas while the message is open.
      ASSERT_FALSE(bijBericht.empty());
      const Tekenopdracht& m = bijBericht.back();
      EXPECT_EQ(m.soort, Soort::Cirkel);
      EXPECT_EQ(m.x1, 1370);
      EXPECT_EQ(m.y1, 1002);
      EXPECT_EQ(m.x2, 5); // Straal
      EXPECT_EQ(m.kleur, Rood);
      // The fill the last drawn point left: solid, the data point colour.
      EXPECT_EQ(m.fillStyle, 0);
      EXPECT_EQ(m.fillColor, t.k->Datakleur);
    } else {
      EXPECT_TRUE(t.venster.berichten.empty());
      std::vector<Tekenopdracht> cirkels = vanSoort(t.venster.doek.opdrachten, Soort::Cirkel);
      ASSERT_FALSE(cirkels.empty());
      EXPECT_EQ(cirkels.front().kleur, Rood);
    }
    EXPECT_EQ(t.c().ord(), 1);
    EXPECT_TRUE(gelijk(t.c().segmenten(0, 0), 1000, 1000));
    EXPECT_TRUE(gelijk(t.c().segmenten(1, 0), 1370, 1000));
    EXPECT_TRUE(gelijk(t.c().segmenten(0, 1), 1370, 1000));
    EXPECT_TRUE(gelijk(t.c().segmenten(1, 1), 3500, 1000));
    EXPECT_EQ(t.ops().versie, versie + 1);
    EXPECT_FALSE(t.venster.werkbalk.Buttons("MengFuncties").Visible()); // drawn as pieces
    laatLinks(t, 1370, 1002);
    EXPECT_EQ(t.ops().versie, versie + 1);
  }
}

TEST(MuisKnip, WaardeVanTMetVijftienCijfers) {
  Testeditor t;
  t.start();
  // Samples 3 units apart: a click a third of the way from sample 1 to 2.
  t.klik(0, 0);
  t.klik(75, 0);
  t.k->mntBewerkenSplinePunt_Click();
  t.k->mntOptiesPrint_Click();
  drukLinks(t, 4, 0.5f);
  ASSERT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.venster.berichten[0].tekst, "De waarde van t is 0,0533333333333333");
}

TEST(MuisRechthoek, RechthoekZonderKruisingBlijftInRechthoekmodus) {
  for (bool tekenvierkant : {true, false}) {
    SCOPED_TRACE(tekenvierkant);
    Testeditor t;
    t.start();
    boog(t);
    if (!tekenvierkant)
      t.k->mntOptiesTekenVierkant_Click();
    t.k->mntBewerkenSplineRechthoek_Click();
    ASSERT_TRUE(t.k->Rechthoek);
    t.venster.werkbalk.Buttons("MengFuncties").setValue(1);
    int versie = t.ops().versie;
    t.venster.doek.wis();

    drukLinks(t, 5000, 5000);
    EXPECT_TRUE(t.venster.doek.opdrachten.empty()); // nothing drawn yet
    sleepLinks(t, 5500, 5600);
    EXPECT_EQ(t.ops().versie, versie);
    laatLinks(t, 6000, 6200);

    // The rubber band: each outline inverted once to wipe the last, once anew.
    std::vector<Tekenopdracht> alle = t.venster.doek.opdrachten;
    std::vector<Tekenopdracht> band = vanSoort(alle, Soort::Rechthoek);
    ASSERT_GE(band.size(), 4u);
    const float eind[4][2] = {{5000, 5000}, {5500, 5600}, {5500, 5600}, {6000, 6200}};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(band[static_cast<std::size_t>(i)].x1, 5000);
      EXPECT_EQ(band[static_cast<std::size_t>(i)].y1, 5000);
      EXPECT_EQ(band[static_cast<std::size_t>(i)].x2, eind[i][0]);
      EXPECT_EQ(band[static_cast<std::size_t>(i)].y2, eind[i][1]);
      EXPECT_EQ(band[static_cast<std::size_t>(i)].drawMode, 6);
      EXPECT_EQ(band[static_cast<std::size_t>(i)].fillStyle, 1);
      EXPECT_EQ(band[static_cast<std::size_t>(i)].kleur, t.k->krommekleur);
    }
    // After the redraw only the outline in the data point colour, if asked for.
    std::vector<Tekenopdracht> rest = vanSoort(t.venster.doek.sindsCls(), Soort::Rechthoek);
    if (tekenvierkant) {
      ASSERT_EQ(rest.size(), 1u);
      EXPECT_EQ(rest[0].x1, 5000);
      EXPECT_EQ(rest[0].y1, 5000);
      EXPECT_EQ(rest[0].x2, 6000);
      EXPECT_EQ(rest[0].y2, 6200);
      EXPECT_EQ(rest[0].kleur, t.k->Datakleur);
      EXPECT_EQ(rest[0].drawMode, 13);
      EXPECT_EQ(rest[0].fillStyle, 1);
    } else {
      EXPECT_TRUE(rest.empty());
    }
    EXPECT_EQ(t.venster.doek.DrawMode(), 13);
    EXPECT_TRUE(t.k->Rechthoek);
    EXPECT_FALSE(t.k->segment);
    EXPECT_EQ(t.c().ord(), 0);
    EXPECT_EQ(t.c().SPGrd(0), 2); // the whole curve as a one-piece table
    EXPECT_EQ(t.venster.werkbalk.Buttons("MengFuncties").Value(), 0);
    EXPECT_TRUE(t.venster.werkbalk.Buttons("MengFuncties").Visible());
    EXPECT_EQ(t.ops().versie, versie + 1);

    // Still armed: another rectangle can be dragged.
    drukLinks(t, 100, 100);
    laatLinks(t, 200, 200);
    EXPECT_EQ(t.ops().versie, versie + 2);
  }
}

TEST(MuisRechthoek, RechthoekDieDeKrommeKruistSplitst) {
  Testeditor t;
  t.start();
  t.klik(1000, 1000);
  t.klik(5000, 1000);
  t.k->mntBewerkenSplineRechthoek_Click();
  int versie = t.ops().versie;
  drukLinks(t, 2000, 500);
  sleepLinks(t, 2500, 1200);
  laatLinks(t, 3000, 1500);

  EXPECT_TRUE(t.k->segment);
  EXPECT_FALSE(t.k->Rechthoek);
  EXPECT_EQ(t.c().ord(), 2); // cut at x = 3000 and at x = 2000
  EXPECT_FALSE(t.venster.werkbalk.Buttons("MengFuncties").Visible());
  EXPECT_EQ(t.venster.werkbalk.Buttons("MengFuncties").Value(), 0);
  EXPECT_EQ(t.venster.werkbalk.Buttons("SplineRechthoek").Value(), 0);
  EXPECT_EQ(t.ops().versie, versie + 1);
  // Cut first at x = 3000, then piece 0 again at x = 2000. A piece keeps
  // its mark when all its points but the last lie within the rectangle.
  ASSERT_EQ(t.c().SPGrd(2), 1);
  EXPECT_NEAR(t.c().segmenten(0, 2).X, 2000, 5);
  EXPECT_NEAR(t.c().segmenten(1, 2).X, 3000, 5);
  EXPECT_FALSE(t.c().inrecht(0));
  EXPECT_TRUE(t.c().inrecht(1)); // from 3000 on: only its last point is outside
  EXPECT_TRUE(t.c().inrecht(2));
  // The outline stays after the redraw.
  std::vector<Tekenopdracht> rest = vanSoort(t.venster.doek.sindsCls(), Soort::Rechthoek);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].kleur, t.k->Datakleur);
}

TEST(MuisVerbinding, VerbindingSlepenMetEnZonder2Punten) {
  struct Geval {
    bool tweePunten;
    float naarX, naarY;
    Punt eindStuk0;  // last point of piece 0 after the drag
    Punt beginStuk1; // first point of piece 1
  };
  const Geval gevallen[] = {
      {true, 1370, 1500, {1370, 1500}, {1370, 1500}},
      {false, 1370, 1500, {1370, 1500}, {1370, 1000}},
      // Dropped 3 units from the other piece's end point (Straal 5): snapped onto it.
      {false, 1373, 1000, {1370, 1000}, {1370, 1000}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tweePunten);
    Testeditor t;
    t.start();
    geknipteLijn(t);
    if (!g.tweePunten)
      t.k->mntOptiesSlepen2Punten_Click();
    ASSERT_EQ(t.k->beideslp, g.tweePunten);
    int versie = t.ops().versie;
    drukRechts(t, 1370, 1000);
    sleepRechts(t, g.naarX, g.naarY);
    laatRechts(t, g.naarX, g.naarY);
    EXPECT_TRUE(gelijk(t.c().segmenten(1, 0), g.eindStuk0.X, g.eindStuk0.Y));
    EXPECT_TRUE(gelijk(t.c().segmenten(0, 1), g.beginStuk1.X, g.beginStuk1.Y));
    EXPECT_EQ(t.cast().index2, -1);
    EXPECT_EQ(t.cast().orde2, -1);
    // The option is on again after every drag among the pieces.
    EXPECT_TRUE(t.k->beideslp);
    EXPECT_TRUE(t.k->mnt("mntOptiesSlepen2Punten").Checked());
    EXPECT_EQ(t.ops().versie, versie + 1);
  }
}

TEST_F(Muis, GeschiedenisPerGebaar) {
  struct Stap {
    const char* gebaar;
    std::function<void(Testeditor&)> doe;
    int erbij;
  };
  const std::vector<Stap> stappen = {
      {"links klikken", [](Testeditor& t) { drukLinks(t, 1000, 1000); }, 1},
      {"links loslaten", [](Testeditor& t) { laatLinks(t, 1000, 1000); }, 0},
      {"links klikken", [](Testeditor& t) { t.klik(2250, 3000); }, 1},
      {"links klikken", [](Testeditor& t) { t.klik(3500, 1000); }, 1},
      {"rechts drukken", [](Testeditor& t) { drukRechts(t, 2250, 3000); }, 0},
      {"rechts slepen", [](Testeditor& t) { sleepRechts(t, 2250, 3100); }, 0},
      {"rechts loslaten", [](Testeditor& t) { laatRechts(t, 2250, 3100); }, 1},
      {"rechts klikken zonder slepen", [](Testeditor& t) { t.sleepRechts(1000, 1000, 1000, 1000); }, 1},
      {"links slepen", [](Testeditor& t) { sleepLinks(t, 10, 10); }, 0},
      {"middelste knop",
       [](Testeditor& t) {
         t.venster.doek.meldMouseDown(4, 0, 10, 10);
         t.venster.doek.meldMouseMove(4, 0, 20, 20);
         t.venster.doek.meldMouseUp(4, 0, 20, 20);
       },
       0},
      {"rechthoek drukken",
       [](Testeditor& t) {
         t.k->mntBewerkenSplineRechthoek_Click();
         drukLinks(t, 5000, 5000);
       },
       0},
      {"rechthoek slepen", [](Testeditor& t) { sleepLinks(t, 5100, 5100); }, 0},
      {"rechthoek loslaten", [](Testeditor& t) { laatLinks(t, 5200, 5200); }, 1},
      {"knipklik",
       [](Testeditor& t) {
         t.k->mntBewerkenSplinePunt_Click();
         t.klik(2250, 2000);
       },
       1},
      {"graad verhogen",
       [](Testeditor& t) {
         t.k->mntBewerkenVerhoogGraad_Click();
         t.klik(1000, 1000);
       },
       1},
      {"stuk rechts slepen", [](Testeditor& t) { t.sleepRechts(3500, 1000, 3600, 1100); }, 1},
  };
  for (const Stap& s : stappen) {
    int voor = t.ops().versie;
    s.doe(t);
    EXPECT_EQ(t.ops().versie, voor + s.erbij) << s.gebaar;
    EXPECT_EQ(t.ops().maxversie, t.ops().versie) << s.gebaar;
  }
  EXPECT_EQ(t.c().ord(), 1);
  EXPECT_EQ(t.c().SPGrd(0) + t.c().SPGrd(1), 5); // one piece raised to degree 3
}

TEST_F(Muis, GeweigerdeGraadverhogingTeltToch) {
  boog(t);
  t.k->mntBewerkenSplinePunt_Click();
  t.klik(2250, 2000);
  t.k->mntBewerkenVerhoogGraad_Click();
  ASSERT_TRUE(t.k->VerhoogGraad);
  // Degree 2 with 10 in reserve: ten raises, then the refusal.
  for (int i = 0; i < 10; ++i)
    t.klik(1000, 1000);
  ASSERT_EQ(t.c().SPGrd(0), 12);
  ASSERT_TRUE(t.venster.berichten.empty());
  int versie = t.ops().versie;
  t.klik(1000, 1000);
  EXPECT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.c().SPGrd(0), 12);
  EXPECT_EQ(t.ops().versie, versie + 1);
}

TEST_F(Muis, VolleKrommeWeigertEenPuntZonderGeschiedenis) {
  for (int i = 0; i < 100; ++i)
    t.klik(static_cast<float>(10 * i), 500);
  ASSERT_EQ(t.c().grd(), 99);
  ASSERT_TRUE(t.venster.berichten.empty());
  int versie = t.ops().versie;
  t.klik(5, 5);
  EXPECT_EQ(t.venster.berichten.size(), 1u);
  EXPECT_EQ(t.c().grd(), 99);
  EXPECT_EQ(t.ops().versie, versie);
}

// What the handlers do with gestures that began elsewhere or find nothing.
TEST_F(Muis, RechthoekZonderDrukOpHetDoekDoetNiets) {
  boog(t);
  t.k->mntBewerkenSplineRechthoek_Click();
  int versie = t.ops().versie;
  t.venster.doek.wis();
  sleepLinks(t, 100, 100);
  laatLinks(t, 200, 200);
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_FALSE(t.k->beginpunt.has_value());
  EXPECT_TRUE(t.k->Rechthoek);
  // Nor does a second release after a finished rectangle.
  drukLinks(t, 5000, 5000);
  laatLinks(t, 5100, 5100);
  ASSERT_EQ(t.ops().versie, versie + 1);
  t.venster.doek.wis();
  sleepLinks(t, 5300, 5300);
  laatLinks(t, 5400, 5400);
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());
  EXPECT_EQ(t.ops().versie, versie + 1);
}

TEST_F(Muis, RechthoekmodusUitTijdensHetSlepenLaatGeenOmkeermodusAchter) {
  boog(t);
  t.k->mntBewerkenSplineRechthoek_Click();
  int versie = t.ops().versie;
  drukLinks(t, 5000, 5000);
  sleepLinks(t, 5100, 5100);
  ASSERT_EQ(t.venster.doek.DrawMode(), 6);
  t.k->Rechthoek = false; // as when the toolbar button is released
  laatLinks(t, 5200, 5200);
  EXPECT_EQ(t.venster.doek.DrawMode(), 13);
  EXPECT_TRUE(vanSoort(t.venster.doek.sindsCls(), Soort::Rechthoek).empty());
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_FALSE(t.k->segment);
}

TEST_F(Muis, RechtsSlepenZonderPuntenVerplaatstNiets) {
  t.k->mntOptiesSlepenDetail_Click(); // coarse drag
  int versie = t.ops().versie;
  drukRechts(t, 300, 300);
  EXPECT_EQ(t.cast().STAP, 0.25);
  sleepRechts(t, 400, 400);
  laatRechts(t, 500, 500);
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_EQ(t.cast().STAP, 0.01);
  EXPECT_EQ(t.ops().versie, versie + 1); // a right release always records
  // The editor goes on as usual.
  t.klik(10, 10);
  EXPECT_EQ(t.c().grd(), 0);
}

TEST_F(Muis, RechtsLoslatenZonderDrukHerstelGeenOudeStap) {
  t.k->mntOptiesSlepenDetail_Click();
  boog(t);
  int versie = t.ops().versie;
  laatRechts(t, 500, 500);
  EXPECT_EQ(t.cast().STAP, 0.01); // not the never-saved step 0
  EXPECT_EQ(t.ops().versie, versie);
  EXPECT_TRUE(gelijk(*t.c().Punten(0), 1000, 1000));
  // A second press during a drag keeps the step saved by the first.
  drukRechts(t, 1000, 1000);
  drukRechts(t, 1000, 1000);
  laatRechts(t, 1000, 1000);
  EXPECT_EQ(t.cast().STAP, 0.01);
}

TEST_F(Muis, BeideKnoppenTegelijkSlepenDoetNiets) {
  boog(t);
  drukRechts(t, 1000, 1000);
  t.venster.doek.wis();
  t.venster.doek.meldMouseMove(3, 0, 1500, 1500);
  EXPECT_TRUE(t.venster.doek.opdrachten.empty());
  EXPECT_TRUE(gelijk(*t.c().Punten(0), 1000, 1000));
}

// The split command was chosen but nothing has been cut: the canvas shows
// the whole curve, and the gestures act on it.
struct MuisVoorDeEersteKnip : Muis {
  void SetUp() override {
    Muis::SetUp();
    boog(t);
    t.k->mntBewerkenSplinePunt_Click();
    ASSERT_TRUE(t.k->segment);
    ASSERT_EQ(t.c().ord(), 0);
  }
};

TEST_F(MuisVoorDeEersteKnip, RechtsSlepenVerplaatstHetControlepunt) {
  t.k->mntOptiesSlepen2Punten_Click();
  int versie = t.ops().versie;
  drukRechts(t, 3500, 1000);
  sleepRechts(t, 3600, 1200);
  EXPECT_TRUE(gelijk(*t.c().Punten(2), 3600, 1200));
  laatRechts(t, 3700, 1300);
  EXPECT_TRUE(gelijk(*t.c().Punten(2), 3700, 1300));
  EXPECT_EQ(t.c().ord(), 0);
  EXPECT_TRUE(t.k->segment);
  EXPECT_FALSE(t.k->beideslp); // a drag of the whole curve leaves the option alone
  EXPECT_EQ(t.ops().versie, versie + 1);
  // The next click still cuts.
  t.klik(2250, 2000);
  EXPECT_EQ(t.c().ord(), 1);
}

TEST_F(MuisVoorDeEersteKnip, GraadklikVerhoogtDeHeleKromme) {
  t.k->mntBewerkenVerhoogGraad_Click();
  ASSERT_TRUE(t.k->VerhoogGraad);
  int versie = t.ops().versie;
  t.klik(1000, 1000);
  EXPECT_EQ(t.c().grd(), 3);
  EXPECT_EQ(t.c().ord(), 0);
  EXPECT_TRUE(gelijk(*t.c().Punten(0), 1000, 1000));
  EXPECT_TRUE(gelijk(*t.c().Punten(3), 3500, 1000));
  EXPECT_EQ(t.ops().versie, versie + 1);
}

TEST_F(MuisVoorDeEersteKnip, RechthoekZonderKruisingFaaltNiet) {
  t.k->Rechthoek = true;
  int versie = t.ops().versie;
  drukLinks(t, 5000, 5000);
  sleepLinks(t, 5100, 5100);
  laatLinks(t, 5200, 5200);
  EXPECT_EQ(t.c().ord(), 0);
  EXPECT_EQ(t.c().SPGrd(0), 2);
  EXPECT_TRUE(t.k->Rechthoek);
  EXPECT_EQ(t.ops().versie, versie + 1);
  // Spline mode is on, so the redraw is the piecewise one, with its toolbar:
  // "MengFuncties" hidden, "SplinePunt" down and disabled.
  EXPECT_FALSE(t.venster.werkbalk.Buttons("MengFuncties").Visible());
  EXPECT_EQ(t.venster.werkbalk.Buttons("SplinePunt").Value(), 1);
  EXPECT_FALSE(t.venster.werkbalk.Buttons("SplinePunt").Enabled());
  EXPECT_FALSE(t.k->mnt("mntBewerkenMengfuncties").Enabled());
}

TEST_F(Muis, RechthoekDieOpHetEindpuntSplitstZetDeModusUit) {
  // The line (0, 0)-(10, 0) crosses x = 9.7 at t = 0.971, where the split
  // point rounds to the line's last point: a piece of no length is split
  // off, and that is a split like any other.
  t.klik(0, 0);
  t.klik(10, 0);
  t.k->mntBewerkenSplineRechthoek_Click();
  ASSERT_TRUE(t.k->Rechthoek);
  drukLinks(t, -5, -5);
  laatLinks(t, 9.7f, 5);
  EXPECT_TRUE(t.k->segment);
  EXPECT_FALSE(t.k->Rechthoek);
  ASSERT_EQ(t.c().ord(), 1);
  EXPECT_TRUE(gelijk(t.c().segmenten(0, 1), 10, 0));
  EXPECT_TRUE(gelijk(t.c().segmenten(1, 1), 10, 0));
}

TEST_F(MuisVoorDeEersteKnip, RechthoekDieKruistSplitst) {
  t.k->Rechthoek = true;
  drukLinks(t, 2000, 500);
  laatLinks(t, 2500, 3500);
  EXPECT_GE(t.c().ord(), 1);
  EXPECT_TRUE(t.k->segment);
  EXPECT_FALSE(t.k->Rechthoek);
}

TEST_F(Muis, KnipOfGraadklikZonderPuntenFaaltNiet) {
  // Spline mode over an empty model: the commands do not lead here, the
  // handlers still must not fail on it.
  t.k->segment = true;
  int versie = t.ops().versie;
  t.klik(500, 500);
  EXPECT_EQ(t.ops().versie, versie + 1);
  EXPECT_EQ(t.c().ord(), 0);
  t.k->VerhoogGraad = true;
  t.klik(500, 500);
  EXPECT_EQ(t.c().grd(), -1);
  EXPECT_EQ(t.ops().versie, versie + 2);
  t.sleepRechts(10, 10, 20, 20);
  EXPECT_EQ(t.c().grd(), -1);
}

} // namespace
} // namespace kurvel::test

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
    if (g.vanStukken)
      t.venster.kiesMenu("mntBewerkenRedo");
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
