// Fuzz target: the number conversion of the settings dialog's text boxes.
// Any text converts without failing; blanks count nowhere; and a plain
// decimal number agrees with the C library's reading of it, rounded to
// nearest with ties to even and clamped to 32 bits.
#include "Controle.h"
#include "editor/Getalinvoer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using kurvel::fuzz::eis;

// [sign] digits [. digits]: the form strtod reads the same way.
bool eenvoudigDecimaal(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    ++i;
  std::size_t cijfers = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    ++cijfers;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
      ++cijfers;
  return cijfers > 0 && i == s.size() && s.size() < 400;
}

std::int32_t verwacht(const std::string& s) {
  double w = std::nearbyint(std::strtod(s.c_str(), nullptr));
  if (!(w >= static_cast<double>(std::numeric_limits<std::int32_t>::min())))
    return std::numeric_limits<std::int32_t>::min();
  if (w > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(w);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string tekst(reinterpret_cast<const char*>(data), size);
  const std::int32_t waarde = kurvel::naarGetal(tekst);

  std::string zonder;
  for (char ch : tekst)
    if (ch != ' ' && ch != '\t' && ch != '\n')
      zonder.push_back(ch);
  eis(kurvel::naarGetal(zonder) == waarde, "blanks, tabs and line feeds change nothing");
  eis(kurvel::naarGetal(zonder + "x") == waarde, "the first other character ends the number");

  if (eenvoudigDecimaal(zonder))
    eis(waarde == verwacht(zonder), "a plain decimal number: \"" + zonder + "\" gave " + std::to_string(waarde) +
                                        ", expected " + std::to_string(verwacht(zonder)));
  return 0;
}
