#include "geometry/Uitlijnen.h"

#include <gtest/gtest.h>

namespace kurvel {
namespace {

TEST(Uitlijnen, OpHetRaster) {
  struct Geval {
    Punt in;
    double stap;
    Punt uit;
  } gevallen[] = {
      {{449, 451}, 300, {300, 600}},
      // Half a step goes to the even multiple: 1.5 to 2, 0.5 to 0, 2.5 to 2.
      {{450, 150}, 300, {600, 0}},
      {{750, -450}, 300, {600, -600}},
      {{1234.5f, 61}, 150, {1200, 0}},
      {{-74, 76}, 150, {0, 150}},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(op_raster(g.in, g.stap), g.uit) << g.in.X << "," << g.in.Y << " stap " << g.stap;
}

TEST(Uitlijnen, OpHoekenVanVijftienGraden) {
  struct Geval {
    Punt in, buur, uit;
  } gevallen[] = {
      // 5.7 degrees: onto the axis through the neighbour.
      {{100, 10}, {0, 0}, {100, 0}},
      {{1100, 1010}, {1000, 1000}, {1100, 1000}},
      // 42 degrees: onto the diagonal, the projection of (100, 90).
      {{100, 90}, {0, 0}, {95, 95}},
      // -90 and 178.9 degrees: the axes exactly.
      {{0, -70}, {0, 0}, {0, -70}},
      {{-50, 1}, {0, 0}, {-50, 0}},
      {{3, 80}, {0, 0}, {0, 80}},
      // 31 degrees onto 30: (100, 60) . (sqrt 3 / 2, 1 / 2) along that line.
      {{100, 60}, {0, 0}, {100.98076211353315f, 58.30127018922193f}},
      // On the neighbour: no direction, stays.
      {{5, 5}, {5, 5}, {5, 5}},
  };
  for (const Geval& g : gevallen) {
    const Punt p = op_hoek(g.in, g.buur, 15);
    EXPECT_FLOAT_EQ(p.X, g.uit.X) << g.in.X << "," << g.in.Y;
    EXPECT_FLOAT_EQ(p.Y, g.uit.Y) << g.in.X << "," << g.in.Y;
  }
}

} // namespace
} // namespace kurvel
