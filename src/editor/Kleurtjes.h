#pragma once
#include "persistence/Instellingen.h"
#include "platform/Bestandssysteem.h"
#include "platform/Venster.h"

#include <array>
#include <cstddef>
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
  std::int32_t lees(Instelling i) { return leesRecord(recordnummer(i)); }
  // Writes record n; a failure leaves the record in the file as it was.
  void schrijfRecord(int n, std::int32_t waarde);
  // Sets every field of the main window that a setting holds from its record.
  void leesIn();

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
    Instelling instelling;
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
  std::array<std::optional<std::int32_t>, AantalInstellingen + 1> ongeschreven_{};
};

// The colour buttons in the dialog's order, and what "Standaardwaarden"
// fills in, taken from the one table of the settings file.
inline constexpr std::size_t AantalKleurknoppen = [] {
  std::size_t n = 0;
  for (const Instellingsrecord& r : Instellingsrecords)
    n += r.knop ? 1 : 0;
  return n;
}();
struct Standaardkleur {
  const char* knop;
  Kleur kleur;
};
inline constexpr std::array<Standaardkleur, AantalKleurknoppen> Standaardkleuren = [] {
  std::array<Standaardkleur, AantalKleurknoppen> a{};
  std::size_t i = 0;
  for (const Instellingsrecord& r : Instellingsrecords)
    if (r.knop)
      a[i++] = {r.knop, static_cast<Kleur>(r.standaard)};
  return a;
}();
inline constexpr std::int32_t StandaardStraal = standaardwaarde(Instelling::Straal);
inline constexpr std::int32_t StandaardBerngrootte = standaardwaarde(Instelling::Berngrootte);

} // namespace kurvel
