#include "persistence/Getaltekst.h"

#include <charconv>

namespace kurvel {

namespace {

template <typename T> std::string vast(T v) {
  if (v == 0)
    return "0";
  // Shortest round trip in fixed notation: at most the integer digits of
  // 1.8e308 plus the fraction of the smallest subnormal.
  char buf[1100];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

} // namespace

std::string tekst_single(float v) {
  return vast(static_cast<double>(v));
}

std::string tekst_double(double v) {
  return vast(v);
}

std::string tekst_getal(double v) {
  return vast(v);
}

} // namespace kurvel
