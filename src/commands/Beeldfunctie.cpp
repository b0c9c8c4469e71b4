#include "commands/Beeldfunctie.h"

#include "editor/Aanzicht.h"
#include "editor/Commandorij.h"
#include "editor/Functieomgeving.h"
#include "editor/Kleurtjes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace kurvel {

// The menu commands of this feature, one row each.
std::span<const Commandorij<Beeldfunctie>> Beeldfunctie::rijen() {
  static const Commandorij<Beeldfunctie> r[] = {
      {{"mntBeeldPassend", "&Passend", "Ctrl+0", "mntBeeld", false, false, "Home", 40},
       [](Beeldfunctie& b) { b.toonPassend(b.k_.model()); }},
      {{"mntBeeldGelijkeSchaal", "&Gelijke schaal", "", "mntBeeld", false, true, "", 50},
       &roep<Beeldfunctie, &Beeldfunctie::schakelGelijkeSchaal>},
      {{"mntBeeldSchuiven", "S&chuiven", "", "mntBeeld", true, false, "", 60}, nullptr},
      {{"mntBeeldSchuifLinks", "Naar &links", "Ctrl+Left", "mntBeeldSchuiven", false, false, "", 10},
       [](Beeldfunctie& b) { b.schuifStappen(-1, 0); }},
      {{"mntBeeldSchuifRechts", "Naar &rechts", "Ctrl+Right", "mntBeeldSchuiven", false, false, "", 20},
       [](Beeldfunctie& b) { b.schuifStappen(1, 0); }},
      {{"mntBeeldSchuifOmhoog", "Om&hoog", "Ctrl+Up", "mntBeeldSchuiven", false, false, "", 30},
       [](Beeldfunctie& b) { b.schuifStappen(0, -1); }},
      {{"mntBeeldSchuifOmlaag", "Om&laag", "Ctrl+Down", "mntBeeldSchuiven", false, false, "", 40},
       [](Beeldfunctie& b) { b.schuifStappen(0, 1); }},
      {{"mntOptiesGladdeLijnen", "&Gladde lijnen", "", "mntOpties", false, true, "", 110},
       &roep<Beeldfunctie, &Beeldfunctie::schakelGladdeLijnen>},
  };
  return r;
}

namespace {
const Menurijen menurijen(Beeldfunctie::rijen());
} // namespace

Beeldfunctie::Beeldfunctie(Functieomgeving& k) : k_(k) {
  k.registreerCommandos(*this, rijen());
  // Smooth drawing is on from the start; its menu item carries the mark.
  k.doek().setGlad(gladdelijnen);
  k.paneel().setGlad(gladdelijnen);
}

// Smooth drawing of the canvas and the blending panel, switched by its
// check mark. The picture is drawn again at once; the rubber band always
// inverts whole pixels, smooth or not.
void Beeldfunctie::schakelGladdeLijnen() {
  MenuItem& optie = k_.mnt("mntOptiesGladdeLijnen");
  gladdelijnen = !optie.Checked();
  optie.setChecked(gladdelijnen);
  k_.doek().setGlad(gladdelijnen);
  k_.paneel().setGlad(gladdelijnen);
  k_.herteken();
}

void Beeldfunctie::schakelGelijkeSchaal() {
  MenuItem& optie = k_.mnt("mntBeeldGelijkeSchaal");
  k_.beeldaanzicht().zetGelijkeSchaal(!optie.Checked());
  optie.setChecked(k_.beeldaanzicht().gelijkeSchaal());
  k_.beeldNormaal();
}

double Beeldfunctie::zichtbaarBreedte() const {
  return std::min(k_.doek().Width(), k_.hoofdvenster().ScaleWidth());
}
double Beeldfunctie::zichtbaarHoogte() const {
  return std::min(k_.doek().Height(), k_.hoofdvenster().ScaleHeight());
}

void Beeldfunctie::toonPassend(const Coord& model) {
  // The curve lies within the box of its control points.
  const std::optional<Beeldkader> kader = kader_van(model, alsGeheleKromme(k_.segmenteert(), model));
  if (!kader)
    return;
  k_.doek().Cls();
  if (k_.beeldaanzicht().pasIn(*kader, zichtbaarBreedte(), zichtbaarHoogte()))
    k_.zetStraal(k_.beeldaanzicht().straalInBeeld(k_.kleurtjes().lees(Instelling::Straal)));
  k_.doek().Refresh();
}

bool Beeldfunctie::wiel(int dx, int dy, int Shift, float X, float Y) {
  Oppervlak& Doek = k_.doek();
  Aanzicht& aanzicht = k_.beeldaanzicht();
  constexpr int ShiftToets = 1, CtrlToets = 2;
  if (Shift & CtrlToets) {
    const int stappen = aanzicht.zoomstappen(dy);
    if (stappen == 0)
      return true;
    Doek.Cls();
    for (int i = 0; i < std::abs(stappen); ++i)
      k_.zoomStap(X, Y, stappen > 0);
    Doek.Refresh();
    return true;
  }
  // A notch scrolls a tenth of what the window shows; the drawing follows
  // the wheel as a page does.
  int zijwaarts = dx, omlaag = dy;
  if ((Shift & ShiftToets) && dx == 0) {
    zijwaarts = dy;
    omlaag = 0;
  }
  if (zijwaarts == 0 && omlaag == 0)
    return true;
  schuifStappen(-zijwaarts / 120.0, -omlaag / 120.0);
  return true;
}

void Beeldfunctie::schuifStappen(double zijwaarts, double omlaag) {
  Oppervlak& Doek = k_.doek();
  Aanzicht& aanzicht = k_.beeldaanzicht();
  const double ex = aanzicht.eenhedenPerTwip();
  const double ey = Doek.Height() > 0 ? double(Doek.ScaleHeight()) / Doek.Height() : ex;
  Doek.Cls();
  aanzicht.verschuif(zijwaarts * zichtbaarBreedte() * ex / 10, omlaag * zichtbaarHoogte() * ey / 10);
  Doek.Refresh();
}

} // namespace kurvel
