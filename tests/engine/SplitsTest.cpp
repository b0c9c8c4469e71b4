#include "support/Motor.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace kurvel::test {
namespace {

using Punten = std::vector<XY>;

struct SplitsTest : ::testing::Test, Motor {};

TEST_F(SplitsTest, SplitsSplineHalvesVanBekendeStukken) {
  struct Geval {
    Punten stuk;
    double t;
    Punten eerste, tweede;
  } gevallen[] = {
      // Level 1 (5, 0), (10, 5); level 2 (7.5, 2.5) rounded to (8, 2).
      {{{0, 0}, {10, 0}, {10, 10}}, 0.5, {{0, 0}, {5, 0}, {8, 2}}, {{8, 2}, {10, 5}, {10, 10}}},
      {{{0, 0}, {250, 0}}, 0.148, {{0, 0}, {37, 0}}, {{37, 0}, {250, 0}}},
      // Outside 0 .. 1 the halves extend the piece; nothing fails.
      {{{0, 0}, {250, 0}}, 1.2, {{0, 0}, {300, 0}}, {{300, 0}, {250, 0}}},
      // The old first and last points stay unrounded; everything between is whole.
      {{{0.3f, 0.3f}, {10.6f, 0}, {10.4f, 10.7f}},
       0.5,
       {{0.3f, 0.3f}, {5, 0}, {8, 2}},
       {{8, 2}, {10, 5}, {10.4f, 10.7f}}},
      {{{4.5f, 4.5f}}, 0.5, {{4.5f, 4.5f}}, {{4.5f, 4.5f}}},
  };
  for (const auto& g : gevallen) {
    Motor m;
    m.stukken(3, {{{500, 500}, {600, 600}}, g.stuk});
    m.cast().splitsspline(g.t, 1);
    EXPECT_EQ(m.c().ord(), 2);
    EXPECT_EQ(m.cast().laatste_stuk(), 2);
    EXPECT_EQ(m.cast().huidige_graad(), static_cast<int>(g.stuk.size()) - 1);
    EXPECT_EQ(m.c().SPGrd(1), m.c().SPGrd(2));
    EXPECT_EQ(m.stuk(1), g.eerste) << "at " << g.t;
    EXPECT_EQ(m.stuk(2), g.tweede) << "at " << g.t;
    EXPECT_EQ(m.stuk(0), (Punten{{500, 500}, {600, 600}})) << "other pieces stay";
  }
}

TEST_F(SplitsTest, EenSplitsOpNulSchrijftPlusNul) {
  // (0, 0) -> (-1, 0) at t = 0.3: the joint's X is -0.3 rounded, stored as
  // +0 (00 00 00 00), never -0 (00 00 00 80).
  kromme({{0, 0}, {-1, 0}});
  cast().splitsspline(0.3, 0);
  ASSERT_EQ(stuk(0), (Punten{{0, 0}, {0, 0}}));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(c().segmenten(1, 0).X), 0u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(c().segmenten(0, 1).X), 0u);
}

TEST_F(SplitsTest, EerstePuntWordtNooitGeschreven) {
  // Right after the table is made, piece 0 shares the control points; the
  // split writes new objects everywhere except at point 0.
  kromme({{0, 0}, {10, 0}, {10, 10}});
  const PuntRef p0 = c().Punten(0), p1 = c().Punten(1);
  cast().splitsspline(0.5, 0);
  EXPECT_EQ(c().stukobject(0, 0), p0);
  EXPECT_NE(c().stukobject(1, 0), p1);
  EXPECT_EQ(punten(), (Punten{{0, 0}, {10, 0}, {10, 10}})) << "the control points keep their values";
  EXPECT_EQ(stuk(0), (Punten{{0, 0}, {5, 0}, {8, 2}}));
  EXPECT_EQ(stuk(1), (Punten{{8, 2}, {10, 5}, {10, 10}}));
  EXPECT_TRUE(c().inrecht(0));
  EXPECT_TRUE(c().inrecht(1)) << "the new piece carries the mark of the whole curve";
}

TEST_F(SplitsTest, MerkenGaanMee) {
  struct Geval {
    bool merk;
  } gevallen[] = {{true}, {false}};
  for (auto g : gevallen) {
    Motor m;
    m.stukken(3, {{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}}, {true, g.merk});
    m.cast().splitsspline(0.5, 1);
    EXPECT_EQ(m.c().inrecht(1), g.merk);
    EXPECT_EQ(m.c().inrecht(2), g.merk) << "splitsspline, mark " << g.merk;
    EXPECT_TRUE(m.c().inrecht(0));

    Motor n;
    n.stukken(3, {{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}}, {true, g.merk});
    const double t = n.cast().zoek_juiste_t0(180, 1);
    n.cast().splits(t, 180, 1);
    EXPECT_EQ(n.c().inrecht(1), g.merk);
    EXPECT_EQ(n.c().inrecht(2), g.merk) << "splits, mark " << g.merk;
  }
}

TEST_F(SplitsTest, AlleStukkenHalverenGeeftTweeMaalZoveel) {
  // Halving every piece of a chain of m pieces: 0 .. m - 1 the first halves,
  // m .. 2m - 1 the second halves in the same order, marks carried.
  stukken(3, {{{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}, {{100, 100}, {0, 100}}}, {true, false, true});
  const int n = c().ord();
  for (int j = 0; j <= n; ++j) {
    cast().splitsspline(0.5, j);
    c().zetrecht(c().ord(), c().inrecht(j));
  }
  ASSERT_EQ(c().ord(), 5);
  const Punten verwacht[] = {{{0, 0}, {50, 0}},   {{100, 0}, {100, 50}},   {{100, 100}, {50, 100}},
                             {{50, 0}, {100, 0}}, {{100, 50}, {100, 100}}, {{50, 100}, {0, 100}}};
  const bool merken[] = {true, false, true, true, false, true};
  for (int j = 0; j <= 5; ++j) {
    EXPECT_EQ(stuk(j), verwacht[j]) << "piece " << j;
    EXPECT_EQ(c().inrecht(j), merken[j]) << "piece " << j;
  }
}

TEST_F(SplitsTest, SplitsOpEenAangekliktPunt) {
  kromme({{0, 0}, {250, 0}});
  k().segment = true;
  const double t = cast().zoek_juiste_t0(37, 2);
  ASSERT_EQ(t, (3 + 7.0 / 10) / 25);
  cast().splits(t, 37, 2);
  EXPECT_EQ(c().ord(), 1);
  EXPECT_EQ(stuk(0), (Punten{{0, 0}, {37, 0}}));
  EXPECT_EQ(stuk(1), (Punten{{37, 0}, {250, 0}}));
  EXPECT_EQ(cast().laatste_stuk(), 1);
  EXPECT_EQ(cast().huidige_graad(), 1);

  // The next click cuts the piece it lands on.
  const double t2 = cast().zoek_juiste_t0(200, -3);
  cast().splits(t2, 200, -3);
  EXPECT_EQ(c().ord(), 2);
  EXPECT_EQ(stuk(0), (Punten{{0, 0}, {37, 0}}));
  EXPECT_EQ(stuk(1), (Punten{{37, 0}, {200, 0}}));
  EXPECT_EQ(stuk(2), (Punten{{200, 0}, {250, 0}}));
}

TEST_F(SplitsTest, SplitsNegeertHetLegeSlot) {
  // The click lies nearer to (0, 0), where the appended slot's points wait,
  // than to any point of the curve. The curve itself is cut, not the slot.
  kromme({{100, 100}, {350, 100}});
  k().segment = true;
  const double t = cast().zoek_juiste_t0(10, 10);
  ASSERT_EQ(t, 1 / 25.0); // a distant click
  cast().splits(t, 10, 10);
  EXPECT_EQ(c().ord(), 1);
  EXPECT_EQ(stuk(0), (Punten{{100, 100}, {110, 100}}));
  EXPECT_EQ(stuk(1), (Punten{{110, 100}, {350, 100}}));
}

TEST_F(SplitsTest, SplitsKiestHetStukVanDeParameterzoektocht) {
  // Seen from the click, piece 0's point lies 10000.00005 away and piece
  // 1's 10000: equal as Singles, so a search by Singles would take piece 0,
  // while the parameter was computed for piece 1. Piece 1 is cut.
  stukken(3, {{{300000, 0}, {100000, 100001}, {300000, 300000}}, {{100000, 100000}, {350000, 100000}}});
  const double t = cast().zoek_juiste_t0(90000, 100000);
  ASSERT_EQ(c().ord(), 2);
  ASSERT_EQ(c().SPGrd(2), 1) << "the slot was made for piece 1";
  cast().splits(t, 90000, 100000);
  EXPECT_EQ(stuk(0), (Punten{{300000, 0}, {100000, 100001}, {300000, 300000}}));
  ASSERT_EQ(c().SPGrd(1), 1);
  EXPECT_EQ(stuk(1)[0], XY(100000, 100000));
  EXPECT_EQ(stuk(1)[1], stuk(2)[0]) << "the halves are joined";
  EXPECT_EQ(stuk(2)[1], XY(350000, 100000));
}

TEST_F(SplitsTest, EersteSplitsingVanDeHeleKromme) {
  // splitsspline on the unsplit curve builds the table first.
  kromme({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  cast().splitsspline(0.5, 0);
  EXPECT_EQ(c().ord(), 1);
  EXPECT_EQ(c().SPGrd(0), 3);
  EXPECT_EQ(c().SPGrd(1), 3);
  // Level 1 (50, 0), (100, 50), (50, 100); level 2 (75, 25), (75, 75); level 3 (75, 50).
  EXPECT_EQ(stuk(0), (Punten{{0, 0}, {50, 0}, {75, 25}, {75, 50}}));
  EXPECT_EQ(stuk(1), (Punten{{75, 50}, {75, 75}, {50, 100}, {0, 100}}));
}

TEST_F(SplitsTest, VeleHalveringenBlijvenSamenhangend) {
  // Ten rounds of halving a cubic: 1024 pieces; every piece starts where
  // some other piece ends, except the first and the last point of the curve.
  kromme({{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
  for (int ronde = 0; ronde < 10; ++ronde) {
    const int n = c().ord();
    for (int j = 0; j <= n; ++j)
      cast().splitsspline(0.5, j);
  }
  ASSERT_EQ(c().ord(), 1023);
  int beginnen = 0;
  for (int j = 0; j <= c().ord(); ++j) {
    const XY begin = xy(c().segmenten(0, j));
    bool gevonden = false;
    for (int i = 0; i <= c().ord() && !gevonden; ++i)
      gevonden = xy(c().segmenten(3, i)) == begin;
    beginnen += gevonden ? 0 : 1;
  }
  EXPECT_EQ(beginnen, 1) << "only the curve's first point starts no joint";
}

} // namespace
} // namespace kurvel::test
