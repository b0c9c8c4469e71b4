// Drawing of the whole curve and of its pieces, and the command states the
// two redraws leave, against the recording headless canvas.
#include "engine/Casteljau.h"
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kurvel {
namespace {

using test::Testeditor;
using Soort = Tekenopdracht::Soort;

constexpr Kleur DATA = 0x0000FF, CONTROL = 0x00FF00, LIJN = 0x808080, KROMME = 0xFF0000, SPLINE = 0x00C0C0;

struct Weergave : ::testing::Test {
  Testeditor t;
  HeadlessOppervlak& doek = t.venster.doek;

  void SetUp() override {
    t.maakObjecten();
    Kurvel& k = *t.k;
    k.Datakleur = DATA;
    k.controlkleur = CONTROL;
    k.lijnkleur = LIJN;
    k.krommekleur = KROMME;
    k.splinekleur = SPLINE;
    k.Straal = 5;
    for (int i = 0; i < 8; ++i)
      k.kleuren[static_cast<std::size_t>(i)] = 0x100 + static_cast<Kleur>(i);
    t.ops().versie = 1;
    t.ops().maxversie = 1;
  }

  void punten(const std::vector<Punt>& ps) {
    for (const Punt& p : ps)
      t.c().voeg_toe(nieuwPunt(p.X, p.Y));
  }

  std::vector<Tekenopdracht> beeld(Soort soort) const {
    std::vector<Tekenopdracht> r;
    for (const auto& o : doek.sindsCls())
      if (o.soort == soort)
        r.push_back(o);
    return r;
  }
  // The curve's polyline: the lines drawn with width factor 3.
  std::vector<Tekenopdracht> kromme() const {
    std::vector<Tekenopdracht> r;
    for (const auto& o : beeld(Soort::Lijn))
      if (o.drawWidth == 3)
        r.push_back(o);
    return r;
  }
  std::vector<std::string> teksten() const {
    std::vector<std::string> r;
    for (const auto& o : doek.sindsCls())
      r.push_back(o.tekst());
    return r;
  }

  // Two pieces of degree 2 cut from (0,0),(100,0),(100,100) by hand: piece 0
  // marked, piece 1 not.
  void tweeStukken() {
    punten({{0, 0}, {100, 0}, {100, 100}});
    Coord& c = t.c();
    c.Verhoog_orde(0);
    c.bewaar_spline(Punt(50, 0), 1, 0);
    c.bewaar_spline(Punt(75, 25), 2, 0);
    c.bewaar_spline(Punt(75, 25), 0, 1);
    c.bewaar_spline(Punt(100, 50), 1, 1);
    c.bewaar_spline(Punt(100, 100), 2, 1);
    c.zetrecht(0, true);
    c.zetrecht(1, false);
    t.k->segment = true;
  }
};

TEST_F(Weergave, EmptyModelClearsDrawsNothingAndStillSetsEveryState) {
  t.k->VerhoogGraad = true;
  t.cast().Drefresh();
  ASSERT_EQ(doek.opdrachten.size(), 1u);
  EXPECT_EQ(doek.opdrachten[0].soort, Soort::Cls);
  EXPECT_FALSE(t.k->VerhoogGraad);
  EXPECT_FALSE(t.venster.mengpaneel.zichtbaar());
  EXPECT_EQ(t.venster.bedieningslog.size(), 12u);
}

TEST_F(Weergave, OneTwoAndThreePointsDrawDiscsPolygonAndCurveInThatOrder) {
  struct Geval {
    std::vector<Punt> ps;
    std::vector<std::string> begin; // the picture's first calls, exactly
    std::size_t krommelijnen;
  };
  const std::vector<Geval> gevallen = {
      {{{10, 20}}, {"Cirkel (10,20) r=5 k=0000FF f=0000FF s=0"}, 0},
      {{{10, 20}, {30, 40}},
       {"Cirkel (10,20) r=5 k=0000FF f=0000FF s=0", "Cirkel (30,40) r=5 k=0000FF f=0000FF s=0",
        "Lijn (10,20)-(30,40) k=808080 w=1 m=13"},
       0},
      {{{10, 20}, {30, 40}, {50, 20}},
       {"Cirkel (10,20) r=5 k=0000FF f=0000FF s=0", "Cirkel (30,40) r=5 k=00FF00 f=00FF00 s=0",
        "Lijn (10,20)-(30,40) k=808080 w=1 m=13", "Cirkel (50,20) r=5 k=0000FF f=0000FF s=0",
        "Lijn (30,40)-(50,20) k=808080 w=1 m=13"},
       101},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.ps.size());
    t.c().restart();
    punten(g.ps);
    doek.wis();
    t.cast().Drefresh();
    const auto tekst = teksten();
    ASSERT_GE(tekst.size(), g.begin.size());
    EXPECT_EQ(std::vector<std::string>(tekst.begin(), tekst.begin() + static_cast<long>(g.begin.size())), g.begin);
    EXPECT_EQ(kromme().size(), g.krommelijnen);
    EXPECT_EQ(tekst.size(), g.begin.size() + g.krommelijnen);
    for (const auto& l : kromme())
      EXPECT_EQ(l.kleur, KROMME);
    EXPECT_EQ(doek.DrawWidth(), 1);
  }
}

TEST_F(Weergave, SampleCountFollowsTheStepByAccumulatedAddition) {
  // Fractional end points show the unrounded first and last control points
  // at the ends of the polyline; every sample is rounded.
  punten({{0.4f, 0.6f}, {2000, 0}, {4000.3f, 0}});
  struct Geval {
    double stap;
    std::size_t monsters;
    float laatsteX; // x of the last sample (t = 1, 0.99, 0.99, 0.995)
  };
  for (const Geval& g :
       {Geval{0.25, 5, 4000}, Geval{0.03, 34, 3960}, Geval{0.01, 100, 3960}, Geval{0.005, 200, 3980}}) {
    SCOPED_TRACE(g.stap);
    t.cast().STAP = g.stap;
    doek.wis();
    t.cast().Drefresh();
    const auto lijnen = kromme();
    ASSERT_EQ(lijnen.size(), g.monsters + 1);
    // First segment: from the rounded sample at t = 0 to the control point itself.
    EXPECT_EQ(lijnen.front().x1, 0);
    EXPECT_EQ(lijnen.front().y1, 1);
    EXPECT_EQ(lijnen.front().x2, 0.4f);
    EXPECT_EQ(lijnen.front().y2, 0.6f);
    // Each segment runs from the new sample back to the previous one.
    for (std::size_t i = 1; i < lijnen.size(); ++i) {
      EXPECT_EQ(lijnen[i].x2, lijnen[i - 1].x1);
      EXPECT_EQ(lijnen[i].y2, lijnen[i - 1].y1);
    }
    // Closing segment: from the unrounded last control point to the last sample.
    EXPECT_EQ(lijnen.back().x1, 4000.3f);
    EXPECT_EQ(lijnen.back().y1, 0);
    EXPECT_EQ(lijnen.back().x2, g.laatsteX);
    EXPECT_EQ(lijnen.back().y2, 0);
  }
}

TEST_F(Weergave, PanelOnColoursInnerPointsFromTheTableOffUsesControlColour) {
  std::vector<Punt> ps;
  for (int i = 0; i <= 9; ++i)
    ps.emplace_back(static_cast<float>(10 * i), static_cast<float>(i % 2 ? 50 : 0));
  punten(ps);
  struct Geval {
    bool mengstat;
    std::vector<Kleur> kleuren;
  };
  const std::vector<Geval> gevallen = {
      {true, {DATA, 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107, 0x100, DATA}},
      {false, {DATA, CONTROL, CONTROL, CONTROL, CONTROL, CONTROL, CONTROL, CONTROL, CONTROL, DATA}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.mengstat);
    t.k->mengstat = g.mengstat;
    t.venster.mengpaneel.wis();
    doek.wis();
    t.cast().Drefresh();
    const auto schijven = beeld(Soort::Cirkel);
    ASSERT_EQ(schijven.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(schijven[i].kleur, g.kleuren[i]) << i;
      EXPECT_EQ(schijven[i].fillColor, g.kleuren[i]) << i;
      EXPECT_EQ(schijven[i].fillStyle, 0) << i;
    }
    EXPECT_EQ(t.k->mengstat, g.mengstat);
    if (!g.mengstat) {
      // The panel is collapsed to nothing at the top-left corner.
      ASSERT_FALSE(t.venster.mengpaneel.opdrachten.empty());
      EXPECT_EQ(t.venster.mengpaneel.opdrachten.back().tekst(), "Verplaats 0,0 0x0");
    }
  }
}

TEST_F(Weergave, UndoAndRedoFollowTheHistoryCounters) {
  struct Geval {
    int versie, maxversie;
    bool undo, redo;
  };
  for (const Geval& g :
       {Geval{1, 1, false, false}, Geval{2, 2, true, false}, Geval{1, 3, false, true}, Geval{2, 3, true, true}}) {
    for (bool gesplitst : {false, true}) {
      SCOPED_TRACE(std::to_string(g.versie) + "/" + std::to_string(g.maxversie) + (gesplitst ? " split" : ""));
      t.ops().versie = g.versie;
      t.ops().maxversie = g.maxversie;
      if (gesplitst)
        t.cast().Splinerefresh();
      else
        t.cast().Drefresh();
      EXPECT_EQ(t.venster.werkbalk.Buttons("undo").Enabled(), g.undo);
      EXPECT_EQ(t.venster.werkbalk.Buttons("redo").Enabled(), g.redo);
    }
  }
}

// The command states in the order each redraw sets them. Every button starts
// in the opposite state, so each line of the log shows one change.
TEST_F(Weergave, CommandStatesInTheirOrderInBothModes) {
  Werkbalk& tb = t.venster.werkbalk;
  auto zet = [&](bool meng, int puntV, bool puntE, bool recht, bool helft, int graad) {
    tb.Buttons("MengFuncties").setVisible(meng);
    tb.Buttons("SplinePunt").setValue(puntV);
    tb.Buttons("SplinePunt").setEnabled(puntE);
    tb.Buttons("SplineRechthoek").setEnabled(recht);
    tb.Buttons("SplineHelft").setEnabled(helft);
    tb.Buttons("Graad").setValue(graad);
    t.venster.bedieningslog.clear();
  };
  const std::vector<std::string> undoRedo = {"Tb[undo] E=0 V=0 Z=1", "Tb[redo] E=0 V=0 Z=1", "mntBewerkenUndo C=0 E=0",
                                             "mntBewerkenRedo C=0 E=0"};
  auto verwacht = [&](std::vector<std::string> menu, std::vector<std::string> knoppen) {
    menu.insert(menu.end(), undoRedo.begin(), undoRedo.end());
    menu.insert(menu.end(), knoppen.begin(), knoppen.end());
    return menu;
  };

  // Whole-curve mode, coming from degree-raise mode.
  zet(false, 0, false, false, false, 1);
  t.k->mnt("mntBewerkenMengfuncties").setEnabled(false);
  t.k->mnt("mntBewerkenDelete").setEnabled(false);
  t.venster.bedieningslog.clear();
  t.k->VerhoogGraad = true;
  t.cast().Drefresh();
  EXPECT_EQ(t.venster.bedieningslog,
            verwacht({"mntBewerkenMengfuncties C=0 E=1", "mntBewerkenDelete C=0 E=1"},
                     {"Tb[MengFuncties] E=1 V=0 Z=1", "Tb[SplinePunt] E=0 V=0 Z=1", "Tb[SplinePunt] E=1 V=0 Z=1",
                      "Tb[SplineRechthoek] E=1 V=0 Z=1", "Tb[SplineHelft] E=1 V=0 Z=1", "Tb[Graad] E=1 V=0 Z=1"}));
  EXPECT_FALSE(t.k->VerhoogGraad);

  // Segment mode.
  t.k->segment = true;
  zet(true, 0, true, false, false, 1);
  t.cast().Splinerefresh();
  EXPECT_EQ(t.venster.bedieningslog, verwacht({"mntBewerkenMengfuncties C=0 E=0", "mntBewerkenDelete C=0 E=0"},
                                              {"Tb[SplinePunt] E=1 V=1 Z=1", "Tb[Graad] E=1 V=0 Z=1",
                                               "Tb[SplineHelft] E=1 V=0 Z=1", "Tb[SplineRechthoek] E=1 V=0 Z=1",
                                               "Tb[MengFuncties] E=1 V=0 Z=0", "Tb[SplinePunt] E=0 V=1 Z=1"}));

  // Segment mode while raising a piece's degree: Splinerefresh keeps the mode.
  t.k->VerhoogGraad = true;
  zet(true, 1, true, true, true, 0);
  t.cast().Splinerefresh();
  EXPECT_EQ(t.venster.bedieningslog, verwacht({"mntBewerkenMengfuncties C=0 E=0", "mntBewerkenDelete C=0 E=0"},
                                              {"Tb[SplinePunt] E=1 V=0 Z=1", "Tb[Graad] E=1 V=1 Z=1",
                                               "Tb[SplineHelft] E=0 V=0 Z=1", "Tb[SplineRechthoek] E=0 V=0 Z=1",
                                               "Tb[MengFuncties] E=1 V=0 Z=0", "Tb[SplinePunt] E=0 V=0 Z=1"}));
  EXPECT_TRUE(t.k->VerhoogGraad);
}

TEST_F(Weergave, SplinerefreshLeavesThePanelAloneUnlessItIsOn) {
  t.k->segment = true;
  t.venster.mengpaneel.Move(10, 10, 100, 100);
  t.venster.mengpaneel.wis();
  t.cast().Splinerefresh();
  EXPECT_TRUE(t.venster.mengpaneel.opdrachten.empty());
  EXPECT_FALSE(t.k->mengstat);

  // Switched on, the panel's own routine decides (it hides itself on a
  // split curve); the flag stays as it was.
  t.k->mengstat = true;
  t.cast().Splinerefresh();
  EXPECT_FALSE(t.venster.mengpaneel.opdrachten.empty());
  EXPECT_TRUE(t.k->mengstat);
}

TEST_F(Weergave, UnmarkedPieceEntirelyInSplineColourAndMarkedEndsDrawnLast) {
  tweeStukken();
  doek.wis();
  t.cast().Splinerefresh();
  const auto alles = doek.sindsCls();
  // Split the picture into the two pieces and the end points drawn last.
  std::vector<Tekenopdracht> schijven = beeld(Soort::Cirkel);
  ASSERT_EQ(schijven.size(), 8u);
  const std::vector<std::string> stuk0 = {"Cirkel (0,0) r=5 k=0000FF f=0000FF s=0",
                                          "Cirkel (50,0) r=5 k=00FF00 f=00FF00 s=0",
                                          "Cirkel (75,25) r=5 k=0000FF f=0000FF s=0"};
  const std::vector<std::string> stuk1 = {"Cirkel (75,25) r=5 k=00C0C0 f=00C0C0 s=0",
                                          "Cirkel (100,50) r=5 k=00C0C0 f=00C0C0 s=0",
                                          "Cirkel (100,100) r=5 k=00C0C0 f=00C0C0 s=0"};
  const std::vector<std::string> eind = {"Cirkel (0,0) r=5 k=0000FF f=0000FF s=0",
                                         "Cirkel (75,25) r=5 k=0000FF f=0000FF s=0"};
  std::vector<std::string> verwacht = stuk0;
  verwacht.insert(verwacht.end(), stuk1.begin(), stuk1.end());
  verwacht.insert(verwacht.end(), eind.begin(), eind.end());
  std::vector<std::string> echt;
  for (const auto& s : schijven)
    echt.push_back(s.tekst());
  EXPECT_EQ(echt, verwacht);
  // The end points come after every line.
  ASSERT_GE(alles.size(), 2u);
  EXPECT_EQ(alles[alles.size() - 1].soort, Soort::Cirkel);
  EXPECT_EQ(alles[alles.size() - 2].soort, Soort::Cirkel);
  EXPECT_EQ(alles[alles.size() - 3].soort, Soort::Lijn);

  // Piece 0's lines in the normal colours, piece 1's (from the first disc of
  // piece 1 on) all in splinekleur, the closing segment included.
  std::size_t eersteVan1 = 0;
  int schijf = 0;
  for (std::size_t i = 0; i < alles.size(); ++i)
    if (alles[i].soort == Soort::Cirkel && ++schijf == 4) {
      eersteVan1 = i;
      break;
    }
  std::size_t lijnen0 = 0, lijnen1 = 0;
  for (std::size_t i = 0; i < alles.size(); ++i) {
    const auto& o = alles[i];
    if (o.soort != Soort::Lijn)
      continue;
    if (i < eersteVan1) {
      ++lijnen0;
      EXPECT_EQ(o.kleur, o.drawWidth == 3 ? KROMME : LIJN) << o.tekst();
    } else {
      ++lijnen1;
      EXPECT_EQ(o.kleur, SPLINE) << o.tekst();
    }
  }
  // Two polygon edges and 100 samples plus the closing segment per piece.
  EXPECT_EQ(lijnen0, 2u + 101u);
  EXPECT_EQ(lijnen1, 2u + 101u);
  // The closing segment of piece 1 ends at its own last point.
  const auto& sluit = alles[alles.size() - 3];
  EXPECT_EQ(sluit.x1, 100);
  EXPECT_EQ(sluit.y1, 100);
  EXPECT_EQ(doek.DrawWidth(), 1);
}

TEST_F(Weergave, SegmentModeBeforeAnyCutDrawsTheCurveAsItsOnePiece) {
  // The split command was chosen and no click followed: no piece table
  // exists. The picture is the unsplit curve, its end points on top.
  punten({{0, 0}, {100, 0}, {100, 100}});
  t.cast().Drefresh();
  const auto heel = teksten();
  t.k->segment = true;
  doek.wis();
  t.cast().Splinerefresh();
  auto verwacht = heel;
  verwacht.push_back("Cirkel (0,0) r=5 k=0000FF f=0000FF s=0");
  verwacht.push_back("Cirkel (100,100) r=5 k=0000FF f=0000FF s=0");
  EXPECT_EQ(teksten(), verwacht);
  EXPECT_EQ(t.cast().laatste_stuk(), 0);
}

TEST_F(Weergave, SegmentModeBeforeAnyCutIgnoresAStaleTable) {
  // A table left from an earlier split state must not be drawn once the
  // model holds an unsplit curve again (ord 0).
  tweeStukken();
  t.k->segment = false;
  t.c().zet_orde(0);
  t.c().restart();
  punten({{10, 10}, {20, 10}});
  t.k->segment = true;
  doek.wis();
  t.cast().Splinerefresh();
  EXPECT_EQ(teksten(), (std::vector<std::string>{
                           "Cirkel (10,10) r=5 k=0000FF f=0000FF s=0", "Cirkel (20,10) r=5 k=0000FF f=0000FF s=0",
                           "Lijn (10,10)-(20,10) k=808080 w=1 m=13", "Cirkel (10,10) r=5 k=0000FF f=0000FF s=0",
                           "Cirkel (20,10) r=5 k=0000FF f=0000FF s=0"}));
}

TEST_F(Weergave, NoRadiusStillDraws) {
  punten({{10, 10}, {20, 10}, {30, 30}});
  for (int straal : {0, -4}) {
    t.k->Straal = straal;
    doek.wis();
    t.cast().Drefresh();
    const auto schijven = beeld(Soort::Cirkel);
    ASSERT_EQ(schijven.size(), 3u);
    EXPECT_EQ(schijven[0].x2, static_cast<float>(straal));
  }
}

TEST_F(Weergave, KleursegmentenTestsAllPointsButTheLast) {
  tweeStukken();
  // Rectangle (0,0)-(60,10), widened by 20 to (-20,-20)-(80,30): piece 0's
  // points (0,0), (50,0) lie inside, its last (75,25) is not tested; piece
  // 1's second point (100,50) lies outside.
  t.c().zetrecht(1, true);
  t.cast().Splinerefresh(); // leaves laatste_stuk at ord
  t.cast().kleursegmenten(Punt(0, 0), Punt(60, 10));
  EXPECT_TRUE(t.c().inrecht(0));
  EXPECT_FALSE(t.c().inrecht(1));

  // An unmarked piece stays unmarked even when it lies inside.
  t.cast().kleursegmenten(Punt(-1000, -1000), Punt(1000, 1000));
  EXPECT_TRUE(t.c().inrecht(0));
  EXPECT_FALSE(t.c().inrecht(1));

  // A point just beyond the margin unmarks.
  t.cast().kleursegmenten(Punt(0, 0), Punt(29, 10));
  EXPECT_FALSE(t.c().inrecht(0));
}

TEST_F(Weergave, KleursegmentenWithoutATableDoesNothing) {
  // The engine last drew a table of three pieces; then New replaced the
  // model by one with points and no table. Nothing is marked or drawn, and
  // the new model's arrays stay as they were.
  tweeStukken();
  t.cast().splitsspline(0.5, 0);
  t.cast().Splinerefresh();
  ASSERT_EQ(t.cast().laatste_stuk(), 2);
  t.k->c = std::make_unique<Coord>(*t.k);
  t.k->segment = false;
  punten({{0, 0}, {10, 10}});
  ASSERT_EQ(t.c().grd(), 1);
  doek.wis();
  t.cast().kleursegmenten(Punt(-100, -100), Punt(100, 100));
  EXPECT_EQ(t.c().inrechtBovengrens(), -1);
  EXPECT_EQ(t.c().segmentenBovengrens2(), -1);
  EXPECT_FALSE(t.c().inrecht(0));
  EXPECT_EQ(t.c().ord(), 0);
  EXPECT_TRUE(doek.opdrachten.empty());
  EXPECT_EQ(*t.c().Punten(1), Punt(10, 10));
}

} // namespace
} // namespace kurvel
