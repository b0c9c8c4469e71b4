#pragma once
#include "geometry/Punt.h"

#include <string>
#include <vector>

namespace kurvel {

// The control points as comma-separated values: a header line
// "stuk,index,X,Y", then one line per point, piece by piece (an unsplit
// curve is piece 0), each coordinate the shortest decimal that reads back
// to the same Single.
//
// With a step 0 < stap <= 1, after an empty line a second table
// "stuk,t,X,Y": every piece sampled at t = 0, stap, 2 stap, ... below 1 and
// at t = 1, the points computed in double precision from the control points
// (the exact curve, not the canvas's rounded polyline) and written as
// shortest Doubles. A step outside that range writes no second table; a
// step below 1e-6 is taken as 1e-6, so a piece has at most a million rows.
std::string schrijf_csv(const std::vector<std::vector<Punt>>& stukken, double stap = 0);

} // namespace kurvel
