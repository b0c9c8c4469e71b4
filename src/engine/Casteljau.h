#pragma once
#include "engine/Evaluatie.h"
#include "engine/Tekenomgeving.h"
#include "geometry/Punt.h"
#include "platform/Kleur.h"

#include <array>
#include <memory>
#include <vector>

namespace kurvel {

class Berns;

// The curve engine: rounded de Casteljau evaluation, the two full redraws
// that also set the command states, nearest-point search and dragging, the
// parameter search for a clicked point and subdivision. It keeps no
// reference to the model: every operation asks its surroundings for the
// current model, because New replaces it.
class Casteljau {
public:
  explicit Casteljau(Tekenomgeving& omgeving);
  ~Casteljau();
  Casteljau(const Casteljau&) = delete;
  Casteljau& operator=(const Casteljau&) = delete;

  int index2 = -1;
  int orde2 = -1;
  double STAP = 0.01;
  std::unique_ptr<Berns> b;
  int beweegorde = 0;
  int index = 0;

  // Evaluation. The returned points are values owned by the caller.
  Punt punt_op_kromme(double t);
  Punt punt_op_spline(double t, int spline);
  void bemonster_stuk(int spline);
  const std::array<Punt, 26>& monsterpunten() const { return monsterpunten_; }

  // Rendering.
  void Drefresh();
  void Splinerefresh();
  void kleursegmenten(const Punt& Bron, const Punt& eind);

  // Hit testing and dragging.
  void zoek_punten(float x, float y);
  void circkel_zoeken(float x, float y);
  void circkel_zoeken_voor_spline(float x, float y);
  void beweeg(float x, float y);
  void beweeg_spline(float x, float y);
  // beweeg_spline without the redraw, for a drag that moves more points
  // before the picture is drawn again.
  void verplaats_spline(float x, float y);
  void zoek_datapunt();
  int ind() const { return index; }

  // Parameter search.
  int zoek_juiste_spline(const Punt& m);
  double zoek_juiste_t0(float x, float y);

  // Subdivision.
  void splits(double t, float x, float y);
  void splitsspline(double t, int spline);

  // Working values, readable for tests.
  int huidige_graad() const { return huidige_graad_; }
  void zet_huidige_graad(int g) { huidige_graad_ = g; }
  int laatste_stuk() const { return laatste_stuk_; }

private:
  void teken_kromme();
  void teken_stuk(int spline);
  // The polyline of a piece as shown, from its point 0 to its last point.
  void teken_getoond(const Getoondstuk& stuk, Kleur kleur);

  // Evaluation helpers: the working storage holds room for degree g, then
  // the control points 0 .. g of the curve or of a piece are copied in.
  void werkruimte(int g);
  void kopieer_punten(int g);
  void kopieer_stukpunten(int g, int spline);
  void kopieer_getoond(int g, const Getoondstuk& stuk);
  template <typename Bron> void kopieer(int g, Bron punt) {
    werkruimte(g);
    for (int i = 0; i <= g; ++i) {
      const Punt& p = punt(i);
      werkX_[static_cast<std::size_t>(i)] = p.X;
      werkY_[static_cast<std::size_t>(i)] = p.Y;
    }
  }
  // The nearest-point search of a split at a clicked point: every piece but
  // the slot just appended, equal distances going to the piece the
  // parameter search chose.
  void zoek_punten_voor_splits(float x, float y, int uitgezonderd, int voorkeur);
  void partner_zoeken(const Punt& m, float best, int uitgezonderd);
  // The nearest point of every piece but uitgezonderd, nearer than best;
  // on an equal distance the piece voorkeur wins. Then its partner.
  void dichtste_stukpunt(const Punt& m, float best, int uitgezonderd, int voorkeur);
  // The two halves of piece s at t into s and the new piece n.
  void splits_stuk(double t, int s, int n, bool merk);

  Tekenomgeving& omgeving_;
  int huidige_graad_;
  // The piece whose parameter the last zoek_juiste_t0 computed, -1 before.
  int gekozen_stuk_ = -1;
  int laatste_stuk_ = 0;
  std::array<Punt, 26> monsterpunten_{};
  // Reused working storage of the evaluation, so that drawing allocates
  // nothing per interpolation.
  std::vector<float> werkX_, werkY_;
  // The first half of a subdivision.
  std::vector<float> linksX_, linksY_;
  // The drawing evaluates its samples in groups: first the parameters, then
  // all their points at once, then the lines.
  Reeksevaluatie reeks_;
  std::vector<double> reeksT_;
  std::vector<float> reeksX_, reeksY_;
  // The points at t = 0, stap, 2 stap, ... (t accumulated by addition) while
  // t <= 1 of the curve in the working storage, degree g, drawn as a
  // polyline from vorige in kleur; returns the last point drawn to.
  Punt teken_reeks(int g, Punt vorige, Kleur kleur);
};

} // namespace kurvel
