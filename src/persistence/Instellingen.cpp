/*
 * Looks settings up by record number or button name, and writes and reads their values in a byte
 * vector where record n starts at byte 4 (n - 1).
 */
#include "persistence/Instellingen.h"

namespace kurvel {

std::optional<Instelling> instellingVanRecord(int n) {
  if (n < 1 || n > AantalInstellingen)
    return std::nullopt;
  return static_cast<Instelling>(n);
}

std::optional<Instelling> instellingVanKnop(const std::string& knop) {
  // The text boxes' rows have a null knop, which must be ruled out before the comparison.
  for (const Instellingsrecord& r : Instellingsrecords)
    if (r.knop && knop == r.knop)
      return r.instelling;
  return std::nullopt;
}

std::vector<std::uint8_t> standaardInstellingsbestand() {
  std::vector<std::uint8_t> bytes(4 * AantalInstellingen, 0);
  for (const Instellingsrecord& r : Instellingsrecords) {
    // Placed by record number, not by row: Straal is the table's seventh row but record 6, so it
    // fills bytes 20 to 23.
    const std::size_t begin = 4 * static_cast<std::size_t>(recordnummer(r.instelling) - 1);
    for (std::size_t i = 0; i < 4; ++i)
      bytes[begin + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(r.standaard) >> (8 * i));
  }
  return bytes;
}

std::int32_t instellingIn(const std::vector<std::uint8_t>& bestand, Instelling i) {
  const std::size_t begin = 4 * static_cast<std::size_t>(recordnummer(i) - 1);
  if (bestand.size() < begin + 4)
    return 0;
  std::uint32_t u = 0;
  for (std::size_t k = 0; k < 4; ++k)
    u |= static_cast<std::uint32_t>(bestand[begin + k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

} // namespace kurvel
