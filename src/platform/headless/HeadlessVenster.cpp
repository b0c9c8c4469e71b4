/*
 * Plays the main window and the settings dialog without a display, passing simulated user actions
 * straight to the registered listener and recording what is shown or asked. Calls are synchronous:
 * an action returns only after the listener has handled it, and without a listener it changes at
 * most the window's own state. Dialog answers come from queues consumed front to back, so they
 * must be filled before the dialog opens or, for message boxes, from the bijBericht hook.
 */
#include "platform/headless/HeadlessVenster.h"

namespace kurvel {

HeadlessHoofdvenster::HeadlessHoofdvenster() {
  // Room for any status text, so that showing one allocates nothing.
  for (std::string& s : status)
    s.reserve(160);
  tTekst.reserve(64);
  // Both handlers capture this, so the window has to stay at its address while they can be called.
  // An entry gives all the logged states together, whichever one changed.
  werkbalk.gewijzigd = [this](const Knop& k) {
    bedieningslog.push_back("Tb[" + k.Key() + "] E=" + std::to_string(k.Enabled()) + " V=" + std::to_string(k.Value()) +
                            " Z=" + std::to_string(k.Visible()));
  };
  menubalk.gewijzigd = [this](const MenuItem& m) {
    bedieningslog.push_back(m.naam() + " C=" + std::to_string(m.Checked()) + " E=" + std::to_string(m.Enabled()));
  };
}

void HeadlessHoofdvenster::klikKnop(const std::string& key) {
  // The button changes before the listener hears of it, so knopKlik already finds the new state.
  werkbalk.Buttons(key).gebruikerKlik();
  if (luisteraar_)
    luisteraar_->knopKlik(key);
}

void HeadlessHoofdvenster::kiesMenu(const std::string& naam) {
  if (luisteraar_)
    luisteraar_->menuKlik(naam);
}

void HeadlessHoofdvenster::typT(const std::string& tekst) {
  tTekst = tekst;
  if (luisteraar_)
    luisteraar_->tIngevoerd(tekst);
}

void HeadlessHoofdvenster::laad() {
  if (luisteraar_)
    luisteraar_->Load();
}

void HeadlessHoofdvenster::wijzigGrootte(double nieuweBreedte, double nieuweHoogte) {
  // The client area grows by the same amount as the window, keeping the borders constant: from
  // width 8880 to 10000 adds 1120, so 8760 becomes 9880. This has to precede the assignment of the
  // new outer size.
  clientBreedte += nieuweBreedte - breedte;
  clientHoogte += nieuweHoogte - hoogte;
  breedte = nieuweBreedte;
  hoogte = nieuweHoogte;
  if (luisteraar_)
    luisteraar_->Resize();
}

void HeadlessHoofdvenster::vraagSluiten() {
  if (luisteraar_)
    luisteraar_->sluitVerzoek();
}

bool HeadlessHoofdvenster::beeindigSessie(bool vragenMag) {
  // With no listener nobody can object, so the session may end.
  return !luisteraar_ || luisteraar_->sessieEinde(vragenMag);
}

void HeadlessHoofdvenster::Refresh() {
  ++vensterRefreshes;
  doek.Refresh();
  mengpaneel.Refresh();
}

void HeadlessHoofdvenster::MsgBox(const std::string& tekst, const std::optional<std::string>& titel) {
  berichten.push_back({tekst, titel});
  if (bijBericht)
    bijBericht(berichten.back());
}

int HeadlessHoofdvenster::MsgBoxKeuze(const std::string& tekst, const std::optional<std::string>& titel,
                                      const std::vector<std::string>& knoppen) {
  berichten.push_back({tekst, titel});
  keuzeknoppen.push_back(knoppen);
  if (bijBericht)
    bijBericht(berichten.back());
  // Three captions give 2 by default. The script is read after the hook, so the hook can still
  // queue the answer; a scripted index is returned without a range check.
  int keuze = static_cast<int>(knoppen.size()) - 1;
  if (!keuzeAntwoorden.empty()) {
    keuze = keuzeAntwoorden.front();
    keuzeAntwoorden.pop_front();
  }
  return keuze;
}

namespace {
// Both an empty script and a queued nullopt cancel and leave FileName alone, but only the latter
// uses up an entry.
bool antwoord(std::deque<std::optional<std::string>>& script, Bestandsdialoog& cd) {
  if (script.empty())
    return false;
  auto a = script.front();
  script.pop_front();
  if (!a)
    return false;
  cd.FileName = *a;
  return true;
}
} // namespace

bool HeadlessHoofdvenster::ShowOpen(Bestandsdialoog& cd) {
  // Copied before the answer is filled in, so the record shows the dialog as it opened.
  bestandsdialogen.push_back(cd);
  const bool gekozen = antwoord(openAntwoorden, cd);
  // A cancelled dialog consumes no filter answer; it stays queued for the next confirmed one, open
  // or save, as both share this queue.
  if (gekozen && !filterAntwoorden.empty()) {
    cd.FilterIndex = filterAntwoorden.front();
    filterAntwoorden.pop_front();
  }
  return gekozen;
}
bool HeadlessHoofdvenster::ShowSave(Bestandsdialoog& cd) {
  bestandsdialogen.push_back(cd);
  const bool gekozen = antwoord(bewaarAntwoorden, cd);
  if (gekozen && !filterAntwoorden.empty()) {
    cd.FilterIndex = filterAntwoorden.front();
    filterAntwoorden.pop_front();
  }
  return gekozen;
}

std::optional<std::vector<std::uint8_t>> HeadlessHoofdvenster::doekAlsPng(int schaal) {
  pngSchalen.push_back(schaal);
  if (geenPng)
    return std::nullopt;
  // The scale is cut to one byte, so 256 would end in 0.
  return std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', static_cast<std::uint8_t>(schaal)};
}

std::optional<Exportkeuze> HeadlessHoofdvenster::vraagExportopties(const Exportkeuze& k, const Exportvelden& velden) {
  exportVragen.push_back(k);
  exportVelden.push_back(velden);
  // Unlike the coordinates dialog, an unscripted one confirms; cancelling takes a queued nullopt.
  if (exportAntwoorden.empty())
    return k;
  std::optional<Exportkeuze> a = exportAntwoorden.front();
  exportAntwoorden.pop_front();
  return a;
}

std::optional<Coordinaatteksten> HeadlessHoofdvenster::vraagCoordinaten(const Coordinaatteksten& huidig) {
  coordinaatVragen.push_back(huidig);
  if (coordinaatAntwoorden.empty())
    return std::nullopt;
  std::optional<Coordinaatteksten> a = coordinaatAntwoorden.front();
  coordinaatAntwoorden.pop_front();
  return a;
}

void HeadlessInstellingenvenster::klik(const std::string& naam) {
  if (luisteraar_)
    luisteraar_->knopKlik(naam);
}

void HeadlessInstellingenvenster::toets(Tekstvak vak, int code) {
  if (luisteraar_)
    luisteraar_->KeyPress(vak, code);
}

void HeadlessInstellingenvenster::verlaat(Tekstvak vak) {
  if (luisteraar_)
    luisteraar_->Validate(vak);
}

void HeadlessInstellingenvenster::setText(Tekstvak vak, const std::string& tekst) {
  (vak == Tekstvak::Straal ? straalTekst : bernTekst) = tekst;
}

void HeadlessInstellingenvenster::toonModaal() {
  getoond = true;
  modaal = true;
  ++keerGetoond;
  if (luisteraar_)
    luisteraar_->Load();
  // Stands in for the user's actions while the dialog is open, after Load has filled it. A sluit()
  // in here clears only getoond; modaal holds until the hook returns.
  if (bijModaal)
    bijModaal(*this);
  getoond = false;
  modaal = false;
}

// Returns with the dialog still open; getoond stays true until sluit().
void HeadlessInstellingenvenster::toon() {
  getoond = true;
  modaal = false;
  ++keerGetoond;
  if (luisteraar_)
    luisteraar_->Load();
}

std::optional<Kleur> HeadlessInstellingenvenster::ShowColor(Kleur begin) {
  kleurBegin.push_back(begin);
  if (kleurAntwoorden.empty())
    return std::nullopt;
  auto a = kleurAntwoorden.front();
  kleurAntwoorden.pop_front();
  return a;
}

} // namespace kurvel
