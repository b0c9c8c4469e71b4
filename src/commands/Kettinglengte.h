#pragma once
#include "geometry/Vlakvector.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kurvel {

// The arc length of a chain of pieces, kept piece by piece: an edit that
// changes a few pieces measures only those again, and the total is the sum
// of every piece's length in piece order, so it is the same double as one
// measurement of the whole chain from scratch. Many pieces to measure at
// once (a file just opened) are shared out over several threads; each piece
// is measured by one thread alone, so the result does not depend on how the
// work fell.
class Kettinglengte {
public:
  // Pieces [van, oudTot) were replaced by the pieces [van, nieuwTot); those
  // before and after are the same points as before (the latter moved by
  // nieuwTot - oudTot places). The new ones are measured on the next som.
  void vervang(int van, int oudTot, int nieuwTot);

  // The total length of the chain whose piece j holds the points
  // punten[begin[j] .. begin[j + 1]); begin holds one more entry than there
  // are pieces, as many as vervang has left.
  double som(std::span<const Vlakvector> punten, std::span<const std::uint32_t> begin);

  // Room for n pieces, so that vervang up to that many takes no memory.
  void reserveer(int n) { lengte_.reserve(static_cast<std::size_t>(n)); }

  int stukken() const { return static_cast<int>(lengte_.size()); }

private:
  void meet(std::span<const Vlakvector> punten, std::span<const std::uint32_t> begin);

  std::vector<double> lengte_;
  int vuilVan_ = 0, vuilTot_ = 0; // the pieces still to measure
  bool somGeldig_ = false;
  double som_ = 0;
};

} // namespace kurvel
