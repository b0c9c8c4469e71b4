#include "persistence/Getaltekst.h"

#include <charconv>
#include <cmath>

namespace kurvel {

namespace {

template <typename T> std::string vast(T v) {
  if (v == 0)
    return "0";
  // Shortest round trip in fixed notation: at most the integer digits of
  // 3.4e38 (or 1.8e308) plus the fraction of the smallest subnormal.
  char buf[1100];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

} // namespace

std::string tekst_single(float v) {
  return vast(v);
}

std::string tekst_double(double v) {
  return vast(v);
}

std::string tekst_getal(double v) {
  const float f = static_cast<float>(v);
  if (std::isfinite(v) && static_cast<double>(f) == v)
    return vast(f);
  return vast(v);
}

} // namespace kurvel
