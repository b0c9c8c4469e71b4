#include "support/Motor.h"

#include <gtest/gtest.h>

namespace kurvel::test {
namespace {

struct ZoekTest : ::testing::Test, Motor {
  void zoek(float x, float y) { cast().zoek_punten(x, y); }
  XY gevonden() { return {static_cast<float>(cast().index), static_cast<float>(cast().beweegorde)}; }
  XY partner() { return {static_cast<float>(cast().index2), static_cast<float>(cast().orde2)}; }
};

// ---- the whole curve ----

TEST_F(ZoekTest, DichtstbijzijndPuntVanDeKromme) {
  kromme({{0, 0}, {100, 0}, {200, 0}});
  struct Geval {
    float x, y;
    int index;
  } gevallen[] = {
      {50, 0, 0},                                  // 50 from both (0, 0) and (100, 0): the lower index
      {150, 0, 1},                                 // 50 from both (100, 0) and (200, 0)
      {151, 0, 2},     {99, 3, 1}, {5000, 900, 2}, // no pick radius: far away still finds the nearest
      {-300, -300, 0},
  };
  for (auto g : gevallen) {
    zoek(g.x, g.y);
    EXPECT_EQ(cast().index, g.index) << g.x << ", " << g.y;
    EXPECT_EQ(cast().beweegorde, 0);
    EXPECT_EQ(partner(), XY(-1, -1));
  }
}

TEST_F(ZoekTest, KrommeZoektTotDeHuidigeGraad) {
  // The bound is the degree of the last whole-curve redraw, never beyond
  // the points the model holds.
  kromme({{0, 0}, {100, 0}, {200, 0}});
  struct Geval {
    int graad, index;
  } gevallen[] = {{1, 1}, {2, 2}, {7, 2}, {-1, 0}};
  for (auto g : gevallen) {
    cast().zet_huidige_graad(g.graad);
    zoek(190, 0);
    EXPECT_EQ(cast().index, g.index) << "degree " << g.graad;
  }
}

TEST_F(ZoekTest, KrommeVergelijktDoubles) {
  // 10000.00005 and 10000 are one Single apart from being equal; in whole-
  // curve mode the nearer point still wins.
  kromme({{100000, 100001}, {200000, 200000}, {100000, 100000}});
  zoek(90000, 100000);
  EXPECT_EQ(cast().index, 2);
}

TEST_F(ZoekTest, SlepenVerplaatstHetOpgeslagenObject) {
  kromme({{0, 0}, {100, 0}, {200, 0}});
  const PuntRef p = c().Punten(1);
  cast().circkel_zoeken(120, 40);
  ASSERT_EQ(cast().index, 1);
  cast().beweeg(130, 50);
  EXPECT_EQ(c().Punten(1), p);
  EXPECT_EQ(xy(*p), XY(130, 50));
  cast().beweeg(-7.5f, 3.25f);
  EXPECT_EQ(punten(), (std::vector<XY>{{0, 0}, {-7.5f, 3.25f}, {200, 0}}));
}

TEST_F(ZoekTest, SlepenZonderPunten) {
  // Nothing to select: the drag moves nothing and nothing fails.
  cast().circkel_zoeken(10, 10);
  EXPECT_EQ(cast().index, 0);
  cast().beweeg(20, 20);
  EXPECT_EQ(c().grd(), -1);
  EXPECT_FALSE(c().Punten(0));
  k().segment = true;
  cast().circkel_zoeken_voor_spline(10, 10);
  cast().beweeg_spline(20, 20);
  cast().zoek_datapunt();
  EXPECT_EQ(c().grd(), -1);
}

// ---- pieces ----

// Piece 0 ends where piece 1 begins, at (100, 0).
const std::vector<std::vector<XY>> tweeStukken = {{{0, 0}, {50, 50}, {100, 0}}, {{100, 0}, {150, -50}, {200, 0}}};

TEST_F(ZoekTest, GedeeldEindpuntMetPartner) {
  struct Geval {
    bool beideslp;
    float x, y;
    XY gevonden, partner;
  } gevallen[] = {
      {true, 101, 1, {2, 0}, {0, 1}}, // last of piece 0, partner first of piece 1
      {false, 101, 1, {2, 0}, {-1, -1}}, {true, 140, -40, {1, 1}, {-1, -1}}, // an inner point has no partner
      {true, 210, 0, {2, 1}, {-1, -1}},                                      // the last piece has no later piece
      {true, 45, 45, {1, 0}, {-1, -1}},
  };
  for (auto g : gevallen) {
    Motor m;
    m.stukken(2, tweeStukken);
    m.k().beideslp = g.beideslp;
    m.cast().circkel_zoeken_voor_spline(g.x, g.y);
    EXPECT_EQ(XY(static_cast<float>(m.cast().index), static_cast<float>(m.cast().beweegorde)), g.gevonden)
        << g.x << ", " << g.y;
    EXPECT_EQ(XY(static_cast<float>(m.cast().index2), static_cast<float>(m.cast().orde2)), g.partner)
        << g.x << ", " << g.y;
  }
}

TEST_F(ZoekTest, SlepenVanGedeeldPuntHoudtStukkenVast) {
  struct Geval {
    bool beideslp;
    XY stuk1begin;
  } gevallen[] = {{true, {110, 20}}, {false, {100, 0}}};
  for (auto g : gevallen) {
    Motor m;
    m.stukken(2, tweeStukken);
    m.k().beideslp = g.beideslp;
    m.cast().circkel_zoeken_voor_spline(100, 0);
    m.cast().beweeg_spline(110, 20);
    EXPECT_EQ(m.stuk(0)[2], XY(110, 20));
    EXPECT_EQ(m.stuk(1)[0], g.stuk1begin) << "beideslp " << g.beideslp;
    EXPECT_EQ(m.stuk(0)[1], XY(50, 50));
  }
}

TEST_F(ZoekTest, PartnerVanHetEerstePuntEnDeLaatsteTreffer) {
  // A closed chain: the first point of piece 0 meets the last points of
  // pieces 1 and 2. Equal distance from the mouse decides, and the last
  // matching piece is the partner.
  stukken(2, {{{0, 0}, {50, 50}, {100, 0}}, {{100, 0}, {50, -50}, {0, 0}}, {{7, 7}, {0, 0}}});
  zoek(1, 1);
  EXPECT_EQ(gevonden(), XY(0, 0));
  EXPECT_EQ(partner(), XY(1, 2));
  // Coincidence is equal distance, not equal coordinates: (2, 0) and (0, 0)
  // are both 1 away from (1, 0).
  stukken(2, {{{0, 0}, {50, 50}, {100, 0}}, {{100, 0}, {50, -50}, {2, 0}}});
  zoek(1, 0);
  EXPECT_EQ(gevonden(), XY(0, 0));
  EXPECT_EQ(partner(), XY(2, 1));
}

TEST_F(ZoekTest, StukkenVergelijkenSingles) {
  // 10000.00005 and 10000 are equal as Singles: the lower piece wins,
  // though the point of piece 1 is nearer in Double.
  stukken(2, {{{300000, 0}, {100000, 100001}, {300000, 300000}}, {{100000, 100000}, {300000, 200000}}});
  zoek(90000, 100000);
  EXPECT_EQ(gevonden(), XY(1, 0));
  EXPECT_EQ(cast().huidige_graad(), 1) << "the degree of the last piece scanned";
}

TEST_F(ZoekTest, ElkeZoektochtWistDePartner) {
  stukken(2, tweeStukken);
  zoek(100, 0);
  ASSERT_EQ(partner(), XY(0, 1));
  zoek(50, 50);
  EXPECT_EQ(partner(), XY(-1, -1));
  cast().beweeg_spline(60, 60);
  EXPECT_EQ(stuk(0)[1], XY(60, 60));
  EXPECT_EQ(stuk(1), tweeStukken[1]);
}

TEST_F(ZoekTest, VastklikkenOpEenEindpunt) {
  // Piece 0's last point is dragged to (x, y) and dropped with Straal 5 near
  // (100, 0), piece 1's first point.
  struct Geval {
    int straal;
    float x, y;
    XY uit;
  } gevallen[] = {
      {5, 103, 0, {100, 0}},                                 // 3 away: lands exactly on it
      {5, 97, 4, {97, 4}},                                   // 5 away (3-4-5): stays
      {5, 105, 0, {105, 0}},                                 // exactly Straal: strictly smaller only
      {5, 104.9f, 0, {100, 0}}, {0, 100.5f, 0, {100.5f, 0}}, // radius 0 never snaps
      {20, 110, 10, {100, 0}},
  };
  for (auto g : gevallen) {
    Motor m;
    m.stukken(2, tweeStukken);
    m.k().Straal = g.straal;
    m.cast().zoek_punten(100, 0);
    m.cast().index2 = -1, m.cast().orde2 = -1; // as the release does
    m.c().bewaar_spline(Punt(g.x, g.y), 2, 0);
    m.cast().zoek_datapunt();
    EXPECT_EQ(m.stuk(0)[2], g.uit) << g.x << ", " << g.y << " radius " << g.straal;
    EXPECT_EQ(m.stuk(1)[0], XY(100, 0));
  }
}

TEST_F(ZoekTest, VastklikkenBinnenHetEigenStuk) {
  // A last point dropped near its own piece's first point snaps onto it;
  // an inner point dropped near a piece's last point snaps onto that.
  stukken(2, {{{0, 0}, {50, 50}, {100, 0}}, {{300, 300}, {400, 300}}});
  zoek(100, 0);
  c().bewaar_spline(Punt(2, 2), 2, 0);
  cast().zoek_datapunt();
  EXPECT_EQ(stuk(0)[2], XY(0, 0));

  stukken(2, {{{0, 0}, {50, 50}, {100, 0}}, {{300, 300}, {400, 300}}});
  zoek(50, 50);
  c().bewaar_spline(Punt(398, 301), 1, 0);
  cast().zoek_datapunt();
  EXPECT_EQ(stuk(0)[1], XY(400, 300));
}

TEST_F(ZoekTest, VoorDeEersteSnedeWerktSlepenOpDeKromme) {
  // Segmenting chosen, nothing cut yet: the control points are the curve.
  kromme({{0, 0}, {100, 0}, {200, 0}});
  k().segment = true;
  cast().circkel_zoeken_voor_spline(190, 10);
  EXPECT_EQ(gevonden(), XY(2, 0));
  EXPECT_EQ(partner(), XY(-1, -1));
  cast().beweeg_spline(210, 20);
  cast().zoek_datapunt();
  EXPECT_EQ(punten(), (std::vector<XY>{{0, 0}, {100, 0}, {210, 20}}));
  EXPECT_EQ(c().ord(), 0);
}

// ---- the parameter search ----

struct ParameterTest : ::testing::Test {};

TEST_F(ParameterTest, VijfKlikkenOpEenRechteLijn) {
  // A degree-1 piece from (0, 0) to (250, 0): samples (10k, 0).
  struct Geval {
    float x, y;
    double t;
  } gevallen[] = {
      {37, 2, (3 + 7.0 / 10) / 25},    // nearest 4, pair 3-4, axis x
      {33, -5, (3 + 3.0 / 10) / 25},   // signed dy = -5 < dx = 3: axis x
      {27, 5, (2 + 7.0 / 10) / 25},    // nearest 3, pair 2-3
      {33, -20, 4 / 25.0},             // distant click: b / 25
      {27, 9, 3 / 25.0},               // axis y, chord component 0: b / 25
      {252, 1, (24 + 12.0 / 10) / 25}, // beyond the last sample: 24-25, not clamped
      {2, -1, (0 + 2.0 / 10) / 25},    // before the first sample: 0-1
  };
  for (auto g : gevallen) {
    Motor m;
    m.kromme({{0, 0}, {250, 0}});
    m.k().segment = true;
    EXPECT_EQ(m.cast().zoek_juiste_t0(g.x, g.y), g.t) << g.x << ", " << g.y;
    // The curve became piece 0 and an empty slot of its degree was appended.
    EXPECT_EQ(m.c().ord(), 1);
    EXPECT_EQ(m.stuk(0), (std::vector<XY>{{0, 0}, {250, 0}}));
    EXPECT_EQ(m.stuk(1), (std::vector<XY>{{0, 0}, {0, 0}}));
    EXPECT_EQ(xy(m.cast().monsterpunten()[25]), XY(250, 0));
  }
}

TEST_F(ParameterTest, ZoekJuisteSpline) {
  Motor m;
  m.kromme({{500, 500}, {600, 500}});
  m.k().segment = true;
  // Not cut yet: piece 0 without looking at any point.
  EXPECT_EQ(m.cast().zoek_juiste_spline(Punt(600, 500)), 0);
  EXPECT_EQ(m.cast().laatste_stuk(), 0);

  m.stukken(2, {{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, {{200, 0}, {300, 0}}});
  struct Geval {
    float x, y;
    int stuk;
  } gevallen[] = {{90, 5, 0}, {100, 0, 0}, {150, 60, 0}, {180, 0, 1}, {200, 0, 1}, {260, 0, 2}, {1000, 0, 2}};
  for (auto g : gevallen)
    EXPECT_EQ(m.cast().zoek_juiste_spline(Punt(g.x, g.y)), g.stuk) << g.x << ", " << g.y;
  EXPECT_EQ(m.cast().laatste_stuk(), 2);
}

TEST_F(ParameterTest, SlotKrijgtDeGraadVanHetGekozenStuk) {
  Motor m;
  m.stukken(3, {{{0, 0}, {100, 0}}, {{100, 0}, {150, 50}, {200, 0}}});
  m.cast().zoek_juiste_t0(160, 30);
  EXPECT_EQ(m.c().ord(), 2);
  EXPECT_EQ(m.c().SPGrd(2), 2);
  EXPECT_EQ(m.cast().huidige_graad(), 2);
  EXPECT_EQ(xy(m.cast().monsterpunten()[0]), XY(100, 0));
}

} // namespace
} // namespace kurvel::test
