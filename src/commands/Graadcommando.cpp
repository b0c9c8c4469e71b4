#include "editor/Kurvel.h"

namespace kurvel {

void Kurvel::mntBewerkenVerhoogGraad_Click() {
  if (segment) {
    // On a split curve the command only arms or disarms the per-piece mode;
    // the clicks on the canvas do the raising.
    VerhoogGraad = !VerhoogGraad;
  } else if (c->grd() >= 0) {
    // The entry and the redraw follow also when the model refused at its limit.
    c->toevoegen();
    ops->save();
    cast->Drefresh();
  } else {
    berichtZonderTitel("Er moet minstens 1 punt staan");
  }

  if (segment && VerhoogGraad) {
    Tb.Buttons("Graad").setValue(1);
    Tb.Buttons("SplinePunt").setValue(0);
    Tb.Buttons("SplineHelft").setEnabled(false);
    Tb.Buttons("SplineRechthoek").setEnabled(false);
  }
  if (segment && !VerhoogGraad) {
    Tb.Buttons("Graad").setValue(0);
    Tb.Buttons("SplinePunt").setValue(1);
    Tb.Buttons("SplineHelft").setEnabled(true);
    Tb.Buttons("SplineRechthoek").setEnabled(true);
  }
  if (!segment)
    Tb.Buttons("Graad").setValue(0);
}

} // namespace kurvel
