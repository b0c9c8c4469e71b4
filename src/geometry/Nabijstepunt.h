#pragma once
#include "geometry/Vlakvector.h"

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace kurvel {

// The point of a curve nearest to a given point: its parameter, its distance
// and the point itself.
struct Nabijheid {
  double t = 0;
  double afstand = std::numeric_limits<double>::infinity();
  Vlakvector punt;
};

// The exact nearest point of a Bernstein curve to a point q: the global
// minimum over t in [0, 1] of the squared distance d(t) = |P(t) - q|^2, not
// the best of a set of samples.
//
// d is a polynomial of degree 2n; its Bernstein coefficients over an interval
// bound it from below (the curve lies in their hull), and their differences
// are, up to a positive factor, the coefficients of d'. The search keeps the
// best distance evaluated so far, drops every interval whose lower bound
// (less the rounding error the coefficients may carry) cannot beat it, and
// halves the others until the coefficients of d' change sign once: then the
// interval holds exactly one stationary point, and if it is a minimum a
// bracketed Newton iteration on (P - q) . P' finds it to full precision from
// the curve itself. The end points are candidates too. An interval whose
// coefficients agree to within their rounding error (a flat stretch, as
// where all control points coincide) ends the halving there.
//
// Keeps its working storage between searches: once it has seen a degree, a
// search of that degree or lower allocates nothing (the status bar runs one
// per mouse move).
class Nabijstepunt {
public:
  // The nearest point of the curve over P to q. An empty P gives an infinite
  // distance; a single point is its own curve.
  Nabijheid zoek(std::span<const Vlakvector> P, Vlakvector q);

  // Intervals halved by the last search, for the benchmarks.
  std::size_t halveringen() const { return halveringen_; }

private:
  struct Interval {
    double a, b;
    int diepte;
  };

  void kwadraatcoefficienten(std::span<const Vlakvector> P, Vlakvector q);
  void vormLogfaculteiten(std::size_t M);
  double logbinom(std::size_t a, std::size_t b) const;
  void overweeg(std::span<const Vlakvector> P, Vlakvector q, double t);
  void verfijn(std::span<const Vlakvector> P, Vlakvector q, double a, double b, double t0);

  std::vector<double> binomN_, binom2N_, logfaculteit_;
  // Above degree 500 the weights of A_i . A_j for the degree last searched,
  // formed from the logarithms once for that degree (gewichtenGraad_), with
  // the scaled coordinates beside them, each padded with zeros.
  std::vector<double> gewichten_, gx_, gy_;
  int gewichtenGraad_ = -1;
  std::vector<Vlakvector> geschaald_;
  std::vector<double> stapel_; // coefficients of the pending intervals, 2n + 1 each
  std::vector<Interval> intervallen_;
  std::vector<double> links_, rechts_, werk_;
  double besteT_ = 0, besteD_ = 0;
  // 2^-k for the power of two 2^k just above the largest |P_i - q|: the
  // unit in which the search squares its distances.
  double omgekeerdeSchaal_ = 1;
  std::size_t halveringen_ = 0;
};

// A single search with a workspace of its own.
Nabijheid nabijstepunt(std::span<const Vlakvector> P, Vlakvector q);

} // namespace kurvel
