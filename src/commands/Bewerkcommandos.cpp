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
