#include "geometry/Overzichtsmaten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kurvel {

namespace {

// Halves coefficients b at t = 1/2 into links and rechts (de Casteljau).
void halveer(std::span<const double> b, std::vector<double>& links, std::vector<double>& rechts) {
  std::vector<double> w(b.begin(), b.end());
  const std::size_t m = w.size();
  links.resize(m);
  rechts.resize(m);
  for (std::size_t r = 0; r < m; ++r) {
    links[r] = w[0];
    rechts[m - 1 - r] = w[m - 1 - r];
    for (std::size_t i = 0; i + 1 + r < m; ++i)
      w[i] = (w[i] + w[i + 1]) / 2;
  }
}

void verken(std::span<const double> b, Bereik& r, double marge, int diepte, int& budget) {
  r.min = std::min({r.min, b.front(), b.back()});
  r.max = std::max({r.max, b.front(), b.back()});
  const auto [lo, hi] = std::minmax_element(b.begin(), b.end());
  const bool onder = *lo<r.min - marge, boven = *hi> r.max + marge;
  if ((!onder && !boven) || diepte == 0 || budget <= 0)
    return;
  --budget;
  std::vector<double> links, rechts;
  halveer(b, links, rechts);
  verken(links, r, marge, diepte - 1, budget);
  verken(rechts, r, marge, diepte - 1, budget);
}

} // namespace

Bereik waardebereik(std::span<const double> b) {
  if (b.empty())
    return {};
  Bereik r{b.front(), b.front()};
  double schaal = 0;
  for (double v : b)
    schaal = std::max(schaal, std::fabs(v));
  // Near an interior extreme the coefficients approach the value
  // quadratically with each halving; 60 halvings reach far below the margin.
  // The budget bounds the work on curves with many near-equal extremes.
  int budget = 20000;
  verken(b, r, 1e-13 * schaal, 60, budget);
  return r;
}

Rechthoek omsluitende_rechthoek(const Hornerkromme& k) {
  if (k.graad() < 0)
    return {};
  const Bereik x = waardebereik(k.x()), y = waardebereik(k.y());
  return {x.min, y.min, x.max, y.max};
}

namespace {

// Nodes and weights of 8-point Gauss-Legendre quadrature on [-1, 1].
constexpr std::array<double, 4> Knopen{0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
constexpr std::array<double, 4> Gewichten{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                          0.1012285362903763};

double gauss(const Hornerkromme& k, double a, double b) {
  const double m = (a + b) / 2, h = (b - a) / 2;
  double som = 0;
  for (std::size_t i = 0; i < Knopen.size(); ++i)
    for (double teken : {-1.0, 1.0}) {
      const Dpunt d = k.afgeleide(m + teken * h * Knopen[i]);
      som += Gewichten[i] * std::hypot(d.x, d.y);
    }
  return som * h;
}

double adaptief(const Hornerkromme& k, double a, double b, double geheel, double grens, int diepte) {
  const double m = (a + b) / 2;
  const double links = gauss(k, a, m), rechts = gauss(k, m, b);
  if (diepte == 0 || std::fabs(links + rechts - geheel) <= grens)
    return links + rechts;
  return adaptief(k, a, m, links, grens, diepte - 1) + adaptief(k, m, b, rechts, grens, diepte - 1);
}

} // namespace

double booglengte(const Hornerkromme& k) {
  if (k.graad() < 1)
    return 0;
  // The bound is absolute, from the first estimate: where |P'| has a kink
  // (a cusp) only the stretches at the kink go on halving.
  const double geheel = gauss(k, 0, 1);
  return adaptief(k, 0, 1, geheel, 1e-12 * geheel, 30);
}

} // namespace kurvel
