#pragma once
#include "geometry/Punt.h"

#include <vector>

namespace kurvel {

class Kurvel;

// The curve model: the control points of one curve in Bernstein form and,
// once the curve is cut, the table of its pieces. Degrees, counts and
// indices are whole numbers (held as int; every one the editor uses is far
// below the range where a Single would round).
//
// Point objects are shared where the editor relies on identity: voeg_toe
// stores the caller's object, Punten hands out the stored object, and piece 0
// of a freshly made table holds the very objects of Punten. segmenten hands
// out copies and bewaar_spline/zet_spline store new objects.
class Coord {
public:
  explicit Coord(Kurvel& kurvel);

  // Headroom: a piece may be raised to degree grd + rest; also fixes the
  // size of the table's first dimension.
  int rest = 10;
  // The most pieces the table holds: a piece index is a whole number held
  // exactly, also as the Single of a curve file's first record, up to 2^24.
  // Operations that add pieces refuse beyond it; no real curve comes near.
  int maxstukken = 1 << 24;

  int SPGrd(int i) const;
  bool inrecht(int i) const;
  void zetrecht(int i, bool waarde);
  int grd() const { return grd_; }
  void zet_graad(int grd) { grd_ = grd; }
  int ord() const { return ord_; }
  void zet_orde(int o) { ord_ = o; }
  void bewaar_spline(const Punt& p, int i, int j);
  // The stored control point object itself.
  const PuntRef& Punten(int i) const;
  // A copy of point i of piece j.
  Punt segmenten(int i, int j) const;
  void maak_segmententelsel();
  void Verhoog_orde(int j);
  void voeg_toe(PuntRef p);
  void toevoegen();
  void spline_toevoegen(int spl);
  void verwijder();
  void restart();
  void zet_punt(const Punt& p, int i);
  void dimensioneer_punten();
  void zet_spline(int i, int j, const Punt& p);
  void dimensioneer_segmenten(int grootte);
  void zet_SPGraad(int i, int waarde);

  int maxpunten() const { return maxpunten_; }

  // Read-only access without copying, for the engine's hot paths: point i
  // of piece j as stored.
  const Punt& stukpunt(int i, int j) const {
    return *kolommen_[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
  }
  // The stored object at (i, j), possibly empty; for the sharing rules.
  const PuntRef& stukobject(int i, int j) const;

  // Array bounds, for tests and invariant checks: the upper index of each
  // array, -1 when it is not allocated.
  int puntenBovengrens() const { return static_cast<int>(punten_.size()) - 1; }
  int segmentenBovengrens1() const { return tabelGrootte_; }
  int segmentenBovengrens2() const { return static_cast<int>(kolommen_.size()) - 1; }
  int SPGrdBovengrens() const { return static_cast<int>(spgrd_.size()) - 1; }
  int inrechtBovengrens() const { return static_cast<int>(inrecht_.size()) - 1; }

private:
  void maakTabel(int grootte, int stukken); // empty table 0..grootte by 0..stukken-1
  bool inTabel(int i, int j) const;         // element (i, j) lies within the table
  bool bezet(int i, int j) const;           // element (i, j) holds a point object

  Kurvel& kurvel_;
  int maxpunten_ = 100;
  int grd_ = -1;
  std::vector<PuntRef> punten_;
  // The piece table by column: kolommen_[s][k] is point k of piece s, for
  // k = 0 .. tabelGrootte_. A column stores only the entries up to the
  // highest one written; those above it are empty. Growing the second
  // dimension only appends a column.
  std::vector<std::vector<PuntRef>> kolommen_;
  int tabelGrootte_ = -1;
  std::vector<int> spgrd_;
  int ord_ = 0;
  std::vector<bool> inrecht_;
};

} // namespace kurvel
