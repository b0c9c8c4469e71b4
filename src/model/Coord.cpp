#include "model/Coord.h"

#include "editor/Kurvel.h"

namespace kurvel {

// Skeleton: to be filled in.
Coord::Coord(Kurvel& kurvel) : kurvel_(kurvel) {
  punten_.resize(11);
  spgrd_.assign(11, 0);
  spgrd_[0] = grd_;
}
int Coord::SPGrd(int i) const { return spgrd_[static_cast<std::size_t>(i)]; }
bool Coord::inrecht(int i) const { return inrecht_[static_cast<std::size_t>(i)]; }
void Coord::zetrecht(int i, bool waarde) { inrecht_[static_cast<std::size_t>(i)] = waarde; }
void Coord::bewaar_spline(const Punt&, int, int) {}
const PuntRef& Coord::Punten(int i) const { return punten_[static_cast<std::size_t>(i)]; }
Punt Coord::segmenten(int i, int j) const { return stukpunt(i, j); }
const PuntRef& Coord::stukobject(int i, int j) const {
  return kolommen_[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
}
void Coord::maak_segmententelsel() {}
void Coord::Verhoog_orde(int) {}
void Coord::voeg_toe(PuntRef) {}
void Coord::toevoegen() {}
void Coord::spline_toevoegen(int) {}
void Coord::verwijder() {}
void Coord::restart() {}
void Coord::zet_punt(const Punt&, int) {}
void Coord::dimensioneer_punten() {}
void Coord::zet_spline(int, int, const Punt&) {}
void Coord::dimensioneer_segmenten(int) {}
void Coord::zet_SPGraad(int, int) {}
void Coord::maakTabel(int, int) {}

} // namespace kurvel
