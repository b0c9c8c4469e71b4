#include "geometry/Booglengte.h"
#include "support/Referentiekromme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace kurvel::test {
namespace {

// 32-point Gauss-Legendre nodes and weights on [-1, 1], found by Newton's
// method on the Legendre polynomial.
const std::vector<std::pair<double, double>>& gaussLegendre32() {
  constexpr int m = 32;
  static const std::vector<std::pair<double, double>> regel = [] {
    std::vector<std::pair<double, double>> knopen;
    for (int i = 1; i <= m; ++i) {
      long double x = std::cos(3.14159265358979323846L * (i - 0.25L) / (m + 0.5L)), afgeleide = 0;
      for (int stap = 0; stap < 100; ++stap) {
        long double p0 = 1, p1 = x;
        for (int k = 2; k <= m; ++k) {
          const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        afgeleide = m * (x * p1 - p0) / (x * x - 1);
        const long double dx = p1 / afgeleide;
        x -= dx;
        if (std::fabs(dx) < 1e-19L)
          break;
      }
      knopen.push_back({static_cast<double>(x), static_cast<double>(2 / ((1 - x * x) * afgeleide * afgeleide))});
    }
    return knopen;
  }();
  return regel;
}

// The integral of the speed over [van, tot] by composite 32-point
// Gauss-Legendre quadrature, summed over the reference basis: `panelen`
// equal panels, and where the speed nearly vanishes (a sharp turn or a cusp,
// located on 4001 samples and refined by golden-section search) a split
// with panels that shrink geometrically towards it, so the kink there costs
// no accuracy.
double referentielengte(std::span<const Vlakvector> P, double van, double tot, int panelen) {
  const Referentiekromme kromme(P);
  auto snelheid = [&](double t) { return lengte(kromme.snelheid(t)); };
  const int m = 4000;
  std::vector<double> v(m + 1);
  double hoogste = 0;
  for (int k = 0; k <= m; ++k) {
    v[static_cast<std::size_t>(k)] = snelheid(van + (tot - van) * k / m);
    hoogste = std::max(hoogste, v[static_cast<std::size_t>(k)]);
  }
  std::vector<double> grenzen = {van};
  for (int k = 1; k < m; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (!(v[i] <= v[i - 1] && v[i] <= v[i + 1] && v[i] < 0.05 * hoogste))
      continue;
    double a = van + (tot - van) * (k - 1) / m, b = van + (tot - van) * (k + 1) / m;
    const double gulden = (std::sqrt(5.0) - 1) / 2;
    for (int stap = 0; stap < 100; ++stap) {
      const double x1 = b - gulden * (b - a), x2 = a + gulden * (b - a);
      if (snelheid(x1) < snelheid(x2))
        b = x2;
      else
        a = x1;
    }
    grenzen.push_back(0.5 * (a + b));
  }
  grenzen.push_back(tot);
  const auto& regel = gaussLegendre32();
  auto paneel = [&](double a, double b) {
    long double som = 0;
    for (const auto& [x, w] : regel)
      som += w * snelheid(0.5 * (a + b) + x * (b - a) / 2);
    return som * (b - a) / 2;
  };
  long double som = 0;
  for (std::size_t s = 0; s + 1 < grenzen.size(); ++s) {
    const double a = grenzen[s], b = grenzen[s + 1];
    // Graded towards both ends: [a, a + h], [a + h, a + 2h], [a + 2h, a + 4h], ...
    const double vierde = (b - a) / 4;
    double h = 1e-12;
    som += paneel(a, a + h) + paneel(b - h, b);
    for (; 2 * h < vierde; h *= 2)
      som += paneel(a + h, a + 2 * h) + paneel(b - 2 * h, b - h);
    const int midden = std::max(2, static_cast<int>(panelen * (b - a - 2 * h) / (tot - van)));
    for (int p = 0; p < midden; ++p)
      som += paneel(a + h + (b - a - 2 * h) * p / midden, a + h + (b - a - 2 * h) * (p + 1) / midden);
  }
  return static_cast<double>(som);
}

TEST(Booglengte, LengtesMetDeHandUitgerekend) {
  // x = 100 t, y = 200 t (1 - t): L = (1/200) [100 sqrt(5e4) + 5000 ln((200 + sqrt(5e4)) / 100)], from
  // the integral of sqrt(100^2 + u^2) over u in [0, 200].
  const double parabool = (100 * std::sqrt(5e4) + 5000 * std::log((200 + std::sqrt(5e4)) / 100)) / 200;
  struct Geval {
    const char* wat;
    std::vector<Vlakvector> P;
    double van, tot, lengte;
  } gevallen[] = {
      {"lijnstuk", {{0, 0}, {30, 40}}, 0, 1, 50},
      {"lijnstuk in graad 3", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 0, 1, 30},
      // x = 100 (3 t^2 - 2 t^3) runs at speed 0 at both ends.
      {"lijnstuk met stilstaande einden", {{0, 0}, {0, 0}, {100, 0}, {100, 0}}, 0, 1, 100},
      {"halve lijn met stilstaande einden", {{0, 0}, {0, 0}, {100, 0}, {100, 0}}, 0, 0.5, 50},
      {"parabool", {{0, 0}, {50, 100}, {100, 0}}, 0, 1, parabool},
      {"halve parabool", {{0, 0}, {50, 100}, {100, 0}}, 0.5, 1, parabool / 2},
      {"samenvallende punten", {{7, 7}, {7, 7}, {7, 7}}, 0, 1, 0},
      {"een punt", {{7, 7}}, 0, 1, 0},
      {"leeg interval", {{0, 0}, {30, 40}}, 0.5, 0.5, 0},
  };
  for (const Geval& g : gevallen)
    EXPECT_NEAR(booglengte(g.P, g.van, g.tot), g.lengte, 1e-10 * std::max(1.0, g.lengte)) << g.wat;
}

// The cusp at t = 1/2 puts a kink into the speed; the reference integrates
// the two smooth halves apart.
TEST(Booglengte, KeerpuntTegenDeTweeHelften) {
  const std::vector<Vlakvector> keerpunt = {{0, 0}, {100, 100}, {0, 100}, {100, 0}};
  const double referentie = referentielengte(keerpunt, 0, 0.5, 16) + referentielengte(keerpunt, 0.5, 1, 16);
  EXPECT_NEAR(booglengte(keerpunt) / referentie, 1.0, 1e-12);
  // Off centre, so that no panel boundary falls on the kink.
  const std::vector<Vlakvector> scheef = {{0, 0}, {300, 300}, {0, 300}, {100, 0}, {100, 0}};
  EXPECT_NEAR(booglengte(scheef, 0, 0.8) + booglengte(scheef, 0.8, 1), booglengte(scheef), 1e-10 * booglengte(scheef));
}

// Random curves of degree 1 to 100 (fixed seed) against the reference
// quadrature, to 1e-9 relative; also a part and its complement add up. High
// random degrees turn sharply here and there (the speed drops to 1e-4 of
// its bound), so the reference splits there.
TEST(Booglengte, WillekeurigeKrommenTotGraad100) {
  std::mt19937 toeval(31415);
  std::uniform_real_distribution<double> parameter(0.05, 0.95);
  for (int n = 1; n <= 100; ++n) {
    const std::vector<Vlakvector> P = willekeurigeKromme(toeval, n);
    const double referentie = referentielengte(P, 0, 1, 100);
    const double L = booglengte(P);
    EXPECT_NEAR(L / referentie, 1.0, 1e-9) << "graad " << n;
    const double t = parameter(toeval);
    EXPECT_NEAR((booglengte(P, 0, t) + booglengte(P, t, 1)) / L, 1.0, 1e-12) << "graad " << n;
  }
}

// Equally spaced points on a line give the line at constant speed, of
// every degree: the length is that of the line, also far above the degrees
// the editor draws (a curve file may hold any).
TEST(Booglengte, RechteLijnVanHogeGraad) {
  for (int n : {999, 1001, 5000}) {
    std::vector<Vlakvector> P;
    for (int i = 0; i <= n; ++i)
      P.push_back({3.0 * i, 4.0 * i});
    EXPECT_NEAR(booglengte(P, 0, 1), 5.0 * n, 1e-9 * 5.0 * n) << n;
  }
}

} // namespace
} // namespace kurvel::test
