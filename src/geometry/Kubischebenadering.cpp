#include "geometry/Kubischebenadering.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kurvel {

Dpunt punt_van_stuk(const std::vector<Dpunt>& p, double s) {
  const double u = 1 - s;
  switch (p.size()) {
  case 1:
    return p[0];
  case 2:
    return {u * p[0].x + s * p[1].x, u * p[0].y + s * p[1].y};
  case 3: {
    const double b0 = u * u, b1 = 2 * u * s, b2 = s * s;
    return {b0 * p[0].x + b1 * p[1].x + b2 * p[2].x, b0 * p[0].y + b1 * p[1].y + b2 * p[2].y};
  }
  case 4: {
    const double b0 = u * u * u, b1 = 3 * u * u * s, b2 = 3 * u * s * s, b3 = s * s * s;
    return {b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x,
            b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y};
  }
  default:
    return {};
  }
}

namespace {

constexpr int Monsters = 32;          // per piece, before the peaks are refined
constexpr double KleinsteStuk = 1e-9; // of the parameter: below this a piece is taken as it is
constexpr std::size_t MeesteStukken = 100000;

// The curve's points at s = i / Monsters over one stretch, shared by the
// fit and its measurement: at degree 100 the curve's evaluations are the
// whole cost.
struct Monsterrij {
  double t0 = 0, h = 0;
  std::array<Dpunt, Monsters + 1> p{};
};

Monsterrij bemonster(const Hornerkromme& k, double t0, double t1) {
  Monsterrij m{t0, t1 - t0, {}};
  for (int i = 0; i <= Monsters; ++i)
    m.p[static_cast<std::size_t>(i)] =
        k.punt(i == Monsters ? t1 : std::clamp(t0 + (static_cast<double>(i) / Monsters) * m.h, 0.0, 1.0));
  return m;
}

// The largest |C(s) - P(t0 + s h)| over the piece: the samples, then the
// highest peaks (within a tenth of the largest) refined by golden-section
// search between their neighbours.
double meet(const Hornerkromme& k, const Monsterrij& m, const std::vector<Dpunt>& c) {
  auto fout = [&](double s) {
    const Dpunt a = punt_van_stuk(c, s);
    const Dpunt b = k.punt(std::clamp(m.t0 + s * m.h, 0.0, 1.0));
    return std::hypot(a.x - b.x, a.y - b.y);
  };
  std::array<double, Monsters + 1> v{};
  for (int i = 0; i <= Monsters; ++i) {
    const Dpunt a = punt_van_stuk(c, static_cast<double>(i) / Monsters);
    const Dpunt& b = m.p[static_cast<std::size_t>(i)];
    v[static_cast<std::size_t>(i)] = std::hypot(a.x - b.x, a.y - b.y);
  }
  double grootste = *std::max_element(v.begin(), v.end());
  const double drempel = 0.9 * grootste;
  for (int i = 0; i <= Monsters; ++i) {
    const double vi = v[static_cast<std::size_t>(i)];
    if (vi < drempel || (i > 0 && vi < v[static_cast<std::size_t>(i - 1)]) ||
        (i < Monsters && vi < v[static_cast<std::size_t>(i + 1)]))
      continue;
    double a = std::max(0, i - 1) / static_cast<double>(Monsters);
    double b = std::min(Monsters, i + 1) / static_cast<double>(Monsters);
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - g * (b - a), x2 = a + g * (b - a);
    double f1 = fout(x1), f2 = fout(x2);
    for (int it = 0; it < 20; ++it) {
      if (f1 > f2) {
        b = x2;
        x2 = x1;
        f2 = f1;
        x1 = b - g * (b - a);
        f1 = fout(x1);
      } else {
        a = x1;
        x1 = x2;
        f1 = f2;
        x2 = a + g * (b - a);
        f2 = fout(x2);
      }
    }
    grootste = std::max({grootste, f1, f2});
  }
  return grootste;
}

std::vector<Dpunt> hermite(const Dpunt& p0, const Dpunt& d0, const Dpunt& p3, const Dpunt& d3, double a, double b) {
  return {p0, {p0.x + a * d0.x / 3, p0.y + a * d0.y / 3}, {p3.x - b * d3.x / 3, p3.y - b * d3.y / 3}, p3};
}

// The cubic over [t0, t1] with the curve's end points and tangent
// directions. With kleinsteKwadraten the two tangent lengths are those that
// fit the curve's samples best in the least-squares sense (falling back to
// the derivatives' own lengths when the tangents are parallel or vanish or
// the fit turns a tangent round); without, the Hermite cubic of the
// curve's end derivatives.
Benaderstuk pas(const Hornerkromme& k, double t0, double t1, bool kleinsteKwadraten) {
  const Monsterrij m = bemonster(k, t0, t1);
  const Dpunt p0 = m.p.front(), p3 = m.p.back();
  Dpunt d0 = k.afgeleide(t0), d3 = k.afgeleide(t1);
  d0 = {d0.x * m.h, d0.y * m.h};
  d3 = {d3.x * m.h, d3.y * m.h};

  double a = 1, b = 1;
  if (kleinsteKwadraten) {
    // C(s) = p0 (B0 + B1) + p3 (B2 + B3) + a B1 d0 / 3 - b B2 d3 / 3 is
    // linear in a and b: a 2 x 2 least-squares problem.
    double uu = 0, uv = 0, vv = 0, ur = 0, vr = 0;
    for (int i = 1; i < Monsters; ++i) {
      const double s = static_cast<double>(i) / Monsters, u = 1 - s;
      const double B0 = u * u * u, B1 = 3 * u * u * s, B2 = 3 * u * s * s, B3 = s * s * s;
      const Dpunt& p = m.p[static_cast<std::size_t>(i)];
      const double rx = p.x - (p0.x * (B0 + B1) + p3.x * (B2 + B3));
      const double ry = p.y - (p0.y * (B0 + B1) + p3.y * (B2 + B3));
      const double ux = B1 * d0.x / 3, uy = B1 * d0.y / 3;
      const double vx = -B2 * d3.x / 3, vy = -B2 * d3.y / 3;
      uu += ux * ux + uy * uy;
      uv += ux * vx + uy * vy;
      vv += vx * vx + vy * vy;
      ur += ux * rx + uy * ry;
      vr += vx * rx + vy * ry;
    }
    const double det = uu * vv - uv * uv;
    if (det > 1e-12 * uu * vv) {
      const double la = (ur * vv - vr * uv) / det, lb = (vr * uu - ur * uv) / det;
      if (la > 0 && lb > 0 && la < 3 && lb < 3) {
        a = la;
        b = lb;
      }
    }
  }
  Benaderstuk s{t0, t1, hermite(p0, d0, p3, d3, a, b), 0};
  s.afwijking = meet(k, m, s.punten);
  return s;
}

// The longest stretch from t0 whose fit stays within the tolerance, to a
// few percent: the deviation grows about like the fourth power of the
// length, which predicts the next length to try; the prediction is kept
// inside the bracket of the longest length that held and the shortest that
// failed, and halves the bracket where it would not.
Benaderstuk langsteStuk(const Hornerkromme& k, double t0, double gok, double tolerantie) {
  const double rest = 1 - t0;
  double onder = 0, boven = 0; // held; failed (0: none yet)
  Benaderstuk beste;
  double h = std::min(gok, rest);
  for (int poging = 0; poging < 40; ++poging) {
    Benaderstuk s = pas(k, t0, h == rest ? 1.0 : t0 + h, true);
    const double e = s.afwijking;
    if (e <= tolerantie) {
      onder = h;
      beste = std::move(s);
      if (h == rest || e >= 0.85 * tolerantie)
        break;
    } else {
      boven = h;
    }
    if (boven > 0 && (boven - onder) <= 0.02 * boven)
      break;
    if (boven > 0 && boven <= KleinsteStuk)
      break;
    double volgende = e > 0 ? h * std::pow(0.92 * tolerantie / e, 0.25) : 2 * h;
    volgende = std::min(volgende, rest);
    const double links = onder, rechts = boven > 0 ? boven : rest;
    if (!(volgende > links && volgende < rechts) || (boven == 0 && volgende == h))
      volgende = boven > 0 ? (onder > 0 ? std::sqrt(onder * boven) : boven / 4) : rest;
    if (volgende == h)
      break;
    h = volgende;
  }
  if (onder == 0) {
    // Nothing held down to the smallest stretch (a tolerance below the
    // rounding): take that stretch as it is, its deviation reported.
    beste = pas(k, t0, std::min(1.0, t0 + std::max(boven, KleinsteStuk)), true);
  }
  return beste;
}

// A tolerance below what double precision can measure at the curve's size
// would ask for pieces without end: it is raised to a billionth of the
// largest coordinate (a tolerance that is not a positive number, too).
double kleinsteTolerantie(const Hornerkromme& k, double tolerantie) {
  double schaal = 1;
  for (std::size_t i = 0; i < k.x().size(); ++i)
    schaal = std::max({schaal, std::fabs(k.x()[i]), std::fabs(k.y()[i])});
  const double kleinste = 1e-9 * schaal;
  return tolerantie > kleinste ? tolerantie : kleinste;
}

Kubischebenadering exact(const Hornerkromme& k) {
  Kubischebenadering r;
  Benaderstuk s;
  for (int i = 0; i <= k.graad(); ++i)
    s.punten.push_back({k.x()[static_cast<std::size_t>(i)], k.y()[static_cast<std::size_t>(i)]});
  r.stukken.push_back(std::move(s));
  return r;
}

} // namespace

Kubischebenadering benader_kubisch(const Hornerkromme& k, double tolerantie) {
  if (k.graad() < 0)
    return {};
  if (k.graad() <= 3)
    return exact(k);
  Kubischebenadering r;
  tolerantie = kleinsteTolerantie(k, tolerantie);
  r.tolerantie = tolerantie;
  double t0 = 0, gok = 0.25;
  while (t0 < 1) {
    Benaderstuk s = r.stukken.size() + 1 < MeesteStukken ? langsteStuk(k, t0, gok, tolerantie) : pas(k, t0, 1, true);
    gok = (s.t1 - t0) * 1.1;
    r.afwijking = std::max(r.afwijking, s.afwijking);
    t0 = s.t1;
    r.stukken.push_back(std::move(s));
  }
  return r;
}

Kubischebenadering benader_kubisch_uniform(const Hornerkromme& k, double tolerantie) {
  if (k.graad() < 0)
    return {};
  if (k.graad() <= 3)
    return exact(k);
  Kubischebenadering r;
  tolerantie = kleinsteTolerantie(k, tolerantie);
  for (std::size_t N = 1; N <= MeesteStukken; ++N) {
    r = {};
    r.tolerantie = tolerantie;
    for (std::size_t i = 0; i < N; ++i) {
      const double t0 = static_cast<double>(i) / static_cast<double>(N);
      const double t1 = (i + 1 == N) ? 1.0 : static_cast<double>(i + 1) / static_cast<double>(N);
      Benaderstuk s = pas(k, t0, t1, false);
      r.afwijking = std::max(r.afwijking, s.afwijking);
      r.stukken.push_back(std::move(s));
      if (r.afwijking > tolerantie)
        break;
    }
    if (r.afwijking <= tolerantie)
      return r;
  }
  return r;
}

} // namespace kurvel
