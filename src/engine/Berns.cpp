#include "engine/Berns.h"

#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
Berns::Berns(Kurvel& kurvel) : kurvel_(kurvel) {}
bool Berns::teken_alle_segmenten(const Punt&, const Punt&) { return false; }
float Berns::bereken_coefficient(float, float, float) const { return 0; }
void Berns::maak_coefficienten() {}
double Berns::x_op_spline(double, int) const { return 0; }
double Berns::y_op_spline(double, int) const { return 0; }
void Berns::verschuif_coefficienten(const Punt&) {}
const Punt& Berns::coefficient(int j, int s) const {
  return coefficienten_[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)];
}

} // namespace kurvel
