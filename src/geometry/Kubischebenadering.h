#pragma once
#include "geometry/Hornerkromme.h"

#include <vector>

namespace kurvel {

// A curve of any degree as a chain of pieces of degree 3 or less, for
// formats that know no higher degree (SVG and PDF paths).
//
// A curve of degree 3 or less is its own single piece, exactly. Above that
// every piece is a cubic through the curve's points at its ends, with the
// curve's tangent directions there (so the chain is smooth where the curve
// is); its two tangent lengths are those that make the largest distance of
// the curve's samples from the cubic smallest, the cubic's own parameter
// free. The deviation is the distance between the two as shapes
// (Hausdorff: the larger of the two one-sided distances), measured densely
// both ways with every local peak refined: an upper bound of the true one.
struct Benaderstuk {
  double t0 = 0, t1 = 1;          // the stretch of the curve's parameter it covers
  std::vector<Vlakvector> punten; // 1 to 4 control points: degree 0 to 3
  double afwijking = 0;           // measured, for this piece
};

struct Kubischebenadering {
  std::vector<Benaderstuk> stukken;
  double afwijking = 0; // the largest of the pieces'
  // The tolerance the pieces were fitted to: the one asked for, or the
  // smallest the curve's size lets double precision measure when that is
  // larger. A caller says so when it differs from what the user asked.
  double tolerantie = 0;
};

inline constexpr double StandaardTolerantie = 0.01; // canvas units

// Pieces as long as the tolerance allows, one after the other: from the
// end of the last piece the longest stretch whose fit stays within the
// tolerance, found to about a percent. A tolerance below a billionth of the
// largest coordinate (or not a positive number) is raised to that.
Kubischebenadering benader_kubisch(const Hornerkromme& k, double tolerantie = StandaardTolerantie);

// For comparison: the curve cut into N equal stretches, each replaced by the
// cubic with the curve's end points and end derivatives, for the smallest N
// that stays within the tolerance, measured at equal parameter (an upper
// bound of the distance as shapes).
Kubischebenadering benader_kubisch_uniform(const Hornerkromme& k, double tolerantie = StandaardTolerantie);

// The point of a piece of degree 0 to 3 at s.
Vlakvector punt_van_stuk(const std::vector<Vlakvector>& punten, double s);

} // namespace kurvel
