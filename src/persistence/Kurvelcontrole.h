#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kurvel {

// Whether the file reader (decodeer) accepts these bytes, found by the same
// checks in the same records but without building the description: a
// history entry of a chain of a million pieces is checked before it is
// written without holding the chain a second time.
bool kurvelLeesbaar(const std::uint8_t* data, std::size_t lengte);
inline bool kurvelLeesbaar(const std::vector<std::uint8_t>& bytes) {
  return kurvelLeesbaar(bytes.data(), bytes.size());
}

} // namespace kurvel
