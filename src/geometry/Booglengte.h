#pragma once
#include "geometry/Vlakvector.h"

#include <span>

namespace kurvel {

// The arc length of the curve over P between the parameters van and tot
// (the whole curve by default): the integral of the speed |P'(t)|, by
// adaptive Gauss-Kronrod quadrature (7 Gauss and 15 Kronrod points) to a
// relative accuracy of about 1e-12. The speed is smooth except where P'
// vanishes (a cusp, coincident control points), where it has a kink; the
// interval holding it is halved until the two rules agree, so the kink costs
// more evaluations but no accuracy. Degrees to about 1000; allocates nothing.
double booglengte(std::span<const Vlakvector> P, double van = 0, double tot = 1);

} // namespace kurvel
