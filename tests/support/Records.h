#pragma once
#include <cstdint>
#include <vector>

namespace kurvel::test {

// The 4-byte little-endian records of a file's bytes; a last partial record
// is left out.
inline std::vector<std::int32_t> alsRecords(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int32_t> records;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    std::uint32_t w = 0;
    for (int b = 3; b >= 0; --b)
      w = (w << 8) | bytes[i + static_cast<std::size_t>(b)];
    records.push_back(static_cast<std::int32_t>(w));
  }
  return records;
}

} // namespace kurvel::test
