/*
 * Offers the joint commands in the menu, draws the joints over the pieces, and keeps them in shape
 * while a piece point is dragged. The constructor registers the overlay and the command rows with
 * the environment, through which the curve, mouse position and history are then reached. A drag
 * runs in three steps sharing sleep_: the press fills it, each move applies it, the release
 * empties it.
 */
#include "commands/Verbindingsfunctie.h"

#include "commands/Analysefunctie.h"
#include "editor/Commandorij.h"
#include "editor/Functieomgeving.h"
#include "engine/Casteljau.h"
#include "geometry/Mat.h"
#include "model/Verbindingen.h"
#include "persistence/Opslag.h"

namespace kurvel {

namespace {
const char* const GeenVerbinding =
    "De kromme heeft geen verbindingen: splits haar eerst in stukken die aan elkaar vastzitten.";
} // namespace

// The menu commands of this feature, one row each.
std::span<const Commandorij<Verbindingsfunctie>> Verbindingsfunctie::rijen() {
  // The rows with nullptr run nothing: one is the submenu's own title, the other a separator.
  static const Commandorij<Verbindingsfunctie> r[] = {
      {{"mntBewerkenVerbinding", "Ver&binding", "", "mntBewerken", true, false, "", 170}, nullptr},
      {{"mntBewerkenVerbindingHoek", "&Hoek", "H", "mntBewerkenVerbinding", false, false, "", 10},
       [](Verbindingsfunctie& v) { v.zet(Verbindingssoort::Hoek); }},
      {{"mntBewerkenVerbindingGlad", "&Glad", "G", "mntBewerkenVerbinding", false, false, "", 20},
       [](Verbindingsfunctie& v) { v.zet(Verbindingssoort::Glad); }},
      {{"mntBewerkenVerbindingSymmetrisch", "&Symmetrisch", "S", "mntBewerkenVerbinding", false, false, "", 30},
       [](Verbindingsfunctie& v) { v.zet(Verbindingssoort::Symmetrisch); }},
      {{"mntBewerkenVerbindingLijn", "-", "", "mntBewerkenVerbinding", false, false, "", 40}, nullptr},
      {{"mntBewerkenVerbindingAllesGlad", "&Alle verbindingen glad maken", "", "mntBewerkenVerbinding", false, false,
        "", 50},
       &roep<Verbindingsfunctie, &Verbindingsfunctie::allesGlad>},
  };
  return r;
}

namespace {
// Built during static initialisation; the table is a local static inside rijen(), so it exists by
// the time it is asked for here.
const Menurijen menurijen(Verbindingsfunctie::rijen());
} // namespace

Verbindingsfunctie::Verbindingsfunctie(Functieomgeving& k) : k_(k) {
  k.registreerOverlay(Overlayplek::Stukken, Overlayplaats::Verbindingen, laag_);
  k.registreerCommandos(*this, rijen());
}

void Verbindingsfunctie::teken() {
  // With the comb on, the rings say whether the curvature is continuous.
  const Analysefunctie* analyse = k_.functie<Analysefunctie>();
  // If there is no analysis function to ask, the comb counts as off.
  verbindingsbeeld_.teken(k_.doek(), k_.model(), static_cast<float>(k_.straal()), k_.kleurLijn(),
                          analyse && analyse->analyse.kam);
}

void Verbindingsfunctie::stukGegrepen(int /*stuk*/) {
  // Cleared first, so that an early return below cannot leave the points of a previous drag to be
  // moved.
  sleep_.reset();
  const Coord& c = k_.model();
  if (c.verbindingen.alleHoek())
    return;
  const Casteljau& cast = k_.stukken();
  // Built from the indices the piece engine holds at this moment, so the grabbed point must
  // already be recorded there when this is called.
  Verbindingssleep v(c, cast.beweegorde, cast.index, cast.orde2, cast.index2);
  if (!v.leeg())
    sleep_ = std::move(v);
}

void Verbindingsfunctie::stukpuntVerplaatst() {
  if (sleep_)
    sleep_->pasToe(k_.model());
}

void Verbindingsfunctie::zet(Verbindingssoort soort) {
  // The joint nearest to where the mouse was last over the canvas: a key
  // pressed over a joint sets that joint.
  std::optional<int> gekozen;
  Coord* c = &k_.model();
  const std::optional<Punt> muispositie = k_.muispositie();
  if (k_.opStukken()) {
    const Punt muis = muispositie.value_or(Punt(0, 0));
    double best = 0;
    for (int a = 0; a <= c->ord(); ++a) {
      if (c->SPGrd(a) < 0 || !volgend_stuk(*c, a))
        continue;
      const double d = bereken_afstand(c->stukpunt(c->SPGrd(a), a), muis);
      // The first joint is taken whatever its distance, so the starting 0 in best is not compared
      // with anything.
      if (!gekozen || d < best) {
        gekozen = a;
        best = d;
      }
    }
  }
  if (!gekozen) {
    k_.bericht(GeenVerbinding);
    return;
  }
  c->verbindingen.zet(*gekozen, soort);
  // This call is not given the kind, so the kind has to be stored in the curve first; saving
  // afterwards puts both changes in one history entry.
  houd_verbinding(*c, *gekozen);
  k_.historie().save();
  k_.herteken();
  // The mouse has not moved, so its last position is reported again to let the functions respond
  // to the changed joint.
  if (muispositie)
    k_.meld([&](Functie& f) { f.muisOver(muispositie->X, muispositie->Y); });
}

void Verbindingsfunctie::allesGlad() {
  Coord* c = &k_.model();
  bool verbonden = false;
  // Looks only for a first joint and then stops; the change itself is left to
  // alle_verbindingen_glad.
  if (k_.opStukken())
    for (int a = 0; a <= c->ord() && !verbonden; ++a)
      verbonden = c->SPGrd(a) >= 0 && volgend_stuk(*c, a).has_value();
  if (!verbonden) {
    k_.bericht(GeenVerbinding);
    return;
  }
  alle_verbindingen_glad(*c);
  k_.historie().save();
  k_.herteken();
}

} // namespace kurvel
