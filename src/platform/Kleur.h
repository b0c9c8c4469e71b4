#pragma once
#include <cstdint>

namespace kurvel {

// A colour as the editor stores it everywhere: 0x00BBGGRR, red in the low byte.
using Kleur = std::uint32_t;

constexpr Kleur rgb(unsigned r, unsigned g, unsigned b) {
  return (Kleur(b & 0xFF) << 16) | (Kleur(g & 0xFF) << 8) | Kleur(r & 0xFF);
}
constexpr unsigned rood(Kleur k) {
  return k & 0xFF;
}
constexpr unsigned groen(Kleur k) {
  return (k >> 8) & 0xFF;
}
constexpr unsigned blauw(Kleur k) {
  return (k >> 16) & 0xFF;
}

} // namespace kurvel
