#pragma once
#include "platform/Kleur.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kurvel {

// The settings file's name in the settings directory.
inline constexpr const char* Instellingsbestandsnaam = "kurvel";

// The settings file: one 4-byte little-endian record per setting, numbered
// from 1. Colours are stored as the signed 32-bit pattern of 0x00BBGGRR.
enum class Instelling : int {
  Datakleur = 1,
  Krommekleur = 2,
  Controlkleur = 3,
  Doekkleur = 4,
  Lijnkleur = 5,
  Straal = 6,
  Berngrootte = 7,
  Splinekleur = 8,
};
inline constexpr int AantalInstellingen = 8;

constexpr int recordnummer(Instelling i) {
  return static_cast<int>(i);
}

// Every setting once: its record, the settings dialog's button that sets it
// (none for the two text boxes), and what "Standaardwaarden" fills in:
// distinct colours on a light background, each with a contrast of at least
// 3:1 to it (as graphical objects need), a radius of four pixels at 96 dpi
// (the unit is 1/1440 inch, 15 to a pixel) and a panel a quarter of the
// window wide. The colour buttons stand in the dialog's order.
struct Instellingsrecord {
  Instelling instelling;
  const char* knop;
  std::int32_t standaard;
};
inline constexpr Instellingsrecord Instellingsrecords[] = {
    {Instelling::Datakleur, "Datakleur", static_cast<std::int32_t>(rgb(0, 90, 200))},
    {Instelling::Krommekleur, "Kromme", static_cast<std::int32_t>(rgb(200, 30, 40))},
    {Instelling::Controlkleur, "Control", static_cast<std::int32_t>(rgb(200, 100, 0))},
    {Instelling::Doekkleur, "DKKleur", static_cast<std::int32_t>(rgb(250, 250, 245))},
    {Instelling::Lijnkleur, "Lijn", static_cast<std::int32_t>(rgb(110, 110, 120))},
    {Instelling::Splinekleur, "Rechthoek", static_cast<std::int32_t>(rgb(0, 150, 80))},
    {Instelling::Straal, nullptr, 60},
    {Instelling::Berngrootte, nullptr, 2400},
};

constexpr const Instellingsrecord& instellingsrecord(Instelling i) {
  for (const Instellingsrecord& r : Instellingsrecords)
    if (r.instelling == i)
      return r;
  return Instellingsrecords[0]; // unreachable: every setting has its row
}
constexpr std::int32_t standaardwaarde(Instelling i) {
  return instellingsrecord(i).standaard;
}

// The setting of a record number, or of a colour button's name.
std::optional<Instelling> instellingVanRecord(int n);
std::optional<Instelling> instellingVanKnop(const std::string& knop);

// The whole settings file with every setting at its default.
std::vector<std::uint8_t> standaardInstellingsbestand();
// A setting's record in the bytes of a settings file; 0 when the file ends
// before it, as a record past the end reads from the file itself.
std::int32_t instellingIn(const std::vector<std::uint8_t>& bestand, Instelling i);

} // namespace kurvel
