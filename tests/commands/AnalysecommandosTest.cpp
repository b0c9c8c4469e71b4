#include "Commandohulp.h"
#include "geometry/Bernsteinbasis.h"
#include "geometry/Krommewaarde.h"

#include <gtest/gtest.h>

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
  Analyse& a() { return t.k->analyse; }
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
  // And as a legend, three decimals with the user's separator.
  std::vector<std::string> waarden;
  for (const auto& o : t.venster.mengpaneel.sindsCls())
    if (o.soort == Tekenopdracht::Soort::Tekst)
      waarden.push_back(o.inhoud);
  EXPECT_EQ(waarden, (std::vector<std::string>{"0,021", "0,164", "0,434", "0,381"}));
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
    gevonden = gevonden ||
               (o.soort == Tekenopdracht::Soort::Cirkel && o.x1 == p.X && o.y1 == p.Y && o.kleur == rgb(225, 0, 0));
  EXPECT_TRUE(gevonden);
  // The two halves of five legs each are the only lines two wide.
  int dik = 0;
  for (const auto& o : t.venster.doek.sindsCls())
    dik += o.soort == Tekenopdracht::Soort::Lijn && o.drawWidth == 2;
  EXPECT_EQ(dik, 2 * 5);
}

// A ring's area is its point's basis value at t: at t = 1/2 on a cubic the
// inner rings are sqrt(3) times as wide as the outer ones; at t = 0 only the
// first point has a ring.
TEST_F(Analysetest, WeightRingsHaveAreasOfTheBasisValues) {
  kromme({Punt(1000, 5000), Punt(2000, 1000), Punt(6000, 1000), Punt(7000, 5000)});
  t.k->menuKlik("mntAnalyseGewichten");
  auto ringen = [&] {
    std::vector<float> r;
    for (const auto& o : t.venster.doek.sindsCls())
      if (o.soort == Tekenopdracht::Soort::Cirkel && o.fillStyle == Oppervlak::FillTransparent && o.drawWidth == 2)
        r.push_back(o.x2);
    return r;
  };
  const std::vector<float> half = ringen();
  ASSERT_EQ(half.size(), 4u);
  EXPECT_NEAR(half[1] / half[0], std::sqrt(3.0), 1e-5);
  EXPECT_NEAR(half[2] / half[3], std::sqrt(3.0), 1e-5);
  t.venster.typT("0");
  EXPECT_EQ(ringen().size(), 1u);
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
    if (o.soort == Tekenopdracht::Soort::Lijn && o.kleur == t.k->kleuren[5]) {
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
