/*
 * Scales the differences of neighbouring control points by the degree in one pass; uit needs room
 * for P.size() - 1 points.
 */
#include "geometry/Hodograaf.h"

namespace kurvel {

int hodograaf(std::span<const Vlakvector> P, std::span<Vlakvector> uit) {
  if (P.size() < 2)
    return 0;
  const double n = static_cast<double>(P.size() - 1);
  for (std::size_t i = 0; i + 1 < P.size(); ++i)
    uit[i] = n * (P[i + 1] - P[i]);
  return static_cast<int>(P.size() - 1);
}

} // namespace kurvel
