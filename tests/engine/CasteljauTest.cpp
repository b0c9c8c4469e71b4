/*
 * Checks the rounded de Casteljau evaluation as reached through cast(), with points small enough
 * to work out by hand. A test fills the model with one curve or a table of pieces, evaluates, and
 * compares the results as coordinate pairs. The current degree is state shared between the calls:
 * punt_op_kromme reads it, while punt_op_spline and bemonster_stuk leave it at the degree of the
 * piece they evaluated.
 */
#include "support/Motor.h"

#include <gtest/gtest.h>

namespace kurvel::test {
namespace {

struct CasteljauTest : ::testing::Test, Motor {};

TEST_F(CasteljauTest, NieuweMotor) {
  EXPECT_EQ(cast().index2, -1);
  EXPECT_EQ(cast().orde2, -1);
  EXPECT_EQ(cast().STAP, 0.01);
  EXPECT_TRUE(cast().b);
  EXPECT_EQ(cast().beweegorde, 0);
  EXPECT_EQ(cast().index, 0);
  EXPECT_EQ(cast().huidige_graad(), -1) << "the degree of the empty model";
  EXPECT_EQ(cast().laatste_stuk(), 0);
}

TEST_F(CasteljauTest, PuntOpKrommeGebruiktDeHuidigeGraad) {
  // Every level is rounded, not just the result: at t = 0.25 level 1 gives (2, 0) and (10, 2), and
  // level 2 turns (4, 0.5) into (4, 0).
  kromme({{0, 0}, {10, 0}, {10, 10}});
  struct Geval {
    int graad;
    double t;
    XY uit;
  } gevallen[] = {
      {2, 0.5, {8, 2}}, {2, 0.25, {4, 0}}, {2, 1, {10, 10}}, {1, 0.5, {5, 0}}, // only the first two control points
      {0, 0.5, {0, 0}},
  };
  for (auto g : gevallen) {
    cast().zet_huidige_graad(g.graad);
    EXPECT_EQ(xy(cast().punt_op_kromme(g.t)), g.uit) << "degree " << g.graad << " at " << g.t;
  }
  EXPECT_EQ(punten(), (std::vector<XY>{{0, 0}, {10, 0}, {10, 10}})) << "the control points stay unchanged";
}

TEST_F(CasteljauTest, PuntOpSplineZetDeHuidigeGraad) {
  stukken(3, {{{0, 0}, {10, 0}, {10, 10}}, {{10, 10}, {20.5f, 10.5f}}, {{2.5f, 3.5f}}});
  struct Geval {
    int stuk;
    double t;
    XY uit;
  } gevallen[] = {
      {0, 0.5, {8, 2}}, {0, 0.25, {4, 0}},      {1, 1, {20, 10}}, // 20.5 and 10.5 to even
      {1, 0, {10, 10}}, {2, 0.7, {2.5f, 3.5f}},                   // degree 0: unrounded
  };
  for (auto g : gevallen) {
    EXPECT_EQ(xy(cast().punt_op_spline(g.t, g.stuk)), g.uit) << "piece " << g.stuk << " at " << g.t;
    EXPECT_EQ(cast().huidige_graad(), c().SPGrd(g.stuk));
  }
  EXPECT_EQ(stuk(1), (std::vector<XY>{{10, 10}, {20.5f, 10.5f}})) << "the table stays unchanged";
}

TEST_F(CasteljauTest, WerkruimteGroeitMetDeGraad) {
  // A low degree first, then a high one, then low again: the reused storage
  // must neither be too small nor leave stale entries in the result.
  stukken(40, {{{0, 0}, {10, 0}}, {}, {{0, 0}, {10, 0}, {10, 10}}});
  // Evenly spaced points survive the rounding: at t = 0.5 level 1 gives 0, 2, 2, 4, 4 up to 40,
  // level 2 gives 1, 2, 3 up to 39, and so on inwards to 20.
  std::vector<XY> lang;
  for (int i = 0; i <= 40; ++i)
    lang.push_back({static_cast<float>(i), 0});
  c().zet_SPGraad(1, 40);
  for (int i = 0; i <= 40; ++i)
    c().zet_spline(i, 1, Punt(lang[static_cast<std::size_t>(i)].first, 0));
  EXPECT_EQ(xy(cast().punt_op_spline(0.5, 0)), XY(5, 0));
  EXPECT_EQ(xy(cast().punt_op_spline(0.5, 1)), XY(20, 0));
  EXPECT_EQ(xy(cast().punt_op_spline(1, 1)), XY(40, 0));
  EXPECT_EQ(xy(cast().punt_op_spline(0.5, 2)), XY(8, 2));
}

TEST_F(CasteljauTest, BemonsterStuk) {
  stukken(1, {{{0.4f, -0.6f}, {250.5f, 3.5f}}, {{0, 0}, {10, 0}, {10, 10}}});
  cast().bemonster_stuk(0);
  const auto& mp = cast().monsterpunten();
  EXPECT_EQ(xy(mp[0]), XY(0, -1)) << "the first point, rounded";
  // Sample 25 lies at t = 1. Halves go to the even neighbour, so 250.5 drops to 250 while 3.5
  // rises to 4.
  EXPECT_EQ(xy(mp[25]), XY(250, 4)) << "the last point, rounded";
  EXPECT_EQ(cast().huidige_graad(), 1);

  // A length of 250 over 25 steps puts sample k at exactly 10k.
  stukken(3, {{{0, 0}, {250, 0}}});
  cast().bemonster_stuk(0);
  for (int k = 0; k <= 25; ++k)
    EXPECT_EQ(xy(cast().monsterpunten()[static_cast<std::size_t>(k)]), XY(10.0f * static_cast<float>(k), 0)) << k;
}

} // namespace
} // namespace kurvel::test
