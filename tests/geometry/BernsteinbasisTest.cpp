#include "geometry/Bernsteinbasis.h"
#include "support/Referentiekromme.h"

#include <gtest/gtest.h>

#include <vector>

namespace kurvel::test {
namespace {

TEST(Bernsteinbasis, WaardenMetDeHandUitgerekend) {
  struct Geval {
    int n;
    double t;
    std::vector<double> B;
  } gevallen[] = {
      {0, 0.7, {1}},
      {1, 0.3, {0.7, 0.3}},
      {2, 0.25, {9.0 / 16, 6.0 / 16, 1.0 / 16}},      // (3/4)^2, 2 (1/4)(3/4), (1/4)^2
      {3, 0.5, {1.0 / 8, 3.0 / 8, 3.0 / 8, 1.0 / 8}}, // C(3, i) / 8
      {4, 0, {1, 0, 0, 0, 0}},                        // only B(0, n) at the start
      {4, 1, {0, 0, 0, 0, 1}},                        // only B(n, n) at the end
      {3, 2, {-1, 6, -12, 8}},                        // extrapolated: (1 - 2)^3, 3 * 2 * 1, ...
  };
  for (const Geval& g : gevallen) {
    std::vector<double> B(g.B.size(), -99);
    bernsteinbasis(g.n, g.t, B);
    for (std::size_t i = 0; i < B.size(); ++i)
      EXPECT_NEAR(B[i], g.B[i], 1e-15) << "B(" << i << ", " << g.n << ")(" << g.t << ")";
  }
}

// Degrees where C(n, i) itself leaves the double range (from n = 1030) or a
// power of t underflows: the values stay exact to a few ulps, sum to 1 and
// never turn into infinities or NaN.
TEST(Bernsteinbasis, HogeGradenZonderOverloop) {
  for (int n : {35, 100, 150, 1100}) {
    const Referentiebasis referentie(n);
    for (double t : {1e-3, 0.3, 0.5, 0.97}) {
      std::vector<double> B(static_cast<std::size_t>(n + 1));
      bernsteinbasis(n, t, B);
      double som = 0;
      for (int i = 0; i <= n; ++i) {
        const double b = B[static_cast<std::size_t>(i)];
        ASSERT_TRUE(std::isfinite(b) && b >= 0) << n << " " << i << " " << t;
        som += b;
        const double r = referentie(i, t);
        if (r > 1e-250) {
          EXPECT_NEAR(b / r, 1.0, 1e-11) << "B(" << i << ", " << n << ")(" << t << ")";
        }
      }
      EXPECT_NEAR(som, 1.0, 1e-13) << n << " " << t;
    }
  }
}

} // namespace
} // namespace kurvel::test
