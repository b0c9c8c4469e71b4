#pragma once
#include "geometry/Mat.h"
#include "geometry/Punt.h"

#include <vector>

namespace kurvel {

class Kurvel;

// The rectangle crossing search: finds where the pieces cross the four edge
// lines of a dragged rectangle inside its span, by sampling the power form
// of each piece for sign changes, and splits them there.
class Berns {
public:
  explicit Berns(Kurvel& kurvel);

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
  Kurvel& kurvel_;
  Mat mat_;
  // coefficienten_[s][j], the table by piece.
  std::vector<std::vector<Punt>> coefficienten_;
};

} // namespace kurvel
