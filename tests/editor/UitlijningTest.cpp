#include "support/Testeditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvel::test {
namespace {

constexpr int Shift = 1, Alt = 4;

// A line from (1000, 1000) to (3500, 1000), a pick radius of 60, and the
// snapping options named switched on.
struct Lijn {
  Testeditor t;
  explicit Lijn(const std::vector<std::string>& opties) {
    t.start();
    t.k->Straal = 60;
    t.klik(1000, 1000);
    t.klik(3500, 1000);
    for (const std::string& o : opties)
      t.venster.kiesMenu(o);
  }
};

const std::string Raster = "mntOptiesUitlijnenRaster", Hoeken = "mntOptiesUitlijnenHoeken",
                  Punten = "mntOptiesUitlijnenPunten", Kromme = "mntOptiesUitlijnenKromme";

TEST(Uitlijning, WhereAClickedPointLands) {
  struct Geval {
    std::vector<std::string> opties;
    Punt klik;
    int shift;
    Punt landt;
  } gevallen[] = {
      // Nothing on: where the mouse is, Shift or not.
      {{}, {1449, 1551}, Shift, {1449, 1551}},
      // The grid of 300: 1449 / 300 = 4.83 and 1551 / 300 = 5.17.
      {{Raster}, {1449, 1551}, 0, {1500, 1500}},
      {{Raster}, {1449, 1551}, Alt, {1449, 1551}},
      // Another control point within the radius (50 away), not beyond (67).
      {{Punten}, {1030, 1040}, 0, {1000, 1000}},
      {{Punten}, {1030, 1060}, 0, {1030, 1060}},
      // The curve's nearest point, exactly: straight below on the line.
      {{Kromme}, {2000, 1030}, 0, {2000, 1000}},
      {{Kromme}, {2000, 1070}, 0, {2000, 1070}},
      // Shift: on 15-degree lines through the last point (3500, 1000);
      // (1000, 100) is 5.7 degrees, (1000, 900) 42 degrees.
      {{Hoeken}, {4500, 1100}, Shift, {4500, 1000}},
      {{Hoeken}, {4500, 1900}, Shift, {4450, 1950}},
      {{Hoeken}, {4500, 1100}, 0, {4500, 1100}},
      {{Hoeken}, {4500, 1100}, Shift | Alt, {4500, 1100}},
      // A point within reach comes before the grid.
      {{Raster, Punten}, {3540, 1020}, 0, {3500, 1000}},
  };
  for (const Geval& g : gevallen) {
    Lijn l(g.opties);
    l.t.venster.doek.meldMouseDown(1, g.shift, g.klik.X, g.klik.Y);
    l.t.venster.doek.meldMouseUp(1, g.shift, g.klik.X, g.klik.Y);
    ASSERT_EQ(l.t.c().grd(), 2);
    const Punt p = *l.t.c().Punten(2);
    EXPECT_FLOAT_EQ(p.X, g.landt.X) << g.klik.X << "," << g.klik.Y;
    EXPECT_FLOAT_EQ(p.Y, g.landt.Y) << g.klik.X << "," << g.klik.Y;
  }
}

TEST(Uitlijning, WhereADraggedPointLandsOnTheCurveAndInPieces) {
  {
    // The end point dragged to (3449, 1551) lands on the grid, also while it moves.
    Lijn l({Raster});
    l.t.venster.doek.meldMouseDown(2, 0, 3500, 1000);
    l.t.venster.doek.meldMouseMove(2, 0, 3449, 1551);
    EXPECT_EQ(*l.t.c().Punten(1), Punt(3300, 1500));
    l.t.venster.doek.meldMouseUp(2, 0, 3449, 1551);
    EXPECT_EQ(*l.t.c().Punten(1), Punt(3300, 1500));
  }
  {
    // Shift: the line's end on the horizontal through its neighbour.
    Lijn l({Hoeken});
    l.t.venster.doek.meldMouseDown(2, Shift, 3500, 1000);
    l.t.venster.doek.meldMouseUp(2, Shift, 4000, 1080);
    EXPECT_EQ(*l.t.c().Punten(1), Punt(4000, 1000));
  }
  {
    // In pieces: the second piece's end dropped near the first piece's
    // first point lands on it. Dragged on, that joined point and its
    // partner are no targets of their own: they go where the mouse goes.
    Lijn l({Punten});
    l.t.venster.kiesMenu("mntBewerkenSplinePunt");
    l.t.klik(2250, 1000);
    ASSERT_EQ(l.t.c().ord(), 1);
    l.t.sleepRechts(3500, 1000, 1020, 1030);
    EXPECT_EQ(l.t.c().stukpunt(1, 1), Punt(1000, 1000));
    l.t.sleepRechts(1000, 1000, 1010, 1010);
    EXPECT_EQ(l.t.c().stukpunt(0, 0), Punt(1010, 1010));
    EXPECT_EQ(l.t.c().stukpunt(1, 1), Punt(1010, 1010));
  }
}

TEST(Uitlijning, TheGridIsDrawnFaintlyOnlyWhereItIsReadable) {
  Lijn l({});
  auto rasterlijnen = [&] {
    int n = 0;
    for (const Tekenopdracht& d : l.t.venster.doek.sindsCls())
      if (d.soort == Tekenopdracht::Soort::Lijn && d.x1 == d.x2 && d.y1 != d.y2 && d.x1 == 600)
        ++n;
    return n;
  };
  const auto voor = l.t.venster.doek.sindsCls().size();
  EXPECT_EQ(rasterlijnen(), 0);
  l.t.venster.kiesMenu(Raster);
  EXPECT_EQ(rasterlijnen(), 1);
  EXPECT_GT(l.t.venster.doek.sindsCls().size(), voor);
  // A step of 150 at the normal view is 10 pixels: still drawn. Zoomed out
  // three times it is 1.25 pixels: not.
  l.t.venster.kiesMenu("mntOptiesUitlijnenStap150");
  EXPECT_TRUE(l.t.k->mnt("mntOptiesUitlijnenStap150").Checked());
  EXPECT_FALSE(l.t.k->mnt("mntOptiesUitlijnenStap300").Checked());
  EXPECT_EQ(rasterlijnen(), 1);
  for (int i = 0; i < 3; ++i)
    l.t.venster.kiesMenu("mntBeeldUitzoemen");
  EXPECT_EQ(rasterlijnen(), 0);
}

} // namespace
} // namespace kurvel::test
