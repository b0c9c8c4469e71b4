#pragma once
#include <string>

namespace kurvel {

// Numbers as text for other programs' formats (SVG, PDF, CSV, the info
// summary), in plain decimal notation with a point and no exponent (PDF
// knows none), with the fewest digits that read back to the same value: a
// stored Single as a Single, a computed Double as a Double. A negative zero
// is written as 0.
std::string tekst_single(float v);
std::string tekst_double(double v);

// A computed value that happens to be a Single (a control point's
// coordinate passed through) as a Single, any other as a Double.
std::string tekst_getal(double v);

} // namespace kurvel
