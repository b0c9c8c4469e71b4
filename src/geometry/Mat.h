#pragma once
#include "geometry/Punt.h"

#include <cstdint>

namespace kurvel {

// Stateless numeric helpers. Every instance behaves the same; the functions
// are also available as free functions below.
double bereken_afstand(const Punt& P1, const Punt& P2);
double machtdouble(double grondtal, float exp);
std::int16_t macht(float grondtal, float exp);
float binom(float i, float n);
bool inrechthoek(const Punt& p, const Punt& begin, const Punt& eind);

class Mat {
public:
  double bereken_afstand(const Punt& P1, const Punt& P2) const { return kurvel::bereken_afstand(P1, P2); }
  double machtdouble(double grondtal, float exp) const { return kurvel::machtdouble(grondtal, exp); }
  std::int16_t macht(float grondtal, float exp) const { return kurvel::macht(grondtal, exp); }
  float binom(float i, float n) const { return kurvel::binom(i, n); }
  bool inrechthoek(const Punt& p, const Punt& begin, const Punt& eind) const {
    return kurvel::inrechthoek(p, begin, eind);
  }
};

} // namespace kurvel
