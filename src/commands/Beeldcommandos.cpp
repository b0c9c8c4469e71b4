#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::mntBeeldInzoemen_Click() {}
void Kurvel::mntBeeldUitzoemen_Click() {}
void Kurvel::mntBeeldNormaal_Click() {}
void Kurvel::mntOptiesDetailLow_Click() {}
void Kurvel::mntOptiesDetailMedium_Click() {}
void Kurvel::mntOptiesDetailHigh_Click() {}
void Kurvel::mntOptiesSlepenDetail_Click() {}
void Kurvel::mntOptiesSlepen2Punten_Click() {}
void Kurvel::mntOptiesKleuren_Click() {}
void Kurvel::mntOptiesPrint_Click() {}
void Kurvel::mntOptiesTekenVierkant_Click() {}

} // namespace kurvel
