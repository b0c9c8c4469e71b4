#include "geometry/Graadverlaging.h"
#include "geometry/Hornerkromme.h"

#include "support/Krommehulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kurvel {
namespace {

using test::casteljauL;

// The largest |P(t) - Q(t)| over dense samples, each curve evaluated on its
// own by de Casteljau in long double.
double dichteAfwijking(const std::vector<double>& px, const std::vector<double>& py, const std::vector<double>& qx,
                       const std::vector<double>& qy, int aantal) {
  long double grootste = 0;
  for (long double t : test::dichteMonsters(aantal)) {
    const long double dx = casteljauL(px, t) - casteljauL(qx, t);
    const long double dy = casteljauL(py, t) - casteljauL(qy, t);
    grootste = std::max(grootste, std::hypot(dx, dy));
  }
  return static_cast<double>(grootste);
}

std::vector<double> verhoogFloat(const std::vector<double>& b) {
  // As the model raises: each new coordinate rounded once to Single.
  std::vector<double> q = verhoog_graad(b);
  for (double& v : q)
    v = static_cast<float>(v);
  return q;
}

TEST(Graadverlaging, HandWorkedQuadraticAndCubic) {
  // A quadratic lowers to the chord; the distance peaks at t = 1/2 at half
  // the middle point's distance from the chord's midpoint.
  Graadverlaging k = verlaag_graad(std::vector<double>{0, 50, 100}, std::vector<double>{0, 100, 0});
  ASSERT_TRUE(k.ok());
  EXPECT_EQ(k.x, (std::vector<double>{0, 100}));
  EXPECT_EQ(k.y, (std::vector<double>{0, 0}));
  EXPECT_NEAR(k.afwijking, 50, 1e-9);
  EXPECT_NEAR(k.tAfwijking, 0.5, 1e-6);

  // A cubic: q1 = (-b0 + 3 b1 + 3 b2 - b3) / 4, and here the difference is
  // 100 t (1 - t) (1 - 2t) in x alone, largest at 1 - 2t = 1/sqrt(3):
  // 100 / (6 sqrt 3).
  k = verlaag_graad(std::vector<double>{0, 0, 100, 100}, std::vector<double>{0, 100, 100, 0});
  ASSERT_TRUE(k.ok());
  EXPECT_EQ(k.x, (std::vector<double>{0, 50, 100}));
  EXPECT_EQ(k.y, (std::vector<double>{0, 150, 0}));
  EXPECT_NEAR(k.afwijking, 100 / (6 * std::sqrt(3.0)), 1e-9);
}

TEST(Graadverlaging, RefusesDegreeOneOrLessAndNonFinitePoints) {
  for (std::size_t aantal : {0u, 1u, 2u}) {
    const std::vector<double> v(aantal, 3.0);
    EXPECT_EQ(verlaag_graad(v, v).fout, Verlagingsfout::GraadTeLaag) << aantal;
  }
  const std::vector<double> goed{0, 1, 2, 3};
  EXPECT_EQ(verlaag_graad(goed, std::vector<double>{0, 1}).fout, Verlagingsfout::GraadTeLaag);
  EXPECT_EQ(verlaag_graad(goed, std::vector<double>{0, NAN, 2, 3}).fout, Verlagingsfout::NietEindig);
  EXPECT_EQ(verlaag_graad(std::vector<double>{0, 1, INFINITY}, std::vector<double>{0, 1, 2}).fout,
            Verlagingsfout::NietEindig);
}

// Raising and lowering gives the original points back, for every degree the
// editor holds: exactly raised in double to a few ulps, raised as the model
// raises (rounded to Single) to within a Single rounding of the raised points.
// The hardest case for the Bernstein basis: points alternating between the
// extremes, whose degree-n part is largest. Still finite, the ends kept, and
// the reported deviation holds against the dense measurement.
TEST(Graadverlaging, ZigzagOfDegree100StaysFiniteAndWithinItsDeviation) {
  for (int n : {99, 100}) {
    std::vector<double> x, y;
    for (int j = 0; j <= n; ++j) {
      x.push_back(200.0 * j);
      y.push_back(j % 2 ? 20000.0 : -20000.0);
    }
    const Graadverlaging k = verlaag_graad(x, y);
    ASSERT_TRUE(k.ok());
    for (std::size_t i = 0; i < k.x.size(); ++i)
      ASSERT_TRUE(std::isfinite(k.x[i]) && std::isfinite(k.y[i])) << i;
    EXPECT_EQ(k.y.front(), y.front());
    EXPECT_EQ(k.y.back(), y.back());
    const double dicht = dichteAfwijking(x, y, k.x, k.y, 6000);
    EXPECT_GE(k.afwijking, dicht * (1 - 1e-6) - 1e-9) << n;
    EXPECT_LE(k.afwijking, dicht * (1 + 1e-4) + 1e-9) << n;
  }
}

// Far above the degree where C(n, n/2) overflows: a raised cubic lowers back
// by one without loss; above the limit the lowering refuses.
TEST(Graadverlaging, HighDegreesWithoutOverflowAndALimit) {
  std::vector<double> x{0, 3000, -2000, 9000}, y{500, 8000, 9000, -3000};
  while (x.size() < 2001) {
    x = verhoog_graad(x);
    y = verhoog_graad(y);
  }
  const Graadverlaging k = verlaag_graad(x, y);
  ASSERT_TRUE(k.ok());
  EXPECT_LT(k.afwijking, 1e-8);
  const Hornerkromme terug(k.x, k.y), oud(x, y);
  for (double t : {0.1, 0.5, 0.93})
    EXPECT_NEAR(terug.punt(t).x, oud.punt(t).x, 1e-8) << t;
  const std::vector<double> teHoog(GrootsteVerlaagbareGraad + 2, 1.0);
  EXPECT_EQ(verlaag_graad(teHoog, teHoog).fout, Verlagingsfout::GraadTeHoog);
}

TEST(Graadverlaging, RaiseThenLowerReturnsTheOriginalForDegreesOneTo99) {
  std::mt19937 gen(17);
  for (int m = 1; m <= 99; ++m) {
    const std::vector<double> x = test::willekeurigeCoordinaten(gen, m + 1, 0, 20000);
    const std::vector<double> y = test::willekeurigeCoordinaten(gen, m + 1, -5000, 15000);

    Graadverlaging k = verlaag_graad(verhoog_graad(x), verhoog_graad(y));
    ASSERT_TRUE(k.ok());
    ASSERT_EQ(k.x.size(), x.size());
    for (int i = 0; i <= m; ++i) {
      EXPECT_NEAR(k.x[i], x[i], 1e-9) << "graad " << m << " punt " << i;
      EXPECT_NEAR(k.y[i], y[i], 1e-9) << "graad " << m << " punt " << i;
    }
    EXPECT_LT(k.afwijking, 1e-9) << m;

    // Raised as the model raises, every new point carries a Single rounding
    // (up to half an ulp); lowering maps that back within two ulps of the
    // largest coordinate, and the end points exactly.
    k = verlaag_graad(verhoogFloat(x), verhoogFloat(y));
    ASSERT_TRUE(k.ok());
    EXPECT_EQ(k.x.front(), x.front());
    EXPECT_EQ(k.y.back(), y.back());
    const double ulp = std::nextafter(20000.0f, 1e9f) - 20000.0f;
    for (int i = 0; i <= m; ++i) {
      EXPECT_NEAR(k.x[i], x[i], 2 * ulp) << "graad " << m << " punt " << i;
      EXPECT_NEAR(k.y[i], y[i], 2 * ulp) << "graad " << m << " punt " << i;
    }
    EXPECT_LT(k.afwijking, 0.01) << m;
  }
}

// The reported deviation against a dense measurement of the two curves on
// their own, and the least-squares property itself: the error is orthogonal
// to every Bernstein polynomial of degree n - 1 that vanishes at both ends.
TEST(Graadverlaging, ReportedDeviationAndOrthogonalityAgainstIndependentMeasurement) {
  std::mt19937 gen(1717);
  for (int n : {2, 3, 5, 12, 40, 100}) {
    SCOPED_TRACE(n);
    const std::vector<double> x = test::willekeurigeCoordinaten(gen, n + 1, 0, 20000);
    const std::vector<double> y = test::willekeurigeCoordinaten(gen, n + 1, 0, 15000);
    const Graadverlaging k = verlaag_graad(x, y);
    ASSERT_TRUE(k.ok());
    ASSERT_EQ(k.x.size(), static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < k.x.size(); ++i)
      ASSERT_TRUE(std::isfinite(k.x[i]) && std::isfinite(k.y[i]));
    EXPECT_EQ(k.x.front(), x.front());
    EXPECT_EQ(k.y.back(), y.back());

    // Bounded control points leave a degree-n part that shrinks like 2^-n,
    // so from degree 40 on the deviation is at the level of rounding: hence
    // the absolute term.
    const double dicht = dichteAfwijking(x, y, k.x, k.y, n >= 40 ? 6000 : 20000);
    EXPECT_GE(k.afwijking, dicht * (1 - 1e-6) - 1e-9);
    EXPECT_LE(k.afwijking, dicht * (1 + 1e-4) + 1e-9);

    // A composite Simpson rule in long double with many panels, sharing no
    // code with the reduction, is accurate enough for the check.
    const int panelen = 2000;
    std::vector<long double> ex, ey, ts;
    for (int p = 0; p <= 2 * panelen; ++p) {
      const long double t = static_cast<long double>(p) / (2 * panelen);
      ts.push_back(t);
      ex.push_back(casteljauL(x, t) - casteljauL(k.x, t));
      ey.push_back(casteljauL(y, t) - casteljauL(k.y, t));
    }
    const std::vector<double> basis = binomiaalrij(n - 1);
    for (int i = 1; i + 1 < n; ++i) {
      long double ix = 0, iy = 0;
      for (int p = 0; p <= 2 * panelen; ++p) {
        const long double w = (p == 0 || p == 2 * panelen) ? 1 : (p % 2 ? 4 : 2);
        const long double B = basis[i] * std::pow(ts[p], i) * std::pow(1 - ts[p], n - 1 - i);
        ix += w * B * ex[p];
        iy += w * B * ey[p];
      }
      const long double integraalB = 1.0L / n; // the integral of every B_i^{n-1}
      EXPECT_LT(std::fabs(ix / (6 * panelen)), 1e-10 * 20000 * integraalB) << "x, basis " << i;
      EXPECT_LT(std::fabs(iy / (6 * panelen)), 1e-10 * 20000 * integraalB) << "y, basis " << i;
    }
  }
}

// The minimax lowering reaches the smallest largest deviation any curve of
// degree n - 1 with the same end points can have: |a| / (2^(2n-1)
// cos^n(pi / 2n)), with a the leading coefficient sum (-1)^(n-i) C(n,i) P_i.
// The optima were computed once in 50 digits (mpmath) from the integer
// control points below; the deviation is measured densely in long double.
// Least squares stays above it by the factor that grows with the degree.
TEST(Graadverlaging, MinimaxReachesTheConstrainedOptimum) {
  const struct Geval {
    int n;
    double optimum;
    double kleinsteKwadratenTenMinste; // the least-squares deviation over the optimum
  } gevallen[] = {
      {2, 3753.25, 1.0},
      {3, 1203.6117425697756343, 1.0}, // t (1 - t) (1 - 2t) both
      {5, 303.72969912650939704, 1.1},
      {10, 5.4434952370894750578, 1.3},
      {20, 0.0029764287768182380499, 1.6},
      {30, 1.7237994328378430869e-6, 2.0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.n);
    std::vector<double> x, y;
    for (int i = 0; i <= g.n; ++i) {
      x.push_back((i * 7919 + 13) % 20011);
      y.push_back((i * 104729 + 7) % 15013 - 5000);
    }
    const Graadverlaging m = verlaag_graad(x, y, Verlagingsmaat::KleinsteAfwijking);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.x.front(), x.front());
    EXPECT_EQ(m.y.back(), y.back());
    // Rounding of the new points: about 1e-16 of the error curve's
    // coefficients, which are near 2^n times its largest value.
    const double vloer = 1e-10;
    const double dicht = dichteAfwijking(x, y, m.x, m.y, 20000);
    EXPECT_GE(dicht, g.optimum * (1 - 1e-6) - vloer); // samples miss a peak by that much
    EXPECT_LE(dicht, g.optimum * 1.0001 + vloer);
    EXPECT_NEAR(m.afwijking, dicht, 1e-4 * dicht + vloer);
    const Graadverlaging k = verlaag_graad(x, y);
    EXPECT_GE(dichteAfwijking(x, y, k.x, k.y, 20000), g.kleinsteKwadratenTenMinste * g.optimum * (1 - 1e-6));
  }
}

// High degrees: the optimum falls like 4^-n below the rounding of the
// coordinates, so all that can be asked is a finite curve with its ends
// kept whose deviation is at that rounding; a raised curve comes back.
TEST(Graadverlaging, MinimaxAtHighDegrees) {
  std::mt19937 gen(2718);
  for (int n : {100, 1000}) {
    SCOPED_TRACE(n);
    const std::vector<double> x = test::willekeurigeCoordinaten(gen, n + 1, 0, 20000);
    const std::vector<double> y = test::willekeurigeCoordinaten(gen, n + 1, 0, 15000);
    const Graadverlaging m = verlaag_graad(x, y, Verlagingsmaat::KleinsteAfwijking);
    ASSERT_TRUE(m.ok());
    for (std::size_t i = 0; i < m.x.size(); ++i)
      ASSERT_TRUE(std::isfinite(m.x[i]) && std::isfinite(m.y[i])) << i;
    EXPECT_EQ(m.x.front(), x.front());
    EXPECT_EQ(m.y.back(), y.back());
    EXPECT_LT(dichteAfwijking(x, y, m.x, m.y, 4000), 1e-8);
  }
  std::vector<double> x{0, 3000, -2000, 9000}, y{500, 8000, 9000, -3000};
  while (x.size() < 1001) {
    x = verhoog_graad(x);
    y = verhoog_graad(y);
  }
  const Graadverlaging m = verlaag_graad(x, y, Verlagingsmaat::KleinsteAfwijking);
  ASSERT_TRUE(m.ok());
  EXPECT_LT(m.afwijking, 1e-8);
}

} // namespace
} // namespace kurvel
