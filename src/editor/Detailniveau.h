#pragma once
#include "editor/Kurvel.h"
#include "engine/Casteljau.h"

namespace kurvel {

// Chooses a detail level: one other level's mark is cleared, chosen by a
// single test (getest if it carries the mark, otherwise anders), so that
// exactly one level carries a mark afterwards even when none did before;
// then the level's own mark and drawing step are set.
inline void kiesDetailniveau(Kurvel& k, MenuItem& eigen, MenuItem& getest, MenuItem& anders, double stap) {
  if (getest.Checked())
    getest.setChecked(false);
  else
    anders.setChecked(false);
  eigen.setChecked(true);
  k.cast->STAP = stap;
}

} // namespace kurvel
