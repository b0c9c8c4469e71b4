#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::mntBestandNieuw_Click() {}
void Kurvel::mntBestandOpenen_Click() {}
void Kurvel::mntBestandBewaren_Click() {}
void Kurvel::mntBestandExit_Click() {}
void Kurvel::openBestand(const std::string&) {}

} // namespace kurvel
