#pragma once
#include "geometry/Hornerkromme.h"
#include "geometry/Kubischebenadering.h"
#include "geometry/Overzichtsmaten.h"
#include "geometry/Punt.h"
#include "persistence/Kurvelbestand.h"

#include <cstdint>
#include <vector>

namespace kurvel {

// What the SVG and PDF writers draw and how.
struct Exportopties {
  double tolerantie = StandaardTolerantie; // canvas units, for pieces of degree above 3
  bool metControlepunten = false;          // the control polygon and the points too
  // Colours laid out 0x00BBGGRR, as the editor keeps them.
  std::uint32_t krommekleur = 0x000000;
  std::uint32_t polygoonkleur = 0x808080;
  std::uint32_t puntkleur = 0x0000FF;
  double lijndikte = 15; // canvas units: one pixel at the normal view
  double straal = 60;    // of a drawn point, canvas units
};

// The pieces of a curve as the exporters see them: the unsplit curve is one
// piece (none without points), a split one its pieces in order.
std::vector<std::vector<Punt>> stukken_van(const Kurvelbestand& k);

// One path command's worth: its start point and 1 to 3 more points (a line,
// a quadratic or a cubic).
struct Padsegment {
  std::vector<Vlakvector> punten;
  // The stored Single points themselves (a piece of degree 3 or less), to be
  // written as Singles; otherwise computed points of an approximation.
  bool exact = true;
  // The start is not the end of the segment before: the path moves there.
  bool nieuwBegin = true;
};

struct Exportpad {
  std::vector<Padsegment> segmenten;
  double afwijking = 0;             // the largest measured deviation of the approximated pieces
  std::size_t benaderdeStukken = 0; // pieces of degree above 3
  std::size_t kubischeStukken = 0;  // the cubics that replaced them
  // The largest tolerance an approximation was fitted to: above the one
  // asked for where that lies below what the coordinates' size allows.
  double tolerantie = 0;
  // The extent of the picture: the curve's bounding box, or the control
  // points' when they are drawn, widened by the line width and the radius.
  Rechthoek omvang;
  // The control points of every piece, for the polygon and the points.
  std::vector<std::vector<Punt>> stukken;
};

Exportpad maak_exportpad(const std::vector<std::vector<Punt>>& stukken, const Exportopties& opties);

} // namespace kurvel
