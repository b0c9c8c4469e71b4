#include "geometry/Krommewaarde.h"
#include "geometry/Constructie.h"
#include "geometry/Hodograaf.h"
#include "support/Referentiekromme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace kurvel::test {
namespace {

TEST(Hodograaf, ControlepuntenZijnGeschaaldeVerschillen) {
  std::vector<Vlakvector> H(4, {-1, -1});
  EXPECT_EQ(hodograaf(std::vector<Vlakvector>{{0, 0}, {10, 0}, {10, 10}}, H), 2);
  EXPECT_EQ(std::vector<Vlakvector>(H.begin(), H.begin() + 2), (std::vector<Vlakvector>{{20, 0}, {0, 20}}));
  EXPECT_EQ(hodograaf(std::vector<Vlakvector>{{1, 2}, {4, 6}}, H), 1);
  EXPECT_EQ(H[0], (Vlakvector{3, 4}));
  EXPECT_EQ(hodograaf(std::vector<Vlakvector>{{1, 2}}, H), 0);
}

// The hodograph evaluated as a curve is the derivative of the curve, as the
// reference sums it and as the last two levels of the construction give it
// (n (P(n-1, 1) - P(n-1, 0))); the second derivative likewise from level
// n - 2. Three independent routes to the same numbers.
TEST(Krommewaarde, AfgeleidenLangsDrieWegen) {
  std::mt19937 toeval(1616);
  std::uniform_real_distribution<double> parameter(0, 1);
  std::vector<Vlakvector> buffer(constructiegrootte(100)), H(100);
  for (int n = 2; n <= 100; n += 7) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    const Referentiekromme kromme(P);
    hodograaf(P, H);
    const auto h = std::span<const Vlakvector>(H).first(static_cast<std::size_t>(n));
    for (double t : {0.0, parameter(toeval), 0.5, parameter(toeval), 1.0}) {
      const Krommewaarde w = krommewaarde(P, t);
      const Constructie c(P, t, buffer);
      const double schaal = snelheidsgrens(P);
      EXPECT_LT(lengte(w.punt - c.punt()), 1e-9) << n << " " << t;
      EXPECT_LT(lengte(w.snelheid - kromme.snelheid(t)), 1e-12 * schaal) << n << " " << t;
      EXPECT_LT(lengte(w.snelheid - krommepunt(h, t)), 1e-12 * schaal) << n << " " << t;
      const auto eenNaLaatste = c.niveau(n - 1), tweeNaLaatste = c.niveau(n - 2);
      const Vlakvector snelheid = static_cast<double>(n) * (eenNaLaatste[1] - eenNaLaatste[0]);
      const Vlakvector versnelling = static_cast<double>(n * (n - 1)) *
                                     ((tweeNaLaatste[2] - tweeNaLaatste[1]) - (tweeNaLaatste[1] - tweeNaLaatste[0]));
      EXPECT_LT(lengte(w.snelheid - snelheid), 1e-9 * schaal) << n << " " << t;
      EXPECT_LT(lengte(w.versnelling - versnelling), 1e-8 * n * schaal) << n << " " << t;
    }
  }
}

// The evaluation of many parameters side by side must give, bit for bit,
// what each parameter gives alone: the drawing, the comb and the quadrature
// use the one, the status bar the other.
TEST(Krommewaarde, SamenDezelfdeBitsAlsAlleen) {
  std::mt19937 toeval(2026);
  std::uniform_real_distribution<double> parameter(0, 1);
  for (int n : {0, 1, 2, 3, 17, 64, 100}) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    std::vector<double> ts = {0, 0.5, 1, std::nextafter(0.5, 1.0)};
    for (int k = 0; k < 33; ++k)
      ts.push_back(parameter(toeval));
    std::vector<Krommewaarde> w(ts.size());
    std::vector<Vlakvector> p(ts.size()), v(ts.size());
    krommewaarden(P, ts, w);
    krommepunten(P, ts, p);
    krommesnelheden(P, ts, v);
    for (std::size_t k = 0; k < ts.size(); ++k) {
      const Krommewaarde alleen = krommewaarde(P, ts[k]);
      EXPECT_EQ(w[k].punt, alleen.punt) << n << " " << ts[k];
      EXPECT_EQ(w[k].snelheid, alleen.snelheid) << n << " " << ts[k];
      EXPECT_EQ(w[k].versnelling, alleen.versnelling) << n << " " << ts[k];
      EXPECT_EQ(p[k], krommepunt(P, ts[k])) << n << " " << ts[k];
      EXPECT_EQ(v[k], krommesnelheid(P, ts[k])) << n << " " << ts[k];
    }
  }
  // Evenly spaced parameters, as the comb asks for them, in every number
  // that fills the lanes of a group in part or whole, in one half or both.
  const std::vector<Vlakvector> P = willekeurigeKromme(toeval, 40);
  for (std::size_t aantal = 1; aantal <= 34; ++aantal) {
    std::vector<double> ts(aantal);
    for (std::size_t k = 0; k < aantal; ++k)
      ts[k] = aantal == 1 ? 0.25 : static_cast<double>(k) / static_cast<double>(aantal - 1);
    std::vector<Krommewaarde> w(aantal);
    krommewaarden(P, ts, w);
    for (std::size_t k = 0; k < aantal; ++k) {
      const Krommewaarde alleen = krommewaarde(P, ts[k]);
      EXPECT_EQ(w[k].punt, alleen.punt) << aantal << " " << ts[k];
      EXPECT_EQ(w[k].snelheid, alleen.snelheid) << aantal << " " << ts[k];
      EXPECT_EQ(w[k].versnelling, alleen.versnelling) << aantal << " " << ts[k];
    }
  }
}

// A curve file may hold any degree. Above a thousand the nested sum's
// running binomial factor leaves the range of a double; the values must
// stay those of the reference basis there, without inf or NaN, in both
// halves of the parameter range, alone and side by side.
TEST(Krommewaarde, HogeGradenBlijvenEindig) {
  std::mt19937 toeval(5000);
  for (int n : {1001, 1500, 5000}) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    const Referentiekromme kromme(P);
    const std::vector<double> ts = {0.0, 1e-3, 0.3, 0.5, 0.77, 1.0};
    std::vector<Vlakvector> p(ts.size()), v(ts.size());
    krommepunten(P, ts, p);
    krommesnelheden(P, ts, v);
    const double schaal = snelheidsgrens(P);
    // The reference's logarithms of factorials near 10^4 carry absolute
    // errors of some 1e-12, so it agrees to about 1e-12 of the coordinates.
    const double bereik = 15000;
    for (std::size_t k = 0; k < ts.size(); ++k) {
      const double t = ts[k];
      const Vlakvector verwacht = t == 0 ? P.front() : t == 1 ? P.back() : kromme.punt(t);
      EXPECT_LT(lengte(krommepunt(P, t) - verwacht), 1e-11 * bereik) << n << " " << t;
      EXPECT_EQ(p[k], krommepunt(P, t)) << n << " " << t;
      EXPECT_EQ(v[k], krommesnelheid(P, t)) << n << " " << t;
      if (t > 0 && t < 1) {
        EXPECT_LT(lengte(krommesnelheid(P, t) - kromme.snelheid(t)), 1e-9 * schaal) << n << " " << t;
      }
      EXPECT_TRUE(std::isfinite(krommewaarde(P, t).versnelling.x)) << n << " " << t;
    }
  }
}

} // namespace
} // namespace kurvel::test
