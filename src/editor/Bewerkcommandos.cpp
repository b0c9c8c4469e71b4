#include "editor/Kurvel.h"

namespace kurvel {

// The history step may change segment; the redraw follows the loaded state,
// and runs also when there was no further state.
void Kurvel::mntBewerkenUndo_Click() {
  ops->undo();
  herteken();
}

void Kurvel::mntBewerkenRedo_Click() {
  ops->redo();
  herteken();
}

// Removes the last control point as a history entry of its own, so that
// Undo brings back the curve the user saw before it.
void Kurvel::mntBewerkenDelete_Click() {
  if (segment) {
    berichtZonderTitel("U kan geen controlepunten verwijderen want u bent met segmenten bezig");
    return;
  }
  const int voor = c->grd();
  c->verwijder();
  // With no point left to remove the model said so and nothing changed.
  if (c->grd() != voor)
    ops->save();
  herteken();
  meng.Refresh();
}

} // namespace kurvel

namespace kurvel {

// Escape. A split mode chosen before the first cut is left whole, as if it
// had not been chosen; on a curve in pieces the pieces stay and the left
// button inserts points (Klikrust). The menu's own dispatch has disarmed a
// point command already; the redraw sets the buttons of the mode now in
// force.
void Kurvel::mntBewerkenTerug_Click() {
  eenmalig_ = nullptr;
  if (rechthoekGedrukt_) {
    // A rectangle being dragged ends without a selection.
    rechthoekGedrukt_ = false;
    Doek.setDrawMode(Oppervlak::DrawModeCopy);
  }
  if (Rechthoek) {
    Rechthoek = false;
    knop.SplineRechthoek.setValue(0);
  }
  VerhoogGraad = false;
  if (segment) {
    if (opStukken()) {
      klikrust.zet();
    } else {
      segment = false;
      // The split command took the detail level's mark; the step stayed.
      if (!item.DetailLow.Checked() && !item.DetailMedium.Checked() && !item.DetailHigh.Checked()) {
        MenuItem& niveau = cast->STAP == 0.03    ? item.DetailLow
                           : cast->STAP == 0.005 ? item.DetailHigh
                                                 : item.DetailMedium;
        niveau.setChecked(true);
      }
    }
  }
  herteken();
}

} // namespace kurvel
