#include "geometry/Bernstein.h"

#include <gtest/gtest.h>

#include <vector>

namespace kurvel::test {
namespace {

struct Verhoging {
  const char* naam;
  std::vector<Punt> voor; // degree m - 1
  std::vector<Punt> na;   // degree m, worked out by hand
};

TEST(Bernstein, GraadverhogingVanTabel) {
  const Verhoging gevallen[] = {
      // Degree 0 to 1: the single point doubled.
      {"punt", {{7, -3}}, {{7, -3}, {7, -3}}},
      // (1/2) (3, 0) + (1/2) (0, 0) for the new middle point.
      {"lijn", {{0, 0}, {3, 0}}, {{0, 0}, {1.5f, 0}, {3, 0}}},
      // h = 1: (2 * 3) / 3 + (1 * 0) / 3 = 2; h = 2: (1 * 6) / 3 + (2 * 3) / 3 = 4.
      {"parabool", {{0, 0}, {3, 3}, {6, 0}}, {{0, 0}, {2, 2}, {4, 2}, {6, 0}}},
      // Each point is formed from the old neighbours, not from one already
      // raised: h = 2 reads the old (9, 9) of point 1, not its new (6.75, 6.75).
      {"kubisch", {{0, 0}, {9, 9}, {9, 9}, {0, 0}}, {{0, 0}, {6.75f, 6.75f}, {9, 9}, {6.75f, 6.75f}, {0, 0}}},
  };
  for (const Verhoging& g : gevallen) {
    const int m = static_cast<int>(g.voor.size());
    std::vector<float> xs(g.voor.size() + 1), ys(g.voor.size() + 1);
    for (std::size_t i = 0; i < g.voor.size(); ++i) {
      xs[i] = g.voor[i].X;
      ys[i] = g.voor[i].Y;
    }
    verhoogGraad(xs.data(), ys.data(), m);
    for (std::size_t i = 0; i < g.na.size(); ++i)
      EXPECT_EQ(Punt(xs[i], ys[i]), g.na[i]) << g.naam << " point " << i;
  }
}

TEST(Bernstein, GraadverhogingTeltDeTweeQuotientenApartOp) {
  // m = 6, h = 2: (4 * -4.1f) / 6 + (2 * 98.1f) / 6 rounds to 29.966665f;
  // one quotient (4 * -4.1f + 2 * 98.1f) / 6 would give the next Single up.
  EXPECT_EQ(verhoogdeCoordinaat(6, 2, -4.1f, 98.1f), 0x1.df7776p+4f);
  EXPECT_NE(verhoogdeCoordinaat(6, 2, -4.1f, 98.1f), 0x1.df7778p+4f);
}

TEST(Bernstein, StukKentZijnGraad) {
  EXPECT_EQ(Bernsteinstuk{}.graad(), -1);
  EXPECT_EQ((Bernsteinstuk{{{0, 0}, {1, 1}, {2, 0}}, true}).graad(), 2);
}

} // namespace
} // namespace kurvel::test
