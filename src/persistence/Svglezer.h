#pragma once
#include "geometry/Punt.h"
#include "persistence/Kurvelbestand.h"

#include <string>
#include <string_view>
#include <vector>

namespace kurvel {

// Reads the path data of an SVG file as a chain of joined pieces, each of
// its own degree: a line (L, H, V, the closing line of Z) of degree 1, a
// quadratic (Q, T) of degree 2, a cubic (C, S) of degree 3; relative
// commands as well. One piece is an unsplit curve.
//
// The pieces join: a subpath that does not start where the chain so far
// ends is passed over, as are drawing elements other than paths (circles,
// rectangles, text, ...); each reading that passes something over says what
// in meldingen. Elements that draw nothing (the svg root, groups, titles,
// definitions, another program's own elements) are read through silently,
// and so are the control polygon and points a Kurvel export adds.
//
// Refused, with the message in fout and no pieces: text that is not
// well-formed XML with an svg root, path data that breaks the grammar or
// holds a number beyond the Single range, an arc (A), a transformation
// (transform), more than a million pieces and a file without any piece. Absolute coordinates are read
// straight to Singles, so that a number written as the shortest decimal of
// a Single reads back to that Single exactly.
struct Svginlezing {
  std::string fout; // empty when read
  std::vector<std::vector<Punt>> stukken;
  std::vector<std::string> meldingen;
  bool ok() const { return fout.empty(); }
};

// pad names the file in the messages.
Svginlezing lees_svg(std::string_view tekst, const std::string& pad);

// The pieces read as the content of a curve file: one piece an unsplit
// curve of that degree, more a split curve whose degree (grd) is the highest
// piece degree, so that every piece may still be raised by rest, with no
// piece marked. At least one piece.
Kurvelbestand als_kurvelbestand(const std::vector<std::vector<Punt>>& stukken, int rest);

} // namespace kurvel
