#pragma once
#include "geometry/Punt.h"
#include "persistence/Kurvelbestand.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kurvel {

// Reads what an SVG drawing draws with curves as pieces of one curve:
// every subpath of every path, every rect (rounded too), circle, ellipse,
// line, polyline and polygon, through nested groups and use elements, with
// every transform applied to the control points. Lines, quadratics and
// cubics become pieces of degree 1, 2 and 3 exactly as written; arcs (of
// paths, circles, ellipses and rounded corners) cubic pieces within
// Importtolerantie, the largest measured deviation in boogafwijking.
// Coordinates are computed in double precision and rounded to Singles once.
// A subpath or element that does not start where the one before it ended
// starts a chain of its own; a closed subpath ends where it started.
//
// The drawing comes in at its own size: width and height with their units
// and the viewBox (with preserveAspectRatio) map it to canvas units at 15
// a pixel (1/1440 inch). The viewBox's origin keeps its place, so a file
// Kurvel wrote (whose viewBox is the curve's box, 1/20 pt a unit) reads
// back at the very coordinates it was written from.
//
// Only what is drawn comes in: not what definitions, symbols, clip paths,
// masks, markers and patterns hold unless a use places it, nor what
// display:none or visibility:hidden hides, nor shapes painted with neither
// fill nor stroke, nor the control polygon and points a Kurvel export adds.
// Text, images and elements it does not know are passed over and named in
// meldingen, a few kinds with their counts and first lines. Path data that
// breaks the grammar is read up to its first error, as SVG asks, and said.
//
// Refused, with the message in fout (naming the element and its line) and
// no pieces: text that is not well-formed XML or has no svg root, a file
// that declares entities (none is ever expanded, and no external DTD or
// entity is loaded), a transform or a length that breaks its grammar, a
// coordinate beyond the Single range, nesting deeper than MeesteNesting,
// an element of more than MeesteAttributen attributes, more than
// MeesteStukken pieces, uses that refer in a circle, and a file with no
// piece. The reader's memory stays within a few times the file.
struct Svginlezing {
  std::string fout; // empty when read
  std::vector<std::vector<Punt>> stukken;
  std::vector<std::string> meldingen;
  std::size_t bogen = 0;    // arcs read (ellipses, circles and corners too)
  double boogafwijking = 0; // the largest measured deviation of their cubics
  bool ok() const { return fout.empty(); }
};

inline constexpr double Importtolerantie = 0.01; // canvas units
inline constexpr std::size_t MeesteStukken = 1000000;
inline constexpr int MeesteNesting = 256;
inline constexpr int MeesteAttributen = 256;

// True for a name that ends in .svg (any case): a drawing to import, where
// any other name is a curve file.
bool is_svgpad(std::string_view pad);

// pad names the file in the messages.
Svginlezing lees_svg(std::string_view tekst, const std::string& pad);

// The pieces read as the content of a curve file: one piece an unsplit
// curve of that degree, more a split curve whose degree (grd) is the highest
// piece degree, so that every piece may still be raised by rest, with no
// piece marked. At least one piece.
// Taken by value: a caller done with the pieces moves them in, so that the
// file's content is not held twice.
Kurvelbestand als_kurvelbestand(std::vector<std::vector<Punt>> stukken, int rest);

} // namespace kurvel
