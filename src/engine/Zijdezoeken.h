#pragma once
#include "geometry/Punt.h"
#include "model/Coord.h"

namespace kurvel {

// Where a point inserted at a click goes: into piece stuk (-1: the whole
// curve of control points) as its point index, between the two neighbours
// whose polygon edge lies nearest to the click.
struct Invoegplaats {
  int stuk = -1;
  int index = 0;
};

// The nearest edge of the control polygon to m, measured to the edge as a
// line segment; on equal distances the first edge found wins (the lowest
// piece, then the lowest edge). On the pieces (opStukken) every piece's own
// polygon counts. A curve or piece of one point has no edge: the point goes
// after it. An empty curve takes it as its point 0.
Invoegplaats zoek_invoegplaats(const Coord& c, bool opStukken, const Punt& m);

} // namespace kurvel
