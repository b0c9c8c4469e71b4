/*
 * Drives the curve model through its public calls and checks the control points, the table of
 * pieces made by cutting, and the raising of degree. The control points and the pieces are held as
 * shared point objects, so many tests compare object identity as well as coordinates: some
 * operations change an object in place, others put a new one in its slot. An upper bound here is
 * the last valid index, and -1 stands for nothing there. Refused operations show up as messages in
 * the window's list, which the tests count and compare by text and title. Tests that loop over
 * cases build a new Motor for each, so neither points nor messages carry over.
 */
#include "support/Motor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace kurvel::test {
namespace {

// Compared as a whole with the reported message, so a change of wording in the model has to be
// made here too.
const std::string segmenterenToevoegen = "U kan geen knopen meer toevoegen waneer u aan't segmenteren bent...";
const std::string segmenterenVerwijderen = "U kan geen knooppunten verwijderen wanneer u aan't segmenteren bent";

// The fixture is itself a Motor, which is why the tests can call k(), c() and t without naming an
// object.
struct CoordTest : ::testing::Test, Motor {
  // Runs before each test body. Tests that call voeg_toe on a Motor of their own repeat this call
  // first.
  CoordTest() { k().maak_undomap(); }

  // Adds n points (i, 2i) through voeg_toe.
  void voegToe(int n) {
    // grd is the index of the last point and -1 on an empty curve, so grd + 1 is the next free
    // index and a second call carries on the row: voegToe(3) followed by voegToe(2) adds (3, 6)
    // and (4, 8) last.
    for (int i = 0; i < n; ++i)
      c().voeg_toe(nieuwPunt(static_cast<float>(c().grd() + 1), static_cast<float>(2 * (c().grd() + 1))));
  }
  const std::vector<Bericht>& berichten() { return t.venster.berichten; }
};

// ---- control points ----

TEST_F(CoordTest, NieuwModel) {
  EXPECT_EQ(c().grd(), -1);
  EXPECT_EQ(c().ord(), 0);
  EXPECT_EQ(c().rest, 10);
  EXPECT_EQ(c().maxpunten(), 100);
  // Room for indices 0 to 10 is there before any point is added.
  EXPECT_EQ(c().puntenBovengrens(), 10);
  EXPECT_EQ(c().SPGrdBovengrens(), 10);
  // Entry 0 starts at the empty curve's degree, -1, whereas the entries for further pieces start
  // at 0.
  EXPECT_EQ(c().SPGrd(0), -1);
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(c().SPGrd(i), 0);
  EXPECT_EQ(c().segmentenBovengrens2(), -1); // the table is not allocated
  EXPECT_EQ(c().inrechtBovengrens(), -1);
}

TEST_F(CoordTest, VoegToeBewaartHetObjectZelfEnLegtVast) {
  // The counter is read before the call so that the test sees exactly one entry recorded, whatever
  // the fixture did earlier.
  const int versie = t.ops().versie;
  PuntRef p = nieuwPunt(3, 4);
  c().voeg_toe(p);
  EXPECT_EQ(c().grd(), 0);
  EXPECT_EQ(c().SPGrd(0), 0);
  EXPECT_EQ(c().Punten(0), p); // the very object
  EXPECT_EQ(t.ops().versie, versie + 1) << "voeg_toe records a history entry";
  // Changes through either holder are changes of the control point.
  p->vulpunt(7, 8);
  EXPECT_EQ(xy(*c().Punten(0)), XY(7, 8));
  c().Punten(0)->vulpunt(9, 1);
  EXPECT_EQ(xy(*p), XY(9, 1));
  EXPECT_TRUE(berichten().empty());
}

TEST_F(CoordTest, GrootteVanPuntenBijToevoegenEnVerwijderen) {
  // Points added -> upper bound; it only follows grd above 10.
  struct Geval {
    // The bound shrinks only while the new grd is still above 10. In the row {13, 3} it starts at
    // 12, the first removal brings grd and bound to 11, and the next two take grd to 10 and 9
    // while the bound stays at 11.
    int toevoegen, verwijderen, grd, bovengrens;
  } gevallen[] = {
      {1, 0, 0, 10},   {11, 0, 10, 10}, {12, 0, 11, 11},
      {13, 0, 12, 12}, {40, 0, 39, 39}, {12, 1, 10, 11}, // 11 -> 10 keeps 0 .. 11
      {13, 1, 11, 11},                                   // 12 -> 11 shrinks to 0 .. 11
      {13, 3, 9, 11},  {1, 1, -1, 10},
  };
  for (auto g : gevallen) {
    Motor m;
    m.k().maak_undomap();
    for (int i = 0; i < g.toevoegen; ++i)
      m.c().voeg_toe(nieuwPunt(static_cast<float>(i), 0));
    for (int i = 0; i < g.verwijderen; ++i)
      m.c().verwijder();
    EXPECT_EQ(m.c().grd(), g.grd) << g.toevoegen << " added, " << g.verwijderen << " removed";
    EXPECT_EQ(m.c().puntenBovengrens(), g.bovengrens) << g.toevoegen << " added, " << g.verwijderen << " removed";
    for (int i = 0; i <= m.c().grd(); ++i)
      EXPECT_EQ(m.c().Punten(i)->X, static_cast<float>(i)) << "earlier points keep their place";
  }
  EXPECT_TRUE(berichten().empty());
}

TEST_F(CoordTest, HoogstensHonderdPunten) {
  // 99 points and one more give grd 99, the last index that maxpunten = 100 allows. The hundredth
  // must still go in without a message.
  voegToe(99);
  c().voeg_toe(nieuwPunt(1, 1));
  EXPECT_EQ(c().grd(), 99);
  ASSERT_TRUE(berichten().empty());
  const int versie = t.ops().versie;
  // Kept in a variable so that its identity can be compared with slot 99 after the refusal.
  PuntRef honderdEerste = nieuwPunt(5, 5);
  c().voeg_toe(honderdEerste);
  EXPECT_EQ(c().grd(), 99);
  EXPECT_EQ(c().puntenBovengrens(), 99);
  EXPECT_NE(c().Punten(99), honderdEerste);
  EXPECT_EQ(t.ops().versie, versie) << "a refused point records nothing";
  ASSERT_EQ(berichten().size(), 1u);
  EXPECT_EQ(berichten()[0].tekst, "Het maximaal aantal knooppunten is: 100");
  EXPECT_EQ(berichten()[0].titel, std::optional<std::string>("Kurvel"));
}

TEST_F(CoordTest, WeigeringenTijdensSegmenteren) {
  // While segmenting the first message wins even on a full curve.
  struct Geval {
    // The counts 0 and 100 are where another refusal would apply as well: removing from an empty
    // curve and adding to a full one have messages of their own, and neither may appear here.
    int punten;
  } gevallen[] = {{0}, {3}, {100}};
  for (auto g : gevallen) {
    Motor m;
    m.k().maak_undomap();
    for (int i = 0; i < g.punten; ++i)
      m.c().voeg_toe(nieuwPunt(static_cast<float>(i), 0));
    // Set only after the points are in, since voeg_toe refuses them once this flag is on.
    m.k().segment = true;
    m.c().voeg_toe(nieuwPunt(1, 1));
    m.c().verwijder();
    EXPECT_EQ(m.c().grd(), g.punten - 1);
    const auto& b = m.t.venster.berichten;
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].tekst, segmenterenToevoegen);
    EXPECT_EQ(b[0].titel, std::nullopt);
    EXPECT_EQ(b[1].tekst, segmenterenVerwijderen);
    EXPECT_EQ(b[1].titel, std::nullopt);
  }
}

TEST_F(CoordTest, VerwijderenTotLeeg) {
  c().voeg_toe(nieuwPunt(1, 2));
  c().verwijder();
  EXPECT_EQ(c().grd(), -1);
  EXPECT_TRUE(berichten().empty());
  // Removing the last point was silent; only the attempt on a curve that is already empty reports,
  // and it leaves grd at -1 instead of lowering it further.
  c().verwijder();
  EXPECT_EQ(c().grd(), -1);
  ASSERT_EQ(berichten().size(), 1u);
  EXPECT_EQ(berichten()[0].tekst, "Er zijn geen knooppunten meer");
  EXPECT_EQ(berichten()[0].titel, std::optional<std::string>("Kurvel"));
}

TEST_F(CoordTest, DimensioneerPuntenEnZetPunt) {
  struct Geval {
    int grd, bovengrens;
  } gevallen[] = {{-1, 10}, {3, 10}, {10, 10}, {14, 14}};
  for (auto g : gevallen) {
    Motor m;
    // The degree has to be set first, because dimensioneer_punten takes its size from it: the
    // bound is the larger of grd and 10, and point objects are made for 0 to grd only.
    m.c().zet_graad(g.grd);
    m.c().dimensioneer_punten();
    EXPECT_EQ(m.c().puntenBovengrens(), g.bovengrens) << g.grd;
    for (int i = 0; i <= g.bovengrens; ++i) {
      if (i <= g.grd) {
        ASSERT_TRUE(m.c().Punten(i)) << i;
        EXPECT_EQ(xy(*m.c().Punten(i)), XY(0, 0));
      } else {
        EXPECT_FALSE(m.c().Punten(i)) << i;
      }
    }
  }
  // zet_punt copies into the stored object; the argument is not stored.
  c().zet_graad(1);
  c().dimensioneer_punten();
  const PuntRef opgeslagen = c().Punten(1);
  Punt p(4, 5);
  c().zet_punt(p, 1);
  p.vulpunt(0, 0);
  EXPECT_EQ(c().Punten(1), opgeslagen);
  EXPECT_EQ(xy(*c().Punten(1)), XY(4, 5));
}

TEST_F(CoordTest, Restart) {
  voegToe(14);
  // The cut shrinks SPGrd to two entries, so the bound of 10 after restart shows that the array
  // was given its starting size again.
  c().Verhoog_orde(0);
  c().restart();
  EXPECT_EQ(c().grd(), -1);
  EXPECT_EQ(c().ord(), 0);
  EXPECT_EQ(c().puntenBovengrens(), 10);
  EXPECT_EQ(c().SPGrdBovengrens(), 10);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_FALSE(c().Punten(i));
    // Entry 0 is 0 here as well, unlike the -1 of a new model.
    EXPECT_EQ(c().SPGrd(i), 0);
  }
  // The table is left as it was.
  EXPECT_EQ(c().segmentenBovengrens1(), 23);
  EXPECT_EQ(c().segmentenBovengrens2(), 1);
}

// ---- the piece table ----

TEST_F(CoordTest, EersteSnedeVanVierPunten) {
  kromme({{0, 0}, {10, 0}, {20, 5}, {30, 0}});
  c().Verhoog_orde(0);
  EXPECT_EQ(c().ord(), 1);
  // The first index runs to the curve's degree plus ten, 3 + 10, which leaves each piece room to
  // be raised.
  EXPECT_EQ(c().segmentenBovengrens1(), 13);
  EXPECT_EQ(c().segmentenBovengrens2(), 1);
  EXPECT_EQ(c().SPGrdBovengrens(), 1) << "SPGrd shrinks to exactly two entries";
  EXPECT_EQ(c().inrechtBovengrens(), 1);
  EXPECT_EQ(c().SPGrd(0), 3);
  EXPECT_EQ(c().SPGrd(1), 3);
  EXPECT_TRUE(c().inrecht(0));
  EXPECT_FALSE(c().inrecht(1));
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(c().stukobject(k, 0), c().Punten(k)) << "piece 0 shares control point " << k;
    ASSERT_TRUE(c().stukobject(k, 1));
    // Verhoog_orde only makes room for the new piece: its points start at (0, 0), and the
    // coordinates of a cut have to be stored separately.
    EXPECT_EQ(xy(*c().stukobject(k, 1)), XY(0, 0));
    for (int l = 0; l < k; ++l)
      EXPECT_NE(c().stukobject(k, 1), c().stukobject(l, 1)) << "fresh points, not one shared object";
  }
  for (int k = 4; k <= 13; ++k)
    EXPECT_FALSE(c().stukobject(k, 0));
}

TEST_F(CoordTest, SegmentenGeeftKopieenBewaarSplineNieuweObjecten) {
  kromme({{0, 0}, {10, 0}, {20, 5}});
  c().Verhoog_orde(0);
  Punt kopie = c().segmenten(1, 0);
  kopie.vulpunt(99, 99);
  EXPECT_EQ(xy(c().segmenten(1, 0)), XY(10, 0)) << "changing a copy changes nothing";
  EXPECT_EQ(xy(*c().Punten(1)), XY(10, 0));

  const PuntRef gedeeld = c().Punten(1);
  // Replacing the object ends the sharing with control point 1. spline_toevoegen does the opposite
  // and writes into the shared objects.
  c().bewaar_spline(kopie, 1, 0);
  EXPECT_EQ(xy(c().segmenten(1, 0)), XY(99, 99));
  EXPECT_NE(c().stukobject(1, 0), gedeeld) << "a new object is stored";
  EXPECT_EQ(xy(*c().Punten(1)), XY(10, 0)) << "the control point keeps its value";
  kopie.vulpunt(1, 1);
  EXPECT_EQ(xy(c().segmenten(1, 0)), XY(99, 99)) << "the argument itself is not stored";

  // The order of arguments differs from bewaar_spline: index, piece, point here, against point,
  // index, piece there.
  c().zet_spline(2, 1, Punt(4, 4));
  EXPECT_EQ(xy(c().segmenten(2, 1)), XY(4, 4));
}

TEST_F(CoordTest, ElfSneden) {
  // Cuts the newest piece each time. Eleven cuts make pieces 0 to 11, which takes SPGrd past the 0
  // to 10 it starts with.
  kromme({{0, 0}, {10, 0}, {20, 5}, {30, 0}});
  for (int s = 0; s < 11; ++s)
    c().Verhoog_orde(s);
  EXPECT_EQ(c().ord(), 11);
  EXPECT_EQ(c().SPGrdBovengrens(), 11);
  EXPECT_EQ(c().inrechtBovengrens(), 11);
  EXPECT_EQ(c().segmentenBovengrens2(), 11);
  EXPECT_EQ(c().segmentenBovengrens1(), 13);
  for (int s = 0; s <= 11; ++s) {
    EXPECT_EQ(c().SPGrd(s), 3);
    EXPECT_EQ(c().inrecht(s), s == 0);
  }
}

TEST_F(CoordTest, NieuwStukKrijgtDeGraadVanHetGesnedenStuk) {
  kromme({{0, 0}, {10, 0}, {20, 5}, {30, 0}});
  c().Verhoog_orde(0);
  // Two raises take piece 1 from 3 to 5 while piece 0 stays at 3, so the degree of piece 2 tells
  // which piece it was taken from.
  c().spline_toevoegen(1);
  c().spline_toevoegen(1);
  ASSERT_EQ(c().SPGrd(1), 5);
  c().Verhoog_orde(1);
  EXPECT_EQ(c().SPGrd(2), 5);
  for (int k = 0; k <= 5; ++k) {
    ASSERT_TRUE(c().stukobject(k, 2));
    EXPECT_EQ(xy(*c().stukobject(k, 2)), XY(0, 0));
  }
  EXPECT_FALSE(c().stukobject(6, 2));
}

TEST_F(CoordTest, DimensioneerSegmenten) {
  c().zet_graad(3);
  c().zet_orde(2);
  // The argument is the upper bound of the first index; the second index, SPGrd and inrecht get
  // theirs from the order set just before. The slots stay empty, without point objects.
  c().dimensioneer_segmenten(13);
  EXPECT_EQ(c().segmentenBovengrens1(), 13);
  EXPECT_EQ(c().segmentenBovengrens2(), 2);
  EXPECT_EQ(c().SPGrdBovengrens(), 2);
  EXPECT_EQ(c().inrechtBovengrens(), 2);
  for (int s = 0; s <= 2; ++s) {
    EXPECT_EQ(c().SPGrd(s), 0);
    EXPECT_FALSE(c().inrecht(s));
    for (int k = 0; k <= 13; ++k)
      EXPECT_FALSE(c().stukobject(k, s));
  }
  c().zet_SPGraad(1, 4);
  c().zetrecht(2, true);
  EXPECT_EQ(c().SPGrd(1), 4);
  EXPECT_TRUE(c().inrecht(2));
  EXPECT_FALSE(c().inrecht(1));
}

TEST_F(CoordTest, TabelVanEenPuntEnLegeTabel) {
  kromme({{5, 6}});
  c().maak_segmententelsel();
  EXPECT_EQ(c().ord(), 0);
  EXPECT_EQ(c().SPGrd(0), 0);
  // Without a cut SPGrd is not resized; the first cut is what brings it down to two entries.
  EXPECT_EQ(c().SPGrdBovengrens(), 10) << "SPGrd keeps its size";
  EXPECT_EQ(c().segmentenBovengrens1(), 10);
  EXPECT_EQ(c().segmentenBovengrens2(), 0);
  EXPECT_EQ(c().inrechtBovengrens(), 0);
  EXPECT_TRUE(c().inrecht(0));
  EXPECT_EQ(c().stukobject(0, 0), c().Punten(0));
}

TEST_F(CoordTest, TabelWordtOpnieuwGemaaktNaOngesnedenToestand) {
  // A rectangle selection made a one-piece table that was never cut; points
  // added afterwards are in the next table.
  voegToe(3);
  c().maak_segmententelsel();
  voegToe(2);
  c().Verhoog_orde(0);
  EXPECT_EQ(c().SPGrd(0), 4);
  // Degree 4 plus ten. The table made from the first three points would have ended at 12.
  EXPECT_EQ(c().segmentenBovengrens1(), 14);
  for (int k = 0; k <= 4; ++k)
    EXPECT_EQ(c().stukobject(k, 0), c().Punten(k));
}

// ---- degree elevation ----

// The unrounded curve point at t, in double precision, for the shape checks.
XY exactPunt(std::vector<XY> p, double t) {
  std::vector<double> x, y;
  for (auto q : p)
    x.push_back(q.first), y.push_back(q.second);
  // De Casteljau: each pass replaces entry j by the mix of j and j + 1, going upwards so that j +
  // 1 still holds the previous pass's value. For (0, 0), (100, 0), (100, 100) at t = 0.5, x goes
  // through 50, 100 to 75 and y through 0, 50 to 25. The list must hold at least one point, as the
  // size minus one would wrap round on an empty one.
  for (std::size_t r = x.size() - 1; r > 0; --r)
    for (std::size_t j = 0; j < r; ++j) {
      x[j] = (1 - t) * x[j] + t * x[j + 1];
      y[j] = (1 - t) * y[j] + t * y[j + 1];
    }
  return {static_cast<float>(x[0]), static_cast<float>(y[0])};
}

TEST_F(CoordTest, GraadVerhogenVanDeKromme) {
  struct Geval {
    // From degree 2 to 3 the ends stay, new point 1 is a third of old point 0 plus two thirds of
    // old point 1, and new point 2 is two thirds of old point 1 plus a third of old point 2.
    std::vector<XY> voor, na;
  } gevallen[] = {
      {{{3, 4}}, {{3, 4}, {3, 4}}},
      // 200/3 and 100/3 rounded to Single.
      {{{0, 0}, {100, 0}, {100, 100}}, {{0, 0}, {66.666664f, 0}, {100, 33.333332f}, {100, 100}}},
      {{{0, 0}, {30, 60}}, {{0, 0}, {15, 30}, {30, 60}}},
  };
  for (const auto& g : gevallen) {
    Motor m;
    m.kromme(g.voor);
    const PuntRef eerste = m.c().Punten(0), tweede = m.c().Punten(1);
    const int spgrd0 = m.c().SPGrd(0);
    m.c().toevoegen();
    EXPECT_EQ(m.punten(), g.na);
    EXPECT_EQ(m.c().Punten(0), eerste);
    // With a single point, index 1 lies beyond the curve before the raise, so there is no earlier
    // object to compare.
    if (g.voor.size() > 1) {
      EXPECT_EQ(m.c().Punten(1), tweede) << "the stored objects change in place";
    }
    EXPECT_EQ(m.c().SPGrd(0), spgrd0) << "SPGrd(0) is left alone";
    EXPECT_TRUE(m.t.venster.berichten.empty());
  }
}

TEST_F(CoordTest, VerhogenBewaartDeVorm) {
  // A fixed seed, so a failing curve number comes back on the next run.
  std::mt19937 gen(20261222);
  std::uniform_real_distribution<float> coord(-3000.0f, 3000.0f);
  std::uniform_int_distribution<int> aantal(1, 12);
  for (int kromme_ = 0; kromme_ < 40; ++kromme_) {
    std::vector<XY> p(static_cast<std::size_t>(aantal(gen)));
    for (auto& q : p)
      q = {coord(gen), coord(gen)};
    Motor m;
    m.kromme(p);
    m.c().toevoegen();
    m.c().toevoegen();
    // p.size() points have degree p.size() - 1, and two raises add 2.
    ASSERT_EQ(m.c().grd(), static_cast<int>(p.size()) + 1);
    // 0.125 is exact in binary, so the loop reaches t = 1 itself and the end point is checked too.
    for (double t = 0; t <= 1; t += 0.125) {
      const XY voor = exactPunt(p, t), na = exactPunt(m.punten(), t);
      // Each raise rounds every point once to Single: a few units in the
      // last place of coordinates up to 3000.
      EXPECT_NEAR(na.first, voor.first, 2e-3) << "curve " << kromme_ << " at " << t;
      // Singles between 2048 and 4096 lie 2^-12, about 0.00024, apart, so the margin is about
      // eight such steps.
      EXPECT_NEAR(na.second, voor.second, 2e-3) << "curve " << kromme_ << " at " << t;
    }
  }
}

TEST_F(CoordTest, GrensVanDeKrommeVerhoging) {
  struct Geval {
    // Ten points rise to degree 10 inside the starting room, eleven make the array grow, 99 reach
    // the limit of 100 points exactly, and 100 are refused.
    int punten, grd, bovengrens, berichten;
  } gevallen[] = {{10, 10, 10, 0}, {11, 11, 11, 0}, {99, 99, 99, 0}, {100, 99, 99, 1}};
  for (auto g : gevallen) {
    Motor m;
    std::vector<XY> p;
    for (int i = 0; i < g.punten; ++i)
      p.push_back({static_cast<float>(i), static_cast<float>(i % 7)});
    m.kromme(p);
    // Taken before the raise, to show that a refusal leaves every coordinate as it was.
    const auto voor = m.punten();
    m.c().toevoegen();
    EXPECT_EQ(m.c().grd(), g.grd) << g.punten;
    EXPECT_EQ(m.c().puntenBovengrens(), g.bovengrens) << g.punten;
    ASSERT_EQ(m.t.venster.berichten.size(), static_cast<std::size_t>(g.berichten));
    if (g.berichten) {
      EXPECT_EQ(m.t.venster.berichten[0].tekst, "Het maximaal aantal knooppunten is: 100");
      EXPECT_EQ(m.t.venster.berichten[0].titel, std::optional<std::string>("Kurvel"));
      EXPECT_EQ(m.punten(), voor);
    }
  }
}

TEST_F(CoordTest, GraadVanEenStukVerhogen) {
  // The first argument is the curve's own degree, which is separate from the degrees 2 and 1 of
  // the two pieces and is expected to stay 3.
  stukken(3, {{{0, 0}, {100, 0}, {100, 100}}, {{100, 100}, {200, 100}}});
  const auto anderStuk = stuk(1);
  const PuntRef binnen = c().stukobject(1, 0);
  c().spline_toevoegen(0);
  EXPECT_EQ(c().SPGrd(0), 3);
  EXPECT_EQ(stuk(0), (std::vector<XY>{{0, 0}, {66.666664f, 0}, {100, 33.333332f}, {100, 100}}));
  EXPECT_EQ(c().stukobject(1, 0), binnen) << "stored objects change in place";
  EXPECT_EQ(stuk(1), anderStuk);
  EXPECT_EQ(c().grd(), 3);
  EXPECT_EQ(c().puntenBovengrens(), 10);
  EXPECT_TRUE(berichten().empty());
}

TEST_F(CoordTest, GrensVanDeStukVerhoging) {
  // grd 3: a piece reaches 13 and no more.
  stukken(3, {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}});
  // Eleven raises bring the line from degree 1 to 12; the twelfth, below, reaches 13 and is still
  // allowed, and the thirteenth is refused.
  for (int i = 0; i < 11; ++i)
    c().spline_toevoegen(0);
  EXPECT_EQ(c().SPGrd(0), 12);
  c().spline_toevoegen(0);
  EXPECT_EQ(c().SPGrd(0), 13);
  EXPECT_TRUE(berichten().empty());
  const auto voor = stuk(0);
  c().spline_toevoegen(0);
  EXPECT_EQ(c().SPGrd(0), 13);
  EXPECT_EQ(stuk(0), voor);
  ASSERT_EQ(berichten().size(), 1u);
  EXPECT_EQ(berichten()[0].tekst, "De verhooging van de graad kan maximaal gaan tot: 13");
  EXPECT_EQ(berichten()[0].titel, std::optional<std::string>("Kurvel"));
  // A degree-1 line raised to 13: all points on the line, evenly spread.
  for (int i = 0; i <= 13; ++i)
    EXPECT_NEAR(c().segmenten(i, 0).X, 10.0f * static_cast<float>(i) / 13.0f, 1e-4f) << i;
}

TEST_F(CoordTest, StukVerhogenNaDeEersteSnedeVeranderdGedeeldePunten) {
  // Piece 0 still holds the objects of the control points: raising it in
  // place changes them as well.
  kromme({{0, 0}, {100, 0}, {100, 100}});
  c().Verhoog_orde(0);
  c().spline_toevoegen(0);
  EXPECT_EQ(xy(*c().Punten(1)), XY(66.666664f, 0));
  EXPECT_EQ(xy(*c().Punten(2)), XY(100, 33.333332f));
  // The curve keeps degree 2: its points 1 and 2 have moved with the piece, but the piece's fourth
  // point is not one of the control points.
  EXPECT_EQ(c().grd(), 2);
}

TEST_F(CoordTest, StukVerhogenVoorDeEersteSnedeVerhoogtDeKromme) {
  // Segmenting chosen, nothing cut yet: the one piece is the whole curve.
  kromme({{0, 0}, {100, 0}, {100, 100}});
  // The state in which segmenting is on but no table has been made; spline_toevoegen(0) then has
  // to work on the control points.
  k().segment = true;
  c().spline_toevoegen(0);
  EXPECT_EQ(c().grd(), 3);
  EXPECT_EQ(punten(), (std::vector<XY>{{0, 0}, {66.666664f, 0}, {100, 33.333332f}, {100, 100}}));
  c().Verhoog_orde(0);
  EXPECT_EQ(c().SPGrd(0), 3) << "the first cut takes the raised curve";
}

TEST_F(CoordTest, BuitenDeTabelGebeurtNiets) {
  // Writes outside the table change nothing, reads give neutral values.
  kromme({{1, 1}, {2, 2}});
  // No table exists yet, so there is no slot to write to; the last check shows that control point
  // 0 is not changed in its place.
  c().bewaar_spline(Punt(5, 5), 0, 0);
  c().zetrecht(3, true);
  // 50 lies beyond the 0 to 10 that SPGrd has here. Reading it gives -1, which differs from the 0
  // of an unused entry within range.
  c().zet_SPGraad(50, 2);
  EXPECT_EQ(xy(c().segmenten(0, 0)), XY(0, 0));
  EXPECT_FALSE(c().inrecht(3));
  EXPECT_EQ(c().SPGrd(50), -1);
  EXPECT_EQ(punten(), (std::vector<XY>{{1, 1}, {2, 2}}));
}

} // namespace
} // namespace kurvel::test
