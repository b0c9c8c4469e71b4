/*
 * Snaps a point to a grid or to a ray direction from a neighbour by rounding a quotient to a whole
 * number of steps and scaling back.
 */
#include "geometry/Uitlijnen.h"

#include <cmath>
#include <numbers>

namespace kurvel {

Punt op_raster(const Punt& p, double stap) {
  return Punt(static_cast<float>(std::nearbyint(static_cast<double>(p.X) / stap) * stap),
              static_cast<float>(std::nearbyint(static_cast<double>(p.Y) / stap) * stap));
}

Punt op_hoek(const Punt& p, const Punt& buur, double stapGraden) {
  const double vx = static_cast<double>(p.X) - static_cast<double>(buur.X);
  const double vy = static_cast<double>(p.Y) - static_cast<double>(buur.Y);
  if (vx == 0.0 && vy == 0.0)
    return p;
  const double stap = stapGraden * std::numbers::pi / 180.0;
  const double k = std::nearbyint(std::atan2(vy, vx) / stap);
  double ux = std::cos(k * stap), uy = std::sin(k * stap);
  // The axes exactly: cos(pi / 2) is not quite 0 in double.
  const long q = std::lround(k * stapGraden);
  if (q % 90 == 0) {
    // C++ remainders keep the sign, so adding 4 brings negative angles into 0..3: q = -90 gives
    // -1, then 3, pointing along negative y.
    const long kwart = ((q / 90) % 4 + 4) % 4;
    ux = kwart == 0 ? 1.0 : kwart == 2 ? -1.0 : 0.0;
    uy = kwart == 1 ? 1.0 : kwart == 3 ? -1.0 : 0.0;
  }
  // Dot product with a unit direction: from buur (0, 0), p (10, 1) at 15 degrees gives k = 0, s =
  // 10 and lands on (10, 0).
  const double s = vx * ux + vy * uy;
  return Punt(static_cast<float>(static_cast<double>(buur.X) + s * ux),
              static_cast<float>(static_cast<double>(buur.Y) + s * uy));
}

} // namespace kurvel
