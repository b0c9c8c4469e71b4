#include "geometry/Krommewaarde.h"

#include "geometry/Piekvorm.h"
#include "geometry/Vectorcode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kurvel {
namespace {

// 1 / i for the running binomial factor C(m, i) = C(m, i - 1) (m - i + 1) / i:
// a multiplication by a reciprocal formed once instead of a division, which
// would make every term of the sum wait for a division before it.
constexpr int meesteOmgekeerden = 1024;
constexpr auto omgekeerden = [] {
  std::array<double, meesteOmgekeerden + 1> r{};
  for (int i = 1; i <= meesteOmgekeerden; ++i)
    r[static_cast<std::size_t>(i)] = 1.0 / i;
  return r;
}();

inline double volgendeBinomiaal(double binomiaal, int m, int i) {
  const double teller = binomiaal * static_cast<double>(m - i + 1);
  return i <= meesteOmgekeerden ? teller * omgekeerden[static_cast<std::size_t>(i)] : teller / static_cast<double>(i);
}

// sum c(i) B(i, m)(t) for 0 <= t <= 1/2, nested as
// (...((c0 u + C(m,1) t c1) u + C(m,2) t^2 c2) u ...) + t^m cm with u = 1 - t.
// The running factor C(m, i) t^i stays below (3/2)^m there; every product is
// later scaled down by the remaining powers of u, so the rounding error is of
// the same order as de Casteljau's, at O(m) instead of O(m^2).
template <class Coef> Vlakvector genest(int m, double t, Coef c) {
  if (m == 0)
    return c(0);
  const double u = 1.0 - t;
  double binomiaal = 1.0, macht = 1.0;
  Vlakvector som = u * c(0);
  for (int i = 1; i < m; ++i) {
    macht = macht * t;
    binomiaal = volgendeBinomiaal(binomiaal, m, i);
    som = u * (som + (macht * binomiaal) * c(i));
  }
  return som + (macht * t) * c(m);
}

// Above this degree the nested form's running factor C(m, i) t^i can leave
// the range of a double ((3/2)^m at t = 1/2, and C(m, m/2) alone near
// m = 1030), and the sum turns into inf or NaN.
constexpr int GrootsteGenesteGraad = 1000;

// sum c(i) B(i, m)(t) for any degree, from the mode of the weights outward.
template <class Coef> Vlakvector piekvorm(int m, double t, Coef c) {
  if (m == 0 || !(t > 0))
    return c(0);
  if (!(t < 1))
    return c(m);
  const Piekdeel<Vlakvector> p = pieksom<Vlakvector>(m, t, c);
  return (1.0 / p.gewicht) * p.som;
}

// The same for any t in [0, 1]: above 1/2 the sum runs from the other end,
// B(i, m)(t) = B(m - i, m)(1 - t), so the powers of t never approach 1. For
// t in [1/2, 1], 1 - t is exact.
template <class Coef> Vlakvector bernsteinsom(int m, double t, Coef c) {
  if (m > GrootsteGenesteGraad)
    return piekvorm(m, t, c);
  if (t <= 0.5)
    return genest(m, t, c);
  return genest(m, 1.0 - t, [&](int i) { return c(m - i); });
}

// genest for up to Baan parameters at once, all at most 1/2: the binomial
// factor and the coefficient are shared, the lanes run side by side, four to
// a vector (the last one filled up with lanes at 0). Each lane performs
// exactly the operations of genest, so gives the same bits.
constexpr int Baan = 16;
using Vier = double __attribute__((vector_size(32)));

// V vectors of lanes, a number the compiler knows, so that they stay in
// registers through the sum.
template <int V, class Coef>
__attribute__((always_inline)) inline void genestVieren(int m, const double* t, int aantal, Coef c, Vlakvector* uit) {
  Vier tv[V], u[V], macht[V], sx[V], sy[V];
  const Vlakvector c0 = c(0);
  for (int j = 0; j < V; ++j) {
    for (int l = 0; l < 4; ++l)
      tv[j][l] = 4 * j + l < aantal ? t[4 * j + l] : 0.0;
    u[j] = 1.0 - tv[j];
    macht[j] = Vier{1.0, 1.0, 1.0, 1.0};
    sx[j] = u[j] * c0.x;
    sy[j] = u[j] * c0.y;
  }
  double binomiaal = 1.0;
  for (int i = 1; i < m; ++i) {
    binomiaal = volgendeBinomiaal(binomiaal, m, i);
    const Vlakvector ci = c(i);
    for (int j = 0; j < V; ++j) {
      macht[j] = macht[j] * tv[j];
      const Vier f = macht[j] * binomiaal;
      sx[j] = u[j] * (sx[j] + f * ci.x);
      sy[j] = u[j] * (sy[j] + f * ci.y);
    }
  }
  const Vlakvector cm = c(m);
  for (int j = 0; j < V; ++j) {
    const Vier f = macht[j] * tv[j];
    const Vier x = sx[j] + f * cm.x, y = sy[j] + f * cm.y;
    for (int l = 0; l < 4 && 4 * j + l < aantal; ++l)
      uit[4 * j + l] = {x[l], y[l]};
  }
}

template <class Coef>
__attribute__((always_inline)) inline void genestSamen(int m, const double* t, int aantal, Coef c, Vlakvector* uit) {
  static_assert(Baan == 16);
  if (aantal <= 0)
    return;
  if (m == 0) {
    std::fill(uit, uit + aantal, c(0));
    return;
  }
  switch ((aantal + 3) / 4) {
  case 1:
    genestVieren<1>(m, t, aantal, c, uit);
    break;
  case 2:
    genestVieren<2>(m, t, aantal, c, uit);
    break;
  case 3:
    genestVieren<3>(m, t, aantal, c, uit);
    break;
  default:
    genestVieren<4>(m, t, aantal, c, uit);
    break;
  }
}

// Four lanes an instruction in 256-bit vectors where the processor has
// them, two otherwise; the same bits either way.
template <class Coef> void banen(int m, const double* t, int aantal, Coef c, Vlakvector* uit) {
  gebouwd<genestSamen<Coef>>(m, t, aantal, c, uit);
}

} // namespace

Vlakvector krommepunt(std::span<const Vlakvector> P, double t) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 0)
    return {};
  return bernsteinsom(n, t, [&](int i) { return P[static_cast<std::size_t>(i)]; });
}

Vlakvector krommesnelheid(std::span<const Vlakvector> P, double t) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 1)
    return {};
  const Vlakvector s = bernsteinsom(n - 1, t, [&](int i) {
    const auto k = static_cast<std::size_t>(i);
    return P[k + 1] - P[k];
  });
  return static_cast<double>(n) * s;
}

Krommewaarde krommewaarde(std::span<const Vlakvector> P, double t) {
  Krommewaarde w;
  const int n = static_cast<int>(P.size()) - 1;
  w.punt = krommepunt(P, t);
  w.snelheid = krommesnelheid(P, t);
  if (n >= 2) {
    const Vlakvector a = bernsteinsom(n - 2, t, [&](int i) {
      const auto k = static_cast<std::size_t>(i);
      return (P[k + 2] - P[k + 1]) - (P[k + 1] - P[k]);
    });
    w.versnelling = static_cast<double>(n) * static_cast<double>(n - 1) * a;
  }
  return w;
}

double snelheidsgrens(std::span<const Vlakvector> P) {
  double langste = 0;
  for (std::size_t i = 1; i < P.size(); ++i)
    langste = std::max(langste, lengte(P[i] - P[i - 1]));
  return static_cast<double>(P.empty() ? 0 : P.size() - 1) * langste;
}

namespace {

// sum c(i) B(i, m)(ts[k]) times factor into uit[k] for every k, Baan
// parameters at a time: those up to 1/2 together, those beyond it together
// with the sum run from the other end, as bernsteinsom does for each alone.
template <class Coef> void samen(int m, std::span<const double> ts, Coef c, double factor, Vlakvector* uit) {
  if (m > GrootsteGenesteGraad) {
    for (std::size_t k = 0; k < ts.size(); ++k)
      uit[k] = factor * piekvorm(m, ts[k], c);
    return;
  }
  auto omgekeerd = [&](int i) { return c(m - i); };
  for (std::size_t begin = 0; begin < ts.size(); begin += Baan) {
    const std::size_t eind = std::min(ts.size(), begin + Baan);
    double tLaag[Baan], tHoog[Baan];
    std::size_t laag[Baan], hoog[Baan];
    int nLaag = 0, nHoog = 0;
    for (std::size_t k = begin; k < eind; ++k) {
      if (ts[k] <= 0.5) {
        laag[nLaag] = k;
        tLaag[nLaag++] = ts[k];
      } else {
        hoog[nHoog] = k;
        tHoog[nHoog++] = 1.0 - ts[k];
      }
    }
    Vlakvector w[Baan];
    banen(m, tLaag, nLaag, c, w);
    for (int k = 0; k < nLaag; ++k)
      uit[laag[k]] = factor * w[k];
    banen(m, tHoog, nHoog, omgekeerd, w);
    for (int k = 0; k < nHoog; ++k)
      uit[hoog[k]] = factor * w[k];
  }
}

} // namespace

void krommepunten(std::span<const Vlakvector> P, std::span<const double> ts, std::span<Vlakvector> uit) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 0) {
    std::fill(uit.begin(), uit.begin() + static_cast<std::ptrdiff_t>(ts.size()), Vlakvector{});
    return;
  }
  // A factor of 1 leaves every value as it is.
  samen(
      n, ts, [&](int i) { return P[static_cast<std::size_t>(i)]; }, 1.0, uit.data());
}

void krommesnelheden(std::span<const Vlakvector> P, std::span<const double> ts, std::span<Vlakvector> uit) {
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 1) {
    std::fill(uit.begin(), uit.begin() + static_cast<std::ptrdiff_t>(ts.size()), Vlakvector{});
    return;
  }
  samen(
      n - 1, ts,
      [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        return P[k + 1] - P[k];
      },
      static_cast<double>(n), uit.data());
}

void krommewaarden(std::span<const Vlakvector> P, std::span<const double> ts, std::span<Krommewaarde> uit) {
  const int n = static_cast<int>(P.size()) - 1;
  for (std::size_t begin = 0; begin < ts.size(); begin += Baan) {
    const auto deel = ts.subspan(begin, std::min<std::size_t>(Baan, ts.size() - begin));
    Vlakvector punt[Baan], snelheid[Baan], versnelling[Baan] = {};
    krommepunten(P, deel, punt);
    krommesnelheden(P, deel, snelheid);
    if (n >= 2)
      samen(
          n - 2, deel,
          [&](int i) {
            const auto k = static_cast<std::size_t>(i);
            return (P[k + 2] - P[k + 1]) - (P[k + 1] - P[k]);
          },
          static_cast<double>(n) * static_cast<double>(n - 1), versnelling);
    for (std::size_t k = 0; k < deel.size(); ++k)
      uit[begin + k] = {punt[k], snelheid[k], versnelling[k]};
  }
}

} // namespace kurvel
