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

namespace {

// Above this degree the halving (n^2 per halving) gives way to sampling.
constexpr std::size_t GrootsteHalveergraad = 1000;

// The range by samples clustered towards the ends, each sample that is a
// local extreme refined by golden-section search between its neighbours.
Bereik bemonsterdBereik(std::span<const double> b) {
  const std::size_t n = b.size() - 1;
  const int N = static_cast<int>(std::min<std::size_t>(16 * (n + 1), 100000));
  const double stap = 3.141592653589793 / N;
  auto waarde = [&](double theta) { return bernstein_som(b, std::clamp((1 - std::cos(theta)) / 2, 0.0, 1.0)); };
  std::vector<double> v(static_cast<std::size_t>(N) + 1);
  for (int i = 0; i <= N; ++i)
    v[static_cast<std::size_t>(i)] = waarde(i * stap);
  Bereik r{std::min(b.front(), b.back()), std::max(b.front(), b.back())};
  for (int i = 1; i < N; ++i) {
    const double vi = v[static_cast<std::size_t>(i)], a = v[static_cast<std::size_t>(i - 1)],
                 c = v[static_cast<std::size_t>(i + 1)];
    for (double teken : {1.0, -1.0}) {
      if (!(teken * vi >= teken * a && teken * vi >= teken * c))
        continue;
      double lo = (i - 1) * stap, hi = (i + 1) * stap;
      const double g = (std::sqrt(5.0) - 1) / 2;
      double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
      double f1 = teken * waarde(x1), f2 = teken * waarde(x2);
      for (int it = 0; it < 40; ++it) {
        if (f1 > f2) {
          hi = x2, x2 = x1, f2 = f1, x1 = hi - g * (hi - lo), f1 = teken * waarde(x1);
        } else {
          lo = x1, x1 = x2, f1 = f2, x2 = lo + g * (hi - lo), f2 = teken * waarde(x2);
        }
      }
      const double piek = teken * std::max({teken * vi, f1, f2});
      r.min = std::min(r.min, piek);
      r.max = std::max(r.max, piek);
    }
  }
  return r;
}

} // namespace

Bereik waardebereik(std::span<const double> b) {
  if (b.empty())
    return {};
  if (b.size() > GrootsteHalveergraad + 1)
    return bemonsterdBereik(b);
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

} // namespace kurvel
