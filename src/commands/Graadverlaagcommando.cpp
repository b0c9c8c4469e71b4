#include "editor/Kurvel.h"

#include <charconv>
#include <optional>
#include <string>

namespace kurvel {

namespace {

// A deviation as the status line shows it: four significant digits, with
// the decimal separator of the user's locale.
std::string afwijkingstekst(double d, char decimaalteken) {
  char buf[64];
  auto [einde, fout] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 4);
  std::string s = fout == std::errc() ? std::string(buf, einde) : std::string("?");
  for (char& ch : s)
    if (ch == '.')
      ch = decimaalteken;
  return s;
}

} // namespace

// The inverse of VerhoogGraad: the whole curve, or on the pieces the piece
// nearest to the mouse, lowered by one degree to the closest curve with the
// same end points. The measured deviation goes to the status line.
void Kurvel::mntBewerkenGraadVerlagen_Click() {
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
    afwijking = c->spline_verlaag(stuk);
    graad = c->SPGrd(stuk);
  } else {
    afwijking = c->verlaag();
    graad = c->grd();
  }
  if (!afwijking)
    return;
  ops->save();
  herteken();
  meng.Refresh();
  venster.toonMelding("Graad verlaagd tot " + std::to_string(graad) + "; de grootste afwijking is " +
                      afwijkingstekst(*afwijking, venster.decimaalteken()) + " eenheden.");
}

} // namespace kurvel
