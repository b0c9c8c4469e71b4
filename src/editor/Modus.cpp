#include "editor/Kurvel.h"

#include "geometry/Mat.h"

#include <string>

namespace kurvel {

namespace {

// Hints of the armed modes of the left mouse button.
constexpr const char* HintRechthoek = "Rechthoek: sleep met de linkerknop een rechthoek over de kromme";
constexpr const char* HintVerhoogGraad = "VerhoogGraad: klik bij de spline waarvan de graad omhoog moet";
constexpr const char* HintSplitsen = "Splitsen: klik op de kromme waar ze gesplitst moet worden";
constexpr const char* HintInvoegen = "Punt invoegen: klik waar het nieuwe punt in de controlepolygoon moet komen";
constexpr const char* HintVerwijderen = "Punt verwijderen: klik bij het punt dat weg moet";
constexpr const char* HintCoordinaten = "Coördinaten: klik bij het punt waarvan u de coördinaten wilt invullen";
// Every armed mode says how to leave it.
constexpr const char* HintTerug = "  (Esc: terug naar punten zetten)";
constexpr const char* HintRust = "Punten zetten op de stukken: een klik voegt een punt in de controlepolygoon in";

} // namespace

bool Kurvel::modusGewapend() const {
  return Rechthoek || (segment && (VerhoogGraad || !klikrust.actief())) || puntklik != Puntklik::Geen;
}

void Kurvel::toonModus() {
  // An armed point command takes the next click before any other mode.
  const char* hint = nullptr;
  if (puntklik == Puntklik::Invoegen)
    hint = HintInvoegen;
  else if (puntklik == Puntklik::Verwijderen)
    hint = HintVerwijderen;
  else if (puntklik == Puntklik::Coordinaten)
    hint = HintCoordinaten;
  else if (Rechthoek)
    hint = HintRechthoek;
  else if (segment && VerhoogGraad)
    hint = HintVerhoogGraad;
  else if (segment && !klikrust.actief())
    hint = HintSplitsen;
  if (hint)
    venster.toonModus(std::string(hint) + HintTerug);
  else
    venster.toonModus(segment && klikrust.actief() ? HintRust : "");
  Doek.setMousePointer(modusGewapend() ? Oppervlak::Muisaanwijzer::Kruis : Oppervlak::Muisaanwijzer::Standaard);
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
