#include "geometry/Graadverlaging.h"
#include "geometry/Hornerkromme.h"

#include "Krommehulp.h"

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

} // namespace
} // namespace kurvel
