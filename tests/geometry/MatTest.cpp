/*
 * Pins down the numeric helpers of the geometry code with small tables of hand-worked input and
 * output. Rounding, powers and binomials are checked at ties, at range limits and at odd
 * arguments, then distance and the rectangle test follow. The tests share no state, and the table
 * rows print their input on failure.
 */
#include "geometry/Mat.h"
#include "geometry/Afronding.h"

#include <gtest/gtest.h>

namespace kurvel {
namespace {

TEST(Afronding, HalvenNaarEven) {
  struct Geval {
    double in;
    std::int32_t uit;
  } gevallen[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {7.5, 8}};
  for (auto g : gevallen)
    EXPECT_EQ(naarLong(g.in), g.uit) << g.in;
  // Values out of range clamp to the limits of the type; the lowest one is written as a
  // subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(naarLong(1e12), 2147483647);
  EXPECT_EQ(naarLong(-1e12), -2147483647 - 1);
  EXPECT_EQ(naarInteger(40000.0), 32767);
}

TEST(Mat, Machtdouble) {
  // Only whole multiplications count: 3 to the 2.5 gives 9, and a negative exponent gives 1.
  struct Geval {
    double grondtal;
    float exp;
    double uit;
  } gevallen[] = {{0, 0, 1}, {3, 2.5f, 9}, {5, -1, 1}, {2, 1, 2}, {2, 0.5f, 1}, {-2, 3, -8}};
  for (auto g : gevallen)
    EXPECT_EQ(machtdouble(g.grondtal, g.exp), g.uit) << g.grondtal << "^" << g.exp;
}

TEST(Mat, MachtRondtNaElkeVermenigvuldiging) {
  EXPECT_EQ(macht(-1, 0), 1);
  EXPECT_EQ(macht(-1, 3), -1);
  EXPECT_EQ(macht(-1, 4), 1);
  EXPECT_EQ(macht(1.5f, 2), 3); // 1.5 -> 2, then 2 * 1.5 = 3
  EXPECT_EQ(macht(-1, 1000), 1);
  EXPECT_EQ(macht(10, 6), 32767); // saturates instead of overflowing
}

TEST(Mat, Binom) {
  // An i above n gives 1, not 0.
  struct Geval {
    float i, n, uit;
  } gevallen[] = {{1, 3, 3}, {0, 5, 1}, {2, 4, 6}, {5, 5, 1}, {6, 5, 1}, {17, 34, 2333606220.0f}};
  for (auto g : gevallen)
    EXPECT_FLOAT_EQ(binom(g.i, g.n), g.uit) << g.i << " uit " << g.n;
}

TEST(Mat, BinomBlijftEindigVoorHogeGraden) {
  // 35! leaves the Single range; the coefficients themselves do not.
  EXPECT_FLOAT_EQ(binom(0, 35), 1.0f);
  EXPECT_FLOAT_EQ(binom(1, 35), 35.0f);
  EXPECT_NEAR(binom(55, 110) / 9.8527218e31f, 1.0f, 1e-6f); // C(110, 55)
  for (float i = 0; i <= 110; i += 1)
    EXPECT_TRUE(std::isfinite(binom(i, 110))) << i;
}

TEST(Mat, Afstand) {
  EXPECT_EQ(bereken_afstand({0, 0}, {3, 4}), 5.0);
  EXPECT_EQ(bereken_afstand({7, -2}, {7, -2}), 0.0);
}

TEST(Mat, InRechthoekMetMarge) {
  // The margin is 20 on each side, bounds included, whichever corner comes first.
  Punt a{100, 100}, b{0, 0};
  struct Geval {
    Punt p;
    bool in;
  } gevallen[] = {{{-20, 120}, true}, {{50, 50}, true}, {{-21, 50}, false}, {{50, 121}, false}};
  for (auto g : gevallen) {
    EXPECT_EQ(inrechthoek(g.p, a, b), g.in) << g.p.X << "," << g.p.Y;
    EXPECT_EQ(inrechthoek(g.p, b, a), g.in) << "omgekeerd " << g.p.X << "," << g.p.Y;
  }
}

} // namespace
} // namespace kurvel
