#pragma once
#include <cmath>

namespace kurvel {

// A point or direction of the plane in double precision, for the analysis
// of a curve (its construction, derivatives, curvature, nearest point and
// length). The editor's own points stay Single (Punt); the analysis converts
// them once and computes in double throughout.
struct Vlakvector {
  double x = 0;
  double y = 0;

  friend Vlakvector operator+(Vlakvector a, Vlakvector b) { return {a.x + b.x, a.y + b.y}; }
  friend Vlakvector operator-(Vlakvector a, Vlakvector b) { return {a.x - b.x, a.y - b.y}; }
  friend Vlakvector operator*(double s, Vlakvector a) { return {s * a.x, s * a.y}; }
  friend bool operator==(Vlakvector a, Vlakvector b) { return a.x == b.x && a.y == b.y; }
};

inline double inproduct(Vlakvector a, Vlakvector b) {
  return a.x * b.x + a.y * b.y;
}

// The z component of the cross product: positive when b turns left of a.
inline double uitproduct(Vlakvector a, Vlakvector b) {
  return a.x * b.y - a.y * b.x;
}

// The square root of the sum of squares, not std::hypot: several times
// faster, and the squares stay finite for any coordinate below 1e150.
inline double lengte(Vlakvector a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

// One de Casteljau step from a towards b, in the form a - (a - b) t that
// gives a at t = 0 and b at t = 1 exactly, like the editor's own evaluation.
inline Vlakvector tussenpunt(Vlakvector a, Vlakvector b, double t) {
  return {a.x - (a.x - b.x) * t, a.y - (a.y - b.y) * t};
}

} // namespace kurvel
