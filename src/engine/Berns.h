#pragma once
#include "geometry/Mat.h"
#include "geometry/Punt.h"

#include <vector>

namespace kurvel {

class Casteljau;
class Tekenomgeving;

// The rectangle crossing search: finds where the pieces cross the four edge
// lines of a dragged rectangle inside its span, by sampling the power form
// of each piece for sign changes, and splits them there.
class Berns {
public:
  // The pieces come from the surroundings' current model; cast evaluates and
  // splits them.
  Berns(Tekenomgeving& omgeving, Casteljau& cast);

  // True when at least one piece was split.
  bool teken_alle_segmenten(const Punt& Bron, const Punt& doel);

  float bereken_coefficient(float j, float m, float k) const;
  void maak_coefficienten();
  double x_op_spline(double t, int spline) const;
  double y_op_spline(double t, int spline) const;
  void verschuif_coefficienten(const Punt& P);
  // Entry (j, s) of the coefficient table: the coefficient of t^(m - j) of piece s.
  const Punt& coefficient(int j, int s) const;

  double zoekstap = 0.001;

private:
  Tekenomgeving& omgeving_;
  Casteljau& cast_;
  Mat mat_;
  // coefficienten_[s][j], the table by piece.
  std::vector<std::vector<Punt>> coefficienten_;
  // bereken_coefficient(j, m, k) depends on nothing else: formed once per
  // degree m, at (m + 1) * j + k, since pieces are rebuilt after every split.
  const std::vector<float>& binomiaal(int m);
  // The coefficients of piece s from its points, and their shift by P.
  void maak_stukcoefficienten(int s);
  void verschuif_stukcoefficienten(int s, const Punt& P);
  // After a split of piece s in a pass shifted by P: the table as
  // maak_coefficienten and verschuif_coefficienten would leave it, rebuilding
  // only the pieces the split changed, so a search costs in proportion to
  // its pieces plus its splits rather than their product.
  void na_splitsing(int s, const Punt& P, bool eersteSnede);
  std::vector<std::vector<float>> binomialen_;
  // The pass's polynomial of piece s at the parameters ts[0..n-1], each as
  // x_op_spline or y_op_spline gives it, converted to Single.
  void polynoomReeks(bool x, int s, const double* ts, std::size_t n, float* uit);
  // True when the pass's polynomial of piece s keeps one sign on [0, 1], so
  // that its scan can find no change of sign.
  bool houdtTeken(bool x, int s);
  // C(i, r) / C(m, r) at (m + 1) * i + r: power to Bernstein form, degree m.
  const std::vector<double>& bernsteinfactoren(int m);
  std::vector<std::vector<double>> factoren_;
  // True when the right part of a split of piece s at t, the part the pass
  // scans later, would equal the piece point for point.
  bool rechterdeelIsStuk(double t, int s);
  std::vector<float> werkX_, werkY_;
  std::vector<double> parameters_;
  std::vector<double> koef_;
  std::vector<float> waarden_;
};

} // namespace kurvel
