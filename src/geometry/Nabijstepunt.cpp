#include "geometry/Nabijstepunt.h"

#include "geometry/Krommewaarde.h"
#include "geometry/Vectorcode.h"

#include <algorithm>
#include <cmath>

namespace kurvel {
namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

// Intervals narrower than this are not halved further.
constexpr double kleinsteBreedte = 1e-13;

// A safety net against pathological inputs; no curve of the tests comes near.
constexpr std::size_t meesteHalveringen = 20000;

// Samples that seed the best distance before the search.
constexpr std::size_t meesteMonsters = 128;

// Sums formed side by side in the weighted sums of the squared distance.
constexpr std::size_t Baan = 8;

// Halves the Bernstein coefficients c[0..N] of a polynomial over [a, b] into
// those over [a, m] (links) and over [m, b] (rechts): de Casteljau at 1/2,
// each level the averages of neighbours of the one before, the first values
// of the levels the left polygon, the last ones the right. The levels
// alternate between the two rows of werk rather than overwrite one row in
// place: in place, every load would overlap the store just before it, which
// the processor cannot forward, and the halving would run several times
// slower. Built twice, for the base instruction set and with 256-bit
// vectors, chosen at run time; the operations are the same (an addition and
// a halving, nothing to contract), so both give the same bits.
__attribute__((always_inline)) inline void halveer(const double* c, int N, double* links, double* rechts,
                                                   double* werk) {
  double* a = werk;
  double* b = werk + N + 1;
  std::copy(c, c + N + 1, a);
  links[0] = a[0];
  rechts[N] = a[N];
  for (int r = 1; r <= N; ++r) {
    for (int j = 0; j <= N - r; ++j)
      b[j] = 0.5 * (a[j] + a[j + 1]);
    links[r] = b[0];
    rechts[N - r] = b[N - r];
    std::swap(a, b);
  }
}

// Nabijstepunt keeps the weights of degrees up to this many entries.
constexpr std::size_t meesteGewichten = std::size_t{1} << 21;

// The sums d_k = sum_i w(i, k - i) A_i . A_(k-i) of Baan neighbouring k
// from k0 on, each in a lane of its own and each over i upwards exactly as
// a sum on its own would run, so that every d_k keeps the bits it has when
// formed alone. Where k - i lies outside 0..n a lane meets a weight of zero,
// and adding the zero product leaves its sum as it is. A single sum waits
// for each addition before the next; side by side the lanes keep the vector
// units busy. w(i, j) is w[i * rij + j] and A_j is (x[j], y[j]), both for j
// from -Baan to n + Baan - 1.
__attribute__((always_inline)) inline void gewogenSommen(const double* w, std::size_t rij, const double* x,
                                                         const double* y, std::size_t k0, std::size_t van,
                                                         std::size_t tot, double* som) {
  double s[Baan] = {};
  for (std::size_t i = van; i <= tot; ++i) {
    const std::ptrdiff_t j0 = static_cast<std::ptrdiff_t>(k0) - static_cast<std::ptrdiff_t>(i);
    const double* wi = w + static_cast<std::ptrdiff_t>(i * rij) + j0;
    const double* xj = x + j0;
    const double* yj = y + j0;
    const double xi = x[i], yi = y[i];
    for (std::size_t l = 0; l < Baan; ++l)
      s[l] += wi[l] * (xi * xj[l] + yi * yj[l]);
  }
  std::copy(s, s + Baan, som);
}

} // namespace

void Nabijstepunt::kwadraatcoefficienten(std::span<const Vlakvector> P, Vlakvector q) {
  // d(t) = |A(t)|^2 with A = (P - q) / schaal_. In Bernstein form
  // d_k = sum_{i+j=k} C(n,i) C(n,j) / C(2n,k) A_i . A_j; the weights of each
  // k sum to 1, so every d_k lies within the range of the products.
  const int n = static_cast<int>(P.size()) - 1, N = 2 * n;
  const auto m = static_cast<std::size_t>(n + 1), M = static_cast<std::size_t>(N + 1);
  geschaald_.resize(m);
  double* d = stapel_.data();
  if (N <= 1000) {
    // Binomial coefficients up to C(1000, 500) ~ 2.7e299 are finite doubles.
    binomN_.resize(m);
    binom2N_.resize(M);
    binomN_[0] = 1;
    for (int i = 1; i <= n; ++i)
      binomN_[static_cast<std::size_t>(i)] =
          binomN_[static_cast<std::size_t>(i - 1)] * static_cast<double>(n - i + 1) / static_cast<double>(i);
    binom2N_[0] = 1;
    for (int k = 1; k <= N; ++k)
      binom2N_[static_cast<std::size_t>(k)] =
          binom2N_[static_cast<std::size_t>(k - 1)] * static_cast<double>(N - k + 1) / static_cast<double>(k);
    for (std::size_t i = 0; i < m; ++i)
      geschaald_[i] = binomN_[i] * (omgekeerdeSchaal_ * (P[i] - q));
    std::fill(d, d + M, 0.0);
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < m; ++j)
        d[i + j] += inproduct(geschaald_[i], geschaald_[j]);
    for (std::size_t k = 0; k < M; ++k)
      d[k] = d[k] / binom2N_[k];
    return;
  }
  // Higher degrees: each weight from logarithms of factorials, without
  // overflow. The weights depend on the degree alone, so up to a table of
  // 2^21 of them (to degree 1439) they are formed once and kept, and a search
  // of that degree only multiplies and adds.
  for (std::size_t i = 0; i < m; ++i)
    geschaald_[i] = omgekeerdeSchaal_ * (P[i] - q);
  const auto nn = static_cast<std::size_t>(n), NN = static_cast<std::size_t>(N);
  const auto rij = m + 2 * Baan;
  if (m * rij > meesteGewichten) {
    vormLogfaculteiten(M);
    for (std::size_t k = 0; k < M; ++k) {
      double som = 0;
      const std::size_t van = k > nn ? k - nn : 0, tot = std::min(k, nn);
      for (std::size_t i = van; i <= tot; ++i)
        som += std::exp(logbinom(nn, i) + logbinom(nn, k - i) - logbinom(NN, k)) *
               inproduct(geschaald_[i], geschaald_[k - i]);
      d[k] = som;
    }
    return;
  }
  if (gewichtenGraad_ != n) {
    // Row i holds the weights of A_i . A_j for j from -Baan to n + Baan,
    // zero outside 0..n, so that a run of Baan sums never leaves the row.
    vormLogfaculteiten(M);
    gewichten_.assign(m * rij, 0.0);
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < m; ++j)
        gewichten_[i * rij + Baan + j] = std::exp(logbinom(nn, i) + logbinom(nn, j) - logbinom(NN, i + j));
    gewichtenGraad_ = n;
  }
  // The coordinates likewise between Baan zeros on either side.
  gx_.assign(m + 2 * Baan, 0.0);
  gy_.assign(m + 2 * Baan, 0.0);
  for (std::size_t i = 0; i < m; ++i) {
    gx_[Baan + i] = geschaald_[i].x;
    gy_[Baan + i] = geschaald_[i].y;
  }
  for (std::size_t k0 = 0; k0 < M; k0 += Baan) {
    const std::size_t van = k0 > nn ? k0 - nn : 0, tot = std::min(k0 + Baan - 1, nn);
    double som[Baan];
    gebouwd<gewogenSommen>(gewichten_.data() + Baan, rij, gx_.data() + Baan, gy_.data() + Baan, k0, van, tot, som);
    for (std::size_t l = 0; l < Baan && k0 + l < M; ++l)
      d[k0 + l] = som[l];
  }
}

void Nabijstepunt::vormLogfaculteiten(std::size_t M) {
  logfaculteit_.resize(M);
  logfaculteit_[0] = 0;
  for (std::size_t k = 1; k < M; ++k)
    logfaculteit_[k] = logfaculteit_[k - 1] + std::log(static_cast<double>(k));
}

double Nabijstepunt::logbinom(std::size_t a, std::size_t b) const {
  return logfaculteit_[a] - logfaculteit_[b] - logfaculteit_[a - b];
}

// A candidate parameter: its squared distance from the curve itself, which
// is accurate even where the coefficients of d are not.
void Nabijstepunt::overweeg(std::span<const Vlakvector> P, Vlakvector q, double t) {
  const Vlakvector a = omgekeerdeSchaal_ * (krommepunt(P, t) - q);
  const double d = inproduct(a, a);
  if (d < besteD_ || (d == besteD_ && t < besteT_)) {
    besteD_ = d;
    besteT_ = t;
  }
}

// Newton's method on g(t) = (P(t) - q) . P'(t), whose roots are the
// stationary points of d, with g' = |P'|^2 + (P - q) . P''. Inside a bracket
// where g goes from negative to positive a step that leaves the bracket is
// replaced by bisection; without one (the signs at the ends lost in
// rounding) the steps stay clamped to [a, b]. Either way the result is only
// a candidate, judged by its distance.
void Nabijstepunt::verfijn(std::span<const Vlakvector> P, Vlakvector q, double a, double b, double t0) {
  auto g = [&](double t, double& afgeleide) {
    const Krommewaarde w = krommewaarde(P, t);
    const Vlakvector A = w.punt - q;
    afgeleide = inproduct(w.snelheid, w.snelheid) + inproduct(A, w.versnelling);
    return inproduct(A, w.snelheid);
  };
  double afgeleideA = 0, afgeleideB = 0;
  const double ga = g(a, afgeleideA), gb = g(b, afgeleideB);
  const bool omsloten = ga < 0 && gb > 0;
  double lo = a, hi = b, t = std::clamp(t0, a, b);
  for (int stap = 0; stap < 100; ++stap) {
    double afgeleide = 0;
    const double waarde = g(t, afgeleide);
    if (waarde == 0)
      break;
    if (omsloten) {
      if (waarde < 0)
        lo = t;
      else
        hi = t;
    }
    double volgende = afgeleide > 0 ? t - waarde / afgeleide : 0.5 * (lo + hi);
    bool newton = afgeleide > 0;
    if (!(volgende > lo && volgende < hi)) {
      volgende = omsloten ? 0.5 * (lo + hi) : std::clamp(volgende, a, b);
      newton = !omsloten;
    }
    // Newton converges quadratically: after a Newton step below 1e-12 the
    // next one would be far below the rounding of g itself, which only makes
    // the last digits wander. A bisection step that small says less (the
    // root may still be half the bracket away), so bisection goes on until
    // the bracket has closed. Without a bracket there is nothing to bisect:
    // where g' <= 0 (a flat stretch) the middle is taken and the search ends.
    const bool klaar = (newton && std::abs(volgende - t) <= 1e-12) || hi - lo <= 4 * eps || (!omsloten && !newton);
    t = volgende;
    if (klaar)
      break;
  }
  overweeg(P, q, t);
  if (!omsloten)
    overweeg(P, q, std::clamp(t0, a, b));
}

Nabijheid Nabijstepunt::zoek(std::span<const Vlakvector> P, Vlakvector q) {
  halveringen_ = 0;
  const int n = static_cast<int>(P.size()) - 1;
  if (n < 0)
    return {};
  if (n == 0)
    return {0, lengte(P[0] - q), P[0]};
  const int N = 2 * n;
  const auto M = static_cast<std::size_t>(N + 1);
  // Depth-first, each halving replaces one interval by two; halving stops
  // below a width of 1e-13, so no more than 45 intervals ever wait at once.
  constexpr std::size_t wachtend = 48;
  if (stapel_.size() < wachtend * M)
    stapel_.resize(wachtend * M);
  intervallen_.reserve(wachtend);
  links_.resize(M);
  rechts_.resize(M);
  werk_.resize(2 * M);
  // Distances are squared in units of a power of two near the largest
  // |P_i - q|, so that neither the squares nor the binomial weights they
  // are multiplied by overflow or underflow anywhere in the Single range
  // (at degree 450 and coordinates near 1e34 the weighted squares would
  // reach 1e336). A power of two keeps the scaling itself exact.
  double grootste = 0;
  for (const Vlakvector& p : P)
    grootste = std::max({grootste, std::fabs(p.x - q.x), std::fabs(p.y - q.y)});
  int exponent = 0;
  if (grootste > 0 && std::isfinite(grootste))
    std::frexp(grootste, &exponent);
  omgekeerdeSchaal_ = std::ldexp(1.0, -exponent);
  kwadraatcoefficienten(P, q);

  // The largest |A_i|^2 sets the scale of the rounding errors of the
  // coefficients: forming them costs a few ulps of it per term, each halving
  // one more per level.
  double schaal = 0;
  for (const Vlakvector& p : P) {
    const Vlakvector a = omgekeerdeSchaal_ * (p - q);
    schaal = std::max(schaal, inproduct(a, a));
  }
  auto fout = [&](int diepte) { return (8.0 + diepte) * static_cast<double>(N + 2) * eps * schaal; };

  // The end points, then a few samples, so the bound that prunes intervals
  // is close to the answer from the start.
  besteD_ = std::numeric_limits<double>::infinity();
  besteT_ = 0;
  overweeg(P, q, 0.0);
  overweeg(P, q, 1.0);
  const int monsters = std::min(16 + n / 2, static_cast<int>(meesteMonsters));
  double ts[meesteMonsters];
  Vlakvector punten[meesteMonsters];
  for (int k = 0; k < monsters; ++k)
    ts[k] = static_cast<double>(k + 1) / (monsters + 1);
  krommepunten(P, std::span(ts, static_cast<std::size_t>(monsters)), punten);
  for (int k = 0; k < monsters; ++k) {
    const Vlakvector a = omgekeerdeSchaal_ * (punten[k] - q);
    const double d = inproduct(a, a);
    if (d < besteD_) {
      besteD_ = d;
      besteT_ = ts[k];
    }
  }

  intervallen_.clear();
  intervallen_.push_back({0.0, 1.0, 0});
  std::size_t boven = M; // coefficients in use on the stack
  while (!intervallen_.empty()) {
    const Interval iv = intervallen_.back();
    intervallen_.pop_back();
    double* c = stapel_.data() + (boven - M);

    double laagste = c[0], hoogste = c[0];
    for (std::size_t k = 1; k < M; ++k) {
      laagste = std::min(laagste, c[k]);
      hoogste = std::max(hoogste, c[k]);
    }
    const double e = fout(iv.diepte);
    if (laagste - e > besteD_) {
      boven -= M;
      continue;
    }

    // Sign changes of d' over the interval: of the differences of the
    // coefficients, exact zeros skipped.
    int wissels = 0, eersteTeken = 0, laatsteTeken = 0, laatsteIndex = 0;
    double laatsteWaarde = 0, kruising = 0.5;
    for (int k = 0; k < N; ++k) {
      const double v = c[k + 1] - c[k];
      const int teken = v > 0 ? 1 : (v < 0 ? -1 : 0);
      if (teken == 0)
        continue;
      if (laatsteTeken == 0) {
        eersteTeken = teken;
      } else if (teken != laatsteTeken) {
        ++wissels;
        // Where the polygon of d' crosses zero: the start for Newton.
        kruising = (laatsteIndex + (k - laatsteIndex) * laatsteWaarde / (laatsteWaarde - v)) / (N - 1);
      }
      laatsteTeken = teken;
      laatsteIndex = k;
      laatsteWaarde = v;
    }
    if (wissels == 0 || (wissels == 1 && eersteTeken > 0)) {
      // d is monotone here, or its one stationary point is a maximum: the
      // minimum over the interval is at an end, which is a candidate already.
      boven -= M;
      continue;
    }
    if (wissels == 1) {
      verfijn(P, q, iv.a, iv.b, iv.a + (iv.b - iv.a) * std::clamp(kruising, 0.0, 1.0));
      boven -= M;
      continue;
    }
    const double midden = 0.5 * (iv.a + iv.b);
    if (hoogste - laagste <= 2 * e || iv.b - iv.a < kleinsteBreedte || halveringen_ >= meesteHalveringen) {
      // Flat within rounding, or as narrow as it gets: the stationary points
      // in here differ from the ends and the middle by no more than that.
      verfijn(P, q, iv.a, iv.b, midden);
      overweeg(P, q, midden);
      boven -= M;
      continue;
    }

    ++halveringen_;
    if (stapel_.size() < boven + M) {
      stapel_.resize(boven + M + 16 * M);
      c = stapel_.data() + (boven - M);
    }
    gebouwd<halveer>(c, N, links_.data(), rechts_.data(), werk_.data());
    overweeg(P, q, midden);
    // Both halves back on the stack, the one with the lower bound on top so
    // that it is searched first and the other is more often pruned.
    const double laagLinks = *std::min_element(links_.begin(), links_.end());
    const double laagRechts = *std::min_element(rechts_.begin(), rechts_.end());
    const bool linksEerst = laagLinks <= laagRechts;
    std::copy(linksEerst ? rechts_.begin() : links_.begin(), linksEerst ? rechts_.end() : links_.end(), c);
    std::copy(linksEerst ? links_.begin() : rechts_.begin(), linksEerst ? links_.end() : rechts_.end(), c + M);
    if (linksEerst) {
      intervallen_.push_back({midden, iv.b, iv.diepte + 1});
      intervallen_.push_back({iv.a, midden, iv.diepte + 1});
    } else {
      intervallen_.push_back({iv.a, midden, iv.diepte + 1});
      intervallen_.push_back({midden, iv.b, iv.diepte + 1});
    }
    boven += M;
  }

  const Vlakvector p = krommepunt(P, besteT_);
  return {besteT_, std::sqrt(besteD_) / omgekeerdeSchaal_, p};
}

Nabijheid nabijstepunt(std::span<const Vlakvector> P, Vlakvector q) {
  Nabijstepunt zoeker;
  return zoeker.zoek(P, q);
}

} // namespace kurvel
