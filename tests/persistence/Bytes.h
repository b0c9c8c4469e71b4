#pragma once
// Building curve-file bytes by hand in tests, independent of the encoder.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kurvel::test {

// Little-endian 4-byte records.
class Records {
public:
  Records& single(float f) { return woord(std::bit_cast<std::uint32_t>(f)); }
  Records& singles(std::initializer_list<float> fs) {
    for (float f : fs)
      single(f);
    return *this;
  }
  Records& integer16(std::int16_t v) { return woord(static_cast<std::uint16_t>(v)); }
  Records& woord(std::uint32_t u) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    return *this;
  }
  operator const std::vector<std::uint8_t>&() const { return bytes; }
  std::vector<std::uint8_t> bytes;
};

// A split curve file of n pieces, each of degree graad and outside every
// rectangle, in a table of tabelgrootte (record 2); point k of piece s is
// punt(s, k), a Punt-like value with X and Y. For files of many pieces.
template <class Puntvan> std::vector<std::uint8_t> splitsbestand(int n, int tabelgrootte, int graad, Puntvan punt) {
  Records r;
  r.single(static_cast<float>(n - 1)).single(static_cast<float>(tabelgrootte));
  for (int s = 0; s < n; ++s)
    r.single(static_cast<float>(graad));
  r.woord(0); // reserved
  for (int s = 0; s < n; ++s)
    r.integer16(0);
  for (int s = 0; s < n; ++s)
    for (int k = 0; k <= graad; ++k) {
      const auto p = punt(s, k);
      r.single(p.X).single(p.Y);
    }
  return r.bytes;
}

// Record r (from 1) of a byte string.
inline std::vector<std::uint8_t> record(const std::vector<std::uint8_t>& b, std::size_t r) {
  return {b.begin() + static_cast<std::ptrdiff_t>(4 * (r - 1)), b.begin() + static_cast<std::ptrdiff_t>(4 * r)};
}

} // namespace kurvel::test
