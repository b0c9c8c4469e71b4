#pragma once
#include <algorithm>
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

// A typed number with either decimal separator, as the number rules read
// it: a lone comma in a text without a point is a decimal comma and becomes
// a point. A text with both, or with more than one comma, is left as it is:
// "1,000.5" and "1,5,2" say no one number plainly, and stay refused.
inline std::string metDecimaalpunt(std::string tekst) {
  if (std::count(tekst.begin(), tekst.end(), ',') == 1 && tekst.find('.') == std::string::npos)
    std::replace(tekst.begin(), tekst.end(), ',', '.');
  return tekst;
}

// A number written with a point, shown in the program's decimal separator.
inline std::string metDecimaalteken(std::string tekst, char decimaalteken) {
  std::replace(tekst.begin(), tekst.end(), '.', decimaalteken);
  return tekst;
}

} // namespace kurvel
