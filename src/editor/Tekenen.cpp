#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::teken_gekleurdpunt(int, bool) {}
void Kurvel::teken_splinepunt(int, int, bool) {}
void Kurvel::teken_lijn(const Punt&, const Punt&, Kleur, std::int32_t) {}

} // namespace kurvel
