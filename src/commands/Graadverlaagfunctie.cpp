#include "commands/Graadverlaagfunctie.h"

#include "editor/Decimaaltekst.h"
#include "editor/Kurvel.h"
#include "engine/Casteljau.h"

#include <optional>
#include <string>

namespace kurvel {

// The inverse of VerhoogGraad: the whole curve, or on the pieces the piece
// nearest to the mouse, lowered by one degree to the closest curve with the
// same end points (closest by least squares, or by the largest deviation).
// The measured deviation goes to the status line.
Graadverlaagfunctie::Graadverlaagfunctie(Kurvel& k) : k_(k) {
  k.registreerCommando("mntBewerkenGraadVerlagen", [this] { verlaag(Verlagingsmaat::KleinsteKwadraten); });
  k.registreerCommando("mntBewerkenGraadVerlagenMinimax", [this] { verlaag(Verlagingsmaat::KleinsteAfwijking); });
}

void Graadverlaagfunctie::verlaag(Verlagingsmaat maat) {
  Kurvel& k = k_;
  Coord* c = k.c.get();
  Casteljau* cast = k.cast.get();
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
  k.ops->save();
  k.herteken();
  k.meng.Refresh();
  k.venster.toonMelding("Graad verlaagd tot " + std::to_string(graad) + "; de grootste afwijking is " +
                        decimaaltekst(*afwijking, k.venster.decimaalteken(), 4) + " eenheden.");
}

} // namespace kurvel
