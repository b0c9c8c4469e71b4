#include "editor/Kurvel.h"

namespace kurvel {

namespace {
// Far more editors than anyone runs at once; beyond it the last directory is
// shared without a lock rather than the editor failing.
constexpr int MaxUndomappen = 64;
} // namespace

// Makes sure the history directory exists before the first entry is written.
// A directory that cannot be created is not reported here: the first history
// write then fails and reports it once, naming the entry's path and why.
//
// Every running editor holds the lock of its own history directory: the
// first takes undoredo, one started while it runs finds that locked and takes
// undoredo-2, and so on. Once chosen, the directory stays for the run.
void Kurvel::maak_undomap() {
  if (!ops)
    return;
  if (ops->heeftUndomap()) {
    // Made anew when it vanished, and locked again: the old lock went with
    // the old directory.
    std::string path = ops->undomap();
    if (!map_bestaat(path) && fs.maakMap(path))
      ops->neemUndomap(path, true);
    return;
  }
  for (int n = 1; n <= MaxUndomappen; ++n) {
    std::string path = ops->undomapNummer(n);
    if (!map_bestaat(path))
      fs.maakMap(path);
    if (ops->neemUndomap(path, n == MaxUndomappen))
      return;
  }
}

bool Kurvel::map_bestaat(const std::string& path) {
  return fs.mapBestaat(path);
}

} // namespace kurvel
