#pragma once
#include "editor/Functie.h"
#include "geometry/Graadverlaging.h"

#include <span>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// The inverse of VerhoogGraad (Bewerken > Graad verlagen): the whole curve,
// or on the pieces the piece nearest to the mouse, lowered by one degree to
// the closest curve with the same end points, by least squares or by its
// largest deviation. The measured deviation goes to the status line.
class Graadverlaagfunctie : public Functie {
public:
  explicit Graadverlaagfunctie(Functieomgeving& k);
  static std::span<const Commandorij<Graadverlaagfunctie>> rijen();
  void verlaag(Verlagingsmaat maat);

private:
  Functieomgeving& k_;
};

} // namespace kurvel
