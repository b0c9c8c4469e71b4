#pragma once
#include "geometry/Punt.h"
#include "model/Coord.h"

#include <optional>

namespace kurvel {

// What a point being placed may snap to: the curve as the canvas shows it,
// the point itself (left out of the targets) and its neighbour in the
// control polygon (the centre of the angles).
struct Uitlijnbron {
  explicit Uitlijnbron(const Coord& model) : c(model) {}
  const Coord& c;
  bool stukken = false; // the canvas shows the piece table
  int stuk = -1;        // the point being dragged; index -1: a new point
  int index = -1;
  int stuk2 = -1; // its coincident partner, which moves with it; -1: none
  int index2 = -1;
  std::optional<Punt> buur;
  float straal = 0; // the pick radius
};

} // namespace kurvel
