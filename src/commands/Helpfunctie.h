#pragma once
#include "editor/Functie.h"

namespace kurvel {

class Kurvel;

// Help > Sneltoetsen and Help > Over Kurvel.
class Helpfunctie : public Functie {
public:
  explicit Helpfunctie(Kurvel& k);

private:
  void over();
  Kurvel& k_;
};

} // namespace kurvel
