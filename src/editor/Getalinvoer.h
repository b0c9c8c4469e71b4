#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace kurvel {

// The text-to-number conversion of the dialog's text boxes: the number at
// the start of the text (blanks, tabs and line feeds anywhere ignored; sign,
// digits, decimal point '.', exponent after E, e, D or d, counted only with a
// digit; &H and &O prefixes give an unsigned hexadecimal or octal number and
// take no sign), rounded to nearest with ties to even into 32 bits; values
// beyond the range are clamped; no number reads as 0.
std::int32_t naarGetal(const std::string& tekst);
// The number of the same rules before that rounding: a double, infinite
// beyond a double's range; nothing when the text holds no number. heleTekst,
// when given, tells whether the number is the whole text (blanks aside).
std::optional<double> getalwaarde(const std::string& tekst, bool* heleTekst);

} // namespace kurvel
