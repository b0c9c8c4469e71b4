#include "geometry/Mat.h"

#include "geometry/Afronding.h"

#include <cmath>

namespace kurvel {

double bereken_afstand(const Punt& P1, const Punt& P2) {
  double dy = static_cast<double>(P1.Y) - static_cast<double>(P2.Y);
  double dx = static_cast<double>(P1.X) - static_cast<double>(P2.X);
  return std::sqrt(machtdouble(dy, 2) + machtdouble(dx, 2));
}

double machtdouble(double grondtal, float exp) {
  // The counter is a Single advanced by addition: the number of factors is
  // the count of whole numbers 1, 2, ... not above exp.
  double result = 1.0;
  for (float a = 1.0f; a <= exp; a = a + 1.0f)
    result = result * grondtal;
  return result;
}

std::int16_t macht(float grondtal, float exp) {
  // Rounded to 16 bits after every multiplication; a product beyond the
  // range saturates instead of overflowing.
  std::int16_t result = 1;
  for (float a = 1.0f; a <= exp; a = a + 1.0f)
    result = naarInteger(static_cast<float>(static_cast<float>(result) * grondtal));
  return result;
}

float binom(float i, float n) {
  // n!/i! first, then the divisions, all in Single, as the values of the
  // panel and the crossing search are defined by this order.
  float r = 1.0f;
  for (float a = i + 1.0f; a <= n; a = a + 1.0f)
    r = r * a;
  if (std::isfinite(r)) {
    for (float b = n - i; b >= 1.0f; b = b - 1.0f)
      r = r / b;
    return r;
  }
  // From n = 35 on the product leaves the Single range. The coefficient
  // itself still fits (C(110, 55) is about 1e32), so form it step by step
  // in double precision, where every partial product stays small.
  double k = std::nearbyint(static_cast<double>(i));
  double m = std::nearbyint(static_cast<double>(n));
  if (k > m - k)
    k = m - k;
  double c = 1.0;
  for (double j = 1.0; j <= k; j += 1.0)
    c = c * (m - k + j) / j;
  return static_cast<float>(c);
}

namespace {
// One axis of the widened-rectangle test; every coordinate-plus-margin sum is
// rounded to Single before the comparison.
bool binnen(float p, float begin, float eind) {
  const float marge = 20.0f;
  float pm = p + marge, bm = begin + marge, em = eind + marge;
  return (pm >= eind && bm >= p) || (em >= p && pm >= begin);
}
} // namespace

bool inrechthoek(const Punt& p, const Punt& begin, const Punt& eind) {
  if (!binnen(p.X, begin.X, eind.X))
    return false;
  return binnen(p.Y, begin.Y, eind.Y);
}

} // namespace kurvel
