#pragma once
#include "geometry/Affien.h"
#include "geometry/Vlakvector.h"

#include <array>
#include <vector>

namespace kurvel {

// An elliptical arc in SVG's endpoint form (from the current point van to
// naar, radii rx and ry, the x axis turned by hoek degrees, the two flags)
// as cubic pieces, mapped through kaart. The arc is cut into equal stretches
// of at most a quarter turn, and finer until the deviation, measured after
// the map, is within tolerantie (canvas units) or 1024 stretches are
// reached. Radii too small to reach naar are scaled up as SVG asks; a zero
// radius gives the line from van to naar (a single piece of degree 1), and
// so does nothing at all when van equals naar.
struct Boogbenadering {
  std::vector<std::array<Vlakvector, 4>> kubisch; // mapped control points
  bool lijn = false;                              // the arc is the straight line
  bool niets = false;                             // van == naar: no piece
  double afwijking = 0;                           // measured, after the map
};

Boogbenadering benader_boog(Vlakvector van, double rx, double ry, double hoek, bool groot, bool positief,
                            Vlakvector naar, const Affien& kaart, double tolerantie);

// The ellipse about (cx, cy) with radii rx and ry from angle t0 to t0 + dt
// (radians, the SVG direction: from the x axis towards the y axis), as the
// same pieces.
Boogbenadering benader_ellipsstuk(double cx, double cy, double rx, double ry, double t0, double dt, const Affien& kaart,
                                  double tolerantie);

} // namespace kurvel
