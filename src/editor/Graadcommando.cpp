#include "editor/Kurvel.h"

namespace kurvel {

void Kurvel::mntBewerkenVerhoogGraad_Click() {
  if (segment) {
    // On a split curve the command only arms or disarms the per-piece mode;
    // the clicks on the canvas do the raising.
    VerhoogGraad = !VerhoogGraad;
    klikrust.wis();
  } else if (c->grd() >= 0) {
    // The entry and the redraw follow also when the model refused at its limit.
    c->toevoegen();
    ops->save();
    herteken();
  } else {
    berichtZonderTitel("Er moet minstens 1 punt staan");
  }

  if (segment && VerhoogGraad) {
    knop.Graad.setValue(1);
    knop.SplinePunt.setValue(0);
    knop.SplineHelft.setEnabled(false);
    knop.SplineRechthoek.setEnabled(false);
  }
  if (segment && !VerhoogGraad) {
    knop.Graad.setValue(0);
    knop.SplinePunt.setValue(1);
    knop.SplineHelft.setEnabled(true);
    knop.SplineRechthoek.setEnabled(true);
  }
  if (!segment)
    knop.Graad.setValue(0);
}

} // namespace kurvel
