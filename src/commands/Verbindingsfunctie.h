#pragma once
#include "editor/Functie.h"
#include "editor/Verbindingsbeeld.h"
#include "editor/Verbindingssleep.h"
#include "model/Verbindingen.h"

#include <optional>
#include <span>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// The kinds of the joints (Bewerken > Verbinding): the joint nearest to
// where the mouse was last over the canvas takes the kind at once, one
// history entry; or every joint becomes smooth. The kinds are drawn over
// the pieces.
class Verbindingsfunctie : public Functie, private Overlay {
public:
  explicit Verbindingsfunctie(Functieomgeving& k);
  static std::span<const Commandorij<Verbindingsfunctie>> rijen();

  // Smooth and symmetric joints beside a dragged piece point move points of
  // their own, computed at the press.
  void stukGegrepen(int stuk) override;
  void stukpuntVerplaatst() override;
  void sleepLosgelaten() override { sleep_.reset(); }

private:
  void zet(Verbindingssoort soort);
  void allesGlad();
  void teken() override;

  Functieomgeving& k_;
  Overlay& laag_ = *this;
  Verbindingsbeeld verbindingsbeeld_;
  // What the drag in progress moves to keep the joints beside the point.
  std::optional<Verbindingssleep> sleep_;
};

} // namespace kurvel
