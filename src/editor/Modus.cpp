#include "editor/Kurvel.h"

#include "geometry/Mat.h"

#include <string>

namespace kurvel {

bool Kurvel::modusGewapend() {
  return klikmodus().gewapend();
}

void Kurvel::toonModus() {
  // An armed point command takes the next click before any other mode.
  Klikmodus& modus = klikmodus();
  venster.toonModus(modus.hint());
  Doek.setMousePointer(modus.gewapend() ? Oppervlak::Muisaanwijzer::Kruis : Oppervlak::Muisaanwijzer::Standaard);
}

bool Kurvel::puntOnder(float X, float Y) const {
  if (!c)
    return false;
  const Punt m(X, Y);
  // The drawn circle of a point is what the user aims at.
  const double bereik = Straal > 0 ? Straal : 0;
  if (opStukken()) {
    for (int j = 0; j <= c->ord(); ++j)
      for (int i = 0; i <= c->SPGrd(j); ++i) {
        const PuntRef& p = c->stukobject(i, j);
        if (p && bereken_afstand(*p, m) <= bereik)
          return true;
      }
    return false;
  }
  for (int i = 0; i <= c->grd(); ++i) {
    const PuntRef& p = c->Punten(i);
    if (p && bereken_afstand(*p, m) <= bereik)
      return true;
  }
  return false;
}

void Kurvel::toonAanwijzer(float X, float Y) {
  // Over a point the pointer says that it can be taken (the right button
  // drags it in every mode); elsewhere it shows the armed mode.
  if (puntOnder(X, Y))
    Doek.setMousePointer(Oppervlak::Muisaanwijzer::Wijzer);
  else
    Doek.setMousePointer(modusGewapend() ? Oppervlak::Muisaanwijzer::Kruis : Oppervlak::Muisaanwijzer::Standaard);
}

} // namespace kurvel
