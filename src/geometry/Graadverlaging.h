#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace kurvel {

// Lowering the degree of a curve in Bernstein form by one: the curve Q of
// degree n - 1 with Q(0) = P(0) and Q(1) = P(1) that minimises the integral
// over 0 <= t <= 1 of |P(t) - Q(t)|^2.
//
// The error P - Q vanishes at both ends and has P's leading coefficient, so
// it is t(1 - t) times the orthogonal polynomial of degree n - 2 for the
// weight t^2 (1 - t)^2 (the Jacobi polynomial P_{n-2}^{(2,2)}(2t - 1)), a
// multiple fixed by P's n-th difference. Both are formed directly in the
// Bernstein basis, without a normal-equations matrix, whose condition grows
// like 16^n and leaves no digit at degree 100.
enum class Verlagingsfout {
  Geen,
  GraadTeLaag, // degree 1 or less (or x and y of different lengths): no lower
               // degree keeps both end points
  NietEindig,  // a coordinate is NaN or infinite
  GraadTeHoog, // above GrootsteVerlaagbareGraad
};

// Measuring the deviation takes some 16 n samples of the error curve; up
// to this degree that stays below a second.
inline constexpr std::size_t GrootsteVerlaagbareGraad = 10000;

struct Graadverlaging {
  Verlagingsfout fout = Verlagingsfout::Geen;
  // The n control points of the lowered curve.
  std::vector<double> x, y;
  // The largest distance |P(t) - Q(t)| over t, measured, and where.
  double afwijking = 0;
  double tAfwijking = 0;
  bool ok() const { return fout == Verlagingsfout::Geen; }
};

// Which deviation the lowering makes smallest.
enum class Verlagingsmaat {
  KleinsteKwadraten, // the integral of |P - Q|^2 over t
  KleinsteAfwijking, // the largest |P(t) - Q(t)| over t (minimax)
};

// The minimax lowering: P - Q has degree n, vanishes at both ends and has
// P's leading coefficient a (a vector). Its projection on a / |a| is a
// polynomial with leading coefficient |a| that vanishes at the ends, so no
// Q does better than |a| times the smallest such monic polynomial, and
// Q = P - a M reaches it. M is the Chebyshev polynomial T_n stretched so that
// its outer zeros fall on t = 0 and t = 1, T_n(cos(pi / 2n) (2t - 1)): it
// takes its largest value n - 1 times with alternating signs between them,
// which no other monic polynomial with the same end zeros does with less.
Graadverlaging verlaag_graad(std::span<const double> x, std::span<const double> y,
                             Verlagingsmaat maat = Verlagingsmaat::KleinsteKwadraten);

// One coordinate: b has n + 1 >= 3 coefficients, the result n. The end
// coefficients are kept exactly.
std::vector<double> verlaag_graad_coordinaat(std::span<const double> b,
                                             Verlagingsmaat maat = Verlagingsmaat::KleinsteKwadraten);

// One coordinate brought to degree doel >= 1: lowered one degree at a time
// (each step as verlaag_graad_coordinaat, in double precision throughout) or
// raised by the exact rule, the end coefficients kept exactly. Lowering from
// degree n costs about n^3 / 3 steps in all.
std::vector<double> naar_graad_coordinaat(std::span<const double> b, int doel,
                                          Verlagingsmaat maat = Verlagingsmaat::KleinsteAfwijking);

// The largest distance |P(t) - Q(t)| over t between two curves in Bernstein
// form of any degrees (neither empty): the lower raised to the other's
// degree, their difference measured as verlaag_graad measures.
double grootste_afstand(std::span<const double> px, std::span<const double> py, std::span<const double> qx,
                        std::span<const double> qy);

// The Bernstein coefficients of T_n(cos(pi / 2n) (2t - 1)) up to a positive
// factor (the largest has magnitude 1): zero at both ends, alternating in
// sign.
std::vector<double> chebyshevfout(int n);

// The Bernstein coefficients of t(1 - t) P_{n-2}^{(2,2)}(2t - 1) up to a
// positive factor: zero at both ends, alternating in sign.
std::vector<double> jacobifout(int n);

} // namespace kurvel
