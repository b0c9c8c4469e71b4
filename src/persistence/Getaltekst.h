#pragma once
#include <string>

namespace kurvel {

// Numbers as text for other programs' formats (SVG, PDF, CSV, the info
// summary), in plain decimal notation with a point and no exponent (PDF
// knows none), with the fewest digits that read back to the same Double:
// those programs read in double precision. A stored Single is written as
// the Double it is exactly (5396.67578125, not 5396.676, which reads back
// to that Single only when rounded to Single once more, and lies 2.2e-4
// away from it as a Double). A negative zero is written as 0.
std::string tekst_single(float v);
std::string tekst_double(double v);

// The same for a computed value or a Single passed through as a Double.
std::string tekst_getal(double v);

} // namespace kurvel
