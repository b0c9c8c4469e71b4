#pragma once
#include "support/Testeditor.h"

#include <utility>
#include <vector>

namespace kurvel::test {

// Coordinates as a pair, so that failures print the values.
using XY = std::pair<float, float>;
inline XY xy(const Punt& p) {
  return {p.X, p.Y};
}

// An editor with model, engine and history objects but no window start-up.
struct Motor {
  Motor() {
    t.maakObjecten();
    t.k->beideslp = true;
    t.k->Straal = 5;
  }
  Coord& c() { return t.c(); }
  Casteljau& cast() { return t.cast(); }
  Kurvel& k() { return *t.k; }

  // The unsplit curve with these control points, as the file reader builds it.
  void kromme(const std::vector<XY>& punten) {
    c().zet_graad(static_cast<int>(punten.size()) - 1);
    c().dimensioneer_punten();
    for (std::size_t i = 0; i < punten.size(); ++i)
      c().zet_punt(Punt(punten[i].first, punten[i].second), static_cast<int>(i));
    cast().zet_huidige_graad(c().grd());
  }

  // A split curve with these pieces (all marked unless marks are given), as
  // the file reader builds it; grd sets the table's first dimension.
  void stukken(int grd, const std::vector<std::vector<XY>>& stukken, const std::vector<bool>& merken = {}) {
    k().segment = true;
    c().zet_graad(grd);
    c().dimensioneer_punten();
    c().zet_orde(static_cast<int>(stukken.size()) - 1);
    c().dimensioneer_segmenten(grd + c().rest);
    for (std::size_t s = 0; s < stukken.size(); ++s) {
      const int j = static_cast<int>(s);
      c().zet_SPGraad(j, static_cast<int>(stukken[s].size()) - 1);
      c().zetrecht(j, merken.empty() ? true : merken[s]);
      for (std::size_t i = 0; i < stukken[s].size(); ++i)
        c().zet_spline(static_cast<int>(i), j, Punt(stukken[s][i].first, stukken[s][i].second));
    }
  }

  // The points of piece j.
  std::vector<XY> stuk(int j) {
    std::vector<XY> uit;
    for (int i = 0; i <= c().SPGrd(j); ++i)
      uit.push_back(xy(c().segmenten(i, j)));
    return uit;
  }

  // The control points.
  std::vector<XY> punten() {
    std::vector<XY> uit;
    for (int i = 0; i <= c().grd(); ++i)
      uit.push_back(xy(*c().Punten(i)));
    return uit;
  }

  Testeditor t;
};

} // namespace kurvel::test
