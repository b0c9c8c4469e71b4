#include "editor/Decimaaltekst.h"
#include "editor/Getalinvoer.h"
#include "editor/Kurvel.h"
#include "engine/Zijdezoeken.h"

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

// --- the menu commands: each arms the next left click on the canvas ---

void Kurvel::mntBewerkenPuntInvoegen_Click() {
  puntklik = Puntklik::Invoegen;
}

void Kurvel::mntBewerkenPuntVerwijderen_Click() {
  // Nothing to choose from: said at once rather than after a click.
  if (alsGeheleKromme(segment, *c) && c->grd() < 0) {
    bericht("Er zijn geen knooppunten meer");
    return;
  }
  puntklik = Puntklik::Verwijderen;
}

void Kurvel::mntBewerkenCoordinaten_Click() {
  if (alsGeheleKromme(segment, *c) && c->grd() < 0) {
    bericht("Er zijn geen knooppunten meer");
    return;
  }
  puntklik = Puntklik::Coordinaten;
}

void Kurvel::doePuntklik(float X, float Y) {
  const Puntklik klik = puntklik;
  puntklik = Puntklik::Geen;
  if (klik == Puntklik::Invoegen)
    voegPuntIn(X, Y);
  else if (klik == Puntklik::Verwijderen)
    verwijderPunt(X, Y);
  else if (klik == Puntklik::Coordinaten)
    bewerkCoordinaten(X, Y);
  toonModus();
}

// --- the changes ---

void Kurvel::voegPuntIn(float X, float Y) {
  const bool stukken = opStukken();
  const Invoegplaats plaats = zoek_invoegplaats(*c, stukken, Punt(X, Y));
  const bool gedaan =
      stukken ? c->spline_voeg_in(plaats.stuk, plaats.index, Punt(X, Y)) : c->voeg_in(plaats.index, nieuwPunt(X, Y));
  if (!gedaan)
    return;
  ops->save();
  herteken();
  meng.Refresh();
}

void Kurvel::verwijderPunt(float X, float Y) {
  const bool stukken = opStukken();
  if (!stukken && c->grd() < 0) {
    bericht("Er zijn geen knooppunten meer");
    return;
  }
  cast->zoek_punten(X, Y);
  const int i = cast->index, j = cast->beweegorde;
  // The partner belongs to a drag; a deletion has none.
  cast->index2 = -1;
  cast->orde2 = -1;
  const bool gedaan = stukken ? c->spline_verwijder(j, i) : c->verwijder_punt(i);
  if (!gedaan)
    return;
  ops->save();
  herteken();
  meng.Refresh();
}

void Kurvel::bewerkCoordinaten(float X, float Y) {
  const bool stukken = opStukken();
  if (!stukken && c->grd() < 0) {
    bericht("Er zijn geen knooppunten meer");
    return;
  }
  // The nearest point, and with it its partner where a drag would take one.
  cast->zoek_punten(X, Y);
  const int i = cast->index, j = cast->beweegorde;
  const int i2 = cast->index2, j2 = cast->orde2;
  cast->index2 = -1;
  cast->orde2 = -1;
  const Punt oud = stukken ? c->segmenten(i, j) : *c->Punten(i);

  const char teken = venster.decimaalteken();
  Coordinaatteksten teksten{metDecimaalteken(coordinaattekst(oud.X), teken),
                            metDecimaalteken(coordinaattekst(oud.Y), teken)};
  std::optional<float> x, y;
  while (!x || !y) {
    const std::optional<Coordinaatteksten> antwoord = venster.vraagCoordinaten(teksten);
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
  ops->save();
  herteken();
  meng.Refresh();
}

std::optional<float> Kurvel::leesCoordinaat(const std::string& as, const std::string& tekst) {
  bool heel = false;
  const std::optional<double> v = getalwaarde(metDecimaalpunt(tekst), &heel);
  if (!v || !heel) {
    bericht("De waarde \"" + tekst + "\" voor " + as + " is geen getal (met een punt of een komma als decimaalteken).");
    return std::nullopt;
  }
  if (!(std::fabs(*v) <= GrootsteCoordinaat)) {
    bericht("De waarde \"" + tekst + "\" voor " + as + " ligt buiten het bereik van -1000000 tot 1000000.");
    return std::nullopt;
  }
  return static_cast<float>(*v);
}

// --- the double click on a point ---

void Kurvel::onthoudVoorKlik(float X, float Y) {
  // Only a press on a point can begin a double click that opens its
  // coordinates; elsewhere nothing needs to be kept.
  voorklik_.geldig = puntOnder(X, Y);
  if (!voorklik_.geldig)
    return;
  voorklik_.inhoud = ops->beschrijving();
  voorklik_.segment = segment;
  voorklik_.versie = ops->versie;
  voorklik_.maxversie = ops->maxversie;
}

void Kurvel::neemKlikTerug() {
  // The first press of the double click added a point or split the curve;
  // the double click means the point under it, so that press is undone:
  // the model as before it, and the history counters too. The entry the
  // press wrote stays on disk out of reach, as after any undo and change.
  ops->pasToe(voorklik_.inhoud);
  segment = voorklik_.segment;
  if (ops->versie != voorklik_.versie)
    ops->neemTerugNaar(voorklik_.versie);
  voorklik_.geldig = false;
  herteken();
  meng.Refresh();
}

void Kurvel::DblClick(int Button, int Shift, float X, float Y) {
  // Anything but a plain left double click whose first press was on a
  // point is a press as before.
  if (Button != Links || Shift != 0 || puntklik != Puntklik::Geen || Rechthoek || !voorklik_.geldig) {
    MouseDown(Button, Shift, X, Y);
    return;
  }
  const Nawerk nawerk(*this);
  neemKlikTerug();
  bewerkCoordinaten(X, Y);
  toonModus();
}

} // namespace kurvel
