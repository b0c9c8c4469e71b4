#pragma once
#include "platform/Bediening.h"
#include "platform/Kleur.h"
#include "platform/Oppervlak.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kurvel {

// The file dialog CD of the main window. FileName is empty until a path has
// been chosen and keeps the last chosen path when the user cancels.
struct Bestandsdialoog {
  std::string DefaultExt;
  std::string Filter;
  std::string FileName;
  // The directory the dialog opens in when FileName names none; empty: the
  // user's home directory.
  std::string InitDir;
  // A file that a save dialog replaces without asking first: the document's
  // own, which saving in place means to replace.
  std::string VervangZonderVraag;
  // The filter chosen, counted from 1: shown first, and the one the user
  // left the dialog with.
  int FilterIndex = 1;
};

// The options of the export dialog a format takes; the others are shown
// disabled.
struct Exportvelden {
  bool tolerantie = false; // and the control points with it
  bool schaal = false;
  bool stap = false;
};

// The choices of the export dialog as the user sees them; which apply
// depends on the format.
struct Exportkeuze {
  std::string soort;           // the format's name, for the dialog's title
  std::string tolerantie;      // canvas units, for pieces above degree 3 (vector formats)
  bool controlepunten = false; // the control polygon and points too (vector formats)
  int schaal = 1;              // 1, 2 or 4 (the canvas picture)
  std::string stap;            // the step of t for samples, "0" for none (tables)
  friend bool operator==(const Exportkeuze&, const Exportkeuze&) = default;
};

// The two texts of the coordinates dialog, X and Y of a control point.
struct Coordinaatteksten {
  std::string X;
  std::string Y;
  friend bool operator==(const Coordinaatteksten&, const Coordinaatteksten&) = default;
};

// What the main window reports to the core.
class Vensterluisteraar {
public:
  virtual ~Vensterluisteraar() = default;
  virtual void Load() {}
  virtual void Resize() {}
  virtual void menuKlik(const std::string& /*naam*/) {}
  // The clicked toolbar button; a check-style button has already toggled.
  virtual void knopKlik(const std::string& /*key*/) {}
  // The window manager asks to close the window.
  virtual void sluitVerzoek() {}
  // The desktop session is about to end. vragenMag: the user may be asked
  // something first. False cancels the end of the session.
  virtual bool sessieEinde(bool /*vragenMag*/) { return true; }
  // The user typed a parameter into the status bar's t box and pressed Enter.
  virtual void tIngevoerd(const std::string& /*tekst*/) {}
};

// The fields of the status bar beside the hint line, in their order.
enum class Statusveld { Positie, Kromme, Controlepunt, Nabijstepunt, Booglengte, Kromming };
inline constexpr int Statusvelden = 6;

// The platform side of the main window Kurvel: its two surfaces, toolbar,
// menu bar, message box and file dialogs.
class Hoofdvenster {
public:
  virtual ~Hoofdvenster() = default;

  virtual void zetLuisteraar(Vensterluisteraar* l) = 0;

  virtual Oppervlak& Doek() = 0;
  virtual Oppervlak& meng() = 0;
  virtual Werkbalk& Tb() = 0;
  virtual Menubalk& menu() = 0;

  // Outer size and client area below menu bar and toolbar, in twips.
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Repaint the window and both surfaces.
  virtual void Refresh() = 0;

  // A modal message with an OK button. Without a title the system's default
  // title (the application name) is shown.
  virtual void MsgBox(const std::string& tekst, const std::optional<std::string>& titel) = 0;
  // A modal message with one button per caption, in order; the index of the
  // button chosen. Closing the box without choosing gives the last one.
  virtual int MsgBoxKeuze(const std::string& tekst, const std::optional<std::string>& titel,
                          const std::vector<std::string>& knoppen) = 0;

  // Modal file dialogs: true when a file was chosen (then in cd.FileName),
  // false when cancelled (cd.FileName unchanged).
  virtual bool ShowOpen(Bestandsdialoog& cd) = 0;
  virtual bool ShowSave(Bestandsdialoog& cd) = 0;

  // The decimal separator of the user's locale.
  virtual char decimaalteken() const = 0;

  // A short line that says which canvas mode is armed; empty: none. It
  // takes room of its own, so the client area keeps its size.
  virtual void toonModus(const std::string& hint) = 0;

  // The status bar's fields, each a control of its own beside the hint
  // line, and the text of its t box. Switched off, the fields are hidden
  // and the window shrinks by their room, so the client area keeps its
  // size. A window without a status bar ignores them.
  virtual void toonStatus(Statusveld /*veld*/, std::string_view /*tekst*/) {}
  virtual void toonT(std::string_view /*tekst*/) {}
  virtual void toonStatusvelden(bool /*aan*/) {}

  // Unload the window; the program ends when no window is left.
  virtual void sluit() = 0;

  // The window's title. A window without one ignores it.
  virtual void zetTitel(const std::string& /*titel*/) {}

  // A passing message in the status line, beside the mode's hint: what a
  // command did (a measured deviation, say). A window without one drops it.
  virtual void toonMelding(const std::string& /*tekst*/) {}

  // The canvas picture as PNG file content, drawn anew at schaal times its
  // pixels; nothing when the window cannot make one.
  virtual std::optional<std::vector<std::uint8_t>> doekAlsPng(int /*schaal*/) { return std::nullopt; }

  // The small modal export dialog, opened with the choices k, the options
  // of velden enabled: the choices confirmed, or nothing when cancelled. A
  // window without it takes k.
  virtual std::optional<Exportkeuze> vraagExportopties(const Exportkeuze& k, const Exportvelden& /*velden*/) {
    return k;
  }

  // The small modal dialog of a control point's exact coordinates, opened
  // with the texts huidig: the texts the user confirmed, or nothing when
  // cancelled. A window without it cancels.
  virtual std::optional<Coordinaatteksten> vraagCoordinaten(const Coordinaatteksten& /*huidig*/) {
    return std::nullopt;
  }
};

// The two text boxes of the settings dialog.
enum class Tekstvak { Straal, bern };

// What the settings dialog reports to the core. Button names are those of
// the dialog's controls: Datakleur, Kromme, Control, DKKleur, Lijn,
// Rechthoek, Standaardwaarden, Exit (Escape clicks Exit).
class Instellingenluisteraar {
public:
  virtual ~Instellingenluisteraar() = default;
  virtual void Load() {}
  virtual void knopKlik(const std::string& /*naam*/) {}
  // Character code 13 for Enter.
  virtual void KeyPress(Tekstvak /*vak*/, int /*toets*/) {}
  // The focus is about to leave the box.
  virtual void Validate(Tekstvak /*vak*/) {}
};

// The platform side of the settings dialog Kleurtjes.
class Instellingenvenster {
public:
  virtual ~Instellingenvenster() = default;
  virtual void zetLuisteraar(Instellingenluisteraar* l) = 0;
  virtual std::string Text(Tekstvak vak) const = 0;
  virtual void setText(Tekstvak vak, const std::string& tekst) = 0;
  // Show modally: returns when the dialog has been closed. Load runs first.
  virtual void toonModaal() = 0;
  // Show without blocking the main window. Load runs first.
  virtual void toon() = 0;
  // Close (unload) the dialog's window; the object stays.
  virtual void sluit() = 0;
  virtual bool zichtbaar() const = 0;
  // The colour dialog, opened at the colour begin: the chosen colour, or
  // nothing when cancelled.
  virtual std::optional<Kleur> ShowColor(Kleur begin) = 0;
  // The colour a colour button shows as its swatch.
  virtual void toonKleur(const std::string& knop, Kleur kleur) = 0;
};

} // namespace kurvel
