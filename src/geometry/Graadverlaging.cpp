#include "geometry/Graadverlaging.h"

#include "geometry/Hornerkromme.h"

#include <algorithm>
#include <cmath>

namespace kurvel {

std::vector<double> jacobifout(int n) {
  // e_j = (-1)^(n-1-j) j / (n - j + 1) C(n, j + 1) for 0 < j < n: the
  // Jacobi polynomial's Bernstein coefficients (-1)^(k-i) C(k+2, i)
  // C(k+2, k-i) / C(k, i) of degree k = n - 2, multiplied by t(1 - t).
  std::vector<double> e(static_cast<std::size_t>(n) + 1, 0.0);
  const std::vector<double> C = genormeerde_binomiaalrij(n);
  for (int j = 1; j < n; ++j) {
    const double grootte = static_cast<double>(j) / (n - j + 1) * C[static_cast<std::size_t>(j + 1)];
    e[static_cast<std::size_t>(j)] = ((n - 1 - j) % 2 == 0) ? grootte : -grootte;
  }
  return e;
}

std::vector<double> chebyshevfout(int n) {
  // The product of the factors t - z over the zeros z of the stretched
  // polynomial, z = (1 + cos((2j - 1) pi / 2n) / cos(pi / 2n)) / 2, one
  // factor at a time in the Bernstein basis: times (1 - t) (-z) + t (1 - z),
  // c'_i = ((k + 1 - i) (-z) c_i + i (1 - z) c_(i-1)) / (k + 1). The
  // coefficients alternate in sign and 0 <= z <= 1, so both terms of every
  // c'_i have the same sign: nothing cancels, each coefficient is accurate
  // to a few n ulps of itself. Do not expand it by the three-term
  // recurrence instead, which subtracts. Rescaled after each factor, since
  // the monic product falls like 4^-n.
  std::vector<double> c(static_cast<std::size_t>(n) + 1, 0.0);
  if (n < 1)
    return c;
  c[0] = 1;
  const double pi = 3.141592653589793238462643383279502884;
  const double rek = std::cos(pi / (2.0 * n));
  for (int k = 0; k < n; ++k) {
    // The zeros in order from t = 1 down to t = 0; the outer two exactly.
    const int j = k + 1;
    double z = 0;
    if (j == 1)
      z = 1;
    else if (j == n)
      z = 0;
    else
      z = 0.5 * (1 + std::cos((2.0 * j - 1) * pi / (2.0 * n)) / rek);
    const double links = -z, rechts = 1 - z;
    double grootste = 0;
    for (int i = k + 1; i >= 0; --i) {
      const double a = i <= k ? static_cast<double>(k + 1 - i) * links * c[static_cast<std::size_t>(i)] : 0.0;
      const double b = i >= 1 ? static_cast<double>(i) * rechts * c[static_cast<std::size_t>(i - 1)] : 0.0;
      c[static_cast<std::size_t>(i)] = (a + b) / (k + 1);
      grootste = std::max(grootste, std::fabs(c[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i <= k + 1; ++i)
      c[static_cast<std::size_t>(i)] /= grootste;
  }
  return c;
}

std::vector<double> verlaag_graad_coordinaat(std::span<const double> b, Verlagingsmaat maat) {
  const int n = static_cast<int>(b.size()) - 1;
  // Both n-th differences with the same scaled binomials: the ratio, and so
  // c e_j, does not change, and nothing overflows at any degree.
  const std::vector<double> C = genormeerde_binomiaalrij(n);
  const std::vector<double> e = maat == Verlagingsmaat::KleinsteAfwijking ? chebyshevfout(n) : jacobifout(n);

  // The multiple of e that takes away P's degree-n part: the ratio of the
  // n-th differences. Delta^n b cancels (its terms reach C(n, n/2) max|b|),
  // but Delta^n e has no cancellation (every term is negative) and is about
  // C(n, n/2) times larger than any e_j, so the absolute error of c e_j stays
  // at a few ulps of max |b|.
  double db = 0, de = 0;
  for (int j = 0; j <= n; ++j) {
    const double w = ((n - j) % 2 == 0) ? C[static_cast<std::size_t>(j)] : -C[static_cast<std::size_t>(j)];
    db += w * b[static_cast<std::size_t>(j)];
    de += w * e[static_cast<std::size_t>(j)];
  }
  const double c = db / de;
  std::vector<double> d(b.begin(), b.end());
  for (int j = 1; j < n; ++j)
    d[static_cast<std::size_t>(j)] -= c * e[static_cast<std::size_t>(j)];

  // d is now (up to rounding) a raised curve of degree n - 1. Undo the raise
  // from the left up to the middle and from the right down to it: each step
  // multiplies the error so far by h / (n - h) (or its mirror), which stays
  // below 1 on that side of the middle and would grow like C(n, n/2) on the
  // other. Never run one direction across the whole curve.
  std::vector<double> q(static_cast<std::size_t>(n));
  const int midden = (n - 1) / 2;
  q[0] = d[0];
  for (int h = 1; h <= midden; ++h)
    q[static_cast<std::size_t>(h)] =
        (n * d[static_cast<std::size_t>(h)] - h * q[static_cast<std::size_t>(h - 1)]) / (n - h);
  q[static_cast<std::size_t>(n - 1)] = d[static_cast<std::size_t>(n)];
  for (int h = n - 1; h - 1 > midden; --h)
    q[static_cast<std::size_t>(h - 1)] =
        (n * d[static_cast<std::size_t>(h)] - (n - h) * q[static_cast<std::size_t>(h)]) / h;
  return q;
}

std::vector<double> naar_graad_coordinaat(std::span<const double> b, int doel, Verlagingsmaat maat) {
  std::vector<double> q(b.begin(), b.end());
  const std::size_t lengte = static_cast<std::size_t>(std::max(doel, 1)) + 1;
  while (!q.empty() && q.size() > lengte)
    q = verlaag_graad_coordinaat(q, maat);
  while (!q.empty() && q.size() < lengte)
    q = verhoog_graad(q);
  return q;
}

double grootste_afstand(std::span<const double> px, std::span<const double> py, std::span<const double> qx,
                        std::span<const double> qy) {
  std::vector<double> ax(px.begin(), px.end()), ay(py.begin(), py.end());
  std::vector<double> bx(qx.begin(), qx.end()), by(qy.begin(), qy.end());
  while (ax.size() < bx.size()) {
    ax = verhoog_graad(ax);
    ay = verhoog_graad(ay);
  }
  while (bx.size() < ax.size()) {
    bx = verhoog_graad(bx);
    by = verhoog_graad(by);
  }
  for (std::size_t i = 0; i < ax.size(); ++i) {
    ax[i] -= bx[i];
    ay[i] -= by[i];
  }
  return grootste_norm(Hornerkromme(std::move(ax), std::move(ay))).waarde;
}

Graadverlaging verlaag_graad(std::span<const double> x, std::span<const double> y, Verlagingsmaat maat) {
  Graadverlaging r;
  if (x.size() < 3 || y.size() != x.size()) {
    r.fout = Verlagingsfout::GraadTeLaag;
    return r;
  }
  if (x.size() > GrootsteVerlaagbareGraad + 1) {
    r.fout = Verlagingsfout::GraadTeHoog;
    return r;
  }
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
      r.fout = Verlagingsfout::NietEindig;
      return r;
    }
  r.x = verlaag_graad_coordinaat(x, maat);
  r.y = verlaag_graad_coordinaat(y, maat);

  // Measured on the difference of the old curve and the new one raised
  // back to degree n: one curve to search instead of two.
  std::vector<double> vx = verhoog_graad(r.x), vy = verhoog_graad(r.y);
  for (std::size_t i = 0; i < x.size(); ++i) {
    vx[i] = x[i] - vx[i];
    vy[i] = y[i] - vy[i];
  }
  const Maximum m = grootste_norm(Hornerkromme(std::move(vx), std::move(vy)));
  r.afwijking = m.waarde;
  r.tAfwijking = m.t;
  return r;
}

} // namespace kurvel
