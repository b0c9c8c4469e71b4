#pragma once
#include <charconv>
#include <string>

namespace kurvel {

// A number as the user reads it in a message or the status line: at most
// `cijfers` significant digits, trailing zeros dropped, with the decimal
// separator of the user's locale. to_chars is independent of the C locale,
// so the separator comes only from the window. `anders` stands in for a
// number to_chars cannot write.
inline std::string decimaaltekst(double d, char decimaalteken, int cijfers, const char* anders = "?") {
  char buf[64];
  auto [einde, fout] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, cijfers);
  std::string s = fout == std::errc() ? std::string(buf, einde) : std::string(anders);
  for (char& ch : s)
    if (ch == '.')
      ch = decimaalteken;
  return s;
}

} // namespace kurvel
