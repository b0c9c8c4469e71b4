#include "model/Coord.h"

#include "geometry/Bernstein.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kurvel {

namespace {

// Upper bound of the control-point array: it never shrinks below 0 .. 10.
constexpr int kleinsteBovengrens = 10;

std::size_t z(int i) {
  return static_cast<std::size_t>(i);
}

// Raises the degree of the points p(0 .. m - 1) to m: the coordinates are
// raised as plain values, then written back into the objects, which are
// changed, not replaced, so every holder of a shared point sees the new
// value. p(m) must already hold a copy of p(m - 1).
template <typename Toegang> void verhoogInPlaats(int m, Toegang p) {
  std::vector<float> xs(z(m + 1)), ys(z(m + 1));
  for (int h = 0; h < m; ++h) {
    xs[z(h)] = p(h)->X;
    ys[z(h)] = p(h)->Y;
  }
  verhoogGraad(xs.data(), ys.data(), m);
  for (int h = 1; h <= m - 1; ++h)
    p(h)->vulpunt(xs[z(h)], ys[z(h)]);
}

} // namespace

Coord::Coord(Modelomgeving& omgeving) : omgeving_(omgeving) {
  ord_ = 0;
  punten_.assign(z(kleinsteBovengrens + 1), nullptr);
  spgrd_.assign(z(kleinsteBovengrens + 1), 0);
  grd_ = -1;
  maxpunten_ = 100;
  rest = 10;
  spgrd_[0] = grd_;
}

// --- control points ---

const PuntRef& Coord::Punten(int i) const {
  return punten_[z(i)];
}

void Coord::voeg_toe(PuntRef p) {
  versie_.nieuw();
  if (!omgeving_.segmenteert() && grd_ + 1 < maxpunten_) {
    grd_ = grd_ + 1;
    spgrd_[0] = grd_;
    if (grd_ > kleinsteBovengrens)
      punten_.resize(z(grd_ + 1));
    punten_[z(grd_)] = std::move(p);
    omgeving_.legVast();
  } else if (omgeving_.segmenteert()) {
    omgeving_.berichtZonderTitel("U kan geen knopen meer toevoegen waneer u aan't segmenteren bent...");
  } else {
    omgeving_.bericht("Het maximaal aantal knooppunten is: " + std::to_string(maxpunten_));
  }
}

void Coord::verwijder() {
  versie_.nieuw();
  if (omgeving_.segmenteert()) {
    omgeving_.berichtZonderTitel("U kan geen knooppunten verwijderen wanneer u aan't segmenteren bent");
  } else if (grd_ < 0) {
    omgeving_.bericht("Er zijn geen knooppunten meer");
  } else {
    grd_ = grd_ - 1;
    if (grd_ > kleinsteBovengrens)
      punten_.resize(z(grd_ + 1));
  }
}

void Coord::restart() {
  versie_.nieuw();
  grd_ = -1;
  ord_ = 0;
  punten_.assign(z(kleinsteBovengrens + 1), nullptr);
  spgrd_.assign(z(kleinsteBovengrens + 1), 0);
}

void Coord::zet_punt(const Punt& p, int i) {
  versie_.nieuw();
  if (i < 0 || z(i) >= punten_.size())
    return;
  if (!punten_[z(i)])
    punten_[z(i)] = nieuwe_.nieuw();
  punten_[z(i)]->vulpunt(p.X, p.Y);
}

void Coord::dimensioneer_punten() {
  versie_.nieuw();
  const int boven = grd_ > kleinsteBovengrens ? grd_ : kleinsteBovengrens;
  punten_.assign(z(boven + 1), nullptr);
  for (int k = 0; k <= grd_; ++k)
    punten_[z(k)] = nieuwe_.nieuw();
}

// --- the piece table ---

int Coord::SPGrd(int i) const {
  // A piece the table does not hold has no points.
  if (i < 0 || z(i) >= spgrd_.size())
    return -1;
  return spgrd_[z(i)];
}

void Coord::zet_SPGraad(int i, int waarde) {
  versie_.nieuw();
  if (i >= 0 && z(i) < spgrd_.size())
    spgrd_[z(i)] = waarde;
}

bool Coord::inrecht(int i) const {
  if (i < 0 || z(i) >= merken_.size())
    return false;
  return merken_[z(i)];
}

void Coord::zetrecht(int i, bool waarde) {
  versie_.nieuw();
  if (i >= 0 && z(i) < merken_.size())
    merken_[z(i)] = waarde;
}

bool Coord::inTabel(int i, int j) const {
  return j >= 0 && z(j) < stukken_.size() && i >= 0 && i <= tabelGrootte_;
}

bool Coord::bezet(int i, int j) const {
  return inTabel(i, j) && z(i) < stukken_[z(j)].punten.size() && stukken_[z(j)].punten.adres(z(i));
}

Punt Coord::segmenten(int i, int j) const {
  if (!bezet(i, j))
    return {};
  return *stukken_[z(j)].punten.adres(z(i));
}

Bernsteinstuk Coord::stuk(int j) const {
  Bernsteinstuk uit;
  uit.merk = inrecht(j);
  const int g = SPGrd(j);
  uit.punten.reserve(z(std::max(g + 1, 0)));
  for (int p = 0; p <= g; ++p)
    uit.punten.push_back(segmenten(p, j));
  return uit;
}

PuntRef Coord::stukobject(int i, int j) const {
  if (!inTabel(i, j) || z(i) >= stukken_[z(j)].punten.size())
    return {};
  return stukken_[z(j)].punten.object(z(i));
}

void Coord::bewaar_spline(const Punt& p, int i, int j) {
  versie_.nieuw();
  // Outside the table (no piece has been cut yet) there is nothing to store.
  if (!inTabel(i, j))
    return;
  stukken_[z(j)].punten.zet(z(i), nieuwe_.nieuw(p.X, p.Y));
}

void Coord::zet_spline(int i, int j, const Punt& p) {
  bewaar_spline(p, i, j);
}

void Coord::maakTabel(int grootte, int stukken) {
  versie_.nieuw();
  // Every column is as long as the table's first dimension, but holds only
  // the entries written so far: a piece keeps room for its own points, not
  // for the degree it might reach, so that a chain of many low pieces (one
  // read from a file included) takes memory in proportion to its points.
  tabelGrootte_ = grootte;
  stukken_.clear();
  stukken_.resize(z(std::max(stukken, 0)));
  merken_.assign(stukken_.size(), false);
}

void Coord::maak_segmententelsel() {
  versie_.nieuw();
  verbindingen.wis();
  spgrd_[0] = grd_;
  maakTabel(rest + grd_, 1);
  merken_[0] = true;
  // Piece 0 holds the very objects of the control-point list.
  for (int k = 0; k <= spgrd_[0]; ++k)
    stukken_[0].punten.zet(z(k), punten_[z(k)]);
}

void Coord::Verhoog_orde(int j) {
  versie_.nieuw();
  ord_ = ord_ + 1;
  if (ord_ == 1)
    maak_segmententelsel();
  const int grootte = grd_ + rest;
  if (grootte != tabelGrootte_) {
    // Only reachable when the first dimension and grd + rest disagree; keep
    // what fits rather than lose the table.
    for (Tabelstuk& stuk : stukken_)
      if (stuk.punten.size() > z(std::max(grootte + 1, 0)))
        stuk.punten.resize(z(std::max(grootte + 1, 0)));
    tabelGrootte_ = grootte;
  }
  // Appending a column keeps every existing one where it is; the arrays grow
  // by one entry, amortised constant time, so cutting many pieces stays linear.
  stukken_.resize(z(ord_ + 1));
  merken_.resize(z(ord_ + 1), false);
  spgrd_.resize(z(ord_ + 1), 0);
  spgrd_[z(ord_)] = spgrd_[z(j)];
  auto& kolom = stukken_[z(ord_)].punten;
  kolom.assign(0, nullptr);
  for (std::size_t k = 0; k < z(std::max(std::min(spgrd_[z(ord_)], grootte) + 1, 0)); ++k)
    kolom.zet(k, nieuwe_.nieuw());
}

void Coord::dimensioneer_segmenten(int grootte) {
  versie_.nieuw();
  verbindingen.wis();
  maakTabel(grootte, ord_ + 1);
  spgrd_.assign(z(ord_ + 1), 0);
}

// --- degree elevation ---

void Coord::toevoegen() {
  versie_.nieuw();
  if (grd_ + 1 >= maxpunten_) {
    omgeving_.bericht("Het maximaal aantal knooppunten is: " + std::to_string(maxpunten_));
    return;
  }
  if (grd_ < 0)
    return; // no point to raise; the command refuses this case itself
  grd_ = grd_ + 1;
  const int m = grd_;
  if (m > kleinsteBovengrens)
    punten_.resize(z(m + 1));
  punten_[z(m)] = nieuwe_.nieuw(punten_[z(m - 1)]->X, punten_[z(m - 1)]->Y);
  verhoogInPlaats(m, [this](int h) { return punten_[z(h)].get(); });
}

void Coord::spline_toevoegen(int spl) {
  versie_.nieuw();
  if (ord_ == 0) {
    // Chosen for segmenting but not cut yet: the curve is still the control
    // points alone, so raise the whole curve.
    toevoegen();
    return;
  }
  if (!(static_cast<float>(grd_ + rest) > static_cast<float>(SPGrd(spl)))) {
    omgeving_.bericht("De verhooging van de graad kan maximaal gaan tot: " + std::to_string(rest + grd_));
    return;
  }
  if (!inTabel(SPGrd(spl) + 1, spl) || !bezet(SPGrd(spl), spl))
    return;
  spgrd_[z(spl)] = spgrd_[z(spl)] + 1;
  const int m = spgrd_[z(spl)];
  auto& kolom = stukken_[z(spl)].punten;
  if (z(m) > kolom.size())
    kolom.resize(z(m));
  const Punt vorige = *kolom.adres(z(m - 1));
  kolom.zet(z(m), nieuwe_.nieuw(vorige.X, vorige.Y));
  verhoogInPlaats(m, [&kolom](int h) { return kolom.adres(z(h)); });
}

} // namespace kurvel
