#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
void Kurvel::maak_undomap() {}
bool Kurvel::map_bestaat(const std::string& path) { return fs.mapBestaat(path); }

} // namespace kurvel
