#pragma once
#include <algorithm>
#include <cmath>

namespace kurvel {

// A sum over the Bernstein weights B(i, m)(t), 0 < t < 1, for any degree:
// the weights are the binomial distribution of m trials, which only falls
// from its mode outward. Starting at the mode with weight 1 and walking both
// ways by the ratio of neighbouring weights until they no longer count, no
// factorial or power of t is formed, nothing overflows or underflows, and
// about 20 sqrt(m t (1 - t)) terms are summed instead of m + 1.
template <class T> struct Piekdeel {
  T som;          // sum c(i) w(i) over the weights taken, relative to the mode's
  double gewicht; // sum w(i): som / gewicht is the value
};

template <class T, class Coef> Piekdeel<T> pieksom(int m, double t, Coef c) {
  const double s = t / (1 - t);
  const int top = std::min(m, static_cast<int>(std::floor(static_cast<double>(m + 1) * t)));
  T som = c(top);
  double gewicht = 1, w = 1;
  for (int i = top; i < m; ++i) {
    w *= static_cast<double>(m - i) / static_cast<double>(i + 1) * s;
    if (w < 1e-20)
      break;
    som = som + w * c(i + 1);
    gewicht += w;
  }
  w = 1;
  for (int i = top; i > 0; --i) {
    w *= static_cast<double>(i) / static_cast<double>(m - i + 1) / s;
    if (w < 1e-20)
      break;
    som = som + w * c(i - 1);
    gewicht += w;
  }
  return {som, gewicht};
}

} // namespace kurvel
