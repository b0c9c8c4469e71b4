#include "geometry/Booglengte.h"

#include "geometry/Krommewaarde.h"

#include <algorithm>
#include <cmath>

namespace kurvel {
namespace {

// Nodes and weights of the 15-point Kronrod rule on [-1, 1] and of the
// 7-point Gauss rule it extends (the odd nodes), from QUADPACK's qk15.
constexpr double knoop[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                             0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                             0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                             0.207784955007898467600689403773245, 0.0};
constexpr double kronrod[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                               0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                               0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                               0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double gauss[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                             0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

constexpr int diepsteHalvering = 50;

struct Schatting {
  double kronrod, gauss;
};

Schatting regel(std::span<const Vlakvector> P, double a, double b) {
  const double m = 0.5 * (a + b), h = 0.5 * (b - a);
  double ts[15];
  for (int i = 0; i < 7; ++i) {
    ts[2 * i] = m - h * knoop[i];
    ts[2 * i + 1] = m + h * knoop[i];
  }
  ts[14] = m;
  Vlakvector v[15];
  krommesnelheden(P, ts, v);
  double k = 0, g = 0;
  for (int i = 0; i < 7; ++i) {
    const double s = lengte(v[2 * i]) + lengte(v[2 * i + 1]);
    k += kronrod[i] * s;
    if (i % 2 == 1)
      g += gauss[i / 2] * s;
  }
  const double s = lengte(v[14]);
  k += kronrod[7] * s;
  g += gauss[3] * s;
  return {h * k, h * g};
}

// The integral over [a, b] to within tolerantie per unit of parameter.
double adaptief(std::span<const Vlakvector> P, double a, double b, Schatting s, double tolerantie, int diepte) {
  if (std::abs(s.kronrod - s.gauss) <= tolerantie * (b - a) || diepte >= diepsteHalvering)
    return s.kronrod;
  const double m = 0.5 * (a + b);
  return adaptief(P, a, m, regel(P, a, m), tolerantie, diepte + 1) +
         adaptief(P, m, b, regel(P, m, b), tolerantie, diepte + 1);
}

} // namespace

double booglengte(std::span<const Vlakvector> P, double van, double tot) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 1 || !(tot > van))
    return 0;
  // A first partition fine enough that the two rules cannot agree by chance
  // on a speed that wiggles once per few degrees.
  constexpr int meesteDelen = 128;
  const int delen = std::min(1 + n / 8, meesteDelen);
  const double stap = (tot - van) / delen;
  auto grens = [&](int i) { return i == delen ? tot : van + i * stap; };
  Schatting eerste[meesteDelen];
  double ruw = 0;
  for (int i = 0; i < delen; ++i) {
    eerste[i] = regel(P, grens(i), grens(i + 1));
    ruw += std::abs(eerste[i].kronrod);
  }
  if (ruw == 0)
    return 0;
  // Coordinates near the end of the double range: no tolerance to halve
  // towards, and every comparison with NaN would halve down to the deepest
  // level everywhere.
  if (!std::isfinite(ruw))
    return ruw;
  // The error the rules estimate is far larger than that of the Kronrod
  // value they keep, so this bound gives about 1e-13 or better in practice.
  const double tolerantie = 1e-12 * ruw / (tot - van);
  double som = 0;
  for (int i = 0; i < delen; ++i)
    som += adaptief(P, grens(i), grens(i + 1), eerste[i], tolerantie, 0);
  return som;
}

} // namespace kurvel
