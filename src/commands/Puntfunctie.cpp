#include "commands/Puntfunctie.h"

#include "editor/Commandorij.h"
#include "editor/Decimaaltekst.h"
#include "editor/Functieomgeving.h"
#include "editor/Getalinvoer.h"
#include "engine/Casteljau.h"
#include "engine/Zijdezoeken.h"
#include "persistence/Opslag.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace kurvel {

namespace {

constexpr int Links = 1;

// The coordinates a user may type: far beyond any canvas, and well within
// what a Single holds to a fraction of a unit and the drawing can place.
constexpr double GrootsteCoordinaat = 1000000;

// A coordinate as the dialog shows it: the shortest decimals that read back
// as the same Single, with a point, in the notation the boxes read.
std::string coordinaattekst(float v) {
  char buf[64];
  auto [einde, fout] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return fout == std::errc() ? std::string(buf, einde) : std::string("0");
}

} // namespace

// The menu commands of this feature, one row each.
std::span<const Commandorij<Puntfunctie>> Puntfunctie::rijen() {
  static const Commandorij<Puntfunctie> r[] = {
      {{"mntBewerkenPuntInvoegen", "Punt &invoegen", "", "mntBewerken", false, false, "", 130},
       [](Puntfunctie& p) { p.wapen(p.invoegen_, false); }},
      {{"mntBewerkenPuntVerwijderen", "Punt ver&wijderen", "", "mntBewerken", false, false, "", 140},
       [](Puntfunctie& p) { p.wapen(p.verwijderen_, true); }},
      {{"mntBewerkenCoordinaten", "&Coördinaten...", "", "mntBewerken", false, false, "", 150},
       [](Puntfunctie& p) { p.wapen(p.coordinaten_, true); }},
  };
  return r;
}

namespace {
const Menurijen menurijen(Puntfunctie::rijen());
} // namespace

Puntfunctie::Puntfunctie(Functieomgeving& k)
    : k_(k), invoegen_(*this, "Punt invoegen: klik waar het nieuwe punt in de controlepolygoon moet komen",
                       &Puntfunctie::voegIn),
      verwijderen_(*this, "Punt verwijderen: klik bij het punt dat weg moet", &Puntfunctie::verwijder),
      coordinaten_(*this, "Coördinaten: klik bij het punt waarvan u de coördinaten wilt invullen",
                   &Puntfunctie::bewerkCoordinaten) {
  // Each menu command arms the next left click on the canvas.
  k.registreerCommandos(*this, rijen());
}

void Puntfunctie::wapen(Eenmalig& modus, bool nodigPunten) {
  // Nothing to choose from: said at once rather than after a click.
  if (nodigPunten && alsGeheleKromme(k_.segmenteert(), k_.model()) && k_.model().grd() < 0) {
    k_.bericht("Er zijn geen knooppunten meer");
    return;
  }
  k_.wapen(&modus);
}

bool Puntfunctie::ctrlKlik(int Button, float X, float Y) {
  if (Button == Links)
    voegIn(X, Y);
  else
    verwijder(X, Y);
  return true;
}

// --- the changes ---

void Puntfunctie::voegIn(float X, float Y) {
  Functieomgeving& k = k_;
  Coord* c = &k.model();
  const bool stukken = k.opStukken();
  const Invoegplaats plaats = zoek_invoegplaats(*c, stukken, Punt(X, Y));
  const bool gedaan =
      stukken ? c->spline_voeg_in(plaats.stuk, plaats.index, Punt(X, Y)) : c->voeg_in(plaats.index, nieuwPunt(X, Y));
  if (!gedaan)
    return;
  k.historie().save();
  k.herteken();
  k.paneel().Refresh();
}

std::optional<Puntfunctie::Gekozen> Puntfunctie::kiesPunt(float X, float Y) {
  Casteljau* cast = &k_.stukken();
  const bool stukken = k_.opStukken();
  if (!stukken && k_.model().grd() < 0) {
    k_.bericht("Er zijn geen knooppunten meer");
    return std::nullopt;
  }
  cast->zoek_punten(X, Y);
  const Gekozen g{stukken, cast->index, cast->beweegorde, cast->index2, cast->orde2};
  // The partner belongs to a drag; the point commands take it themselves.
  cast->index2 = -1;
  cast->orde2 = -1;
  return g;
}

void Puntfunctie::verwijder(float X, float Y) {
  Functieomgeving& k = k_;
  Coord* c = &k.model();
  const std::optional<Gekozen> g = kiesPunt(X, Y);
  if (!g)
    return;
  const bool stukken = g->stukken;
  const int i = g->i, j = g->j;
  const bool gedaan = stukken ? c->spline_verwijder(j, i) : c->verwijder_punt(i);
  if (!gedaan)
    return;
  k.historie().save();
  k.herteken();
  k.paneel().Refresh();
}

void Puntfunctie::bewerkCoordinaten(float X, float Y) {
  Functieomgeving& k = k_;
  Coord* c = &k.model();
  // The nearest point, and with it its partner where a drag would take one.
  const std::optional<Gekozen> g = kiesPunt(X, Y);
  if (!g)
    return;
  const bool stukken = g->stukken;
  const int i = g->i, j = g->j, i2 = g->i2, j2 = g->j2;
  const Punt oud = stukken ? c->segmenten(i, j) : *c->Punten(i);

  const char teken = k.hoofdvenster().decimaalteken();
  Coordinaatteksten teksten{metDecimaalteken(coordinaattekst(oud.X), teken),
                            metDecimaalteken(coordinaattekst(oud.Y), teken)};
  std::optional<float> x, y;
  while (!x || !y) {
    const std::optional<Coordinaatteksten> antwoord = k.hoofdvenster().vraagCoordinaten(teksten);
    if (!antwoord)
      return; // cancelled: nothing changes
    teksten = *antwoord;
    // The dialog opens again with what was typed, until the values are
    // right or the user cancels.
    x = leesCoordinaat("X", teksten.X);
    y = x ? leesCoordinaat("Y", teksten.Y) : std::nullopt;
  }

  const Punt nieuw(*x, *y);
  const bool partnerGelijk = i2 < 0 || c->segmenten(i2, j2) == nieuw;
  if (nieuw == oud && partnerGelijk)
    return; // the same values: no change, no history entry
  if (stukken) {
    c->bewaar_spline(nieuw, i, j);
    if (i2 > -1)
      c->bewaar_spline(nieuw, i2, j2);
  } else {
    c->Punten(i)->vulpunt(nieuw.X, nieuw.Y);
  }
  k.historie().save();
  k.herteken();
  k.paneel().Refresh();
}

std::optional<float> Puntfunctie::leesCoordinaat(const std::string& as, const std::string& tekst) {
  bool heel = false;
  const std::optional<double> v = getalwaarde(metDecimaalpunt(tekst), &heel);
  if (!v || !heel) {
    k_.bericht("De waarde \"" + tekst + "\" voor " + as +
               " is geen getal (met een punt of een komma als decimaalteken).");
    return std::nullopt;
  }
  if (!(std::fabs(*v) <= GrootsteCoordinaat)) {
    k_.bericht("De waarde \"" + tekst + "\" voor " + as + " ligt buiten het bereik van -1000000 tot 1000000.");
    return std::nullopt;
  }
  return static_cast<float>(*v);
}

// --- the double click on a point ---

void Puntfunctie::voorKlik(float X, float Y) {
  Functieomgeving& k = k_;
  // Only a press on a point can begin a double click that opens its
  // coordinates; elsewhere nothing needs to be kept.
  voorklik_.geldig = k.puntOnder(X, Y);
  if (!voorklik_.geldig)
    return;
  voorklik_.inhoud = k.historie().beschrijving();
  voorklik_.segment = k.segmenteert();
  voorklik_.versie = k.historie().versie;
  voorklik_.maxversie = k.historie().maxversie;
}

void Puntfunctie::neemKlikTerug() {
  Functieomgeving& k = k_;
  // The first press of the double click added a point or split the curve;
  // the double click means the point under it, so that press is undone:
  // the model as before it, and the history counters too. The entry the
  // press wrote stays on disk out of reach, as after any undo and change.
  k.historie().pasToe(voorklik_.inhoud);
  k.zetSegmenteren(voorklik_.segment);
  if (k.historie().versie != voorklik_.versie)
    k.historie().neemTerugNaar(voorklik_.versie);
  voorklik_.geldig = false;
  k.herteken();
  k.paneel().Refresh();
}

void Puntfunctie::dubbelklik(float X, float Y) {
  neemKlikTerug();
  bewerkCoordinaten(X, Y);
}

} // namespace kurvel
