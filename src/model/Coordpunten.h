#pragma once
#include "geometry/Punt.h"

#include <array>
#include <cstddef>
#include <memory>

namespace kurvel {

// Hands out the point objects the curve model stores, several to one
// allocation: each is a PuntRef of its own (its own address, changed in
// place by whoever holds it) that shares the lifetime of its block. A chain
// of a million pieces then costs a block per sixteen points rather than an
// allocation and a control block for every point. A block lives while any
// of its points is held, so sixteen is small on purpose: a point that
// outlives its neighbours keeps at most fifteen dead ones.
class Coordpunten {
public:
  static constexpr std::size_t Blokgrootte = 16;

  Coordpunten() = default;
  // A copy hands out points from blocks of its own: two stores filling the
  // same block would give two holders one object.
  Coordpunten(const Coordpunten&) {}
  Coordpunten& operator=(const Coordpunten&) { return *this; }

  PuntRef nieuw(float x = 0, float y = 0);

private:
  struct Blok {
    std::array<Punt, Blokgrootte> punten;
  };
  std::shared_ptr<Blok> blok_;
  std::size_t gebruikt_ = Blokgrootte;
};

} // namespace kurvel
