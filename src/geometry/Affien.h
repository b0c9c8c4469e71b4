#pragma once
#include "geometry/Vlakvector.h"

namespace kurvel {

// A planar affine map in double precision, as SVG writes it:
//   x' = a x + c y + e,  y' = b x + d y + f.
struct Affien {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Vlakvector operator()(Vlakvector p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  // This map after m: (*this)(m(p)).
  Affien na(const Affien& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
};

} // namespace kurvel
