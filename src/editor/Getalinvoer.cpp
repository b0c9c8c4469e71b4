#include "editor/Getalinvoer.h"

#include "geometry/Afronding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace kurvel {

namespace {

bool isDecimaal(char ch) {
  return ch >= '0' && ch <= '9';
}

int cijferwaarde(char ch) {
  if (ch >= '0' && ch <= '9')
    return ch - '0';
  if (ch >= 'a' && ch <= 'f')
    return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F')
    return ch - 'A' + 10;
  return 99;
}

std::int32_t begrensd(double waarde) {
  return naarLong(waarde);
}

// Digits in base 16 or 8 after the prefix; the first other character ends
// them. Any value beyond 32 bits is clamped, so the sum saturates early.
std::int32_t leesGrondtal(const std::string& s, std::size_t& pos, int grondtal) {
  constexpr std::uint64_t plafond = std::uint64_t{1} << 40;
  std::uint64_t waarde = 0;
  for (; pos < s.size(); ++pos) {
    int cijfer = cijferwaarde(s[pos]);
    if (cijfer >= grondtal)
      break;
    waarde = waarde * static_cast<std::uint64_t>(grondtal) + static_cast<std::uint64_t>(cijfer);
    if (waarde > plafond)
      waarde = plafond;
  }
  return begrensd(static_cast<double>(waarde));
}

} // namespace

std::optional<double> getalwaarde(const std::string& tekst, bool* heleTekst) {
  // Blanks, tabs and line feeds count nowhere, so "1 2" is 12.
  std::string s;
  s.reserve(tekst.size());
  for (char ch : tekst)
    if (ch != ' ' && ch != '\t' && ch != '\n')
      s.push_back(ch);

  if (heleTekst)
    *heleTekst = false;
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] != 'H' && s[1] != 'h' && s[1] != 'O' && s[1] != 'o')
      return std::nullopt;
    std::size_t pos = 2;
    const double waarde = leesGrondtal(s, pos, s[1] == 'H' || s[1] == 'h' ? 16 : 8);
    if (heleTekst)
      *heleTekst = pos == s.size() && pos > 2;
    return waarde;
  }

  // Decimal: [sign] digits [. digits] [E|e|D|d [sign] digits].
  std::size_t pos = 0;
  bool negatief = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
    negatief = s[pos++] == '-';
  std::string geheel, breuk;
  while (pos < s.size() && isDecimaal(s[pos]))
    geheel.push_back(s[pos++]);
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    while (pos < s.size() && isDecimaal(s[pos]))
      breuk.push_back(s[pos++]);
  }
  if (geheel.empty() && breuk.empty())
    return std::nullopt; // no number

  // An exponent counts only with at least one digit; "2e" is 2. Its value is
  // capped far beyond any double, so a long run of digits cannot overflow.
  long exponent = 0;
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    std::size_t p = pos + 1;
    bool expNegatief = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-'))
      expNegatief = s[p++] == '-';
    if (p < s.size() && isDecimaal(s[p])) {
      for (; p < s.size() && isDecimaal(s[p]); ++p)
        exponent = std::min(exponent * 10 + (s[p] - '0'), 100000L);
      if (expNegatief)
        exponent = -exponent;
      pos = p;
    }
  }
  if (heleTekst)
    *heleTekst = pos == s.size();

  // The decimal text is read into the nearest double (independent of the
  // user's locale); naarGetal rounds it to a whole number with ties to even.
  std::string getal =
      std::string(negatief ? "-" : "") + (geheel.empty() ? "0" : geheel) + "." + breuk + "e" + std::to_string(exponent);
  double waarde = 0;
  auto [einde, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
  (void)einde;
  if (fout == std::errc::result_out_of_range) {
    // Too large or too small for a double: find out which from the place of
    // the first significant digit.
    std::size_t eersteGeheel = geheel.find_first_not_of('0');
    long grootte;
    if (eersteGeheel != std::string::npos) {
      grootte = static_cast<long>(geheel.size() - eersteGeheel) + exponent;
    } else {
      std::size_t eersteBreuk = breuk.find_first_not_of('0');
      if (eersteBreuk == std::string::npos)
        return 0.0;
      grootte = exponent - static_cast<long>(eersteBreuk);
    }
    if (grootte <= 0)
      return 0.0;
    waarde = negatief ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  } else if (fout != std::errc()) {
    return std::nullopt;
  }
  return waarde;
}

std::int32_t naarGetal(const std::string& tekst) {
  return begrensd(getalwaarde(tekst, nullptr).value_or(0));
}

} // namespace kurvel
