#pragma once
#include "geometry/Punt.h"
#include "model/Coord.h"
#include "platform/Kleur.h"
#include "platform/Oppervlak.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kurvel {

// How the canvas picture looks: the colours of the settings, the point
// radius in canvas units, the sampling step of the detail level, and
// whether the control points take the colours of their blending functions
// (while the blending panel is on).
struct Tekenstijl {
  Kleur datakleur = 0; // end points
  Kleur controlkleur = 0;
  Kleur lijnkleur = 0;   // the control polygon
  Kleur krommekleur = 0; // the curve, and the marked pieces
  Kleur splinekleur = 0; // unmarked pieces with their points and polygon
  std::int32_t straal = 0;
  double stap = 0.01;
  bool mengkleuren = false;
  std::array<Kleur, 8> kleuren{};
};

// The drawing primitives of the canvas, as free functions over a surface,
// so that the editor and a picture drawn without one give the same calls.
// A control point's disc: the end points in datakleur; the inner ones in
// controlkleur, or in their blending function's colour.
void teken_gekleurdpunt(Oppervlak& doek, const Tekenstijl& stijl, const Punt& p, int i, bool data);
// A piece's point: in splinekleur unless its piece is marked.
void teken_splinepunt(Oppervlak& doek, const Tekenstijl& stijl, const Punt& p, bool gemarkeerd, bool data);
// A line dikte times the surface's pen width, the width given back after.
void teken_lijn(Oppervlak& doek, const Punt& P1, const Punt& P2, Kleur kleur, std::int32_t dikte);
// The same for a run of curve samples, each point back to the one before.
void teken_reeks_lijnen(Oppervlak& doek, const float* x, const float* y, std::size_t n, const Punt& vorige, Kleur kleur,
                        std::int32_t dikte);

// What a picture may add on top at the two moments the editor adds its
// views: after the whole curve is drawn, and after the pieces are drawn
// (before the end points of marked pieces go on top).
class Doeklagen {
public:
  virtual void naKromme(Oppervlak& /*doek*/) {}
  virtual void naStukken(Oppervlak& /*doek*/) {}

protected:
  ~Doeklagen() = default;
};

// The canvas picture of the curve c in the surface's current view: the
// surface cleared, then the points, polygon and curve as the editor's
// redraw draws them, the pieces when stukken is set, the whole curve
// otherwise. Nothing else of the editor is touched: no command states, no
// history, no window.
void teken_doekbeeld(Oppervlak& doek, Coord& c, bool stukken, const Tekenstijl& stijl, Doeklagen* lagen = nullptr);

} // namespace kurvel
