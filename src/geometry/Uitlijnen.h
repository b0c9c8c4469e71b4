#pragma once
#include "geometry/Punt.h"

namespace kurvel {

// Where a snapped point lands, as free functions over plain coordinates;
// each computes in double precision and rounds once to Single.

// The nearest point of the grid of this step (canvas units, above 0) with a
// line through the origin; a half step rounds to the even multiple.
Punt op_raster(const Punt& p, double stap);

// p projected onto the nearest of the lines through buur at a multiple of
// stapGraden (15 for the editor's angles); p on buur stays.
Punt op_hoek(const Punt& p, const Punt& buur, double stapGraden);

} // namespace kurvel
