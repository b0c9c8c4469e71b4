#include "commands/Graadverlaagfunctie.h"

#include "editor/Commandorij.h"
#include "editor/Decimaaltekst.h"
#include "editor/Functieomgeving.h"
#include "engine/Casteljau.h"
#include "persistence/Opslag.h"

#include <optional>
#include <string>

namespace kurvel {

// The menu commands of this feature, one row each.
std::span<const Commandorij<Graadverlaagfunctie>> Graadverlaagfunctie::rijen() {
  static const Commandorij<Graadverlaagfunctie> r[] = {
      {{"mntBewerkenGraadVerlagen", "Graad ver&lagen", "F5", "mntBewerken", false, false, "", 40},
       [](Graadverlaagfunctie& g) { g.verlaag(Verlagingsmaat::KleinsteKwadraten); }},
      {{"mntBewerkenGraadVerlagenMinimax", "Graad verlagen (&kleinste afwijking)", "", "mntBewerken", false, false,
        "Shift+F5", 50},
       [](Graadverlaagfunctie& g) { g.verlaag(Verlagingsmaat::KleinsteAfwijking); }},
  };
  return r;
}

namespace {
const Menurijen menurijen(Graadverlaagfunctie::rijen());
} // namespace

// The inverse of VerhoogGraad: the whole curve, or on the pieces the piece
// nearest to the mouse, lowered by one degree to the closest curve with the
// same end points (closest by least squares, or by the largest deviation).
// The measured deviation goes to the status line.
Graadverlaagfunctie::Graadverlaagfunctie(Functieomgeving& k) : k_(k) {
  k.registreerCommandos(*this, rijen());
}

void Graadverlaagfunctie::verlaag(Verlagingsmaat maat) {
  Functieomgeving& k = k_;
  Coord* c = &k.model();
  Casteljau* cast = &k.stukken();
  const std::optional<Punt> muispositie = k.muispositie();
  std::optional<double> afwijking;
  int graad = 0;
  if (k.opStukken()) {
    if (!muispositie) {
      k.bericht("Wijs met de muis de spline aan waarvan de graad omlaag moet, en kies dan Graad verlagen (F5).");
      return;
    }
    cast->zoek_punten(muispositie->X, muispositie->Y);
    cast->index2 = -1;
    cast->orde2 = -1;
    const int stuk = cast->beweegorde;
    afwijking = c->spline_verlaag(stuk, maat);
    graad = c->SPGrd(stuk);
  } else {
    afwijking = c->verlaag(maat);
    graad = c->grd();
  }
  if (!afwijking)
    return;
  k.historie().save();
  k.herteken();
  k.paneel().Refresh();
  k.hoofdvenster().toonMelding("Graad verlaagd tot " + std::to_string(graad) + "; de grootste afwijking is " +
                               decimaaltekst(*afwijking, k.hoofdvenster().decimaalteken(), 4) + " eenheden.");
}

} // namespace kurvel
