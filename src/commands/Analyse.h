#pragma once
#include "commands/Kettinglengte.h"
#include "geometry/Constructie.h"
#include "geometry/Krommingskam.h"
#include "geometry/Nabijstepunt.h"
#include "geometry/Vlakvector.h"
#include "model/Coord.h"
#include "platform/Kleur.h"
#include "platform/Oppervlak.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kurvel {

// The colours and the point radius the analysis views draw with.
struct Analysekleuren {
  std::array<Kleur, 8> tabel{};
  Kleur accent = 0;      // the curve's colour
  float straal = 0;      // the radius of a control point's disc
  Kleur eind = 0;        // the end points' colour, that of the end basis functions
  Kleur achtergrond = 0; // the canvas's
};

// The colours of the views' own elements, each used for nothing else in the
// picture (neither the settings' colours nor the colour table): the two
// halves of the construction, the comb's teeth and the line through their
// tops, the osculating circle, and the hodograph with its cross. Each has a
// contrast of at least 3:1 to the light background of "Standaardwaarden".
inline constexpr Kleur LinkerhelftKleur = rgb(0, 128, 128);  // teal
inline constexpr Kleur RechterhelftKleur = rgb(139, 69, 19); // brown
inline constexpr Kleur KamtandKleur = rgb(96, 125, 139);     // blue grey
inline constexpr Kleur KamtopKleur = rgb(128, 0, 128);       // purple
inline constexpr Kleur CirkelKleur = rgb(0, 100, 0);         // dark green
inline constexpr Kleur HodograafKleur = rgb(25, 25, 112);    // midnight blue

// The colour of the point at t (and of the velocity there): black on a light
// background, white on a dark one, and orange where that would be the
// curve's own colour, so that the point never vanishes on the curve.
Kleur cursorkleur(Kleur kromme, Kleur achtergrond);

// The relative luminance of a colour and the contrast ratio of two, as the
// accessibility guidelines define them (1 to 21).
double luminantie(Kleur k);
double contrast(Kleur a, Kleur b);

// The nearest control point and the nearest point of the curve to the mouse.
struct Muisnabijheid {
  int punt = -1; // index of the nearest control point in its piece; -1: none
  int puntStuk = 0;
  int krommeStuk = 0;
  Nabijheid kromme; // infinite distance: no curve
};

// What the analysis views show of the curve being edited: a parameter t
// (the t cursor) on the piece it belongs to, the de Casteljau construction
// at t, the control points weighted by their basis values at t, the
// curvature comb with the osculating circle, and the hodograph. The editor's
// Single points are read into double precision once per redraw; every buffer
// is kept, so a warm redraw or mouse move allocates nothing.
class Analyse {
public:
  // The views, each switched by its menu item; all off at start.
  bool cursor = false;
  bool constructie = false;
  bool gewichten = false;
  bool kam = false;
  bool hodograaf = false;
  // The comb's tooth length as a multiple of its default.
  double kamfactor = 1;

  double t() const { return t_; }
  // Sets t, held to [0, 1].
  void zetT(double t);
  // The piece the cursor belongs to, held to the pieces shown.
  int stuk() const { return stuk_; }
  void zetStuk(int stuk) { stuk_ = stuk; }

  // Reads what the canvas shows: the piece table (opStukken) or the whole
  // curve as its one piece.
  void lees(const Coord& c, bool opStukken);
  int stukken() const { return static_cast<int>(begin_.size()) - 1; }
  std::span<const Vlakvector> stukpunten(int j) const;
  std::span<const Vlakvector> cursorstuk() const { return stukken() > 0 ? stukpunten(stuk_) : stukpunten(-1); }

  // Whether any view draws on the canvas.
  bool tekent() const { return cursor || constructie || gewichten || kam || hodograaf; }
  // Draws the views that are on over the picture on the canvas.
  void teken(Oppervlak& doek, const Analysekleuren& kleuren);
  // The t line with a dot at each basis value B(i, n)(t), in the blending
  // panel's plot square [0, 100] x [0, 100], each in its function's colour
  // as the panel plots it: the end functions in eindkleur, function i in
  // tabel[i % 8]. Up to degree 8 each value is printed beside its dot too,
  // with this decimal separator.
  void tekenInPaneel(Oppervlak& paneel, Kleur lijn, const std::array<Kleur, 8>& tabel, Kleur eindkleur,
                     char decimaalteken);

  // The status bar's searches, on what lees read last.
  Muisnabijheid nabij(Vlakvector muis);
  // The total arc length of the pieces shown. Measured again only when
  // they changed since it was last measured: a redraw for the t cursor or
  // a view changes nothing it depends on.
  double booglengte();
  // The signed curvature at the cursor and the radius of its osculating
  // circle; empty where the derivative vanishes.
  std::optional<double> krommingBijT() const;

  // The point of the cursor's piece at t, rounded as the drawn curve is.
  std::optional<Vlakvector> puntBijT();

private:
  // Gives the point at t the construction ends on.
  Vlakvector tekenConstructie(Oppervlak& doek, const Analysekleuren& kleuren);
  void tekenGewichten(Oppervlak& doek, const Analysekleuren& kleuren);
  void tekenKam(Oppervlak& doek, const Analysekleuren& kleuren);
  void tekenHodograaf(Oppervlak& doek, const Analysekleuren& kleuren);
  std::span<Vlakvector> constructiebuffer(int n);
  void veellijn(Oppervlak& doek, std::span<const Vlakvector> p, Kleur kleur);
  // A circle of radius r in canvas units: round on the screen when both
  // axes have one scale, an ellipse of points on the circle otherwise.
  void wareCirkel(Oppervlak& doek, Vlakvector m, double r, Kleur kleur);

  double t_ = 0.5;
  int stuk_ = 0;
  std::vector<Vlakvector> punten_; // the pieces' control points one after another
  // Where piece j begins; one more for the end. Four bytes an entry: a
  // chain of a million pieces keeps its length piece by piece in the room
  // this saves.
  std::vector<std::uint32_t> begin_;
  std::vector<Vlakvector> driehoek_; // the construction's levels
  std::vector<Vlakvector> deel_;     // a sub-polygon of the split at t
  std::vector<double> basis_;
  std::vector<double> ts_;
  std::vector<Kamtand> tanden_;
  std::vector<double> krommingen_; // the teeth's curvatures, to choose the comb's scale
  std::vector<Vlakvector> hodo_;
  std::vector<Vlakvector> toppen_;   // a run of the comb's tooth tops
  Kettinglengte lengtes_;            // of the pieces lees read last
  std::vector<float> lijnX_, lijnY_; // a polyline or the comb's teeth, handed to the canvas at once
  Nabijstepunt zoeker_;
};

} // namespace kurvel
