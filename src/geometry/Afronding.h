#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace kurvel {

// Rounding to the nearest whole number with an exact half going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). std::nearbyint does this under
// the default rounding mode; std::round (halves away from zero) and a cast
// (truncation) would both give other results.
inline double rondEven(double x) {
  return std::nearbyint(x);
}

// The same, converted to a 32-bit integer; values beyond the range saturate
// and NaN gives 0, so no conversion is ever undefined.
inline std::int32_t naarLong(double x) {
  double r = std::nearbyint(x);
  if (std::isnan(r))
    return 0;
  if (r >= 2147483647.0)
    return std::numeric_limits<std::int32_t>::max();
  if (r <= -2147483648.0)
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

// The same, converted to a 16-bit integer, saturating.
inline std::int16_t naarInteger(double x) {
  double r = std::nearbyint(x);
  if (std::isnan(r))
    return 0;
  if (r >= 32767.0)
    return 32767;
  if (r <= -32768.0)
    return -32768;
  return static_cast<std::int16_t>(r);
}

// A whole-number index held as a Single, as an array index.
inline int naarIndex(float x) {
  return static_cast<int>(naarLong(x));
}

} // namespace kurvel
