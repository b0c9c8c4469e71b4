#include "editor/Kurvel.h"
#include "engine/Casteljau.h"
#include "geometry/Mat.h"

#include <string>

namespace kurvel {

namespace {

// Point i of piece j as it is drawn. While nothing has been cut yet (ord 0)
// the one piece is the curve of the control points: the piece table may be
// missing, or left over from an earlier split state.
const Punt& stukpunt(const Coord& c, bool ongesneden, int i, int j) {
  return ongesneden ? *c.Punten(i) : c.stukpunt(i, j);
}

// Menu item names as strings made once: a name longer than the string's
// inline buffer would otherwise be allocated on every redraw of a drag.
const std::string& mntMengfuncties() {
  static const std::string naam = "mntBewerkenMengfuncties";
  return naam;
}
const std::string& mntDelete() {
  static const std::string naam = "mntBewerkenDelete";
  return naam;
}

} // namespace

void Casteljau::teken_kromme() {
  const Coord& c = *kurvel_.c;
  // The first segment ends at the unrounded control point 0.
  Punt vorige = *c.Punten(0);
  huidige_graad_ = c.grd();
  // The samples are punt_op_kromme(t), evaluated in groups from one copy of
  // the control points.
  kopieer_punten(huidige_graad_);
  vorige = teken_reeks(huidige_graad_, vorige, kurvel_.krommekleur);
  kurvel_.teken_lijn(*c.Punten(huidige_graad_), vorige, kurvel_.krommekleur, 3);
}

void Casteljau::teken_stuk(int spline) {
  const Coord& c = *kurvel_.c;
  const bool ongesneden = c.ord() == 0;
  if (ongesneden) {
    // Nothing cut yet: the piece is the whole curve, drawn as piece 0 looks.
    teken_kromme();
    return;
  }
  huidige_graad_ = c.SPGrd(spline);
  Punt vorige = c.stukpunt(0, spline);
  const Kleur kleur = c.inrecht(spline) ? kurvel_.krommekleur : kurvel_.splinekleur;
  // The samples are punt_op_spline(t, spline), evaluated in groups.
  kopieer_stukpunten(huidige_graad_, spline);
  vorige = teken_reeks(huidige_graad_, vorige, kleur);
  kurvel_.teken_lijn(c.stukpunt(huidige_graad_, spline), vorige, kleur, 3);
}

void Casteljau::Drefresh() {
  Kurvel& k = kurvel_;
  const Coord& c = *k.c;
  huidige_graad_ = c.grd();
  const int g = huidige_graad_;
  k.Doek.Cls();
  k.mnt(mntMengfuncties()).setEnabled(true);
  k.mnt(mntDelete()).setEnabled(true);
  // Each point before the edge that ends in it, so the edges lie over the discs.
  for (int i = 0; i <= g; ++i) {
    k.teken_gekleurdpunt(i, i == 0 || i == g);
    if (i > 0)
      k.teken_lijn(*c.Punten(i - 1), *c.Punten(i), k.lijnkleur, 1);
  }
  // Degree 0 and 1 are shown by their points and polygon alone.
  if (g > 1)
    teken_kromme();
  k.Tb.Buttons("undo").setEnabled(k.ops->versie != 1);
  k.Tb.Buttons("redo").setEnabled(k.ops->versie != k.ops->maxversie);
  if (k.mengstat) {
    k.teken_meng();
  } else {
    k.mengstat = false;
    k.meng.Move(0, 0, 0, 0);
  }
  k.Tb.Buttons("MengFuncties").setVisible(true);
  k.Tb.Buttons("SplinePunt").setValue(0);
  k.Tb.Buttons("SplinePunt").setEnabled(true);
  k.Tb.Buttons("SplineRechthoek").setEnabled(true);
  k.Tb.Buttons("SplineHelft").setEnabled(true);
  k.Tb.Buttons("Graad").setValue(0);
  k.VerhoogGraad = false;
}

void Casteljau::Splinerefresh() {
  Kurvel& k = kurvel_;
  const Coord& c = *k.c;
  laatste_stuk_ = c.ord();
  const bool ongesneden = laatste_stuk_ == 0;
  if (k.mengstat)
    k.teken_meng();
  k.mnt(mntMengfuncties()).setEnabled(false);
  k.mnt(mntDelete()).setEnabled(false);
  k.Doek.Cls();
  const int laatste = laatste_stuk_;
  for (int j = 0; j <= laatste; ++j) {
    huidige_graad_ = ongesneden ? c.grd() : c.SPGrd(j);
    const int g = huidige_graad_;
    const bool gemarkeerd = ongesneden || c.inrecht(j);
    const Kleur lijn = gemarkeerd ? k.lijnkleur : k.splinekleur;
    for (int i = 0; i <= g; ++i) {
      k.teken_splinepunt(i, j, i == 0 || i == g);
      if (i > 0)
        k.teken_lijn(stukpunt(c, ongesneden, i - 1, j), stukpunt(c, ongesneden, i, j), lijn, 1);
    }
    if (g > 1)
      teken_stuk(j);
  }
  k.Tb.Buttons("undo").setEnabled(k.ops->versie != 1);
  k.Tb.Buttons("redo").setEnabled(k.ops->versie != k.ops->maxversie);
  k.Tb.Buttons("SplinePunt").setValue(k.VerhoogGraad ? 0 : 1);
  k.Tb.Buttons("Graad").setValue(k.VerhoogGraad ? 1 : 0);
  k.Tb.Buttons("SplineHelft").setEnabled(!k.VerhoogGraad);
  k.Tb.Buttons("SplineRechthoek").setEnabled(!k.VerhoogGraad);
  k.Tb.Buttons("MengFuncties").setVisible(false);
  k.Tb.Buttons("SplinePunt").setEnabled(false);
  // End points of marked pieces last, so that they lie on top.
  const int stukken = c.ord();
  for (int i = 0; i <= stukken; ++i) {
    if (ongesneden) {
      if (c.grd() >= 0) {
        k.teken_splinepunt(0, i, true);
        k.teken_splinepunt(c.grd(), i, true);
      }
    } else if (c.inrecht(i)) {
      k.teken_splinepunt(0, i, true);
      k.teken_splinepunt(c.SPGrd(i), i, true);
    }
  }
}

void Casteljau::kleursegmenten(const Punt& Bron, const Punt& eind) {
  Coord& c = *kurvel_.c;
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
