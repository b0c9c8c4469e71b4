#pragma once
#include <span>

namespace kurvel {

// The values B(i, n)(t) = C(n, i) t^i (1 - t)^(n - i) of all n + 1 Bernstein
// basis functions of degree n at t, into uit[0..n] (uit holds at least
// n + 1 values). Built up degree by degree from B(0, 0) = 1 with
// B(i, k) = (1 - t) B(i, k - 1) + t B(i - 1, k - 1): no binomial coefficient
// and no power is formed, so nothing overflows or underflows early for any
// degree, every value in [0, 1] stays in [0, 1] and the values sum to 1 up to
// rounding. O(n^2); allocates nothing.
void bernsteinbasis(int n, double t, std::span<double> uit);

} // namespace kurvel
