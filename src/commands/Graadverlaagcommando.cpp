#include "editor/Decimaaltekst.h"
#include "editor/Kurvel.h"

#include <optional>
#include <string>

namespace kurvel {

// The inverse of VerhoogGraad: the whole curve, or on the pieces the piece
// nearest to the mouse, lowered by one degree to the closest curve with the
// same end points (closest by least squares, or by the largest deviation).
// The measured deviation goes to the status line.
void Kurvel::mntBewerkenGraadVerlagen_Click() {
  verlaagGraad(Verlagingsmaat::KleinsteKwadraten);
}

void Kurvel::mntBewerkenGraadVerlagenMinimax_Click() {
  verlaagGraad(Verlagingsmaat::KleinsteAfwijking);
}

void Kurvel::verlaagGraad(Verlagingsmaat maat) {
  std::optional<double> afwijking;
  int graad = 0;
  if (opStukken()) {
    if (!muispositie_) {
      bericht("Wijs met de muis de spline aan waarvan de graad omlaag moet, en kies dan Graad verlagen (F5).");
      return;
    }
    cast->zoek_punten(muispositie_->X, muispositie_->Y);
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
  ops->save();
  herteken();
  meng.Refresh();
  venster.toonMelding("Graad verlaagd tot " + std::to_string(graad) + "; de grootste afwijking is " +
                      decimaaltekst(*afwijking, venster.decimaalteken(), 4) + " eenheden.");
}

} // namespace kurvel
