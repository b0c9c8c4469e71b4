#include "geometry/Krommewaarde.h"

#include <algorithm>

namespace kurvel {
namespace {

// sum c(i) B(i, m)(t) for 0 <= t <= 1/2, nested as
// (...((c0 u + C(m,1) t c1) u + C(m,2) t^2 c2) u ...) + t^m cm with u = 1 - t.
// The running factor C(m, i) t^i stays below (3/2)^m there; every product is
// later scaled down by the remaining powers of u, so the rounding error is of
// the same order as de Casteljau's, at O(m) instead of O(m^2).
template <class Coef> Vlakvector genest(int m, double t, Coef c) {
  if (m == 0)
    return c(0);
  const double u = 1.0 - t;
  double binomiaal = 1.0, macht = 1.0;
  Vlakvector som = u * c(0);
  for (int i = 1; i < m; ++i) {
    macht = macht * t;
    binomiaal = binomiaal * static_cast<double>(m - i + 1) / static_cast<double>(i);
    som = u * (som + (macht * binomiaal) * c(i));
  }
  return som + (macht * t) * c(m);
}

// The same for any t in [0, 1]: above 1/2 the sum runs from the other end,
// B(i, m)(t) = B(m - i, m)(1 - t), so the powers of t never approach 1. For
// t in [1/2, 1], 1 - t is exact.
template <class Coef> Vlakvector bernsteinsom(int m, double t, Coef c) {
  if (t <= 0.5)
    return genest(m, t, c);
  return genest(m, 1.0 - t, [&](int i) { return c(m - i); });
}

} // namespace

Vlakvector krommepunt(std::span<const Vlakvector> P, double t) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 0)
    return {};
  return bernsteinsom(n, t, [&](int i) { return P[static_cast<std::size_t>(i)]; });
}

Vlakvector krommesnelheid(std::span<const Vlakvector> P, double t) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 1)
    return {};
  const Vlakvector s = bernsteinsom(n - 1, t, [&](int i) {
    const auto k = static_cast<std::size_t>(i);
    return P[k + 1] - P[k];
  });
  return static_cast<double>(n) * s;
}

Krommewaarde krommewaarde(std::span<const Vlakvector> P, double t) {
  Krommewaarde w;
  const int n = static_cast<int>(P.size()) - 1;
  w.punt = krommepunt(P, t);
  w.snelheid = krommesnelheid(P, t);
  if (n >= 2) {
    const Vlakvector a = bernsteinsom(n - 2, t, [&](int i) {
      const auto k = static_cast<std::size_t>(i);
      return (P[k + 2] - P[k + 1]) - (P[k + 1] - P[k]);
    });
    w.versnelling = static_cast<double>(n) * static_cast<double>(n - 1) * a;
  }
  return w;
}

double snelheidsgrens(std::span<const Vlakvector> P) {
  double langste = 0;
  for (std::size_t i = 1; i < P.size(); ++i)
    langste = std::max(langste, lengte(P[i] - P[i - 1]));
  return static_cast<double>(P.empty() ? 0 : P.size() - 1) * langste;
}

} // namespace kurvel
