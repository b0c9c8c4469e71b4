#include "editor/Kurvel.h"
#include "engine/Casteljau.h"

namespace kurvel {

// Skeleton: to be filled in.
void Casteljau::Drefresh() {}
void Casteljau::Splinerefresh() {}
void Casteljau::kleursegmenten(const Punt&, const Punt&) {}
void Casteljau::teken_kromme() {}
void Casteljau::teken_stuk(int) {}

} // namespace kurvel
