#pragma once
#include "editor/Uitlijnbron.h"
#include "geometry/Punt.h"

#include <optional>
#include <string>

namespace kurvel {

// Something drawn over a picture the editor has just drawn: the canvas's
// whole curve or its pieces, or the blending panel's plot. Overlays are
// registered with a place; the editor draws them in the order of their
// places, whatever the order they were registered in.
class Overlay {
public:
  virtual ~Overlay() = default;
  virtual void teken() = 0;
};

// Where an overlay is drawn.
enum class Overlayplek {
  Ondergrond, // the canvas, wiped, under the picture
  Kromme,     // the canvas, over the whole curve
  Stukken,    // the canvas, over the pieces
  Paneel,     // the blending panel, over its plot
};

// The fixed order of the overlays on one picture, lowest first.
enum class Overlayplaats {
  Raster = 5,
  Analyse = 10,
  Verbindingen = 20,
  Tlijn = 30,
};

// A feature beyond the editor's own handlers (the commands layer): it owns
// its state and is told of the events it follows. Each hook does nothing
// unless the feature takes it.
class Functie {
public:
  virtual ~Functie() = default;
  // The mouse is over the canvas at (X, Y); during a pan over the point
  // that was grabbed.
  virtual void muisOver(float /*X*/, float /*Y*/) {}
  // A left click in spline mode split the curve or raised a degree at (X, Y).
  virtual void stukGeklikt(float /*X*/, float /*Y*/) {}
  // A right press took hold of a point of this piece.
  virtual void stukGegrepen(int /*stuk*/) {}
  // The point the drag of a piece point holds was stored where the mouse
  // put it (during the drag and at the release that keeps it), before the
  // pieces are drawn again.
  virtual void stukpuntVerplaatst() {}
  // The right button was released: the drag of a point is over.
  virtual void sleepLosgelaten() {}
  // A left press or drag on the blending panel at panel x.
  virtual void paneelSleep(float /*x*/) {}
  // A t typed into the status bar; true when the feature took it.
  virtual bool tIngevoerd(const std::string& /*tekst*/) { return false; }
  // A press with Ctrl held (Button 1 left, 2 right); true when taken.
  virtual bool ctrlKlik(int /*Button*/, float /*X*/, float /*Y*/) { return false; }
  // A left press that may begin a double click; the double click that
  // follows it, when the feature takes it.
  virtual void voorKlik(float /*X*/, float /*Y*/) {}
  virtual bool neemtDubbelklik() const { return false; }
  virtual void dubbelklik(float /*X*/, float /*Y*/) {}
  // Where a point placed at muis lands, if the feature moves it: a new
  // point, or the point a drag moves (bron says which). Shift and Alt held.
  virtual std::optional<Punt> landing(Punt /*muis*/, const Uitlijnbron& /*bron*/, bool /*shift*/, bool /*alt*/) {
    return std::nullopt;
  }
  // The mouse wheel over the canvas at (X, Y); true when taken.
  virtual bool wiel(int /*dx*/, int /*dy*/, int /*Shift*/, float /*X*/, float /*Y*/) { return false; }
  // A press on the canvas, a menu command or a toolbar button: what a
  // previous press kept for a double click is of no use any more.
  virtual void vergeetKlik() {}
};

} // namespace kurvel
