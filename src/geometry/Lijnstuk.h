#pragma once
#include "geometry/Punt.h"

#include <cmath>

namespace kurvel {

// The distance from p to the line segment from a to b, in double precision
// from the Single coordinates. A segment of length zero is its end point.
inline double afstand_tot_lijnstuk(const Punt& p, const Punt& a, const Punt& b) {
  const double ax = a.X, ay = a.Y;
  const double dx = static_cast<double>(b.X) - ax, dy = static_cast<double>(b.Y) - ay;
  const double px = static_cast<double>(p.X) - ax, py = static_cast<double>(p.Y) - ay;
  const double lengte2 = dx * dx + dy * dy;
  double t = 0;
  if (lengte2 > 0) {
    t = (px * dx + py * dy) / lengte2;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
  }
  return std::hypot(px - t * dx, py - t * dy);
}

} // namespace kurvel
