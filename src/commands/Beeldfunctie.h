#pragma once
#include "editor/Functie.h"
#include "model/Coord.h"

#include <span>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// The view beyond the window's zoom commands: one scale on both axes in the
// normal view (Beeld > Gelijke schaal), the view that shows the whole curve
// (Beeld > Passend), the keyboard's pan by a tenth of the window, and the
// mouse wheel: with Ctrl it zooms about the mouse, without it scrolls up and
// down, with Shift sideways.
class Beeldfunctie : public Functie {
public:
  explicit Beeldfunctie(Functieomgeving& k);
  static std::span<const Commandorij<Beeldfunctie>> rijen();

  // Shows every control point of the model with a margin, at the scale
  // proportion of the view; the radius follows as zooming makes it. An
  // empty model leaves the view as it is.
  void toonPassend(const Coord& model);

  bool wiel(int dx, int dy, int Shift, float X, float Y) override;

  // Smooth drawing of the canvas and the panel (Opties > Gladde lijnen).
  bool gladdelijnen = true;

private:
  void schakelGelijkeSchaal();
  void schakelGladdeLijnen();
  // Moves the view by notches of the wheel: zijwaarts to the right, omlaag down.
  void schuifStappen(double zijwaarts, double omlaag);
  // The part of the canvas the window shows, in twips from its top-left.
  double zichtbaarBreedte() const;
  double zichtbaarHoogte() const;

  Functieomgeving& k_;
};

} // namespace kurvel
