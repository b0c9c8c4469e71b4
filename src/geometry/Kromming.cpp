#include "geometry/Kromming.h"

#include "geometry/Krommewaarde.h"

namespace kurvel {

std::optional<double> kromming(std::span<const Vlakvector> P, double t) {
  const Krommewaarde w = krommewaarde(P, t);
  const double v = lengte(w.snelheid);
  if (!(v > verdwijnendeSnelheid * snelheidsgrens(P)))
    return std::nullopt;
  return uitproduct(w.snelheid, w.versnelling) / (v * v * v);
}

std::optional<Krommingscirkel> krommingscirkel(std::span<const Vlakvector> P, double t) {
  const Krommewaarde w = krommewaarde(P, t);
  const double v = lengte(w.snelheid);
  if (!(v > verdwijnendeSnelheid * snelheidsgrens(P)))
    return std::nullopt;
  const double k = uitproduct(w.snelheid, w.versnelling) / (v * v * v);
  if (k == 0)
    return std::nullopt;
  // The centre is P + N / k with N the unit left normal: for k < 0 it lies
  // on the right, as the curve turns right.
  const Vlakvector normaal{-w.snelheid.y / v, w.snelheid.x / v};
  return Krommingscirkel{w.punt + (1.0 / k) * normaal, 1.0 / std::abs(k)};
}

} // namespace kurvel
