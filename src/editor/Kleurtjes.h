#pragma once
#include "platform/Bestandssysteem.h"
#include "platform/Venster.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kurvel {

class Kurvel;

// The settings dialog "Instellingen Formulier" and owner of the settings
// file: six colours, the point radius and the blending panel size, one
// 4-byte record each, written at the moment of each change.
class Kleurtjes : public Instellingenluisteraar {
public:
  // Opens the settings file (creating it empty, with its message, when it
  // is missing) and keeps it open for the run.
  Kleurtjes(Kurvel& kurvel, Instellingenvenster& venster, Bestandssysteem& fs);
  ~Kleurtjes() override;
  Kleurtjes(const Kleurtjes&) = delete;
  Kleurtjes& operator=(const Kleurtjes&) = delete;

  bool file_bestaat = false;
  std::string bestand;
  std::unique_ptr<Recordbestand> fd;

  // Record n (1 to 8); 0 past the end or when the file is unavailable. A
  // value whose write failed this run reads back as written, so a change the
  // file could not take still holds until the program ends.
  std::int32_t leesRecord(int n);
  // Writes record n; a failure leaves the record in the file as it was.
  void schrijfRecord(int n, std::int32_t waarde);

  void toonModaal();
  void toon();
  void Unload();

  // Events of the dialog.
  void Load() override;
  void knopKlik(const std::string& naam) override;
  void KeyPress(Tekstvak vak, int toets) override;
  void Validate(Tekstvak vak) override;

private:
  // The main window's field a colour button sets and the record it writes.
  struct Kleurknop {
    Kleur* veld;
    int record;
  };
  Kleurknop kleurknop(const std::string& naam);
  // A box's text as a number, a lone decimal comma taken as the point.
  std::int32_t getalIn(Tekstvak vak) const;
  void toonStalen();
  // A colour button: ask the colour, starting at the current one, then
  // apply it.
  void kiesKleur(const std::string& naam);
  // Sets the field, shows the swatch, repaints and writes the record.
  void pasKleurToe(const std::string& naam, Kleur kleur);
  void kiesStandaardwaarden();
  void pasStraalToe();
  void pasBerngrootteToe();

  Kurvel& kurvel_;
  Instellingenvenster& venster_;
  // Values of records 1 to 8 whose last write failed, for this run only.
  std::array<std::optional<std::int32_t>, 9> ongeschreven_{};
};

// The colour buttons, in the dialog's order.
inline constexpr const char* Kleurknoppen[] = {"Datakleur", "Kromme", "Control", "DKKleur", "Lijn", "Rechthoek"};

// What "Standaardwaarden" fills in: distinct colours on a light background,
// each with a contrast of at least 3:1 to it (as graphical objects need),
// a radius of four pixels at 96 dpi (the unit is 1/1440 inch, 15 to a pixel)
// and a panel a quarter of the window wide.
struct Standaardkleur {
  const char* knop;
  Kleur kleur;
};
inline constexpr Standaardkleur Standaardkleuren[] = {
    {"Datakleur", rgb(0, 90, 200)},  {"Kromme", rgb(200, 30, 40)}, {"Control", rgb(200, 100, 0)},
    {"DKKleur", rgb(250, 250, 245)}, {"Lijn", rgb(110, 110, 120)}, {"Rechthoek", rgb(0, 150, 80)},
};
inline constexpr std::int32_t StandaardStraal = 60;
inline constexpr std::int32_t StandaardBerngrootte = 2400;

// The text-to-number conversion of the dialog's text boxes: the number at
// the start of the text (blanks, tabs and line feeds anywhere ignored; sign,
// digits, decimal point '.', exponent after E, e, D or d, counted only with a
// digit; &H and &O prefixes give an unsigned hexadecimal or octal number and
// take no sign), rounded to nearest with ties to even into 32 bits; values
// beyond the range are clamped; no number reads as 0.
std::int32_t naarGetal(const std::string& tekst);
// The number of the same rules before that rounding: a double, infinite
// beyond a double's range; nothing when the text holds no number. heleTekst,
// when given, tells whether the number is the whole text (blanks aside).
std::optional<double> getalwaarde(const std::string& tekst, bool* heleTekst);

} // namespace kurvel
