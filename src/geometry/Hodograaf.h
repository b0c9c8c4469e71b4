#pragma once
#include "geometry/Vlakvector.h"

#include <span>

namespace kurvel {

// The control points of the derivative curve (the hodograph) of the curve of
// degree n over P[0..n]: the n points n (P[i+1] - P[i]), i = 0 .. n - 1, into
// uit[0..n-1]. The hodograph has degree n - 1; a single point or none gives
// no control points. Returns the number written.
int hodograaf(std::span<const Vlakvector> P, std::span<Vlakvector> uit);

} // namespace kurvel
