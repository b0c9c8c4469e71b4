#include "commands/Functies.h"

#include "commands/Analysefunctie.h"
#include "commands/Beeldfunctie.h"
#include "commands/Graadverlaagfunctie.h"
#include "commands/Helpfunctie.h"
#include "commands/Puntfunctie.h"
#include "commands/Uitlijnfunctie.h"
#include "commands/Uitwisselfunctie.h"
#include "commands/Verbindingsfunctie.h"
#include "editor/Functieomgeving.h"

#include <memory>

namespace kurvel {

// The order of installation is the order in which the features hear of an
// event; the overlays are drawn in the order of their places.
void installeerFuncties(Functieomgeving& k) {
  k.neemFunctie(std::make_unique<Analysefunctie>(k));
  k.neemFunctie(std::make_unique<Puntfunctie>(k));
  k.neemFunctie(std::make_unique<Verbindingsfunctie>(k));
  k.neemFunctie(std::make_unique<Uitwisselfunctie>(k));
  k.neemFunctie(std::make_unique<Graadverlaagfunctie>(k));
  k.neemFunctie(std::make_unique<Helpfunctie>(k));
  k.neemFunctie(std::make_unique<Uitlijnfunctie>(k));
  k.neemFunctie(std::make_unique<Beeldfunctie>(k));
}

} // namespace kurvel
