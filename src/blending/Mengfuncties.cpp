#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::mntBewerkenMengfuncties_Click() {}
void Kurvel::teken_meng() {}
void Kurvel::teken_mengfuncties() {}

} // namespace kurvel
