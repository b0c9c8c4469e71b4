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

// Rounding to a whole number, an exact half to the even neighbour: the value
// std::nearbyint gives under the default rounding mode (NaN and infinities
// included), without the library call that std::nearbyint costs on
// processors without a rounding instruction. A whole number has no sign of
// zero: -0.3 and -0 give +0, so that a coordinate rounded to zero is stored
// as 00 00 00 00 whichever side it came from. Adding 2^52 leaves no fraction
// bits, so the addition itself rounds; the final + 0.0 turns -0 into +0 and
// leaves every other value as it is. Both rely on IEEE double arithmetic
// without value-changing optimisations.
inline double rondHeel(double x) {
  const double grens = 4503599627370496.0; // 2^52: from here on every double is whole
  const double a = std::fabs(x);
  if (!(a < grens))
    return x;
  return std::copysign((a + grens) - grens, x) + 0.0;
}

// rondHeel for magnitudes below 2^52 without its branch, so that a loop over
// it vectorises, and with a zero keeping its sign (-0.3 gives -0): the
// vector kernels use it for the inner levels and make the last one +0.
inline double rondHeelMetTeken(double x) {
  const double grens = 4503599627370496.0; // 2^52
  return std::copysign((std::fabs(x) + grens) - grens, x);
}

// One rounded de Casteljau step of one coordinate: a - (a - b) t in double
// precision, rounded by rondHeel. Keep that form: (1 - t) a + t b, a fused
// multiply-add or skipping the rounding all change the points the editor
// draws, stores and splits at, and the construction shown over the curve
// must end on the very point the drawn curve passes through.
inline double rondeStap(double a, double b, double t) {
  return rondHeel(a - (a - b) * t);
}

// A whole-number index held as a Single, as an array index.
inline int naarIndex(float x) {
  return static_cast<int>(naarLong(x));
}

} // namespace kurvel
