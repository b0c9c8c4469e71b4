#pragma once
#include "geometry/Vlakvector.h"

#include <span>
#include <vector>

namespace kurvel {

// A planar curve in Bernstein form with double coordinates, evaluated in
// O(n) per point (above degree 500 in O(sqrt n)) instead of de Casteljau's
// O(n^2): the measurements of the degree lowering and of the cubic
// approximation evaluate a degree-100 curve thousands of times, and a curve
// file may hold far higher degrees.
//
// P(t) = (1-t)^n sum C(n,i) b_i s^i with s = t/(1-t) for t <= 1/2, and the
// mirrored form in (1-t)/t above. Every weight C(n,i) s^i (1-t)^n is the
// positive Bernstein basis value, so the rounding error stays within a few
// n ulps of max |b_i|, as in de Casteljau's algorithm.
class Hornerkromme {
public:
  Hornerkromme() = default;
  Hornerkromme(std::vector<double> x, std::vector<double> y);

  // -1 for a curve without points.
  int graad() const { return static_cast<int>(x_.size()) - 1; }
  const std::vector<double>& x() const { return x_; }
  const std::vector<double>& y() const { return y_; }

  Vlakvector punt(double t) const;
  // dP/dt.
  Vlakvector afgeleide(double t) const;

private:
  std::vector<double> x_, y_;
  // n (b_{i+1} - b_i): the derivative's coefficients.
  std::vector<double> dx_, dy_;
  // Up to degree 500 Horner's scheme over C(n,i) b_i; above, where those
  // weights overflow, bernstein_som.
  bool horner_;
  std::vector<double> gx_, gy_, gdx_, gdy_;
};

// One coordinate in Bernstein form evaluated the same way: the weighted
// coefficients C(n,i) b_i.
double bernstein_waarde(std::span<const double> gewogen, double t);

// One coordinate in Bernstein form from its plain coefficients, for any
// degree: the sum over the binomial weights around their peak.
double bernstein_som(std::span<const double> b, double t);

// C(n, 0 .. n) in double precision, by the multiplicative recurrence
// (exact up to n = 56, within a few ulps beyond).
std::vector<double> binomiaalrij(int n);

// C(n, i) / C(n, n/2) for i = 0 .. n, from the middle outward: no overflow
// at any degree (the far ends underflow towards 0).
std::vector<double> genormeerde_binomiaalrij(int n);

// The coefficients of the same polynomial of degree n + 1 (exact rule, in
// double precision).
std::vector<double> verhoog_graad(std::span<const double> b);

// The largest value of |P(t)| over 0 <= t <= 1 for a curve in Bernstein
// form, measured: samples clustered towards the ends as the zeros of
// high-degree polynomials are (t = (1 - cos theta) / 2, 16 (n + 1) of
// them), each local maximum then refined by golden-section search.
struct Maximum {
  double waarde = 0;
  double t = 0;
};
Maximum grootste_norm(const Hornerkromme& k);

} // namespace kurvel
