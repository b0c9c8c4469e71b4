#pragma once
#include "geometry/Punt.h"
#include "model/Coord.h"
#include "platform/Kleur.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kurvel {

// What the curve engine asks of the editor: the current model (New replaces
// it, so it is asked for anew each time), the two flags and the radius its
// searches read, a refusal message, the colours and drawing primitives of the canvas, and the
// command states that go with each of the two redraws.
class Tekenomgeving {
public:
  virtual Coord& model() = 0;
  virtual bool segmenteert() const = 0;
  // Drag both ends of a joint together.
  virtual bool beideSlepen() const = 0;
  // The point radius: the snapping distance of a dragged end point.
  virtual std::int32_t straal() const = 0;
  // A refusal with the window's caption as title.
  virtual void bericht(const std::string& tekst) = 0;

  virtual Kleur kleurKromme() const = 0;
  virtual Kleur kleurSpline() const = 0;
  virtual Kleur kleurLijn() const = 0;

  // Drawing primitives on the canvas.
  virtual void wisDoek() = 0;
  virtual void teken_gekleurdpunt(int i, bool data) = 0;
  virtual void teken_splinepunt(int i, int j, bool data) = 0;
  virtual void teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur, std::int32_t dikte) = 0;
  // A run of curve samples: from each point (x[k], y[k]) back to the one
  // before, the first back to vorige; the same as teken_lijn for each in
  // turn, in one call rather than one per segment.
  virtual void teken_reeks_lijnen(const float* x, const float* y, std::size_t n, const Punt& vorige, Kleur kleur,
                                  std::int32_t dikte) = 0;

  // The command states and the blending panel of the whole-curve view, after
  // the curve is drawn; those of the piece view, after the pieces are drawn
  // and before their marked end points go on top.
  virtual void krommestanden() = 0;
  virtual void stukstanden() = 0;

protected:
  ~Tekenomgeving() = default;
};

} // namespace kurvel
