#pragma once
#include "geometry/Vlakvector.h"

#include <limits>
#include <span>

namespace kurvel {

// One tooth of a curvature comb: from the point of the curve at t along the
// normal, its length the curvature times the comb's scale, pointing away from
// the centre of curvature (the convex side) so the teeth stay off the inside
// of tight bends.
struct Kamtand {
  double t = 0;
  Vlakvector voet; // on the curve
  Vlakvector top;  // voet - schaal * curvature * unit left normal
  double kromming = 0;
  bool getekend = false; // false: a gap, voet and top are not to be drawn
};

struct Kaminstelling {
  double schaal = 1; // tooth length per unit of curvature (length^2)
  // Teeth where the speed is below this fraction of the speed bound are left
  // out: near a cusp the curvature grows without bound and would draw spikes.
  double minimaleSnelheid = 1e-3;
  // Teeth longer than this are left out as well.
  double langsteTand = std::numeric_limits<double>::infinity();
};

// The teeth at the parameters ts, one for each, into uit (at least ts.size()).
// A gap has getekend false and finite voet, top and kromming (zero where
// undefined), so no NaN ever reaches a drawing. O(n) per tooth; allocates
// nothing.
void krommingskam(std::span<const Vlakvector> P, std::span<const double> ts, const Kaminstelling& instelling,
                  std::span<Kamtand> uit);

} // namespace kurvel
