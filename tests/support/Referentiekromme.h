#pragma once
// Reference computations for the analysis tests, written independently of
// the code under test: the basis functions from logarithms of factorials, so
// neither the degree-by-degree recurrence nor the nested sums of the
// evaluation are involved.
#include "geometry/Vlakvector.h"

#include <cmath>
#include <ostream>
#include <random>
#include <span>
#include <vector>

namespace kurvel {

// Points in failure messages as (x, y).
inline void PrintTo(const Vlakvector& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}

} // namespace kurvel

namespace kurvel::test {

// B(i, n)(t) for all i, from exp(log C(n, i) + i log t + (n - i) log(1 - t)).
class Referentiebasis {
public:
  explicit Referentiebasis(int n) : n_(n), logbinom_(static_cast<std::size_t>(n + 1)) {
    for (int i = 0; i <= n; ++i)
      logbinom_[static_cast<std::size_t>(i)] = std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0);
  }
  double operator()(int i, double t) const { return waarde(i, t, std::log(t), std::log1p(-t)); }
  // The same with log t and log(1 - t) given, for sums over i.
  double waarde(int i, double t, double logT, double logU) const {
    if (t == 0)
      return i == 0 ? 1 : 0;
    if (t == 1)
      return i == n_ ? 1 : 0;
    return std::exp(logbinom_[static_cast<std::size_t>(i)] + i * logT + (n_ - i) * logU);
  }

private:
  int n_;
  std::vector<double> logbinom_;
};

// The curve over P and its speed, summed over the reference basis.
class Referentiekromme {
public:
  explicit Referentiekromme(std::span<const Vlakvector> P)
      : P_(P.begin(), P.end()), n_(static_cast<int>(P.size()) - 1), basis_(n_), afgeleide_(n_ > 0 ? n_ - 1 : 0) {}

  Vlakvector punt(double t) const {
    Vlakvector s;
    const double lt = std::log(t), lu = std::log1p(-t);
    for (int i = 0; i <= n_; ++i)
      s = s + basis_.waarde(i, t, lt, lu) * P_[static_cast<std::size_t>(i)];
    return s;
  }
  Vlakvector snelheid(double t) const {
    Vlakvector s;
    const double lt = std::log(t), lu = std::log1p(-t);
    for (int i = 0; i < n_; ++i)
      s = s + afgeleide_.waarde(i, t, lt, lu) * (P_[static_cast<std::size_t>(i + 1)] - P_[static_cast<std::size_t>(i)]);
    return static_cast<double>(n_) * s;
  }

private:
  std::vector<Vlakvector> P_;
  int n_;
  Referentiebasis basis_, afgeleide_;
};

// Control points with coordinates in [0, 15000) canvas units.
inline std::vector<Vlakvector> willekeurigeKromme(std::mt19937& toeval, int n) {
  std::uniform_real_distribution<double> coordinaat(0, 15000);
  std::vector<Vlakvector> P;
  for (int i = 0; i <= n; ++i) {
    const double x = coordinaat(toeval);
    P.push_back({x, coordinaat(toeval)});
  }
  return P;
}

} // namespace kurvel::test
