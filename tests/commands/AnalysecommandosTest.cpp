#include "Commandohulp.h"
#include "commands/Analysefunctie.h"
#include "editor/Kleurtjes.h"
#include "geometry/Bernsteinbasis.h"
#include "geometry/Krommewaarde.h"
#include "geometry/Kromming.h"
#include "persistence/Krommeinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// The picture now on the canvas, one text per drawing call.
std::vector<std::string> beeld(const HeadlessOppervlak& doek) {
  std::vector<std::string> uit;
  for (const auto& o : doek.sindsCls())
    uit.push_back(o.tekst());
  return uit;
}

// Every call of deel comes in geheel, in the same order.
bool komtVoorIn(const std::vector<std::string>& deel, const std::vector<std::string>& geheel) {
  std::size_t j = 0;
  for (const std::string& s : geheel)
    if (j < deel.size() && s == deel[j])
      ++j;
  return j == deel.size();
}

bool heeftNaN(const HeadlessOppervlak& doek) {
  for (const auto& o : doek.sindsCls())
    if (!std::isfinite(o.x1) || !std::isfinite(o.y1) || !std::isfinite(o.x2) || !std::isfinite(o.y2))
      return true;
  return false;
}

struct Analysetest : ::testing::Test {
  Testeditor t;
  void SetUp() override { t.start(); }
  Analyse& a() { return t.k->functie<Analysefunctie>()->analyse; }
  void kromme(const std::vector<Punt>& punten) { zetPunten(t, punten); }
};

struct Weergave {
  const char* menu;
  bool Analyse::*optie;
};

const Weergave weergaven[] = {
    {"mntAnalyseCursor", &Analyse::cursor},       {"mntAnalyseConstructie", &Analyse::constructie},
    {"mntAnalyseGewichten", &Analyse::gewichten}, {"mntAnalyseKrommingskam", &Analyse::kam},
    {"mntAnalyseHodograaf", &Analyse::hodograaf},
};

// Each view is off at start, draws over the picture when its item is
// checked, and leaves the picture exactly as it was when unchecked again;
// none writes a history entry. On a cubic, a curve of degree 40 and pieces.
TEST_F(Analysetest, EveryViewSwitchesOnAndOffFromItsMenuItem) {
  struct Kromme {
    const char* naam;
    int graad;
    bool halveren;
  };
  for (const Kromme& k : {Kromme{"graad 3", 3, false}, Kromme{"graad 40", 40, false}, Kromme{"stukken", 3, true}}) {
    SCOPED_TRACE(k.naam);
    t.k->menuKlik("mntBestandNieuw");
    zetKromme(t, k.graad);
    if (k.halveren)
      t.k->menuKlik("mntBewerkenSplineHelft");
    t.k->herteken();
    const std::vector<std::string> voor = beeld(t.venster.doek);
    const int versie = t.ops().versie;
    for (const Weergave& w : weergaven) {
      SCOPED_TRACE(w.menu);
      EXPECT_FALSE(t.k->mnt(w.menu).Checked());
      EXPECT_FALSE(a().*w.optie);
      t.k->menuKlik(w.menu);
      EXPECT_TRUE(t.k->mnt(w.menu).Checked());
      EXPECT_TRUE(a().*w.optie);
      const std::vector<std::string> aan = beeld(t.venster.doek);
      EXPECT_GT(aan.size(), voor.size());
      // The existing picture stays whole; the view comes over it.
      EXPECT_TRUE(komtVoorIn(voor, aan));
      EXPECT_FALSE(heeftNaN(t.venster.doek));
      t.k->menuKlik(w.menu);
      EXPECT_FALSE(t.k->mnt(w.menu).Checked());
      EXPECT_EQ(beeld(t.venster.doek), voor);
    }
    EXPECT_EQ(t.ops().versie, versie);
  }
}

// A straight line worked by hand: the mouse 100 above its quarter point.
TEST_F(Analysetest, StatusFieldsOfAStraightLine) {
  kromme({Punt(0, 0), Punt(1000, 0)});
  t.k->MouseMove(0, 0, 250, 100);
  const HeadlessHoofdvenster& v = t.venster;
  EXPECT_EQ(v.statusveld(Statusveld::Positie), "x 250  y 100");
  EXPECT_EQ(v.statusveld(Statusveld::Kromme), "graad 1, 1 stuk");
  EXPECT_EQ(v.statusveld(Statusveld::Controlepunt), "punt P0");
  EXPECT_EQ(v.statusveld(Statusveld::Nabijstepunt), "dichtst t 0,250000, afstand 100,000");
  EXPECT_EQ(v.statusveld(Statusveld::Booglengte), "lengte 1000,000");
  EXPECT_EQ(v.statusveld(Statusveld::Kromming), "kromming 0");
  EXPECT_EQ(v.tTekst, "0,5");
}

// While a point is dragged, the length and the nearest points wait for the
// release (a long chain's length costs more than a drag step may); the
// release brings every field up to date.
TEST_F(Analysetest, LengthAndNearestPointsWaitForTheRelease) {
  kromme({Punt(0, 0), Punt(1000, 0)});
  t.k->MouseMove(0, 0, 250, 100);
  const HeadlessHoofdvenster& v = t.venster;
  t.k->MouseDown(2, 0, 1000, 0);
  t.k->MouseMove(2, 0, 2000, 0);
  EXPECT_EQ(v.statusveld(Statusveld::Positie), "x 2000  y 0");
  EXPECT_EQ(v.statusveld(Statusveld::Booglengte), "lengte volgt bij loslaten");
  EXPECT_EQ(v.statusveld(Statusveld::Nabijstepunt), "dichtst t 0,250000, afstand 100,000");
  t.k->MouseUp(2, 0, 2000, 0);
  EXPECT_EQ(t.c().Punten(1)->X, 2000);
  EXPECT_EQ(v.statusveld(Statusveld::Booglengte), "lengte 2000,000");
  EXPECT_EQ(v.statusveld(Statusveld::Nabijstepunt), "dichtst t 1,000000, afstand 0,000");
}

// The length shown is that of the curve now, after every change: a drag
// and its undo; a new t changes nothing. The quadratic (0,0) (1000,0)
// (1000,h) has speed 2000 sqrt((1-t)^2 + (h t / 1000)^2): for h = 1000 the
// length 2000 (1/2 + sqrt(2)/4 ln(1 + sqrt(2))) = 1623.225, for h = 2000
// the integral of 2000 sqrt(5t^2 - 2t + 1), 2488.654.
TEST_F(Analysetest, LengthFollowsEveryChangeOfTheCurve) {
  kromme({Punt(0, 0), Punt(1000, 0), Punt(1000, 1000)});
  const HeadlessHoofdvenster& v = t.venster;
  EXPECT_EQ(v.statusveld(Statusveld::Booglengte), "lengte 1623,225");
  t.sleepRechts(1000, 1000, 1000, 2000);
  EXPECT_EQ(v.statusveld(Statusveld::Booglengte), "lengte 2488,654");
  t.venster.typT("0,25");
  EXPECT_EQ(v.statusveld(Statusveld::Booglengte), "lengte 2488,654");
  t.venster.kiesMenu("mntBewerkenUndo");
  EXPECT_EQ(v.statusveld(Statusveld::Booglengte), "lengte 1623,225");
}

// The status bar and --info measure by the one arc length: the same Double
// for the same curve, whole and halved into pieces. Whole it is the
// quadratic (0,0) (1000,0) (1000,1000), worked by hand as
// 2000 (1/2 + sqrt(2)/4 ln(1 + sqrt(2))) = 1623.2252...
TEST_F(Analysetest, StatusBarAndInfoGiveTheSameLength) {
  kromme({Punt(0, 0), Punt(1000, 0), Punt(1000, 1000)});
  const double hand = 2000 * (0.5 + std::sqrt(2.0) / 4 * std::log(1 + std::sqrt(2.0)));
  EXPECT_NEAR(a().booglengte(), hand, 1e-9 * hand);
  EXPECT_EQ(krommeinfo(t.ops().beschrijving(), 10).booglengte, a().booglengte());
  EXPECT_EQ(t.venster.statusveld(Statusveld::Booglengte), "lengte 1623,225");
  t.k->menuKlik("mntBewerkenSplineHelft");
  ASSERT_EQ(a().stukken(), 2);
  EXPECT_NEAR(a().booglengte(), hand, 1.0);
  EXPECT_EQ(krommeinfo(t.ops().beschrijving(), 10).booglengte, a().booglengte());
}

// The nearest point is the global one: beside the ends of a loop, where a
// coarse search would settle on the wrong branch, it agrees with a dense scan.
TEST_F(Analysetest, NearestPointIsTheGlobalMinimumOfALoop) {
  kromme({Punt(1000, 4000), Punt(7000, 0), Punt(7000, 7000), Punt(1000, 3000)});
  const std::span<const Vlakvector> P = (a().lees(t.c(), false), a().stukpunten(0));
  for (Vlakvector q : {Vlakvector{1000, 3500}, Vlakvector{4000, 3500}, Vlakvector{9000, 3500}, Vlakvector{0, 0}}) {
    double beste = 1e300;
    for (int k = 0; k <= 200000; ++k) {
      const double s = k / 200000.0;
      const Vlakvector p = krommepunt(P, s);
      beste = std::min(beste, lengte(p - q));
    }
    const Muisnabijheid n = a().nabij(q);
    EXPECT_NEAR(n.kromme.afstand, beste, 1e-3) << q.x << "," << q.y;
    EXPECT_LE(n.kromme.afstand, beste + 1e-9);
  }
}

TEST_F(Analysetest, StatusBarSwitchesOffAndOnFromItsMenuItem) {
  kromme({Punt(0, 0), Punt(1000, 0)});
  EXPECT_TRUE(t.k->mnt("mntBeeldStatusbalk").Checked());
  t.k->menuKlik("mntBeeldStatusbalk");
  EXPECT_FALSE(t.k->mnt("mntBeeldStatusbalk").Checked());
  EXPECT_FALSE(t.venster.statusvelden);
  t.k->MouseMove(0, 0, 500, 10);
  EXPECT_NE(t.venster.statusveld(Statusveld::Positie), "x 500  y 10");
  t.k->menuKlik("mntBeeldStatusbalk");
  EXPECT_TRUE(t.venster.statusvelden);
  t.k->MouseMove(0, 0, 500, 10);
  EXPECT_EQ(t.venster.statusveld(Statusveld::Positie), "x 500  y 10");
}

// The keys step t by 0.01 and 0.001 and stop at the ends.
TEST_F(Analysetest, KeysStepTheCursorAndStopAtTheEnds) {
  struct Stap {
    const char* menu;
    int keer;
    const char* tekst;
  };
  zetKromme(t, 3);
  const Stap stappen[] = {
      {"mntAnalyseTGroter", 1, "0,51"},   {"mntAnalyseTIetsGroter", 3, "0,513"}, {"mntAnalyseTIetsKleiner", 13, "0,5"},
      {"mntAnalyseTKleiner", 49, "0,01"}, {"mntAnalyseTKleiner", 5, "0"},        {"mntAnalyseTGroter", 150, "1"},
  };
  for (const Stap& s : stappen) {
    for (int i = 0; i < s.keer; ++i)
      t.k->menuKlik(s.menu);
    EXPECT_EQ(t.venster.tTekst, s.tekst) << s.menu;
  }
}

// A typed t is taken with a comma or a point; anything else is refused with
// a message, and t and the box keep the value from before.
TEST_F(Analysetest, TypedTIsTakenOrRefusedWithAMessage) {
  struct Invoer {
    const char* tekst;
    bool goed;
    double t;
  };
  zetKromme(t, 3);
  const Invoer invoer[] = {
      {"0,25", true, 0.25}, {" 0.75 ", true, 0.75}, {"1", true, 1},      {"0", true, 0},
      {"1,5", false, 0},    {"-0,1", false, 0},     {"abc", false, 0},   {"", false, 0},
      {"0,3x", false, 0},   {"nan", false, 0},      {"1e400", false, 0},
  };
  for (const Invoer& i : invoer) {
    SCOPED_TRACE(i.tekst);
    t.k->menuKlik("mntAnalyseTGroter"); // a known t to keep: 0.01
    const double voor = a().t();
    const std::string voorTekst = t.venster.tTekst;
    t.venster.berichten.clear();
    t.venster.typT(i.tekst);
    if (i.goed) {
      EXPECT_DOUBLE_EQ(a().t(), i.t);
      EXPECT_TRUE(t.venster.berichten.empty());
    } else {
      EXPECT_EQ(a().t(), voor);
      EXPECT_EQ(t.venster.tTekst, voorTekst);
      ASSERT_EQ(t.venster.berichten.size(), 1u);
      EXPECT_EQ(t.venster.berichten[0].tekst,
                std::string("\"").append(i.tekst).append("\" is geen waarde van t: geef een getal van 0 tot 1."));
    }
  }
}

// In the blending panel a press or drag sets t from the panel's x (0 to 100
// is t from 0 to 1), only while the t cursor is shown; the line is drawn at t.
TEST_F(Analysetest, PanelDragSetsTWhileTheCursorIsOn) {
  zetKromme(t, 3);
  t.k->menuKlik("mntBewerkenMengfuncties");
  t.venster.mengpaneel.meldMouseDown(1, 0, 30, 50);
  EXPECT_EQ(a().t(), 0.5);
  t.k->menuKlik("mntAnalyseCursor");
  t.venster.mengpaneel.meldMouseDown(1, 0, 30, 50);
  EXPECT_DOUBLE_EQ(a().t(), 0.3);
  t.venster.mengpaneel.meldMouseMove(1, 0, 140, 50);
  EXPECT_EQ(a().t(), 1.0);
  t.venster.mengpaneel.meldMouseMove(1, 0, 72.5f, 50);
  EXPECT_DOUBLE_EQ(a().t(), 0.725);
  bool lijn = false;
  for (const auto& o : t.venster.mengpaneel.sindsCls())
    lijn =
        lijn || (o.soort == Tekenopdracht::Soort::Lijn && o.x1 == 72.5f && o.x2 == 72.5f && o.y1 == 0 && o.y2 == 100);
  EXPECT_TRUE(lijn);
  // Each basis value as a dot on the line.
  double basis[4];
  bernsteinbasis(3, 0.725, basis);
  int stippen = 0;
  for (const auto& o : t.venster.mengpaneel.sindsCls())
    if (o.soort == Tekenopdracht::Soort::Cirkel && o.x1 == 72.5f)
      for (double b : basis)
        stippen += std::abs(o.y1 - b * 100) < 1e-3;
  EXPECT_EQ(stippen, 4);
  // And as a legend, three decimals with the user's separator, from the
  // highest value down.
  std::vector<std::string> waarden;
  for (const auto& o : t.venster.mengpaneel.sindsCls())
    if (o.soort == Tekenopdracht::Soort::Tekst)
      waarden.push_back(o.inhoud);
  EXPECT_EQ(waarden, (std::vector<std::string>{"0,434", "0,381", "0,164", "0,021"}));
}

// The legend's labels never overlap, however close the values: each keeps
// a line's height (twelve pixels at 96 dpi) from the next, at every t and
// degree up to the last that is labelled.
TEST_F(Analysetest, PanelLabelsNeverOverlap) {
  t.k->menuKlik("mntAnalyseCursor");
  for (int graad : {2, 3, 5, 8}) {
    t.venster.kiesMenu("mntBestandNieuw");
    zetKromme(t, graad);
    t.k->menuKlik("mntBewerkenMengfuncties");
    const Oppervlak& paneel = t.venster.mengpaneel;
    const double regel = 180 * std::abs(paneel.ScaleHeight()) / paneel.Height();
    for (const char* tekst : {"0,5", "0,3", "0,29", "0,05", "0,9"}) {
      SCOPED_TRACE(std::to_string(graad) + " " + tekst);
      t.venster.typT(tekst);
      std::vector<float> y;
      for (const auto& o : t.venster.mengpaneel.sindsCls())
        if (o.soort == Tekenopdracht::Soort::Tekst)
          y.push_back(o.y1);
      ASSERT_EQ(y.size(), std::size_t(graad + 1));
      std::sort(y.begin(), y.end());
      for (std::size_t k = 1; k < y.size(); ++k)
        EXPECT_GE(y[k] - y[k - 1], regel - 1e-3);
      EXPECT_GE(y.front(), -20);
    }
    t.k->menuKlik("mntBewerkenMengfuncties");
  }
}

// The construction ends on the very point the drawn curve passes through at
// t, and its two halves are the control polygons of a split there.
TEST_F(Analysetest, ConstructionEndsOnTheDrawnCurve) {
  zetKromme(t, 5);
  t.k->menuKlik("mntAnalyseConstructie");
  for (int i = 0; i < 17; ++i)
    t.k->menuKlik("mntAnalyseTGroter");
  const Punt p = t.cast().punt_op_kromme(a().t());
  bool gevonden = false;
  for (const auto& o : t.venster.doek.sindsCls())
    gevonden = gevonden || (o.soort == Tekenopdracht::Soort::Cirkel && o.x1 == p.X && o.y1 == p.Y &&
                            o.kleur == cursorkleur(t.k->krommekleur, t.k->doekkleur));
  EXPECT_TRUE(gevonden);
  // The point at t stands out from the curve it lies on.
  EXPECT_NE(cursorkleur(t.k->krommekleur, t.k->doekkleur), t.k->krommekleur);
  // The two halves of five legs each are the only lines two wide.
  int dik = 0;
  for (const auto& o : t.venster.doek.sindsCls())
    dik += o.soort == Tekenopdracht::Soort::Lijn && o.drawWidth == 2;
  EXPECT_EQ(dik, 2 * 5);
}

// A ring's area beyond the smallest ring (1.5 point radii) is its point's
// basis value at t times that of a ring 4 radii wide, so every ring lies
// outside its point's disc: at t = 1/2 on a cubic the inner rings have three
// times the outer ones' area beyond it. Each ring has its basis function's
// colour as the panel plots it. At t = 0 only the first point has a ring.
TEST_F(Analysetest, WeightRingsHaveAreasOfTheBasisValues) {
  kromme({Punt(1000, 5000), Punt(2000, 1000), Punt(6000, 1000), Punt(7000, 5000)});
  t.k->menuKlik("mntAnalyseGewichten");
  std::vector<Kleur> kleuren;
  auto ringen = [&] {
    std::vector<float> r;
    kleuren.clear();
    for (const auto& o : t.venster.doek.sindsCls())
      if (o.soort == Tekenopdracht::Soort::Cirkel && o.fillStyle == Oppervlak::FillTransparent && o.drawWidth == 2) {
        r.push_back(o.x2);
        kleuren.push_back(o.kleur);
      }
    return r;
  };
  const std::vector<float> half = ringen();
  ASSERT_EQ(half.size(), 4u);
  const double k = 1.5 * t.k->Straal, g = 4.0 * t.k->Straal;
  for (float r : half)
    EXPECT_GT(r, 1.4 * t.k->Straal);
  auto gewicht = [&](float r) { return (double(r) * r - k * k) / (g * g - k * k); };
  EXPECT_NEAR(gewicht(half[0]), 1.0 / 8, 1e-6);
  EXPECT_NEAR(gewicht(half[1]), 3.0 / 8, 1e-6);
  EXPECT_NEAR(gewicht(half[2]), 3.0 / 8, 1e-6);
  EXPECT_NEAR(gewicht(half[3]), 1.0 / 8, 1e-6);
  EXPECT_EQ(kleuren, (std::vector<Kleur>{t.k->Datakleur, t.k->kleuren[1], t.k->kleuren[2], t.k->Datakleur}));
  t.venster.typT("0");
  EXPECT_EQ(ringen().size(), 1u);
}

// The osculating circle is the true circle of radius 1 / curvature in
// canvas units and touches the curve at C(t): round on the screen with one
// scale on both axes, an ellipse of points on that circle in the stretched
// view of the design.
TEST_F(Analysetest, TheOsculatingCircleTouchesTheCurveInEveryView) {
  kromme({Punt(1000, 5000), Punt(2000, 1000), Punt(6000, 1000), Punt(7000, 5000)});
  t.venster.typT("0,29");
  t.k->menuKlik("mntAnalyseKrommingskam");
  std::vector<Vlakvector> P;
  for (int i = 0; i <= t.c().grd(); ++i)
    P.push_back({t.c().Punten(i)->X, t.c().Punten(i)->Y});
  const auto cirkel = krommingscirkel(P, 0.29);
  ASSERT_TRUE(cirkel);
  const Vlakvector c = krommepunt(P, 0.29);
  EXPECT_NEAR(lengte(c - cirkel->middelpunt), cirkel->straal, 1e-6 * cirkel->straal);
  auto inKleur = [&](Tekenopdracht::Soort soort) {
    std::vector<Tekenopdracht> uit;
    for (const auto& o : t.venster.doek.sindsCls())
      if (o.soort == soort && o.kleur == CirkelKleur)
        uit.push_back(o);
    return uit;
  };
  // Equal scale: a circle of the radius in canvas units.
  const auto rond = inKleur(Tekenopdracht::Soort::Cirkel);
  ASSERT_EQ(rond.size(), 1u);
  EXPECT_FLOAT_EQ(rond[0].x2, float(cirkel->straal));

  // Stretched: no round pixel circle, but segments whose ends lie on the
  // true circle, one of them within a unit of C(t).
  t.zonderGelijkeSchaal();
  ASSERT_NE(t.k->Doek.ScaleWidth() / t.k->Doek.Width(), t.k->Doek.ScaleHeight() / t.k->Doek.Height());
  EXPECT_TRUE(inKleur(Tekenopdracht::Soort::Cirkel).empty());
  const auto stukken = inKleur(Tekenopdracht::Soort::Lijn);
  ASSERT_GT(stukken.size(), 100u);
  double dichtst = 1e300;
  for (const auto& o : stukken) {
    const Vlakvector p{o.x1, o.y1};
    // The radius line from C(t) to the centre has the colour too.
    if (lengte(p - c) < 2 && lengte(Vlakvector{o.x2, o.y2} - cirkel->middelpunt) < 2)
      continue;
    EXPECT_NEAR(lengte(p - cirkel->middelpunt), cirkel->straal, 0.01 * cirkel->straal + 1);
    dichtst = std::min(dichtst, lengte(p - c));
  }
  EXPECT_LT(dichtst, 2 * 3.1416 * cirkel->straal / 180);
}

// Each element of the picture has a colour of its own, and with the
// defaults every one of them stands out from the background by 3:1 at least.
TEST(Analysekleuren, OneMeaningEachAndEnoughContrast) {
  const Kleur achtergrond = rgb(250, 250, 245);
  std::vector<Kleur> instellingen;
  for (const auto& [knop, kleur] : Standaardkleuren)
    if (std::string(knop) != "DKKleur") {
      instellingen.push_back(kleur);
      EXPECT_GE(contrast(kleur, achtergrond), 3.0) << knop;
    } else {
      EXPECT_EQ(kleur, achtergrond);
    }
  const Kleur eigen[] = {LinkerhelftKleur,
                         RechterhelftKleur,
                         KamtandKleur,
                         KamtopKleur,
                         CirkelKleur,
                         HodograafKleur,
                         cursorkleur(rgb(200, 30, 40), achtergrond)};
  Testeditor t;
  t.start();
  for (std::size_t i = 0; i < std::size(eigen); ++i) {
    EXPECT_GE(contrast(eigen[i], achtergrond), 3.0) << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_NE(eigen[i], eigen[j]);
    for (Kleur k : instellingen)
      EXPECT_NE(eigen[i], k) << i;
    for (Kleur k : t.k->kleuren)
      EXPECT_NE(eigen[i], k) << i;
  }
  // Worked by hand: black on white is 21:1, a colour on itself 1:1.
  EXPECT_NEAR(contrast(rgb(0, 0, 0), rgb(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(contrast(rgb(120, 40, 200), rgb(120, 40, 200)), 1.0, 1e-12);
  // The point at t never takes the curve's own colour.
  for (Kleur kromme : {rgb(0, 0, 0), rgb(255, 255, 255), rgb(200, 30, 40), rgb(255, 140, 0)})
    for (Kleur grond : {rgb(0, 0, 0), rgb(255, 255, 255), achtergrond})
      EXPECT_NE(cursorkleur(kromme, grond), kromme);
}

// Where the derivative vanishes (a cusp) the comb leaves a gap: no NaN, no
// spike longer than half the view.
TEST_F(Analysetest, CombLeavesAGapAtACusp) {
  kromme({Punt(1000, 1000), Punt(7000, 6000), Punt(1000, 6000), Punt(7000, 1000)});
  t.venster.typT("0,5"); // the cusp: no osculating circle either
  std::multiset<std::string> zonder;
  for (const std::string& s : beeld(t.venster.doek))
    zonder.insert(s);
  t.k->menuKlik("mntAnalyseKrommingskam");
  EXPECT_FALSE(heeftNaN(t.venster.doek));
  const double diagonaal = std::hypot(8760.0, 7290.0);
  int tanden = 0;
  for (const auto& o : t.venster.doek.sindsCls()) {
    if (const auto it = zonder.find(o.tekst()); it != zonder.end()) {
      zonder.erase(it);
      continue;
    }
    if (o.soort == Tekenopdracht::Soort::Lijn && o.kleur == KamtandKleur) {
      ++tanden;
      EXPECT_LE(std::hypot(o.x2 - o.x1, o.y2 - o.y1), diagonaal / 2 + 1);
    }
  }
  EXPECT_GT(tanden, 100);
  EXPECT_LT(tanden, 257);
  EXPECT_EQ(t.venster.statusveld(Statusveld::Kromming), "kromming onbepaald");
  // Longer teeth from the menu.
  const auto voor = beeld(t.venster.doek);
  t.k->menuKlik("mntAnalyseKamLanger");
  EXPECT_NE(beeld(t.venster.doek), voor);
  t.k->menuKlik("mntAnalyseKamKorter");
  EXPECT_EQ(beeld(t.venster.doek), voor);
}

// On a curve in pieces the cursor belongs to the piece last dragged or
// clicked, and the status bar names it.
TEST_F(Analysetest, CursorFollowsThePieceDraggedOrClicked) {
  kromme({Punt(1000, 5000), Punt(2000, 1000), Punt(6000, 1000), Punt(7000, 5000)});
  t.k->menuKlik("mntBewerkenSplineHelft");
  ASSERT_EQ(t.c().ord(), 1);
  const Punt p = t.c().stukpunt(2, 1);
  t.sleepRechts(p.X, p.Y, p.X + 10, p.Y + 10);
  EXPECT_EQ(a().stuk(), 1);
  EXPECT_EQ(t.venster.statusveld(Statusveld::Kromme), "graad 3, stuk 2 van 2");
  const Punt q = t.c().stukpunt(1, 0);
  t.sleepRechts(q.X, q.Y, q.X + 10, q.Y + 10);
  EXPECT_EQ(a().stuk(), 0);
  EXPECT_EQ(t.venster.statusveld(Statusveld::Kromme), "graad 3, stuk 1 van 2");
}

} // namespace
} // namespace kurvel::test
