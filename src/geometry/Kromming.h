#pragma once
#include "geometry/Vlakvector.h"

#include <optional>
#include <span>

namespace kurvel {

// Below this fraction of the curve's speed bound (snelheidsgrens) the
// derivative counts as vanished: at a cusp or where control points coincide
// the direction of the curve, and with it its curvature, is undefined.
inline constexpr double verdwijnendeSnelheid = 1e-12;

// The signed curvature at t of the curve over P: cross(P', P'') / |P'|^3,
// positive where the curve turns towards its left normal (-y', x') in the
// coordinates of P. Empty where the derivative vanishes.
std::optional<double> kromming(std::span<const Vlakvector> P, double t);

// The osculating circle at t: the circle of radius 1 / |curvature| whose
// centre lies on the normal at P(t), on the side the curve turns to.
struct Krommingscirkel {
  Vlakvector middelpunt;
  double straal = 0;
};

// Empty where the curvature is undefined or zero (a straight stretch has no
// finite circle).
std::optional<Krommingscirkel> krommingscirkel(std::span<const Vlakvector> P, double t);

} // namespace kurvel
