#include "editor/Kurvel.h"

namespace kurvel {

// Makes sure the history directory exists before the first entry is written.
//
// Every running editor holds the lock of its own history directory: the
// first takes undoredo, one started while it runs finds that locked and takes
// undoredo-2, and so on. A directory whose lock cannot be had for any reason
// is passed over; when none can be had, the editor runs without history.
// At start the chosen directory is cleared of temporary files, and the
// history of a run that did not end through Exit is moved aside for the
// offer to restore it.
void Kurvel::maak_undomap() {
  if (!ops)
    return;
  if (ops->heeftUndomap()) {
    // Vanished while the editor ran: a directory of our own again.
    if (!map_bestaat(ops->undomap()))
      ops->kiesUndomap();
    return;
  }
  ops->kiesUndomap();
  ops->ruimOpBijStart();
}

bool Kurvel::map_bestaat(const std::string& path) {
  return fs.mapBestaat(path);
}

} // namespace kurvel
