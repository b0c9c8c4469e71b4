/*
 * Evaluates planar curves from their Bernstein coefficients and searches for the point farthest
 * from the origin. Constructing a curve derives the derivative coefficients and, up to the Horner
 * limit, the binomially weighted copies, so each later evaluation just reads them. Evaluation then
 * takes Horner's scheme over the weighted copies, or above the limit bernstein_som over the plain
 * coefficients. The search samples the curve through punt and refines the promising peaks.
 */
#include "geometry/Hornerkromme.h"

#include "geometry/Piekvorm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kurvel {

std::vector<double> binomiaalrij(int n) {
  std::vector<double> c(static_cast<std::size_t>(std::max(n, 0)) + 1, 1.0);
  // Multiplying before dividing keeps the steps whole while the products are exact: each product
  // is i C(n, i). For n = 4 the row is 1, 4, 4 * 3 / 2 = 6, 6 * 2 / 3 = 4, 1.
  for (int i = 1; i <= n; ++i)
    c[static_cast<std::size_t>(i)] = c[static_cast<std::size_t>(i - 1)] * (n - i + 1) / i;
  return c;
}

std::vector<double> genormeerde_binomiaalrij(int n) {
  const std::size_t N = static_cast<std::size_t>(std::max(n, 0));
  std::vector<double> c(N + 1, 0.0);
  const std::size_t m = N / 2;
  c[m] = 1;
  // Outward from the middle every ratio is at most 1, so nothing grows. For n = 4 this half gives
  // 1, 2/3, 1/6, which is 6, 4, 1 divided by 6.
  for (std::size_t i = m; i < N; ++i)
    c[i + 1] = c[i] * static_cast<double>(N - i) / static_cast<double>(i + 1);
  for (std::size_t i = m; i > 0; --i)
    c[i - 1] = c[i] * static_cast<double>(i) / static_cast<double>(N - i + 1);
  return c;
}

namespace {

std::vector<double> gewogen(const std::vector<double>& b) {
  std::vector<double> g = binomiaalrij(static_cast<int>(b.size()) - 1);
  for (std::size_t i = 0; i < b.size(); ++i)
    g[i] *= b[i];
  return g;
}

std::vector<double> verschillen(const std::vector<double>& b) {
  if (b.size() < 2)
    return {};
  const double n = static_cast<double>(b.size() - 1);
  std::vector<double> d(b.size() - 1);
  for (std::size_t i = 0; i + 1 < b.size(); ++i)
    d[i] = n * (b[i + 1] - b[i]);
  return d;
}

// Up to this degree the weights C(n, i) b_i stay far inside the double range
// (C(500, 250) is about 1e149); above it C(n, n/2) overflows from n = 1030.
constexpr std::size_t GrootsteHornergraad = 500;

} // namespace

double bernstein_som(std::span<const double> b, double t) {
  if (b.empty())
    return 0;
  const std::size_t n = b.size() - 1;
  // From t = 0 down and from t = 1 up the end coefficient is returned unchanged, so the ends are
  // exact and a t outside the range is clamped.
  if (n == 0 || t <= 0)
    return b.front();
  if (t >= 1)
    return b.back();
  const Piekdeel<double> p =
      pieksom<double>(static_cast<int>(n), t, [&](int i) { return b[static_cast<std::size_t>(i)]; });
  return p.som / p.gewicht;
}

double bernstein_waarde(std::span<const double> g, double t) {
  if (g.empty())
    return 0;
  const int n = static_cast<int>(g.size()) - 1;
  if (n == 0)
    return g[0];
  // Splitting at 1/2 keeps the ratio s or r at most 1 and its divisor at least 1/2. With g = {0,
  // 2, 0} and t = 0.25, s = 1/3, acc runs 0, 2, 2/3, and times 0.75^2 gives 0.375.
  if (t <= 0.5) {
    const double u = 1 - t;
    const double s = t / u;
    double acc = g[static_cast<std::size_t>(n)];
    for (int i = n - 1; i >= 0; --i)
      acc = acc * s + g[static_cast<std::size_t>(i)];
    return acc * std::pow(u, n);
  }
  // Mirrored: g[0] now carries the highest power of r, so the loop runs upward. At t = 1, r is 0
  // and the result is the last coefficient.
  const double r = (1 - t) / t;
  double acc = g[0];
  for (int i = 1; i <= n; ++i)
    acc = acc * r + g[static_cast<std::size_t>(i)];
  return acc * std::pow(t, n);
}

namespace {

// Both coordinates as bernstein_waarde gives each, the power of u or t,
// the same for both, taken once: the same values at half the powers.
Vlakvector bernstein_punt(std::span<const double> gx, std::span<const double> gy, double t) {
  const int n = static_cast<int>(gx.size()) - 1;
  if (n <= 0)
    return {bernstein_waarde(gx, t), bernstein_waarde(gy, t)};
  if (t <= 0.5) {
    const double u = 1 - t;
    const double s = t / u;
    double ax = gx[static_cast<std::size_t>(n)], ay = gy[static_cast<std::size_t>(n)];
    for (int i = n - 1; i >= 0; --i) {
      ax = ax * s + gx[static_cast<std::size_t>(i)];
      ay = ay * s + gy[static_cast<std::size_t>(i)];
    }
    const double m = std::pow(u, n);
    return {ax * m, ay * m};
  }
  const double r = (1 - t) / t;
  double ax = gx[0], ay = gy[0];
  for (int i = 1; i <= n; ++i) {
    ax = ax * r + gx[static_cast<std::size_t>(i)];
    ay = ay * r + gy[static_cast<std::size_t>(i)];
  }
  const double m = std::pow(t, n);
  return {ax * m, ay * m};
}

} // namespace

// The differences are taken from the members, not from the moved-from parameters, which relies on
// x_ and y_ being declared before dx_ and dy_.
Hornerkromme::Hornerkromme(std::vector<double> x, std::vector<double> y)
    : x_(std::move(x)), y_(std::move(y)), dx_(verschillen(x_)), dy_(verschillen(y_)),
      horner_(x_.size() <= GrootsteHornergraad + 1) {
  if (horner_) {
    gx_ = gewogen(x_);
    gy_ = gewogen(y_);
    gdx_ = gewogen(dx_);
    gdy_ = gewogen(dy_);
  }
}

Vlakvector Hornerkromme::punt(double t) const {
  if (horner_)
    return bernstein_punt(gx_, gy_, t);
  return {bernstein_som(x_, t), bernstein_som(y_, t)};
}

Vlakvector Hornerkromme::afgeleide(double t) const {
  if (horner_)
    return bernstein_punt(gdx_, gdy_, t);
  return {bernstein_som(dx_, t), bernstein_som(dy_, t)};
}

std::vector<double> verhoog_graad(std::span<const double> b) {
  const std::size_t m = b.size();
  if (m == 0)
    return {};
  std::vector<double> q(m + 1);
  q[0] = b[0];
  q[m] = b[m - 1];
  // With m = n + 1, each inner point mixes two neighbours: {0, 3} becomes {0, (1 * 3 + 1 * 0) / 2
  // = 1.5, 3}.
  for (std::size_t h = 1; h < m; ++h)
    q[h] = (static_cast<double>(m - h) * b[h]) / static_cast<double>(m) +
           (static_cast<double>(h) * b[h - 1]) / static_cast<double>(m);
  return q;
}

Maximum grootste_norm(const Hornerkromme& k) {
  const int n = k.graad();
  if (n < 0)
    return {};
  const int N = std::max(32, 16 * (n + 1));
  auto tVan = [](double theta) { return std::clamp((1 - std::cos(theta)) / 2, 0.0, 1.0); };
  auto norm = [&k](double t) {
    const Vlakvector p = k.punt(t);
    return std::hypot(p.x, p.y);
  };
  const double stap = std::numbers::pi / N;
  std::vector<double> v(static_cast<std::size_t>(N) + 1);
  for (int i = 0; i <= N; ++i)
    v[static_cast<std::size_t>(i)] = norm(tVan(i * stap));
  const double grootsteMonster = *std::max_element(v.begin(), v.end());
  Maximum best;
  // Below any norm, so that a curve that is zero everywhere still records a sample.
  best.waarde = -1;
  for (int i = 0; i <= N; ++i) {
    const double vi = v[static_cast<std::size_t>(i)];
    // An end sample needs to beat just its one neighbour, and >= keeps plateaus in as candidates.
    const bool links = i == 0 || vi >= v[static_cast<std::size_t>(i - 1)];
    const bool rechts = i == N || vi >= v[static_cast<std::size_t>(i + 1)];
    // Peaks under 90% of the largest sample are not refined: with a largest sample of 2, those
    // below 1.8 are skipped.
    if (!links || !rechts || vi < 0.9 * grootsteMonster)
      continue;
    if (vi > best.waarde)
      best = {vi, tVan(i * stap)};
    // Golden-section search for the peak between the neighbouring samples.
    double a = std::max(0, i - 1) * stap, b = std::min(N, i + 1) * stap;
    // g^2 = 1 - g, so after each cut one inner point falls where the next step needs it, and a
    // single new evaluation suffices. The search runs in theta, not t.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = norm(tVan(c)), fd = norm(tVan(d));
    // Forty cuts by 0.618 shrink the bracket to about 4e-9 of its width.
    for (int it = 0; it < 40; ++it) {
      if (fc > fd) {
        b = d;
        d = c;
        fd = fc;
        c = b - g * (b - a);
        fc = norm(tVan(c));
      } else {
        a = c;
        c = d;
        fc = fd;
        d = a + g * (b - a);
        fd = norm(tVan(d));
      }
    }
    // Both inner points compete with the sample itself, so refining cannot lower the result.
    if (fc > best.waarde)
      best = {fc, tVan(c)};
    if (fd > best.waarde)
      best = {fd, tVan(d)};
  }
  return best;
}

} // namespace kurvel
