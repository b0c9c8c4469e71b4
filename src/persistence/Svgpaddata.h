#pragma once
#include "geometry/Vlakvector.h"

#include <string_view>

namespace kurvel {

// What SVG path data draws, in the path's own user coordinates: every
// command made absolute (relative coordinates added to the current point in
// double precision), the smooth commands' reflected control points filled
// in, H and V as lines.
class Padontvanger {
public:
  virtual ~Padontvanger() = default;
  virtual void begin(Vlakvector p) = 0; // a new subpath
  virtual void lijn(Vlakvector p) = 0;
  virtual void kwadratisch(Vlakvector c, Vlakvector p) = 0;
  virtual void kubisch(Vlakvector c1, Vlakvector c2, Vlakvector p) = 0;
  virtual void boog(double rx, double ry, double hoek, bool groot, bool positief, Vlakvector p) = 0;
  virtual void sluit() = 0; // back to the subpath's start
};

// Reads the path data d, command by command (implicit repeats, compact
// numbers such as "1.5.5-2" and arc flags written together such as
// "a1 1 0 011 1" included). True when the whole of d follows the grammar;
// otherwise false once the commands before the error are delivered.
bool lees_paddata(std::string_view d, Padontvanger& o);

} // namespace kurvel
