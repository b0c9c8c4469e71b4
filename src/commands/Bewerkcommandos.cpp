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

// Removes the last control point without a history entry: the current entry
// still holds the point, so Undo goes to the state before it.
void Kurvel::mntBewerkenDelete_Click() {
  if (segment) {
    berichtZonderTitel("U kan geen controlepunten verwijderen want u bent met segmenten bezig");
    return;
  }
  c->verwijder();
  herteken();
  meng.Refresh();
}

} // namespace kurvel
