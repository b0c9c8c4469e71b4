// The three drawing primitives: colour rules, fill state and pen width.
#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kurvel {
namespace {

using test::Testeditor;
using Soort = Tekenopdracht::Soort;

// The three colours differ from each other and from the table values 0x100 to 0x107, so the colour
// drawn tells which rule chose it.
constexpr Kleur DATA = 0x0000FF, CONTROL = 0x00FF00, SPLINE = 0x00C0C0;

// Gives each test an editor with known colours and a radius of 7. The tests call the drawing
// methods on t.k directly and read back what the canvas recorded. t must stay declared before
// doek, because members are initialised in that order and doek refers into t.
struct Tekenen : ::testing::Test {
  Testeditor t;
  HeadlessOppervlak& doek = t.venster.doek;

  void SetUp() override {
    t.maakObjecten();
    t.k->Datakleur = DATA;
    t.k->controlkleur = CONTROL;
    t.k->splinekleur = SPLINE;
    t.k->Straal = 7;
    // Entry i holds 0x100 + i, so a drawn colour gives away the index it came from.
    for (int i = 0; i < 8; ++i)
      t.k->kleuren[static_cast<std::size_t>(i)] = 0x100 + static_cast<Kleur>(i);
  }
  // Needs at least one recorded operation: back() on an empty container is undefined.
  const Tekenopdracht& laatste() const { return doek.opdrachten.back(); }
};

TEST_F(Tekenen, TekenLijnMultipliesThePenWidthAndRestoresIt) {
  struct Geval {
    int breedte, dikte, getekend;
  };
  // A pen of 2 with factor 3 draws at 6 and then reads 2 again. Pen and factor both vary, so using
  // just one of them would fail a row.
  for (const Geval& g : {Geval{1, 1, 1}, Geval{1, 3, 3}, Geval{2, 3, 6}, Geval{5, 1, 5}, Geval{4, 3, 12}}) {
    SCOPED_TRACE(std::to_string(g.breedte) + "x" + std::to_string(g.dikte));
    doek.setDrawWidth(g.breedte);
    t.k->teken_lijn(Punt(1, 2), Punt(3.5f, 4), 0x123456, g.dikte);
    EXPECT_EQ(laatste().tekst(), "Lijn (1,2)-(3.5,4) k=123456 w=" + std::to_string(g.getekend) + " m=13");
    EXPECT_EQ(doek.DrawWidth(), g.breedte);
  }
}

TEST_F(Tekenen, TekenLijnDrawsInTheCurrentDrawMode) {
  // The line is drawn in whatever mode the canvas has, and that mode is still set afterwards.
  doek.setDrawMode(Oppervlak::DrawModeInvert);
  t.k->teken_lijn(Punt(0, 0), Punt(10, 0), 0xFF, 3);
  EXPECT_EQ(laatste().drawMode, Oppervlak::DrawModeInvert);
  EXPECT_EQ(doek.DrawMode(), Oppervlak::DrawModeInvert);
}

TEST_F(Tekenen, TekenLijnWithAFactorBelowOneKeepsThePen) {
  doek.setDrawWidth(2);
  // Multiplying by 0 would leave a pen of width 0; a factor below one leaves the width at 2
  // instead.
  t.k->teken_lijn(Punt(0, 0), Punt(10, 0), 0xFF, 0);
  EXPECT_EQ(laatste().drawWidth, 2);
  EXPECT_EQ(doek.DrawWidth(), 2);
}

TEST_F(Tekenen, GekleurdpuntColourRule) {
  // Point i lies at (i, 2i), so the centre of the circle shows which point was drawn.
  for (int i = 0; i <= 9; ++i)
    t.c().voeg_toe(nieuwPunt(static_cast<float>(i), static_cast<float>(2 * i)));
  struct Geval {
    int i;
    bool data, mengstat;
    Kleur kleur;
  };
  // With mengstat on, the table index is i modulo 8: 7 gives 0x107 and 8 wraps round to 0x100.
  // With it off, a point that is not data gets CONTROL.
  const std::vector<Geval> gevallen = {
      {0, true, false, DATA},     {9, true, true, DATA},   {3, false, false, CONTROL},
      {1, false, true, 0x101},    {7, false, true, 0x107}, {8, false, true, 0x100},
      {8, false, false, CONTROL}, {4, true, true, DATA}, // data wins over the table whatever the index
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.i);
    t.k->mengstat = g.mengstat;
    // Set back on each turn, because the previous case leaves the fill solid and the check on
    // FillSolid would then pass by itself.
    doek.setFillStyle(Oppervlak::FillTransparent);
    t.k->teken_gekleurdpunt(g.i, g.data);
    const Tekenopdracht& o = laatste();
    EXPECT_EQ(o.soort, Soort::Cirkel);
    EXPECT_EQ(o.x1, static_cast<float>(g.i));
    EXPECT_EQ(o.y1, static_cast<float>(2 * g.i));
    // For a circle x2 carries the radius, here the Straal of 7 from SetUp.
    EXPECT_EQ(o.x2, 7.0f);
    EXPECT_EQ(o.kleur, g.kleur);
    EXPECT_EQ(o.fillColor, g.kleur);
    EXPECT_EQ(o.fillStyle, Oppervlak::FillSolid);
    // The fill settings stay for whatever is drawn next.
    EXPECT_EQ(doek.FillStyle(), Oppervlak::FillSolid);
    EXPECT_EQ(doek.FillColor(), g.kleur);
  }
}

TEST_F(Tekenen, SplinepuntColourRule) {
  t.c().voeg_toe(nieuwPunt(0, 0));
  t.c().voeg_toe(nieuwPunt(10, 0));
  t.c().voeg_toe(nieuwPunt(10, 10));
  t.c().Verhoog_orde(0);
  t.c().bewaar_spline(Punt(5, 5), 1, 1);
  t.c().zetrecht(0, true);
  t.c().zetrecht(1, false);
  t.k->segment = true;
  t.k->mengstat = true; // the table colours are for control points only
  struct Geval {
    int i, j;
    bool data;
    Kleur kleur;
  };
  // The flag set by zetrecht for piece j decides first. Piece 1 has it false and gets SPLINE
  // whether data is true or false; piece 0 has it true, and there data chooses between DATA and
  // CONTROL.
  for (const Geval& g :
       {Geval{0, 0, true, DATA}, Geval{1, 0, false, CONTROL}, Geval{1, 1, false, SPLINE}, Geval{0, 1, true, SPLINE}}) {
    SCOPED_TRACE(std::to_string(g.i) + "," + std::to_string(g.j));
    t.k->teken_splinepunt(g.i, g.j, g.data);
    const Tekenopdracht& o = laatste();
    const Punt p = t.c().segmenten(g.i, g.j);
    EXPECT_EQ(o.x1, p.X);
    EXPECT_EQ(o.y1, p.Y);
    EXPECT_EQ(o.kleur, g.kleur);
    EXPECT_EQ(o.fillColor, g.kleur);
    EXPECT_EQ(o.fillStyle, Oppervlak::FillSolid);
  }
}

// Overlays are drawn in the order of their places, whatever the order they
// were registered in, each only on the picture of its own place.
TEST(Overlays, EachPictureDrawsItsOverlaysInTheOrderOfTheirPlaces) {
  Testeditor t;
  t.start();
  t.klik(1000, 4000);
  t.klik(3000, 1000);
  t.klik(5000, 4000);
  std::vector<std::string> log;
  // Writes its name to the shared log when drawn, so the log is the drawing order.
  struct Laag : Overlay {
    Laag(std::vector<std::string>& l, std::string n) : log(l), naam(std::move(n)) {}
    void teken() override { log.push_back(naam); }
    std::vector<std::string>& log;
    std::string naam;
  };
  Laag onder(log, "onder"), voor(log, "voor"), na(log, "na"), stuk(log, "stuk"), paneel(log, "paneel");
  // Registered out of order on purpose: na comes before voor here, yet has to be drawn after it.
  t.k->registreerOverlay(Overlayplek::Kromme, Overlayplaats::Tlijn, na);
  t.k->registreerOverlay(Overlayplek::Stukken, Overlayplaats::Verbindingen, stuk);
  t.k->registreerOverlay(Overlayplek::Kromme, Overlayplaats::Analyse, voor);
  t.k->registreerOverlay(Overlayplek::Paneel, Overlayplaats::Tlijn, paneel);
  t.k->registreerOverlay(Overlayplek::Ondergrond, Overlayplaats::Raster, onder);

  t.k->herteken();
  // stuk and paneel are absent because the curve is whole and the panel is off. Each name occurs
  // once, so one redraw draws an overlay once.
  EXPECT_EQ(log, (std::vector<std::string>{"onder", "voor", "na"}));
  log.clear();
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  // The panel is plotted (on this command twice: switched on, and redrawn).
  EXPECT_GE(std::count(log.begin(), log.end(), "paneel"), 1);
  // Switches the panel off again, so that paneel cannot turn up in the last log.
  t.venster.kiesMenu("mntBewerkenMengfuncties");
  log.clear();
  t.venster.kiesMenu("mntBewerkenSplineHelft");
  ASSERT_TRUE(t.k->segment);
  // The split curve keeps the overlay of the background, but those of the whole curve give way to
  // the one for pieces.
  EXPECT_EQ(log, (std::vector<std::string>{"onder", "stuk"}));
}

} // namespace
} // namespace kurvel
