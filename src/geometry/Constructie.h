#pragma once
#include "geometry/Vlakvector.h"

#include <cstddef>
#include <span>

namespace kurvel {

// The de Casteljau construction of a curve of degree n at one parameter t,
// kept as data: level 0 is the control polygon (n + 1 points), level r holds
// the n + 1 - r points P(r, j) = P(r-1, j) - (P(r-1, j) - P(r-1, j+1)) t, and
// level n is the single point of the curve at t. The first points of the
// levels 0, 1, ... n are the control polygon of the curve over [0, t], the
// last points of the levels n, n-1, ... 0 that of the curve over [t, 1].
//
// The levels live one after the other in a buffer the caller owns
// (constructiegrootte(n) points), so recomputing the construction for every
// drag step allocates nothing once the buffer is large enough.
class Constructie {
public:
  // How the intermediate points are formed: exactly in double precision
  // (the mathematical curve), or each rounded to whole canvas units, an exact
  // half to the even neighbour, as the editor's own evaluation does, so that
  // the construction ends on the very point the drawn curve passes through.
  enum class Punten { Exact, HeleEenheden };

  // Computes the construction of control points P at t into buffer, which
  // holds at least constructiegrootte(P.size() - 1) points. An empty P gives
  // an empty construction (graad() == -1). The control points themselves
  // (level 0) are never rounded.
  Constructie(std::span<const Vlakvector> P, double t, std::span<Vlakvector> buffer, Punten punten = Punten::Exact);

  int graad() const { return n_; }
  double t() const { return t_; }

  // The points of level r, 0 <= r <= graad().
  std::span<const Vlakvector> niveau(int r) const;

  // The point of the curve at t (level n).
  Vlakvector punt() const { return niveau(n_)[0]; }

  // The control polygons of the two pieces a split at t gives, n + 1 points
  // each into uit. They share the point of the curve at t.
  void linkerdeel(std::span<Vlakvector> uit) const;
  void rechterdeel(std::span<Vlakvector> uit) const;

private:
  std::span<const Vlakvector> driehoek_;
  int n_;
  double t_;
};

// Points of the construction of degree n: (n + 1)(n + 2) / 2.
constexpr std::size_t constructiegrootte(int n) {
  return n < 0 ? 0 : static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 2) / 2;
}

} // namespace kurvel
