#pragma once
#include "editor/Kurvel.h"
#include "engine/Casteljau.h"

namespace kurvel {

// Redraw in the form the curve has now: as pieces while it is split, as one
// curve otherwise. Each of the two redraws also sets the command states of
// its mode.
inline void hertekenPerModus(Kurvel& k) {
  if (k.segment)
    k.cast->Splinerefresh();
  else
    k.cast->Drefresh();
}

} // namespace kurvel
