#include "geometry/Overzichtsmaten.h"
#include "geometry/Booglengte.h"
#include "geometry/Hornerkromme.h"

#include "support/Krommehulp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace kurvel {
namespace {

using test::casteljauL;

// The arc length the summaries print: the one adaptive quadrature.
double booglengte(const Hornerkromme& k) {
  std::vector<Vlakvector> P;
  for (std::size_t i = 0; i < k.x().size(); ++i)
    P.push_back({k.x()[i], k.y()[i]});
  return kurvel::booglengte(P);
}

TEST(Overzichtsmaten, HandWorkedParabola) {
  // P(t) = (100 t, 200 t (1 - t)): y peaks at 50 for t = 1/2, and the
  // length is (1/200) [100 sqrt(50000) + 5000 asinh(2)].
  const Hornerkromme k({0, 50, 100}, {0, 100, 0});
  const Rechthoek r = omsluitende_rechthoek(k);
  EXPECT_EQ(r.xmin, 0);
  EXPECT_EQ(r.xmax, 100);
  EXPECT_EQ(r.ymin, 0);
  EXPECT_NEAR(r.ymax, 50, 1e-9);
  EXPECT_NEAR(booglengte(k), (100 * std::sqrt(50000.0) + 5000 * std::asinh(2.0)) / 200, 1e-9);
  // A line's length, a point's none.
  EXPECT_NEAR(booglengte(Hornerkromme({0, 3}, {0, 4})), 5, 1e-12);
  EXPECT_EQ(booglengte(Hornerkromme({7}, {8})), 0);
  const Rechthoek punt = omsluitende_rechthoek(Hornerkromme({7}, {8}));
  EXPECT_EQ(punt.xmin, 7);
  EXPECT_EQ(punt.ymax, 8);
}

// Against dense sampling by de Casteljau in long double: the box holds every
// sample and its edges are reached; the length matches the polyline through
// the samples (whose error falls with the square of the spacing), for a
// cusp too.
TEST(Overzichtsmaten, BoxAndLengthAgainstDenseSampling) {
  std::mt19937 gen(16);
  struct Geval {
    const char* naam;
    std::vector<double> x, y;
  } gevallen[] = {
      {"graad 7", test::willekeurigeCoordinaten(gen, 8, 0, 20000), test::willekeurigeCoordinaten(gen, 8, 0, 20000)},
      {"graad 30", test::willekeurigeCoordinaten(gen, 31, -500, 500), test::willekeurigeCoordinaten(gen, 31, 0, 9000)},
      {"graad 100", test::willekeurigeCoordinaten(gen, 101, 0, 20000),
       test::willekeurigeCoordinaten(gen, 101, 0, 20000)},
      {"spits", {0, 100, 0, 100}, {0, 100, 100, 0}}, // the derivative vanishes at t = 1/2
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Hornerkromme k(g.x, g.y);
    const Rechthoek r = omsluitende_rechthoek(k);
    long double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30, lengte = 0, vx = 0, vy = 0;
    const int N = 40000;
    for (int i = 0; i <= N; ++i) {
      const long double t = static_cast<long double>(i) / N;
      const long double x = casteljauL(g.x, t), y = casteljauL(g.y, t);
      xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
      if (i > 0)
        lengte += std::hypot(x - vx, y - vy);
      vx = x, vy = y;
    }
    const double marge = 1e-9 * 20000;
    EXPECT_LE(r.xmin, xmin + marge);
    EXPECT_GE(r.xmax, xmax - marge);
    EXPECT_LE(r.ymin, ymin + marge);
    EXPECT_GE(r.ymax, ymax - marge);
    // The edges are no further out than the sampling could miss.
    EXPECT_GE(r.xmin, xmin - 1e-3);
    EXPECT_LE(r.xmax, xmax + 1e-3);
    EXPECT_GE(r.ymin, ymin - 1e-3);
    EXPECT_LE(r.ymax, ymax + 1e-3);
    EXPECT_NEAR(booglengte(k), static_cast<double>(lengte), 1e-6 * static_cast<double>(lengte));
  }
}

// Every edge of the box within one ulp of the true extreme, against
// references found once in 120 digits (mpmath: the derivative's roots on
// the exact monomial form, bisected, the curve evaluated there, rounded to
// the nearest double). The control points are integers from the formulas
// below; "lus" is a loop through points on nine tenths of a circle. Scaled
// by 2^100 and 2^-100 every edge scales exactly.
TEST(Overzichtsmaten, BoxWithinAnUlpOfTheTrueExtremes) {
  auto formule = [](int n, std::vector<double>& x, std::vector<double>& y) {
    for (int i = 0; i <= n; ++i) {
      x.push_back((i * 7919 + 13) % 20011);
      y.push_back((i * 104729 + 7) % 15013 - 5000);
    }
  };
  auto lus = [](int n, std::vector<double>& x, std::vector<double>& y) {
    for (int i = 0; i <= n; ++i) {
      const double hoek = 2 * 3.141592653589793 * i / n * 0.9;
      x.push_back(std::nearbyint(10000 * std::cos(hoek)));
      y.push_back(std::nearbyint(10000 * std::sin(hoek)));
    }
  };
  struct Geval {
    const char* naam;
    std::vector<double> x, y;
    Rechthoek verwacht;
  };
  std::vector<Geval> gevallen = {
      {"parabool", {0, 7919, 313}, {0, 100, 1}, {0.0, 0.0, 4039.3276006441224, 50.25125628140704}},
      {"kubisch",
       {0, 20011, -9000, 3001},
       {500, 8000, 9000, -3000},
       {-18.96960767544241, -3000.0, 7260.258095860481, 6092.765599499197}},
      {"graad 5", {}, {}, {13.0, -4993.0, 19597.0, 8780.59614519327}},
      {"graad 30", {}, {}, {13.0, -4993.0, 17462.0, 8392.552338201936}},
      {"graad 100", {}, {}, {13.0, -4993.0, 11788.86121466046, 8334.593754519736}},
      {"graad 1000", {}, {}, {13.0, -4993.0, 14668.0, 8651.169469203545}},
      {"lus 5", {}, {}, {-4344.316310681381, -6808.336447435975, 10000.0, 5244.66640937473}},
      {"lus 30", {}, {}, {-8765.655912513985, -9304.140674394004, 10000.0, 8992.35410678196}},
      {"lus 100", {}, {}, {-9613.007931815035, -9782.226374583943, 10000.0, 9684.96553316028}},
      {"lus 1000", {}, {}, {-9960.649632847044, -9977.865785360556, 10000.0, 9968.012812972833}},
  };
  formule(5, gevallen[2].x, gevallen[2].y);
  formule(30, gevallen[3].x, gevallen[3].y);
  formule(100, gevallen[4].x, gevallen[4].y);
  formule(1000, gevallen[5].x, gevallen[5].y);
  lus(5, gevallen[6].x, gevallen[6].y);
  lus(30, gevallen[7].x, gevallen[7].y);
  lus(100, gevallen[8].x, gevallen[8].y);
  lus(1000, gevallen[9].x, gevallen[9].y);
  auto binnenUlp = [](double a, double b) { return a == b || std::nextafter(a, b) == b; };
  for (const Geval& g : gevallen)
    for (int macht : {0, 100, -100}) {
      SCOPED_TRACE(std::string(g.naam) + " schaal 2^" + std::to_string(macht));
      std::vector<double> x, y;
      for (std::size_t i = 0; i < g.x.size(); ++i) {
        x.push_back(std::ldexp(g.x[i], macht));
        y.push_back(std::ldexp(g.y[i], macht));
      }
      const Rechthoek r = omsluitende_rechthoek(Hornerkromme(x, y));
      EXPECT_PRED2(binnenUlp, r.xmin, std::ldexp(g.verwacht.xmin, macht));
      EXPECT_PRED2(binnenUlp, r.ymin, std::ldexp(g.verwacht.ymin, macht));
      EXPECT_PRED2(binnenUlp, r.xmax, std::ldexp(g.verwacht.xmax, macht));
      EXPECT_PRED2(binnenUlp, r.ymax, std::ldexp(g.verwacht.ymax, macht));
    }
}

// Far above the degree where the binomial weights overflow: a quintic raised
// exactly to degree 1500 is the same curve, so its point, box, length and
// cubic approximation must agree with the quintic's, which are computed the
// ordinary way.
TEST(Overzichtsmaten, RaisedFarBeyondTheOverflowOfTheWeightsStillTheSameCurve) {
  const std::vector<double> x{0, 3000, -2000, 9000, 4000, 12000}, y{500, 8000, 9000, -3000, 2000, 7000};
  std::vector<double> hx = x, hy = y;
  while (hx.size() < 1501) {
    hx = verhoog_graad(hx);
    hy = verhoog_graad(hy);
  }
  const Hornerkromme laag(x, y), hoog(hx, hy);
  for (double t : {0.0, 1e-7, 0.013, 0.25, 0.5, 0.77, 0.9999, 1.0}) {
    EXPECT_NEAR(hoog.punt(t).x, laag.punt(t).x, 1e-7) << t;
    EXPECT_NEAR(hoog.punt(t).y, laag.punt(t).y, 1e-7) << t;
    EXPECT_NEAR(hoog.afgeleide(t).x, laag.afgeleide(t).x, 1e-4) << t;
  }
  const Rechthoek a = omsluitende_rechthoek(laag), b = omsluitende_rechthoek(hoog);
  EXPECT_NEAR(b.xmin, a.xmin, 1e-6);
  EXPECT_NEAR(b.xmax, a.xmax, 1e-6);
  EXPECT_NEAR(b.ymin, a.ymin, 1e-6);
  EXPECT_NEAR(b.ymax, a.ymax, 1e-6);
  EXPECT_NEAR(booglengte(hoog), booglengte(laag), 1e-9 * booglengte(laag));
}

} // namespace
} // namespace kurvel
