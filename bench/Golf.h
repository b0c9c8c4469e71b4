#pragma once
// The chains of the large-scale benchmarks, written without an editor.
#include "persistence/Kurvelbestand.h"

#include <cstddef>

namespace kurvel {

// A wave of n cubic pieces joined end to end from x0 on, each breedte wide
// and a half wave from y laag to hoog or back; its inner points at 3/10 and
// 7/10 of the width.
inline Kurvelbestand golfbestand(int n, float x0, float breedte, float laag, float hoog) {
  Kurvelbestand k;
  k.gesplitst = true;
  k.tabelgrootte = 13;
  k.graden.assign(static_cast<std::size_t>(n), 3);
  k.merken.assign(static_cast<std::size_t>(n), true);
  k.stukken.resize(static_cast<std::size_t>(n));
  for (int s = 0; s < n; ++s) {
    const float x = x0 + breedte * static_cast<float>(s);
    const float y0 = s % 2 ? hoog : laag, y1 = s % 2 ? laag : hoog;
    k.stukken[static_cast<std::size_t>(s)] = {
        {x, y0}, {x + breedte * 3 / 10, y0}, {x + breedte * 7 / 10, y1}, {x + breedte, y1}};
  }
  return k;
}

} // namespace kurvel
