#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::mntBewerkenVerhoogGraad_Click() {}

} // namespace kurvel
