#include "engine/Casteljau.h"
#include "engine/Tekenomgeving.h"
#include "geometry/Mat.h"

namespace kurvel {

void Casteljau::teken_getoond(const Getoondstuk& stuk, Kleur kleur) {
  huidige_graad_ = stuk.graad();
  // The first segment ends at the unrounded point 0. The samples are
  // punt_op_kromme(t) or punt_op_spline(t, spline), evaluated in groups from
  // one copy of the points.
  Punt vorige = stuk.punt(0);
  kopieer_getoond(huidige_graad_, stuk);
  vorige = teken_reeks(huidige_graad_, vorige, kleur);
  omgeving_.teken_lijn(stuk.punt(huidige_graad_), vorige, kleur, 3);
}

void Casteljau::teken_kromme() {
  teken_getoond(Getoondstuk::kromme(omgeving_.model()), omgeving_.kleurKromme());
}

void Casteljau::teken_stuk(int spline) {
  const Getoondstuk stuk = omgeving_.model().getoond(spline);
  teken_getoond(stuk, stuk.gemarkeerd() ? omgeving_.kleurKromme() : omgeving_.kleurSpline());
}

void Casteljau::Drefresh() {
  Tekenomgeving& k = omgeving_;
  const Coord& c = k.model();
  huidige_graad_ = c.grd();
  const int g = huidige_graad_;
  k.wisDoek();
  // Each point before the edge that ends in it, so the edges lie over the discs.
  for (int i = 0; i <= g; ++i) {
    k.teken_gekleurdpunt(i, i == 0 || i == g);
    if (i > 0)
      k.teken_lijn(*c.Punten(i - 1), *c.Punten(i), k.kleurLijn(), 1);
  }
  // Degree 0 and 1 are shown by their points and polygon alone.
  if (g > 1)
    teken_kromme();
  k.krommestanden();
}

void Casteljau::Splinerefresh() {
  Tekenomgeving& k = omgeving_;
  const Coord& c = k.model();
  laatste_stuk_ = c.ord();
  k.wisDoek();
  const int laatste = laatste_stuk_;
  for (int j = 0; j <= laatste; ++j) {
    const Getoondstuk stuk = c.getoond(j);
    huidige_graad_ = stuk.graad();
    const int g = huidige_graad_;
    const Kleur lijn = stuk.gemarkeerd() ? k.kleurLijn() : k.kleurSpline();
    for (int i = 0; i <= g; ++i) {
      k.teken_splinepunt(i, j, i == 0 || i == g);
      if (i > 0)
        k.teken_lijn(stuk.punt(i - 1), stuk.punt(i), lijn, 1);
    }
    if (g > 1)
      teken_stuk(j);
  }
  k.stukstanden();
  // End points of marked pieces last, so that they lie on top.
  const int stukken = c.ord();
  for (int i = 0; i <= stukken; ++i) {
    const Getoondstuk stuk = c.getoond(i);
    if (stuk.gemarkeerd() && stuk.graad() >= 0) {
      k.teken_splinepunt(0, i, true);
      k.teken_splinepunt(stuk.graad(), i, true);
    }
  }
}

void Casteljau::kleursegmenten(const Punt& Bron, const Punt& eind) {
  Coord& c = omgeving_.model();
  // Only pieces the table holds: called before any cut (ord 0, no table)
  // there is nothing to mark.
  int laatste = laatste_stuk_;
  if (laatste > c.inrechtBovengrens())
    laatste = c.inrechtBovengrens();
  if (laatste > c.segmentenBovengrens2())
    laatste = c.segmentenBovengrens2();
  for (int j = 0; j <= laatste; ++j) {
    if (!c.inrecht(j))
      continue; // an unmarked piece stays unmarked
    // The last point of a piece is not tested: n points of n + 1.
    bool binnen = true;
    const int n = c.SPGrd(j);
    for (int i = 0; binnen && i < n; ++i)
      if (!inrechthoek(c.stukpunt(i, j), Bron, eind))
        binnen = false;
    c.zetrecht(j, binnen);
  }
}

} // namespace kurvel
