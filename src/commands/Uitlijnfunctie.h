#pragma once
#include "commands/Uitlijning.h"
#include "editor/Functie.h"

#include <span>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// Snapping (Opties > Uitlijnen): each option a switch with its check mark,
// and the grid's step. The points the user places land where the options
// say, and the grid is drawn under the picture.
class Uitlijnfunctie : public Functie, private Overlay {
public:
  explicit Uitlijnfunctie(Functieomgeving& k);
  static std::span<const Commandorij<Uitlijnfunctie>> rijen();

  Uitlijning uitlijning;

  std::optional<Punt> landing(Punt muis, const Uitlijnbron& bron, bool shift, bool alt) override {
    return uitlijning.plaats(muis, bron, shift, alt);
  }

private:
  // An option switched with its check mark; the grid is drawn or wiped at once.
  void schakel(const char* naam, bool& optie, bool hertekenen);
  void zetRasterstap(double stap);
  // The grid, faintly: a quarter of the polygon's colour over the background.
  void teken() override;

  Functieomgeving& k_;
  Overlay& laag_ = *this;
};

} // namespace kurvel
