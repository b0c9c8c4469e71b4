#pragma once
#include "persistence/Exportpad.h"

#include <string>
#include <vector>

namespace kurvel {

// A curve as an SVG picture. The coordinates are the canvas's own (y
// growing downwards, as in SVG), the picture 1/20 pt per canvas unit (a
// canvas unit is a twip), so it prints at the size the canvas shows.
//
// The curve is one path element: a move to its first point, then a line
// (L), quadratic (Q) or cubic (C) command for every piece of degree 1 to 3,
// and the cubics of the approximation for every piece of higher degree;
// a piece that does not start where the one before it ends starts with a
// move. Stored coordinates are written as the shortest decimals that read
// back to the same Single. With metControlepunten every piece's control
// polygon follows as a path of class "controlepolygoon" and every point as
// a circle of class "controlepunt", which the SVG reader passes over.
struct Svgexport {
  std::string tekst;
  Exportpad pad; // what was drawn, with the deviation of the approximation
};

Svgexport schrijf_svg(const std::vector<std::vector<Punt>>& stukken, const Exportopties& opties = {});

// "#rrggbb" of a colour laid out 0x00BBGGRR.
std::string kleurtekst(std::uint32_t kleur);

} // namespace kurvel
