#include "geometry/Constructie.h"

#include "geometry/Afronding.h"

#include <algorithm>

namespace kurvel {
namespace {

// Where level r of a construction of degree n starts: the levels before it
// hold n + 1, n, ... n + 2 - r points.
std::size_t begin(int n, int r) {
  const auto m = static_cast<std::size_t>(n + 1), k = static_cast<std::size_t>(r);
  return k * m - k * (k - 1) / 2;
}

} // namespace

Constructie::Constructie(std::span<const Vlakvector> P, double t, std::span<Vlakvector> buffer, Punten punten)
    : n_(static_cast<int>(P.size()) - 1), t_(t) {
  driehoek_ = buffer.first(constructiegrootte(n_));
  std::copy(P.begin(), P.end(), buffer.begin());
  const bool afronden = punten == Punten::HeleEenheden;
  for (int r = 1; r <= n_; ++r) {
    const Vlakvector* vorig = buffer.data() + begin(n_, r - 1);
    Vlakvector* hier = buffer.data() + begin(n_, r);
    // Rounded after every step, not once at the end, by the engine's own
    // step: the drawn curve is defined by the rounding of every level.
    for (int j = 0; j <= n_ - r; ++j)
      hier[j] = afronden
                    ? Vlakvector{rondeStap(vorig[j].x, vorig[j + 1].x, t), rondeStap(vorig[j].y, vorig[j + 1].y, t)}
                    : tussenpunt(vorig[j], vorig[j + 1], t);
  }
}

std::span<const Vlakvector> Constructie::niveau(int r) const {
  return driehoek_.subspan(begin(n_, r), static_cast<std::size_t>(n_ + 1 - r));
}

void Constructie::linkerdeel(std::span<Vlakvector> uit) const {
  for (int r = 0; r <= n_; ++r)
    uit[static_cast<std::size_t>(r)] = niveau(r).front();
}

void Constructie::rechterdeel(std::span<Vlakvector> uit) const {
  for (int r = 0; r <= n_; ++r)
    uit[static_cast<std::size_t>(r)] = niveau(n_ - r).back();
}

} // namespace kurvel
