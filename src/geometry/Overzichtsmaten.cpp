#include "geometry/Overzichtsmaten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace kurvel {

namespace {

constexpr double eps = std::numeric_limits<double>::epsilon();

// Error-free transformations: a + b = s + e and a b = p + e exactly, in
// plain double arithmetic (Dekker's product with Veltkamp's split, no fused
// multiply-add). Keep the order of every operation: each is exact only as
// written.
inline void tweeSom(double a, double b, double& s, double& e) {
  s = a + b;
  const double z = s - a;
  e = (a - (s - z)) + (b - z);
}

inline void splits(double a, double& hoog, double& laag) {
  const double c = 134217729.0 * a; // 2^27 + 1
  hoog = c - (c - a);
  laag = a - hoog;
}

inline void tweeProduct(double a, double b, double& p, double& e) {
  p = a * b;
  double ah = 0, al = 0, bh = 0, bl = 0;
  splits(a, ah, al);
  splits(b, bh, bl);
  e = al * bl - (((p - ah * bh) - al * bh) - ah * bl);
}

// The value at t of one coordinate in Bernstein form by the compensated de
// Casteljau algorithm (Graillat, Langlois and Louvet): every step's rounding
// error is carried along and added once at the end, as if the steps were
// done in twice the precision and the result rounded once. At an extreme the
// curve is flat, so this is the value to within an ulp.
double gecompenseerdeWaarde(std::span<const double> b, double t, double* w, double* dw) {
  const std::size_t m = b.size();
  std::copy(b.begin(), b.end(), w);
  std::fill(dw, dw + m, 0.0);
  double r = 0, rho = 0;
  tweeSom(1.0, -t, r, rho);
  for (std::size_t j = 1; j < m; ++j)
    for (std::size_t i = 0; i + j < m; ++i) {
      double s = 0, ps = 0, v = 0, pv = 0, som = 0, sigma = 0;
      tweeProduct(r, w[i], s, ps);
      tweeProduct(t, w[i + 1], v, pv);
      tweeSom(s, v, som, sigma);
      const double fout = ((ps + pv) + sigma) + rho * w[i];
      dw[i] = (r * dw[i] + t * dw[i + 1]) + fout;
      w[i] = som;
    }
  return w[0] + dw[0];
}

// Double-double numbers: hoog + laag, the pair carrying about twice the
// precision of one double.
struct Dubbel {
  double hoog = 0, laag = 0;
};

inline Dubbel normaal(double s, double e) {
  const double h = s + e;
  return {h, e - (h - s)};
}

inline Dubbel maal(const Dubbel& a, double b) {
  double p = 0, e = 0;
  tweeProduct(a.hoog, b, p, e);
  return normaal(p, e + a.laag * b);
}

inline Dubbel maal(const Dubbel& a, const Dubbel& b) {
  double p = 0, e = 0;
  tweeProduct(a.hoog, b.hoog, p, e);
  return normaal(p, e + (a.hoog * b.laag + a.laag * b.hoog));
}

inline Dubbel plus(const Dubbel& a, const Dubbel& b) {
  double s = 0, e = 0, t = 0, f = 0;
  tweeSom(a.hoog, b.hoog, s, e);
  tweeSom(a.laag, b.laag, t, f);
  const Dubbel r = normaal(s, e + t);
  return normaal(r.hoog, r.laag + f);
}

inline Dubbel gedeeld(const Dubbel& a, const Dubbel& b) {
  const double q1 = a.hoog / b.hoog;
  const Dubbel q1b = maal(b, q1);
  const Dubbel r = plus(a, {-q1b.hoog, -q1b.laag});
  return normaal(q1, r.hoog / b.hoog);
}

// The same value in linear time, for higher degrees: the sum of the
// coefficients times their Bernstein weights C(n, i) t^i (1 - t)^(n - i),
// weights and sum in double-double. The weights follow one from the other
// (times (n - i) / (i + 1) * t / (1 - t)) from (1 - t)^n on the side where
// t <= 1/2, so for n up to 1000 the first weight stays a normal number; a
// weight that dies away towards the far end carries nothing the sum needs.
// Each weight is good to about n units of the pair's precision, as are the
// de Casteljau steps of the compensated scheme: rounded once to double, the
// value to within an ulp.
double dubbelWaarde(std::span<const double> b, double t) {
  const std::size_t n = b.size() - 1;
  const bool omgekeerd = t > 0.5;
  const double s = omgekeerd ? 1 - t : t; // exact for t > 1/2
  double r = 0, rho = 0;
  tweeSom(1.0, -s, r, rho);
  const Dubbel u = normaal(r, rho), verhouding = gedeeld({s, 0}, u);
  Dubbel w{1, 0}, macht = u;
  for (std::size_t e = n; e > 0; e >>= 1) {
    if (e & 1)
      w = maal(w, macht);
    macht = maal(macht, macht);
  }
  Dubbel som;
  for (std::size_t i = 0; i <= n; ++i) {
    som = plus(som, maal(w, b[omgekeerd ? n - i : i]));
    if (i < n)
      w = maal(gedeeld(maal(w, static_cast<double>(n - i)), {static_cast<double>(i + 1), 0}), verhouding);
  }
  return som.hoog + som.laag;
}

// Halves coefficients b at t = 1/2 into links and rechts (de Casteljau).
void halveer(std::span<const double> b, std::vector<double>& werk, std::vector<double>& links,
             std::vector<double>& rechts) {
  werk.assign(b.begin(), b.end());
  const std::size_t m = werk.size();
  links.resize(m);
  rechts.resize(m);
  for (std::size_t r = 0; r < m; ++r) {
    links[r] = werk[0];
    rechts[m - 1 - r] = werk[m - 1 - r];
    for (std::size_t i = 0; i + 1 + r < m; ++i)
      werk[i] = (werk[i] + werk[i + 1]) / 2;
  }
}

// Where the derivative of b changes sign once between a and b (its signs at
// the ends given): bisection with Newton steps inside the bracket, on the
// derivative's coefficients d (weighted form, O(n) an evaluation).
double wortel(std::span<const double> d, std::span<const double> dd, double a, double b, double tekenA) {
  double lo = a, hi = b, t = 0.5 * (a + b);
  for (int stap = 0; stap < 200 && hi - lo > 2 * eps * std::max(1.0, hi); ++stap) {
    const double v = bernstein_som(d, t);
    if (v == 0)
      return t;
    if ((v > 0) == (tekenA > 0))
      lo = t;
    else
      hi = t;
    const double afgeleide = dd.empty() ? 0 : bernstein_som(dd, t);
    // d has the factor n of the derivative divided out, dd (n - 1) too:
    // the Newton step is v / (dd (n - 1)).
    const double n1 = static_cast<double>(d.size() - 1);
    double volgende = afgeleide != 0 ? t - v / (n1 * afgeleide) : 0.5 * (lo + hi);
    if (!(volgende > lo && volgende < hi))
      volgende = 0.5 * (lo + hi);
    if (std::fabs(volgende - t) <= 4 * eps * std::max(t, 1e-300)) {
      t = volgende;
      break;
    }
    t = volgende;
  }
  return t;
}

// The interior roots of the derivative of a coordinate of degree 2 or 3,
// in closed form, into t; their number.
int kleineGraad(std::span<const double> b, double* t) {
  int aantal = 0;
  auto neem = [&](double s) {
    if (s > 0 && s < 1)
      t[aantal++] = s;
  };
  if (b.size() == 3) {
    const double d0 = b[1] - b[0], d1 = b[2] - b[1];
    if ((d0 > 0 && d1 < 0) || (d0 < 0 && d1 > 0))
      neem(d0 / (d0 - d1));
    return aantal;
  }
  // Degree 3: d0 (1-t)^2 + 2 d1 t (1-t) + d2 t^2 = A t^2 + B t + C.
  const double d0 = b[1] - b[0], d1 = b[2] - b[1], d2 = b[3] - b[2];
  const double A = (d0 - 2 * d1) + d2, B = 2 * (d1 - d0), C = d0;
  if (A == 0) {
    if (B != 0)
      neem(-C / B);
    return aantal;
  }
  const double D = B * B - 4 * A * C;
  if (D < 0)
    return aantal;
  // The root of larger magnitude without cancellation, the other from the
  // product of the roots.
  const double q = -0.5 * (B + std::copysign(std::sqrt(D), B));
  neem(q / A);
  if (q != 0)
    neem(C / q);
  return aantal;
}

} // namespace

namespace {

// Above this degree the halving (n^2 per halving) gives way to sampling.
constexpr std::size_t GrootsteHalveergraad = 1000;

// The range by samples clustered towards the ends, each sample that is a
// local extreme refined by golden-section search between its neighbours.
Bereik bemonsterdBereik(std::span<const double> b) {
  const std::size_t n = b.size() - 1;
  const int N = static_cast<int>(std::min<std::size_t>(16 * (n + 1), 100000));
  const double stap = 3.141592653589793 / N;
  auto waarde = [&](double theta) { return bernstein_som(b, std::clamp((1 - std::cos(theta)) / 2, 0.0, 1.0)); };
  std::vector<double> v(static_cast<std::size_t>(N) + 1);
  for (int i = 0; i <= N; ++i)
    v[static_cast<std::size_t>(i)] = waarde(i * stap);
  Bereik r{std::min(b.front(), b.back()), std::max(b.front(), b.back())};
  for (int i = 1; i < N; ++i) {
    const double vi = v[static_cast<std::size_t>(i)], a = v[static_cast<std::size_t>(i - 1)],
                 c = v[static_cast<std::size_t>(i + 1)];
    for (double teken : {1.0, -1.0}) {
      if (!(teken * vi >= teken * a && teken * vi >= teken * c))
        continue;
      double lo = (i - 1) * stap, hi = (i + 1) * stap;
      const double g = (std::sqrt(5.0) - 1) / 2;
      double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
      double f1 = teken * waarde(x1), f2 = teken * waarde(x2);
      for (int it = 0; it < 40; ++it) {
        if (f1 > f2) {
          hi = x2, x2 = x1, f2 = f1, x1 = hi - g * (hi - lo), f1 = teken * waarde(x1);
        } else {
          lo = x1, x1 = x2, f1 = f2, x2 = lo + g * (hi - lo), f2 = teken * waarde(x2);
        }
      }
      const double piek = teken * std::max({teken * vi, f1, f2});
      r.min = std::min(r.min, piek);
      r.max = std::max(r.max, piek);
    }
  }
  return r;
}

// The parameters where the derivative of b vanishes inside (0, 1), as far
// as they can lie beyond the range so far: stretches are halved (de
// Casteljau at 1/2) until their derivative's coefficients change sign at
// most once; one change brackets exactly one root, refined on the curve
// itself. A stretch whose coefficients lie within the values found so far
// holds nothing beyond them (the curve lies in their hull) and is dropped.
void extremen(std::span<const double> b, std::vector<double>& kandidaten, Bereik& ruw) {
  const std::size_t m = b.size(), n = m - 1;
  std::vector<double> d(n), dd(n > 1 ? n - 1 : 0);
  for (std::size_t i = 0; i < n; ++i)
    d[i] = b[i + 1] - b[i];
  for (std::size_t i = 0; i + 1 < n; ++i)
    dd[i] = d[i + 1] - d[i];
  double schaal = 0;
  for (double v : b)
    schaal = std::max(schaal, std::fabs(v));
  struct Stuk {
    double a, b;
    int diepte;
    std::vector<double> c;
  };
  std::vector<Stuk> wachtend;
  wachtend.push_back({0.0, 1.0, 0, std::vector<double>(b.begin(), b.end())});
  std::vector<double> werk, links, rechts;
  int budget = 20000;
  while (!wachtend.empty()) {
    Stuk s = std::move(wachtend.back());
    wachtend.pop_back();
    // The coefficients of a stretch carry a few ulps of the largest per
    // halving.
    const double fout = (8.0 + s.diepte) * static_cast<double>(n + 2) * eps * schaal;
    const auto [lo, hi] = std::minmax_element(s.c.begin(), s.c.end());
    if ((*hi + fout < ruw.max) && (*lo - fout > ruw.min))
      continue;
    int wissels = 0, teken = 0, eersteTeken = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const double v = s.c[k + 1] - s.c[k];
      const int t = v > 0 ? 1 : (v < 0 ? -1 : 0);
      if (t == 0)
        continue;
      if (teken != 0 && t != teken)
        ++wissels;
      if (eersteTeken == 0)
        eersteTeken = t;
      teken = t;
    }
    if (wissels == 0) {
      // Monotone: its extremes are its ends, the curve's values there.
      for (const double t : {s.a, s.b})
        if (t > 0 && t < 1)
          kandidaten.push_back(t);
      ruw.min = std::min({ruw.min, s.c.front(), s.c.back()});
      ruw.max = std::max({ruw.max, s.c.front(), s.c.back()});
      continue;
    }
    if (wissels == 1) {
      const double t = wortel(d, dd, s.a, s.b, eersteTeken);
      kandidaten.push_back(t);
      const double v = bernstein_som(b, t);
      ruw.min = std::min(ruw.min, v);
      ruw.max = std::max(ruw.max, v);
      continue;
    }
    if (s.b - s.a < 1e-12 || --budget <= 0) {
      // As narrow as it gets: its ends and middle stand for it.
      for (const double t : {s.a, 0.5 * (s.a + s.b), s.b})
        if (t > 0 && t < 1)
          kandidaten.push_back(t);
      continue;
    }
    halveer(s.c, werk, links, rechts);
    const double midden = 0.5 * (s.a + s.b);
    wachtend.push_back({midden, s.b, s.diepte + 1, rechts});
    wachtend.push_back({s.a, midden, s.diepte + 1, links});
  }
}

} // namespace

Bereik waardebereik(std::span<const double> b) {
  if (b.empty())
    return {};
  if (b.size() > GrootsteHalveergraad + 1)
    return bemonsterdBereik(b);
  Bereik r{std::min(b.front(), b.back()), std::max(b.front(), b.back())};
  if (b.size() <= 2)
    return r;
  if (b.size() <= 4) {
    // Degree 2 and 3 in closed form, nothing allocated.
    double kandidaten[2], w[4], dw[4];
    const int aantal = kleineGraad(b, kandidaten);
    for (int i = 0; i < aantal; ++i) {
      const double v = gecompenseerdeWaarde(b, kandidaten[i], w, dw);
      r.min = std::min(r.min, v);
      r.max = std::max(r.max, v);
    }
    return r;
  }
  // Every coefficient within the end values: so is the whole curve.
  const auto [lo, hi] = std::minmax_element(b.begin(), b.end());
  if (*lo >= r.min && *hi <= r.max)
    return r;
  std::vector<double> kandidaten;
  Bereik ruw = r;
  extremen(b, kandidaten, ruw);
  // Each candidate by the fast sum first; only those that come within its
  // error of the extremes so found are evaluated in double-double, at O(n).
  double schaal = 0;
  for (double v : b)
    schaal = std::max(schaal, std::fabs(v));
  const double fout = 16 * static_cast<double>(b.size()) * eps * schaal;
  std::vector<double> waarden(kandidaten.size());
  for (std::size_t i = 0; i < kandidaten.size(); ++i) {
    waarden[i] = bernstein_som(b, kandidaten[i]);
    ruw.min = std::min(ruw.min, waarden[i]);
    ruw.max = std::max(ruw.max, waarden[i]);
  }
  for (std::size_t i = 0; i < kandidaten.size(); ++i) {
    if (waarden[i] > ruw.min + fout && waarden[i] < ruw.max - fout)
      continue;
    const double v = dubbelWaarde(b, kandidaten[i]);
    r.min = std::min(r.min, v);
    r.max = std::max(r.max, v);
  }
  return r;
}

Rechthoek omsluitende_rechthoek(const Hornerkromme& k) {
  if (k.graad() < 0)
    return {};
  const Bereik x = waardebereik(k.x()), y = waardebereik(k.y());
  return {x.min, y.min, x.max, y.max};
}

} // namespace kurvel
