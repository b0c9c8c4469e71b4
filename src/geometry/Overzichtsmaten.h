#pragma once
#include "geometry/Hornerkromme.h"

#include <span>

namespace kurvel {

// Measures of a whole curve for summaries and for the extent of an
// exported picture.

// The smallest and largest value over 0 <= t <= 1 of one coordinate in
// Bernstein form, to within a few ulps: the coefficients bound the values
// (convex hull), so a stretch whose coefficients all lie within the values
// found so far holds nothing beyond them; other stretches are halved.
// Above degree 1000, where each halving costs n^2, by samples clustered
// towards the ends with every local extreme refined (up to 100000 samples).
struct Bereik {
  double min = 0, max = 0;
};
Bereik waardebereik(std::span<const double> b);

struct Rechthoek {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
// The bounding box of the curve itself (not of its control points).
Rechthoek omsluitende_rechthoek(const Hornerkromme& k);

} // namespace kurvel
