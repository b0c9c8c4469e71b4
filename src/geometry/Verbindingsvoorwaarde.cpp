/*
 * Computes where a neighbour of a joint must go, and how sharply the joint turns, from coordinate
 * differences taken in double. The functions share no state and return new values, so storing a
 * result is up to the caller.
 */
#include "geometry/Verbindingsvoorwaarde.h"

#include <cmath>
#include <numbers>

namespace kurvel {

Punt glad_partner(const Punt& J, const Punt& A, const Punt& B) {
  const double dx = static_cast<double>(J.X) - static_cast<double>(A.X);
  const double dy = static_cast<double>(J.Y) - static_cast<double>(A.Y);
  const double L = std::sqrt(dx * dx + dy * dy);
  // Guards the division by L below. B on J needs no guard: r is 0 and the result is J.
  if (L == 0.0)
    return B;
  const double bx = static_cast<double>(B.X) - static_cast<double>(J.X);
  const double by = static_cast<double>(B.Y) - static_cast<double>(J.Y);
  const double r = std::sqrt(bx * bx + by * by);
  // One quotient r / L, then the product: the direction is not normalised
  // first, which would round twice.
  const double f = r / L;
  // With A (0, 0), J (3, 4) and B (3, 14), L is 5, r is 10, f is 2, giving (9, 12).
  return Punt(static_cast<float>(static_cast<double>(J.X) + f * dx),
              static_cast<float>(static_cast<double>(J.Y) + f * dy));
}

Punt symmetrisch_partner(const Punt& J, const Punt& A, int gA, int gB) {
  // Cast before dividing, since 2 / 3 in int would be 0. gB must not be zero.
  const double f = static_cast<double>(gA) / static_cast<double>(gB);
  const double dx = static_cast<double>(J.X) - static_cast<double>(A.X);
  const double dy = static_cast<double>(J.Y) - static_cast<double>(A.Y);
  return Punt(static_cast<float>(static_cast<double>(J.X) + f * dx),
              static_cast<float>(static_cast<double>(J.Y) + f * dy));
}

Punt meegeschoven(const Punt& P0, const Punt& J0, const Punt& J) {
  return Punt(static_cast<float>(static_cast<double>(P0.X) + (static_cast<double>(J.X) - static_cast<double>(J0.X))),
              static_cast<float>(static_cast<double>(P0.Y) + (static_cast<double>(J.Y) - static_cast<double>(J0.Y))));
}

// The sign of the turn is dropped, so left and right bends measure alike; doubling straight back
// gives 180.
double raaklijnhoek(const Punt& voor, const Punt& J, const Punt& na) {
  const double ax = static_cast<double>(J.X) - static_cast<double>(voor.X);
  const double ay = static_cast<double>(J.Y) - static_cast<double>(voor.Y);
  const double bx = static_cast<double>(na.X) - static_cast<double>(J.X);
  const double by = static_cast<double>(na.Y) - static_cast<double>(J.Y);
  // A zero vector can make the dot product -0, for which atan2 may return pi instead of 0.
  if ((ax == 0.0 && ay == 0.0) || (bx == 0.0 && by == 0.0))
    return 0.0;
  // atan2 of cross and dot: accurate also for angles near 0 and 180.
  return std::abs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180.0 / std::numbers::pi;
}

} // namespace kurvel
