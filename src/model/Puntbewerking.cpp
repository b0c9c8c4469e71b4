#include "model/Coord.h"

#include <string>

namespace kurvel {

namespace {

// The control-point array never shrinks below 0 .. 10 (as in Coord.cpp).
constexpr int kleinsteBovengrens = 10;

std::size_t z(int i) {
  return static_cast<std::size_t>(i);
}

} // namespace

bool Coord::voeg_in(int i, PuntRef p) {
  versie_.nieuw();
  // The same limit and message as adding a point at the end.
  if (grd_ + 1 >= maxpunten_) {
    omgeving_.bericht("Het maximaal aantal knooppunten is: " + std::to_string(maxpunten_));
    return false;
  }
  if (i < 0 || i > grd_ + 1)
    return false;
  grd_ = grd_ + 1;
  spgrd_[0] = grd_;
  if (grd_ > kleinsteBovengrens)
    punten_.resize(z(grd_ + 1));
  // The objects move, so every holder of a point still holds the same point.
  for (int k = grd_; k > i; --k)
    punten_[z(k)] = punten_[z(k - 1)];
  punten_[z(i)] = std::move(p);
  return true;
}

bool Coord::verwijder_punt(int i) {
  versie_.nieuw();
  if (grd_ < 0) {
    omgeving_.bericht("Er zijn geen knooppunten meer");
    return false;
  }
  if (i < 0 || i > grd_)
    return false;
  for (int k = i; k < grd_; ++k)
    punten_[z(k)] = punten_[z(k + 1)];
  punten_[z(grd_)] = nullptr;
  grd_ = grd_ - 1;
  spgrd_[0] = grd_;
  if (grd_ > kleinsteBovengrens)
    punten_.resize(z(grd_ + 1));
  return true;
}

bool Coord::spline_voeg_in(int spl, int i, const Punt& p) {
  versie_.nieuw();
  const int g = SPGrd(spl);
  // A piece holds at most grd + rest + 1 points, the table's first dimension:
  // the limit and the message of raising a piece's degree.
  if (!(static_cast<float>(grd_ + rest) > static_cast<float>(g))) {
    omgeving_.bericht("De verhooging van de graad kan maximaal gaan tot: " + std::to_string(rest + grd_));
    return false;
  }
  if (g < 0 || i < 0 || i > g + 1 || !inTabel(g + 1, spl))
    return false;
  for (int k = 0; k <= g; ++k)
    if (!bezet(k, spl))
      return false;
  auto& kolom = stukken_[z(spl)].punten;
  if (kolom.size() < z(g + 2))
    kolom.resize(z(g + 2));
  for (int k = g + 1; k > i; --k)
    kolom[z(k)] = kolom[z(k - 1)];
  kolom[z(i)] = nieuwPunt(p.X, p.Y);
  spgrd_[z(spl)] = g + 1;
  return true;
}

bool Coord::spline_verwijder(int spl, int i) {
  versie_.nieuw();
  const int g = SPGrd(spl);
  if (g < 0 || i < 0 || i > g || !bezet(i, spl))
    return false;
  if (i == 0 || i == g) {
    // An end point of a piece is where it meets the next one; taking it out
    // would tear the chain, so only the points between the ends can go.
    const Punt eind = segmenten(i, spl);
    bool gedeeld = false;
    for (int s = 0; s <= ord_ && !gedeeld; ++s)
      if (s != spl && SPGrd(s) >= 0)
        gedeeld = segmenten(0, s) == eind || segmenten(SPGrd(s), s) == eind;
    omgeving_.bericht(gedeeld ? "Dit punt is het eindpunt van twee splines en kan niet verwijderd worden."
                              : "Een eindpunt van een spline kan niet verwijderd worden.");
    return false;
  }
  auto& kolom = stukken_[z(spl)].punten;
  for (int k = i; k < g; ++k)
    kolom[z(k)] = kolom[z(k + 1)];
  kolom.resize(z(g));
  spgrd_[z(spl)] = g - 1;
  return true;
}

} // namespace kurvel
