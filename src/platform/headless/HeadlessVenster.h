#pragma once
#include "platform/Venster.h"
#include "platform/headless/HeadlessOppervlak.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {

// A message the core showed.
struct Bericht {
  std::string tekst;
  std::optional<std::string> titel;
};

// The main window without a display. Dialogs are answered from scripts a test
// fills in advance; every message and every control change is recorded.
class HeadlessHoofdvenster : public Hoofdvenster {
public:
  HeadlessHoofdvenster();

  HeadlessOppervlak doek;
  HeadlessOppervlak mengpaneel;
  Werkbalk werkbalk;
  Menubalk menubalk;

  // Sizes in twips; the defaults are the designed window less menu bar and toolbar.
  double breedte = 8880, hoogte = 8310, clientBreedte = 8760, clientHoogte = 7290;
  char decimaal = ',';

  std::vector<Bericht> berichten;
  // Answers for the next message boxes with a choice (the index of the
  // button); an empty script chooses the last button. Each such box is also
  // recorded in berichten, and its captions in keuzeknoppen.
  std::deque<int> keuzeAntwoorden;
  std::vector<std::vector<std::string>> keuzeknoppen;
  // Runs while a message box is open (the nested event loop), if set.
  std::function<void(const Bericht&)> bijBericht;
  // Answers for the next file dialogs: a path, or nothing for cancel. An
  // empty script cancels.
  std::deque<std::optional<std::string>> openAntwoorden, bewaarAntwoorden;
  // Answers for the next coordinates dialogs: the texts typed, or nothing
  // for cancel; an empty script cancels. Every dialog's opening texts in order.
  std::deque<std::optional<Coordinaatteksten>> coordinaatAntwoorden;
  std::vector<Coordinaatteksten> coordinaatVragen;
  // The filter each next file dialog is left with (counted from 1); an
  // empty script leaves the one it opened with.
  std::deque<int> filterAntwoorden;
  // Answers for the next export dialogs; an empty script confirms what it
  // shows. Every dialog's opening choices in order.
  std::deque<std::optional<Exportkeuze>> exportAntwoorden;
  std::vector<Exportkeuze> exportVragen;
  std::vector<Exportvelden> exportVelden; // the options enabled with each question
  // The scale of every canvas picture asked for; the content is a PNG
  // signature and the scale, or nothing when geenPng is set.
  std::vector<int> pngSchalen;
  bool geenPng = false;
  // The status line's passing messages in order.
  std::vector<std::string> meldingen;
  // Every control change in order, e.g. "Tb[undo].Enabled=0", "mntOptiesPrint.Checked=1".
  std::vector<std::string> bedieningslog;
  int vensterRefreshes = 0;
  bool gesloten = false;
  // The window's title as last set, and every file dialog as it opened.
  std::string titel = "Kurvel";
  std::vector<Bestandsdialoog> bestandsdialogen;
  // The hint of the armed canvas mode as last shown.
  std::string modus;
  // The status bar's fields and its t box as last shown, and whether they show.
  std::array<std::string, Statusvelden> status;
  std::string tTekst;
  bool statusvelden = true;
  const std::string& statusveld(Statusveld veld) const { return status[static_cast<std::size_t>(veld)]; }
  // The user types into the t box and presses Enter.
  void typT(const std::string& tekst);

  // Simulate the user: a toolbar click (toggling a check button first) and a menu choice.
  void klikKnop(const std::string& key);
  void kiesMenu(const std::string& naam);
  // Deliver Load and Resize as the window system would.
  void laad();
  void wijzigGrootte(double nieuweBreedte, double nieuweHoogte);
  void vraagSluiten();
  // The session ends; false when the editor cancelled that.
  bool beeindigSessie(bool vragenMag);

  void zetLuisteraar(Vensterluisteraar* l) override { luisteraar_ = l; }
  Oppervlak& Doek() override { return doek; }
  Oppervlak& meng() override { return mengpaneel; }
  Werkbalk& Tb() override { return werkbalk; }
  Menubalk& menu() override { return menubalk; }
  double Width() const override { return breedte; }
  double Height() const override { return hoogte; }
  double ScaleWidth() const override { return clientBreedte; }
  double ScaleHeight() const override { return clientHoogte; }
  void Refresh() override;
  void MsgBox(const std::string& tekst, const std::optional<std::string>& titel) override;
  int MsgBoxKeuze(const std::string& tekst, const std::optional<std::string>& titel,
                  const std::vector<std::string>& knoppen) override;
  bool ShowOpen(Bestandsdialoog& cd) override;
  bool ShowSave(Bestandsdialoog& cd) override;
  char decimaalteken() const override { return decimaal; }
  void toonModus(const std::string& hint) override { modus = hint; }
  void toonStatus(Statusveld veld, std::string_view tekst) override { status[static_cast<std::size_t>(veld)] = tekst; }
  void toonT(std::string_view tekst) override { tTekst = tekst; }
  void toonStatusvelden(bool aan) override { statusvelden = aan; }
  void sluit() override { gesloten = true; }
  void zetTitel(const std::string& t) override { titel = t; }
  std::optional<Coordinaatteksten> vraagCoordinaten(const Coordinaatteksten& huidig) override;
  void toonMelding(const std::string& tekst) override { meldingen.push_back(tekst); }
  std::optional<Exportkeuze> vraagExportopties(const Exportkeuze& k, const Exportvelden& velden) override;
  std::optional<std::vector<std::uint8_t>> doekAlsPng(int schaal) override;

private:
  Vensterluisteraar* luisteraar_ = nullptr;
};

// The settings dialog without a display.
class HeadlessInstellingenvenster : public Instellingenvenster {
public:
  std::string straalTekst, bernTekst;
  bool getoond = false, modaal = false;
  int keerGetoond = 0;
  // Runs inside a modal showing (the user's actions); the dialog closes
  // afterwards unless it was closed already.
  std::function<void(HeadlessInstellingenvenster&)> bijModaal;
  // Answers for the colour dialog; an empty script cancels.
  std::deque<std::optional<Kleur>> kleurAntwoorden;
  // The colour each colour dialog opened at, in order.
  std::vector<Kleur> kleurBegin;
  // The swatch each colour button shows.
  std::map<std::string, Kleur> stalen;

  // Simulate the user.
  void klik(const std::string& naam);
  void typ(Tekstvak vak, const std::string& tekst) { setText(vak, tekst); }
  void toets(Tekstvak vak, int code);
  void verlaat(Tekstvak vak);

  void zetLuisteraar(Instellingenluisteraar* l) override { luisteraar_ = l; }
  std::string Text(Tekstvak vak) const override { return vak == Tekstvak::Straal ? straalTekst : bernTekst; }
  void setText(Tekstvak vak, const std::string& tekst) override;
  void toonModaal() override;
  void toon() override;
  void sluit() override { getoond = false; }
  bool zichtbaar() const override { return getoond; }
  std::optional<Kleur> ShowColor(Kleur begin) override;
  void toonKleur(const std::string& knop, Kleur kleur) override { stalen[knop] = kleur; }

private:
  Instellingenluisteraar* luisteraar_ = nullptr;
};

} // namespace kurvel
