#include "engine/Evaluatie.h"

#include <algorithm>

namespace kurvel {

Punt casteljauInPlaats(float* wx, float* wy, int g, double t) {
  if (g < 0)
    return {};
  // Level by level in place: after the pass for r, entry j holds point j of
  // level g - r, every coordinate rounded to whole units.
  for (int r = g - 1; r >= 0; --r) {
    for (int j = 0; j <= r; ++j) {
      wx[j] = interpoleer(t, wx[j], wx[j + 1]);
      wy[j] = interpoleer(t, wy[j], wy[j + 1]);
    }
  }
  return {wx[0], wy[0]};
}

Punt casteljau(const float* xs, const float* ys, int g, double t, float* wx, float* wy) {
  if (g < 0)
    return {};
  std::copy(xs, xs + g + 1, wx);
  std::copy(ys, ys + g + 1, wy);
  return casteljauInPlaats(wx, wy, g, t);
}

} // namespace kurvel
