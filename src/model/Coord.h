#pragma once
#include "geometry/Bernstein.h"
#include "geometry/Graadverlaging.h"
#include "geometry/Punt.h"
#include "model/Coordkolom.h"
#include "model/Coordpunten.h"
#include "model/Coordversie.h"
#include "model/Modelomgeving.h"
#include "model/Verbindingen.h"

#include <cassert>
#include <optional>
#include <vector>

namespace kurvel {

class Getoondstuk;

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
  explicit Coord(Modelomgeving& omgeving);

  // Headroom: a piece may be raised to degree grd + rest; also fixes the
  // size of the table's first dimension.
  int rest = 10;
  // The most pieces the table holds: a piece index is a whole number held
  // exactly, also as the Single of a curve file's first record, up to 2^24.
  // Operations that add pieces refuse beyond it; no real curve comes near.
  int maxstukken = 1 << 24;
  // The kind of every joint of the chain, kept with the pieces: a cut hands
  // the kinds on, a table made or read anew starts with corners only.
  Verbindingen verbindingen;

  int SPGrd(int i) const;
  bool inrecht(int i) const;
  void zetrecht(int i, bool waarde);
  int grd() const { return grd_; }
  void zet_graad(int grd) {
    versie_.nieuw();
    grd_ = grd;
  }
  int ord() const { return ord_; }
  void zet_orde(int o) {
    versie_.nieuw();
    ord_ = o;
  }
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

  // Changes with every call of an operation that may change the model
  // (every non-const one), and differs between any two models: while it
  // stays, the degrees, marks and table points stored are the same. Not
  // covered: the public fields, the joints (they keep a number of their
  // own) and a point object changed in place by whoever holds it (the
  // control points, which piece 0 shares right after the first cut).
  std::uint64_t versie() const { return versie_.nummer(); }

  // Editing single control points anywhere (model/Puntbewerking.cpp). Each
  // refuses with the model's message and changes nothing when its limit is
  // reached; none records a history entry, the caller does.
  // p becomes control point i (0 .. grd + 1) of the whole curve; the points
  // from i on move one place up, the degree rises by one.
  bool voeg_in(int i, PuntRef p);
  // Control point i (0 .. grd) of the whole curve is taken out.
  bool verwijder_punt(int i);
  // p becomes point i (1 .. SPGrd(spl)) of piece spl, within the headroom
  // of the piece table; the piece's degree rises by one.
  bool spline_voeg_in(int spl, int i, const Punt& p);
  // Point i of piece spl is taken out; only a point between the piece's end
  // points, which hold the chain together.
  bool spline_verwijder(int spl, int i);

  // Lowering the degree by one (model/Graadverlagen.cpp): the closest curve
  // of one degree less with the same end points, rounded once to Single.
  // The deviation measured between the curve before and after, or nothing
  // after the model's message (degree 1 or less, a degree beyond what can be
  // lowered, points beyond the Single range). The whole curve, or piece spl;
  // maat says which deviation is made smallest.
  std::optional<double> verlaag(Verlagingsmaat maat = Verlagingsmaat::KleinsteKwadraten);
  std::optional<double> spline_verlaag(int spl, Verlagingsmaat maat = Verlagingsmaat::KleinsteKwadraten);

  // Piece j as the canvas shows it while the curve is split; before the
  // first cut that is the whole curve.
  Getoondstuk getoond(int j) const;

  // Read-only access without copying, for the engine's hot paths: point i
  // of piece j as stored.
  const Punt& stukpunt(int i, int j) const {
    assert(bezet(i, j) && "a point the piece table does not hold");
    return *stukken_[static_cast<std::size_t>(j)].punten.adres(static_cast<std::size_t>(i));
  }
  // Piece j as a value: copies of its points 0 .. SPGrd(j) (the default
  // point where the table holds none) and its mark.
  Bernsteinstuk stuk(int j) const;
  // The stored object at (i, j), possibly empty; for the sharing rules.
  PuntRef stukobject(int i, int j) const;

  // Array bounds, for tests and invariant checks: the upper index of each
  // array, -1 when it is not allocated.
  int puntenBovengrens() const { return static_cast<int>(punten_.size()) - 1; }
  int segmentenBovengrens1() const { return tabelGrootte_; }
  int segmentenBovengrens2() const { return static_cast<int>(stukken_.size()) - 1; }
  int SPGrdBovengrens() const { return static_cast<int>(spgrd_.size()) - 1; }
  // One mark a piece, so both arrays have the same bounds.
  int inrechtBovengrens() const { return static_cast<int>(merken_.size()) - 1; }

private:
  void maakTabel(int grootte, int stukken); // empty table 0..grootte by 0..stukken-1
  bool inTabel(int i, int j) const;         // element (i, j) lies within the table
  bool bezet(int i, int j) const;           // element (i, j) holds a point object

  Modelomgeving& omgeving_;
  int maxpunten_ = 100;
  int grd_ = -1;
  std::vector<PuntRef> punten_;
  // The table: per piece its point objects k = 0 .. tabelGrootte_, of
  // which only the entries up to the highest one written are stored; those
  // above it are empty. Growing the table only appends a piece. The marks
  // are kept beside it, one per piece.
  struct Tabelstuk {
    Coordkolom punten;
  };
  std::vector<Tabelstuk> stukken_;
  std::vector<bool> merken_;
  // Where the model's own new point objects come from.
  Coordpunten nieuwe_;
  Coordversie versie_;
  int tabelGrootte_ = -1;
  std::vector<int> spgrd_;
  int ord_ = 0;
};

// The curve is shown and handled as one whole curve of control points: it is
// not split, or splitting has been chosen but nothing is cut yet (ord 0).
inline bool alsGeheleKromme(bool segment, const Coord& c) {
  return !segment || c.ord() == 0;
}

// A piece as it is drawn. While nothing has been cut yet (ord 0) the one
// piece is the curve of the control points, marked: the piece table may be
// missing then, or left over from an earlier split state.
class Getoondstuk {
public:
  Getoondstuk(const Coord& c, int j) : c_(c), j_(j), ongesneden_(c.ord() == 0) {}
  // The whole curve of the control points, whatever the table holds.
  static Getoondstuk kromme(const Coord& c) { return Getoondstuk(c, 0, true); }

  bool ongesneden() const { return ongesneden_; }
  int graad() const { return ongesneden_ ? c_.grd() : c_.SPGrd(j_); }
  bool gemarkeerd() const { return ongesneden_ || c_.inrecht(j_); }
  const Punt& punt(int i) const { return ongesneden_ ? *c_.Punten(i) : c_.stukpunt(i, j_); }

private:
  Getoondstuk(const Coord& c, int j, bool ongesneden) : c_(c), j_(j), ongesneden_(ongesneden) {}
  const Coord& c_;
  int j_;
  bool ongesneden_;
};

inline Getoondstuk Coord::getoond(int j) const {
  return Getoondstuk(*this, j);
}

} // namespace kurvel
