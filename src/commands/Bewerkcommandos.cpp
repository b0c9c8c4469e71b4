#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::mntBewerkenUndo_Click() {}
void Kurvel::mntBewerkenRedo_Click() {}
void Kurvel::mntBewerkenDelete_Click() {}

} // namespace kurvel
