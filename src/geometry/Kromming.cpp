#include "geometry/Kromming.h"

#include "geometry/Krommewaarde.h"

#include <algorithm>

namespace kurvel {
namespace {

struct Afgeleiden {
  Vlakvector snelheid, versnelling;
};

// Up to this degree the hodographs' de Casteljau runs on the stack (two rows
// of 16 KB); above it the nested sums take over.
constexpr int GrootsteCasteljaugraad = 1024;

// One coordinate pair of a polygon reduced to its point at t, in place.
Vlakvector casteljau(Vlakvector* c, int m, double t) {
  for (int r = 1; r <= m; ++r)
    for (int i = 0; i + r <= m; ++i)
      c[i] = tussenpunt(c[i], c[i + 1], t);
  return c[0];
}

// P'(t) and P''(t) by de Casteljau's algorithm on the hodographs, the
// polygons of first and second differences. Near a cusp or on a slow
// stretch the speed is a small difference of large terms; the nested sums
// lose it to cancellation (1e-3 of the curvature at 1e-7 from a cusp), while
// de Casteljau's convex steps keep the differences of neighbouring points
// that vanish there. Do not replace it by the faster sums.
Afgeleiden afgeleiden(std::span<const Vlakvector> P, double t) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n > GrootsteCasteljaugraad) {
    const Krommewaarde w = krommewaarde(P, t);
    return {w.snelheid, w.versnelling};
  }
  Vlakvector eerste[GrootsteCasteljaugraad], tweede[GrootsteCasteljaugraad];
  for (int i = 0; i < n; ++i)
    eerste[i] = P[static_cast<std::size_t>(i) + 1] - P[static_cast<std::size_t>(i)];
  for (int i = 0; i + 1 < n; ++i)
    tweede[i] = eerste[i + 1] - eerste[i];
  Afgeleiden a;
  if (n >= 1)
    a.snelheid = static_cast<double>(n) * casteljau(eerste, n - 1, t);
  if (n >= 2)
    a.versnelling = static_cast<double>(n) * static_cast<double>(n - 1) * casteljau(tweede, n - 2, t);
  return a;
}

} // namespace

std::optional<double> kromming(std::span<const Vlakvector> P, double t) {
  const Afgeleiden w = afgeleiden(P, t);
  const double v = lengte(w.snelheid);
  if (!(v > verdwijnendeSnelheid * snelheidsgrens(P)))
    return std::nullopt;
  return uitproduct(w.snelheid, w.versnelling) / (v * v * v);
}

std::optional<Krommingscirkel> krommingscirkel(std::span<const Vlakvector> P, double t) {
  const Afgeleiden w = afgeleiden(P, t);
  const double v = lengte(w.snelheid);
  if (!(v > verdwijnendeSnelheid * snelheidsgrens(P)))
    return std::nullopt;
  const double k = uitproduct(w.snelheid, w.versnelling) / (v * v * v);
  if (k == 0)
    return std::nullopt;
  // The centre is P + N / k with N the unit left normal: for k < 0 it lies
  // on the right, as the curve turns right.
  const Vlakvector normaal{-w.snelheid.y / v, w.snelheid.x / v};
  return Krommingscirkel{krommepunt(P, t) + (1.0 / k) * normaal, 1.0 / std::abs(k)};
}

} // namespace kurvel
