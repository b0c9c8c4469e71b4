#include "persistence/Kurvelcontrole.h"

#include <bit>
#include <cmath>

namespace kurvel {

namespace {

// Record r of the file, counted from 1, as a little-endian Single.
float record(const std::uint8_t* data, std::size_t r) {
  const std::uint8_t* b = data + 4 * (r - 1);
  const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                          static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return std::bit_cast<float>(u);
}

bool geheel(float f) {
  return std::isfinite(f) && std::nearbyint(f) == f;
}

// Every coordinate in records eerste .. eerste + aantal - 1 is finite.
bool eindig(const std::uint8_t* data, std::size_t eerste, std::size_t aantal) {
  for (std::size_t r = eerste; r < eerste + aantal; ++r)
    if (!std::isfinite(record(data, r)))
      return false;
  return true;
}

constexpr float Grootste = 16777216.0f;

} // namespace

// The reader's checks in its order; its comparisons are kept as they stand
// (in double where it compares in double), so that both agree on every
// file, a damaged one too. The joints' tail never makes a file unreadable.
bool kurvelLeesbaar(const std::uint8_t* data, std::size_t lengte) {
  const std::size_t R = lengte / 4;
  if (R < 2)
    return false;
  const float r1 = record(data, 1), r2 = record(data, 2);
  if (!geheel(r1) || r1 < 0 || !geheel(r2))
    return false;
  if (r1 == 0) {
    if (r2 < -1 || r2 > Grootste)
      return false;
    if (static_cast<double>(r2) + 1 > static_cast<double>(R - 2) / 2)
      return false;
    return eindig(data, 3, 2 * static_cast<std::size_t>(static_cast<int>(r2) + 1));
  }
  if (R < 6 || static_cast<double>(r1) > static_cast<double>(R - 6) / 4)
    return false;
  const std::size_t m = static_cast<std::size_t>(r1);
  if (r2 < 0 || r2 > Grootste)
    return false;
  std::size_t nodig = 5 + 2 * m;
  for (std::size_t s = 0; s <= m; ++s) {
    const float g = record(data, 3 + s);
    if (!geheel(g) || g < 0 || g > r2)
      return false;
    nodig += 2 * (static_cast<std::size_t>(g) + 1);
  }
  if (R < nodig)
    return false;
  return eindig(data, 6 + 2 * m, nodig - (5 + 2 * m));
}

} // namespace kurvel
