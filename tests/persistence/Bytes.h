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

// Record r (from 1) of a byte string.
inline std::vector<std::uint8_t> record(const std::vector<std::uint8_t>& b, std::size_t r) {
  return {b.begin() + static_cast<std::ptrdiff_t>(4 * (r - 1)), b.begin() + static_cast<std::ptrdiff_t>(4 * r)};
}

} // namespace kurvel::test
