#include "editor/Kurvel.h"

namespace kurvel {

// Makes sure the history directory exists before the first entry is written.
// A directory that cannot be created is not reported here: the first history
// write then fails and reports it once, naming the entry's path and why.
void Kurvel::maak_undomap() {
  if (!ops)
    return;
  std::string path = ops->undomap();
  if (!map_bestaat(path))
    fs.maakMap(path);
}

bool Kurvel::map_bestaat(const std::string& path) {
  return fs.mapBestaat(path);
}

} // namespace kurvel
