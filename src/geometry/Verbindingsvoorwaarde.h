#pragma once
#include "geometry/Punt.h"

namespace kurvel {

// The conditions a joint of two pieces keeps, as free functions over plain
// coordinates. J is the joint (the last point of one piece, the first of the
// next), A the point beside it that the user moves, B the point beside it on
// the other side. Each is computed in double precision from the Single
// coordinates and rounded once to Single, so a condition holds on the stored
// points within one Single step however long the drag.

// Glad (G1): B on the line from A through J, beyond J, at the distance from
// J it had. A on J gives no direction: B stays.
Punt glad_partner(const Punt& J, const Punt& A, const Punt& B);

// Symmetrisch (C1): the derivatives at J agree, gA (J - A) = gB (B - J) for
// the degrees gA of A's piece and gB of B's; for equal degrees B is A
// mirrored in J.
Punt symmetrisch_partner(const Punt& J, const Punt& A, int gA, int gB);

// P moved with a joint from J0 to J: P0 + (J - J0), from the positions at
// the start of the drag, so the rounding does not pile up over its moves.
Punt meegeschoven(const Punt& P0, const Punt& J0, const Punt& J);

// The angle in degrees (0 to 180) between the tangent arriving at J from
// voor and the one leaving J towards na: 0 on a smooth joint. Zero when
// either tangent has no direction.
double raaklijnhoek(const Punt& voor, const Punt& J, const Punt& na);

} // namespace kurvel
