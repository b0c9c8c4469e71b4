#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::mntBewerkenSplinePunt_Click() {}
void Kurvel::mntBewerkenSplineRechthoek_Click() {}
void Kurvel::mntBewerkenSplineHelft_Click() {}

} // namespace kurvel
