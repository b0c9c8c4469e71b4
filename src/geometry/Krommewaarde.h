#pragma once
#include "geometry/Vlakvector.h"

#include <span>

namespace kurvel {

// The point of a Bernstein curve at t with its first two derivatives, the
// curve given by its control points P[0..n] in double precision.
struct Krommewaarde {
  Vlakvector punt;
  Vlakvector snelheid;    // P'(t)
  Vlakvector versnelling; // P''(t)
};

// P(t), P'(t) = n sum (P[i+1] - P[i]) B(i, n-1)(t) and
// P''(t) = n (n-1) sum (P[i+2] - 2 P[i+1] + P[i]) B(i, n-2)(t), each in O(n)
// by the nested (Horner-like) Bernstein sum over the control points
// themselves: no working storage, nothing allocated, so it can run for every
// sample of a redraw. Meant for t in [0, 1] and degrees up to about 1000 (the
// running binomial factor stays finite there); an empty polygon gives zeros.
Krommewaarde krommewaarde(std::span<const Vlakvector> P, double t);

// Only the point, or only the first derivative, by the same sums.
Vlakvector krommepunt(std::span<const Vlakvector> P, double t);
Vlakvector krommesnelheid(std::span<const Vlakvector> P, double t);

// The same for many parameters at once: uit[k] for ts[k], the values
// krommewaarde, krommepunt and krommesnelheid give one by one, bit for bit,
// computed side by side (quadrature nodes, the samples of a drawing or a
// comb), several times faster. Allocate nothing.
void krommewaarden(std::span<const Vlakvector> P, std::span<const double> ts, std::span<Krommewaarde> uit);
void krommepunten(std::span<const Vlakvector> P, std::span<const double> ts, std::span<Vlakvector> uit);
void krommesnelheden(std::span<const Vlakvector> P, std::span<const double> ts, std::span<Vlakvector> uit);

// An upper bound of the speed |P'(t)| over [0, 1]: n times the longest leg of
// the control polygon (the hodograph lies in the hull of its control points).
double snelheidsgrens(std::span<const Vlakvector> P);

} // namespace kurvel
