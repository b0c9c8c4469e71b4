#pragma once
#include "editor/Uitlijnbron.h"
#include "geometry/Nabijstepunt.h"
#include "geometry/Punt.h"
#include "geometry/Vlakvector.h"
#include "model/Coord.h"
#include "platform/Kleur.h"
#include "platform/Oppervlak.h"

#include <optional>
#include <vector>

namespace kurvel {

// Snapping of the points the user places (Opties > Uitlijnen): onto another
// control point or the curve within the pick radius, onto lines at
// multiples of 15 degrees through the point's neighbour while Shift is
// held, onto a grid. Every option is off at start, and then a point lands
// where the mouse is. Alt held suspends all of it.
class Uitlijning {
public:
  bool raster = false;
  double rasterstap = 300; // canvas units
  bool hoeken = false;
  bool punten = false;
  bool kromme = false;

  // Where a point placed at muis lands: the first of the control points,
  // the curve, the angles and the grid that applies.
  Punt plaats(Punt muis, const Uitlijnbron& bron, bool shift, bool alt);

  // The grid lines over the visible part of the canvas, faintly, when the
  // grid is on and its step is at least 8 pixels (120 twips) on screen.
  void tekenRaster(Oppervlak& doek, Kleur kleur);

private:
  std::optional<Punt> opPunt(Punt muis, const Uitlijnbron& bron) const;
  std::optional<Punt> opKromme(Punt muis, const Uitlijnbron& bron);

  std::vector<Vlakvector> stuk_;
  Nabijstepunt zoeker_;
  std::vector<float> lijnX_, lijnY_;
};

} // namespace kurvel
