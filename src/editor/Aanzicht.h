#pragma once
#include "geometry/Punt.h"
#include "model/Coord.h"
#include "platform/Oppervlak.h"

#include <cstdint>
#include <optional>

namespace kurvel {

// The part of the plane a canvas shows: its logical corners, (x1, y1) at
// the top-left and (x2, y2) at the bottom-right.
struct Beeldhoeken {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const Beeldhoeken&, const Beeldhoeken&) = default;
};

// A box of the plane, smallest and largest coordinates.
struct Beeldkader {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// The box of the control points of c, shown whole (geheel) or as its
// pieces; nothing without points. The curve lies within it.
std::optional<Beeldkader> kader_van(const Coord& c, bool geheel);

// The corners after zooming by factor about (X, Y): a factor of 2 shows half
// the width and half the height, and (X, Y) keeps its place in the view.
Beeldhoeken zoomOm(const Beeldhoeken& b, double X, double Y, double factor);

// The corners of a canvas breedte by hoogte twips that show the box k whole
// within the visible part of the canvas (its top-left zichtbaarBreedte by
// zichtbaarHoogte twips), centred there with a margin of marge of the
// visible size on each side. The units per twip keep the proportion
// verhouding (vertical over horizontal) of the view they replace; a box
// without extent keeps eenheid units per twip and is only centred.
Beeldhoeken passendeHoeken(const Beeldkader& k, double breedte, double hoogte, double zichtbaarBreedte,
                           double zichtbaarHoogte, double marge, double verhouding, double eenheid);

// The view state of the canvas beyond its scale: whether the normal view
// keeps one scale on both axes ("Gelijke schaal", on at start-up), the
// units per twip that scale stands for, and a pan by dragging in progress.
// The canvas's own Scale stays the view itself: every change goes through
// it, so that what is drawn and what the mouse reports agree.
class Aanzicht {
public:
  explicit Aanzicht(Oppervlak& doek) : doek_(doek) {}

  bool gelijkeSchaal() const { return gelijk_; }
  void zetGelijkeSchaal(bool aan) { gelijk_ = aan; }

  // The normal view. With equal scale one canvas unit is one twip on both
  // axes from the top-left corner (15 units a pixel at 96 dpi, a unit 1/1440
  // inch as in the exports) over the canvas of doekBreedte by doekHoogte
  // twips; otherwise the client area, in twips, stretched over the canvas.
  void normaal(double clientBreedte, double clientHoogte, double doekBreedte, double doekHoogte);
  // Takes the mapping the canvas shows now as the one to keep, after a
  // command set its scale.
  void onthoud();
  // The canvas has a new size. With equal scale it shows more or less of the
  // plane at the units per twip it had, its top-left corner in place, so a
  // resize and its way back give the same mapping; otherwise the canvas keeps
  // its logical extent and the drawing stretches.
  void naNieuweGrootte();
  // Zoom by factor about (X, Y), which stays under the mouse. A view that
  // no longer fits a float, or shrinks to nothing, is not set: false.
  bool zoom(float X, float Y, double factor);
  // Moves the view by (dx, dy) canvas units: the drawing moves the other way.
  bool verschuif(double dx, double dy);
  // Shows the box whole in the visible part of the canvas (zichtbaar...
  // twips from the top-left corner) with a margin.
  bool pasIn(const Beeldkader& k, double zichtbaarBreedte, double zichtbaarHoogte);

  // Panning by a drag: the canvas point where it began stays under the mouse.
  void beginSchuiven(float X, float Y) { greep_ = Greep{X, Y}; }
  bool schuift() const { return greep_.has_value(); }
  // The canvas point grabbed, while a pan by dragging lasts.
  std::optional<Punt> greep() const { return greep_ ? std::optional<Punt>(Punt(greep_->X, greep_->Y)) : std::nullopt; }
  void schuif(float X, float Y);
  void eindeSchuiven() { greep_.reset(); }

  // The whole zoom steps a wheel turn of dy eighths of a degree makes, with
  // what was left of the turns before: 120 a step, in (positive) or out.
  int zoomstappen(int dy);

  // Canvas units per twip of the canvas, horizontally, as last set.
  double eenhedenPerTwip() const { return ex_; }
  // The point radius as zooming would have made it: the stored one at the
  // normal view's one unit a twip, in proportion at any other.
  std::int32_t straalInBeeld(std::int32_t opgeslagen) const;

private:
  bool zet(const Beeldhoeken& b);
  Beeldhoeken hoeken() const;

  struct Greep {
    float X, Y;
  };
  Oppervlak& doek_;
  bool gelijk_ = true;
  double ex_ = 1, ey_ = 1;
  std::optional<Greep> greep_;
  int wielRest_ = 0;
};

} // namespace kurvel
