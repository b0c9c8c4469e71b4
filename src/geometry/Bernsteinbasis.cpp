#include "geometry/Bernsteinbasis.h"

namespace kurvel {

void bernsteinbasis(int n, double t, std::span<double> uit) {
  if (n < 0)
    return;
  const double u = 1.0 - t;
  uit[0] = 1.0;
  for (int k = 1; k <= n; ++k) {
    // Degree k from degree k - 1 in place: each old value feeds its own
    // index (times 1 - t) and the next one (times t).
    double vorige = 0.0;
    for (int i = 0; i < k; ++i) {
      const double b = uit[static_cast<std::size_t>(i)];
      uit[static_cast<std::size_t>(i)] = vorige + u * b;
      vorige = t * b;
    }
    uit[static_cast<std::size_t>(k)] = vorige;
  }
}

} // namespace kurvel
