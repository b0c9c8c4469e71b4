#pragma once
#include "editor/Functie.h"

#include <span>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// Help > Sneltoetsen and Help > Over Kurvel.
class Helpfunctie : public Functie {
public:
  explicit Helpfunctie(Functieomgeving& k);
  static std::span<const Commandorij<Helpfunctie>> rijen();
  // The text Help > Sneltoetsen shows.
  static const char* sneltoetsentekst();

private:
  void sneltoetsen();
  void over();
  Functieomgeving& k_;
};

} // namespace kurvel
