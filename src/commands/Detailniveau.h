#pragma once
#include "editor/Kurvel.h"
#include "engine/Casteljau.h"

#include <string>

namespace kurvel {

// Chooses a detail level: one other level's mark is cleared, chosen by a
// single test (getest if it carries the mark, otherwise anders), so that
// exactly one level carries a mark afterwards even when none did before;
// then the level's own mark and drawing step are set.
inline void kiesDetailniveau(Kurvel& k, const std::string& eigen, const std::string& getest, const std::string& anders,
                             double stap) {
  if (k.mnt(getest).Checked())
    k.mnt(getest).setChecked(false);
  else
    k.mnt(anders).setChecked(false);
  k.mnt(eigen).setChecked(true);
  k.cast->STAP = stap;
}

} // namespace kurvel
