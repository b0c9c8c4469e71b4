#include "geometry/Kubischebenadering.h"

#include "geometry/Vectorcode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace kurvel {

Vlakvector punt_van_stuk(const std::vector<Vlakvector>& p, double s) {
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
  std::array<Vlakvector, Monsters + 1> p{};
};

Monsterrij bemonster(const Hornerkromme& k, double t0, double t1) {
  Monsterrij m{t0, t1 - t0, {}};
  for (int i = 0; i <= Monsters; ++i)
    m.p[static_cast<std::size_t>(i)] =
        k.punt(i == Monsters ? t1 : std::clamp(t0 + (static_cast<double>(i) / Monsters) * m.h, 0.0, 1.0));
  return m;
}

// A cubic in powers of s, for the many evaluations of the nearest-point
// searches: C(s) = c0 + c1 s + c2 s^2 + c3 s^3.
struct Machtvorm {
  Vlakvector c0, c1, c2, c3;
  explicit Machtvorm(const std::vector<Vlakvector>& p) : Machtvorm(p[0], p[1], p[2], p[3]) {}
  Machtvorm(const Vlakvector& p0, const Vlakvector& p1, const Vlakvector& p2, const Vlakvector& p3)
      : c0(p0), c1{3 * (p1.x - p0.x), 3 * (p1.y - p0.y)}, c2{3 * (p2.x - 2 * p1.x + p0.x),
                                                             3 * (p2.y - 2 * p1.y + p0.y)},
        c3{p3.x - 3 * p2.x + 3 * p1.x - p0.x, p3.y - 3 * p2.y + 3 * p1.y - p0.y}, eind(p3) {}
  Vlakvector eind;
};

// The distance from q to the cubic, with s the parameter of its nearest
// point: Newton's method on (C(s) - q) . C'(s) from the s given (the
// previous sample's, so along the chain of samples it starts close), kept
// inside [0, 1]; the ends are candidates too.
[[gnu::always_inline]] inline double afstandTotKubiek(const Machtvorm& c, const Vlakvector& q, double& s, int stappen) {
  auto kwadraat = [&](double v) {
    const double x = ((c.c3.x * v + c.c2.x) * v + c.c1.x) * v + c.c0.x - q.x;
    const double y = ((c.c3.y * v + c.c2.y) * v + c.c1.y) * v + c.c0.y - q.y;
    return x * x + y * y;
  };
  for (int i = 0; i < stappen; ++i) {
    const double rx = ((c.c3.x * s + c.c2.x) * s + c.c1.x) * s + c.c0.x - q.x;
    const double ry = ((c.c3.y * s + c.c2.y) * s + c.c1.y) * s + c.c0.y - q.y;
    const double dx = (3 * c.c3.x * s + 2 * c.c2.x) * s + c.c1.x, dy = (3 * c.c3.y * s + 2 * c.c2.y) * s + c.c1.y;
    const double ddx = 6 * c.c3.x * s + 2 * c.c2.x, ddy = 6 * c.c3.y * s + 2 * c.c2.y;
    const double g = rx * dx + ry * dy, g1 = dx * dx + dy * dy + rx * ddx + ry * ddy;
    if (!(g1 > 0))
      break;
    const double volgende = std::clamp(s - g / g1, 0.0, 1.0);
    const bool klaar = std::fabs(volgende - s) <= 1e-9;
    s = volgende;
    if (klaar)
      break;
  }
  double d = kwadraat(s);
  const double d0 = (c.c0.x - q.x) * (c.c0.x - q.x) + (c.c0.y - q.y) * (c.c0.y - q.y);
  const double d1 = (c.eind.x - q.x) * (c.eind.x - q.x) + (c.eind.y - q.y) * (c.eind.y - q.y);
  if (d0 < d) {
    d = d0;
    s = 0;
  }
  if (d1 < d) {
    d = d1;
    s = 1;
  }
  return std::sqrt(d);
}

// Samples whose nearest points on one cubic are searched side by side.
constexpr int Banen = 16;

// Four doubles side by side, and the comparison of two: all bits set where
// it holds.
typedef double Vier __attribute__((vector_size(32)));
typedef long long VierMasker __attribute__((vector_size(32)));

// afstandTotKubiek for Banen points at once, each lane through exactly the
// operations the search of its point alone goes through (a lane that has
// finished keeps its value while the others go on), so that every lane gives
// the same bits as the search on its own: the searches of a trial step are
// independent of one another and fill the vector units instead of waiting
// on each division in turn.
__attribute__((always_inline)) inline void afstandenTotKubiek(const Machtvorm& c, const double* qx, const double* qy,
                                                              double* s, double* afstand, int stappen) {
  const double c0x = c.c0.x, c0y = c.c0.y, c1x = c.c1.x, c1y = c.c1.y, c2x = c.c2.x, c2y = c.c2.y, c3x = c.c3.x,
               c3y = c.c3.y, ex = c.eind.x, ey = c.eind.y;
  const Vier nul = {0, 0, 0, 0}, een = {1, 1, 1, 1}, klein = {1e-9, 1e-9, 1e-9, 1e-9};
  // The four groups of lanes step by step together, so that each group's
  // division overlaps the others'.
  constexpr int Groepen = Banen / 4;
  Vier v[Groepen], x[Groepen], y[Groepen];
  VierMasker bezig[Groepen];
  for (int b = 0; b < Groepen; ++b) {
    std::memcpy(&v[b], s + 4 * b, sizeof v[b]);
    std::memcpy(&x[b], qx + 4 * b, sizeof x[b]);
    std::memcpy(&y[b], qy + 4 * b, sizeof y[b]);
    bezig[b] = VierMasker{-1, -1, -1, -1};
  }
  for (int i = 0; i < stappen; ++i)
    for (int b = 0; b < Groepen; ++b) {
      const Vier w0 = v[b];
      const Vier rx = ((c3x * w0 + c2x) * w0 + c1x) * w0 + c0x - x[b];
      const Vier ry = ((c3y * w0 + c2y) * w0 + c1y) * w0 + c0y - y[b];
      const Vier dx = (3 * c3x * w0 + 2 * c2x) * w0 + c1x, dy = (3 * c3y * w0 + 2 * c2y) * w0 + c1y;
      const Vier ddx = 6 * c3x * w0 + 2 * c2x, ddy = 6 * c3y * w0 + 2 * c2y;
      const Vier g = rx * dx + ry * dy, g1 = dx * dx + dy * dy + rx * ddx + ry * ddy;
      const VierMasker stap = bezig[b] & (g1 > nul);
      const Vier w = w0 - g / g1;
      const Vier volgende = w < nul ? nul : (een < w ? een : w);
      const Vier verschil = volgende - w0;
      bezig[b] = stap & ~((verschil < nul ? -verschil : verschil) <= klein);
      v[b] = stap ? volgende : w0;
    }
  for (int b = 0; b < Groepen; ++b)
    std::memcpy(s + 4 * b, &v[b], sizeof v[b]);
  for (int l = 0; l < Banen; ++l) {
    const double v = s[l];
    const double x = ((c3x * v + c2x) * v + c1x) * v + c0x - qx[l];
    const double y = ((c3y * v + c2y) * v + c1y) * v + c0y - qy[l];
    double d = x * x + y * y;
    const double d0 = (c0x - qx[l]) * (c0x - qx[l]) + (c0y - qy[l]) * (c0y - qy[l]);
    const double d1 = (ex - qx[l]) * (ex - qx[l]) + (ey - qy[l]) * (ey - qy[l]);
    double t = v;
    t = d0 < d ? 0.0 : t;
    d = d0 < d ? d0 : d;
    t = d1 < d ? 1.0 : t;
    d = d1 < d ? d1 : d;
    s[l] = t;
    afstand[l] = std::sqrt(d);
  }
}

// The distance from q to the curve's stretch [t0, t1], the nearest point's
// parameter t: Gauss-Newton steps on (P(t) - q) . P'(t) from the t given.
double afstandTotKromme(const Hornerkromme& k, double t0, double t1, const Vlakvector& q, double& t) {
  for (int i = 0; i < 8; ++i) {
    const Vlakvector p = k.punt(t), d = k.afgeleide(t);
    const double n = d.x * d.x + d.y * d.y;
    if (!(n > 0))
      break;
    const double volgende = std::clamp(t - ((p.x - q.x) * d.x + (p.y - q.y) * d.y) / n, t0, t1);
    const bool klaar = std::fabs(volgende - t) <= 1e-9 * (t1 - t0);
    t = volgende;
    if (klaar)
      break;
  }
  const Vlakvector p = k.punt(t);
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

// The largest f over [0, 1] from f at n + 1 even samples, every sample that
// is a local peak refined between its neighbours by Brent's method: a
// parabola through the best three points so far where it falls inside the
// bracket and shrinks it fast enough, else a golden-section step, so that a
// smooth peak takes a few evaluations and a kinked one about as many as
// golden section alone. The refinement ends once the bracket is about a
// thousandth of its start, narrower than the 0.3 % that the twelve
// golden-section steps this replaced left; 24 evaluations at most, where
// those took 14.
template <class F> double grootsteWaarde(F f, int n) {
  std::vector<double> v(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i)
    v[static_cast<std::size_t>(i)] = f(static_cast<double>(i) / n);
  double grootste = *std::max_element(v.begin(), v.end());
  constexpr double Gulden = 0.3819660112501051; // (3 - sqrt 5) / 2
  for (int i = 0; i <= n; ++i) {
    const double vi = v[static_cast<std::size_t>(i)];
    if ((i > 0 && vi < v[static_cast<std::size_t>(i - 1)]) || (i < n && vi < v[static_cast<std::size_t>(i + 1)]))
      continue;
    const int il = std::max(0, i - 1), ir = std::min(n, i + 1);
    double a = il / static_cast<double>(n), b = ir / static_cast<double>(n);
    const double tol = 2.5e-4 * (b - a);
    // Brent's method on -f: x the best point so far, w the second best, vv
    // the third, u the last evaluated.
    double x = static_cast<double>(i) / n, fx = -vi;
    double w = static_cast<double>(il == i ? ir : il) / n, fw = -v[static_cast<std::size_t>(il == i ? ir : il)];
    double u = static_cast<double>(ir == i ? il : ir) / n, fv = -v[static_cast<std::size_t>(ir == i ? il : ir)];
    double vv = u;
    // The three samples themselves make the first parabola.
    double d = 0.5 * (b - a), e = b - a;
    for (int it = 0; it < 24; ++it) {
      const double xm = 0.5 * (a + b), tol2 = 2 * tol;
      if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a))
        break;
      bool gulden = true;
      if (std::fabs(e) > tol) {
        const double r = (x - w) * (fx - fv);
        double q = (x - vv) * (fx - fw);
        double p = (x - vv) * q - (x - w) * r;
        q = 2 * (q - r);
        if (q > 0)
          p = -p;
        q = std::fabs(q);
        const double vorigeE = e;
        e = d;
        if (!(std::fabs(p) >= std::fabs(0.5 * q * vorigeE) || p <= q * (a - x) || p >= q * (b - x))) {
          d = p / q;
          const double proef = x + d;
          if (proef - a < tol2 || b - proef < tol2)
            d = std::copysign(tol, xm - x);
          gulden = false;
        }
      }
      if (gulden) {
        e = x >= xm ? a - x : b - x;
        d = Gulden * e;
      }
      u = std::fabs(d) >= tol ? x + d : x + std::copysign(tol, d);
      const double fu = -f(u);
      if (fu <= fx) {
        (u >= x ? a : b) = x;
        vv = w, fv = fw;
        w = x, fw = fx;
        x = u, fx = fu;
      } else {
        (u < x ? a : b) = u;
        if (fu <= fw || w == x) {
          vv = w, fv = fw;
          w = u, fw = fu;
        } else if (fu <= fv || vv == x || vv == w) {
          vv = u, fv = fu;
        }
      }
    }
    grootste = std::max(grootste, -fx);
  }
  return grootste;
}

// The distance between a piece and the curve's stretch it stands for, as
// shapes: the larger of the two one-sided distances (Hausdorff), each over
// 32 samples with every local peak refined. The searches end a little
// short of each peak's height; the margin of 1e-4 covers that, so
// the result is an upper bound of the true distance.
double vormafwijking(const Hornerkromme& k, double t0, double t1, const std::vector<Vlakvector>& c) {
  constexpr int Meetmonsters = 32;
  const double h = t1 - t0;
  double sVorig = 0;
  const Machtvorm kc(c);
  const double heen = grootsteWaarde(
      [&](double f) {
        const Vlakvector q = k.punt(f >= 1 ? t1 : t0 + f * h);
        double s = f;
        const double d = afstandTotKubiek(kc, q, s, 8);
        sVorig = s;
        return d;
      },
      Meetmonsters);
  const double terug = grootsteWaarde(
      [&](double s) {
        double t = t0 + s * h;
        return afstandTotKromme(k, t0, t1, punt_van_stuk(c, s), t);
      },
      Meetmonsters);
  (void)sVorig;
  const double d = std::max(heen, terug);
  return d * (1 + 1e-4);
}

// The Hermite cubic of the curve's end points and derivatives over
// [t0, t1], for the uniform split; its deviation at equal parameter, every
// local peak refined.
Benaderstuk hermitestuk(const Hornerkromme& k, double t0, double t1) {
  const double h = t1 - t0;
  const Vlakvector p0 = k.punt(t0), p3 = k.punt(t1), d0 = k.afgeleide(t0), d3 = k.afgeleide(t1);
  Benaderstuk s{
      t0, t1, {p0, {p0.x + h * d0.x / 3, p0.y + h * d0.y / 3}, {p3.x - h * d3.x / 3, p3.y - h * d3.y / 3}, p3}, 0};
  s.afwijking = grootsteWaarde(
      [&](double f) {
        const Vlakvector a = punt_van_stuk(s.punten, f), b = k.punt(f >= 1 ? t1 : t0 + f * h);
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
      },
      Monsters);
  return s;
}

// The unit tangent of the curve at one end of a stretch, from its
// derivative there, or where that vanishes from the chord to the nearest
// sample (the direction the curve leaves in).
Vlakvector eenheid(Vlakvector d, const Vlakvector& van, const Vlakvector& naar) {
  double n = std::hypot(d.x, d.y);
  if (!(n > 0)) {
    d = {naar.x - van.x, naar.y - van.y};
    n = std::hypot(d.x, d.y);
  }
  if (!(n > 0))
    return {0, 0};
  return {d.x / n, d.y / n};
}

// The two tangent lengths of a piece as fractions of its chord: the start
// for the next piece's search, which is mostly like the last.
struct Verhouding {
  double a = 0, b = 0;
};

// The cubic over [t0, t1] through the curve's end points along its tangent
// directions there (so the chain is smooth where the curve is), the two
// tangent lengths chosen for the shape: a start by least squares over the
// curve's samples, each sample paired with its nearest point on the cubic
// rather than with the cubic at the same parameter, then the lengths that
// make the largest of those distances smallest. Its afwijking is the
// largest distance of a sample from the cubic: the one-sided shape distance
// the length search compares.
Benaderstuk pasVorm(const Hornerkromme& k, double t0, double t1, Verhouding& verhouding, bool warm) {
  const Monsterrij m = bemonster(k, t0, t1);
  const Vlakvector p0 = m.p.front(), p3 = m.p.back();
  const Vlakvector e0 = eenheid(k.afgeleide(t0), p0, m.p[1]);
  const Vlakvector e3d = eenheid(k.afgeleide(t1), m.p[Monsters - 1], p3);
  const double koorde = std::hypot(p3.x - p0.x, p3.y - p0.y);
  double a = koorde / 3, b = koorde / 3;
  // The start: the lengths of the curve's own derivatives, scaled.
  {
    const Vlakvector d0 = k.afgeleide(t0), d3 = k.afgeleide(t1);
    const double l0 = std::hypot(d0.x, d0.y) * m.h / 3, l3 = std::hypot(d3.x, d3.y) * m.h / 3;
    if (l0 > 0 && l3 > 0 && l0 < 3 * koorde && l3 < 3 * koorde) {
      a = l0;
      b = l3;
    }
  }
  auto kubiek = [&](double la, double lb) {
    return std::vector<Vlakvector>{
        p0, {p0.x + la * e0.x, p0.y + la * e0.y}, {p3.x - lb * e3d.x, p3.y - lb * e3d.y}, p3};
  };
  // The same cubic in powers of s, without a vector of its own.
  auto machtvorm = [&](double la, double lb) {
    return Machtvorm(p0, {p0.x + la * e0.x, p0.y + la * e0.y}, {p3.x - lb * e3d.x, p3.y - lb * e3d.y}, p3);
  };
  std::array<double, Monsters + 1> s{};
  for (int i = 0; i <= Monsters; ++i)
    s[static_cast<std::size_t>(i)] = static_cast<double>(i) / Monsters;
  // The samples of the two chains (every sample, every other one) side by
  // side, padded to whole groups of lanes with the chain's last.
  constexpr int Ketenbreedte = (Monsters - 1 + Banen - 1) / Banen * Banen;
  std::array<std::array<double, Ketenbreedte>, 2> ketenX, ketenY;
  for (int elke = 1; elke <= 2; ++elke) {
    const int aantal = (Monsters - 1) / elke;
    for (int l = 0; l < Ketenbreedte; ++l) {
      const Vlakvector& p = m.p[static_cast<std::size_t>((std::min(l, aantal - 1) + 1) * elke)];
      ketenX[static_cast<std::size_t>(elke - 1)][static_cast<std::size_t>(l)] = p.x;
      ketenY[static_cast<std::size_t>(elke - 1)][static_cast<std::size_t>(l)] = p.y;
    }
  }
  // The nearest points on the cubic kc of the samples elke, 2 elke, ...
  // below Monsters (elke 1 or 2), each search starting from the sample's
  // last nearest point or, where the sample before's new one lies further
  // on, from that (so along the chain the points do not fall back onto a
  // far branch).
  // They are searched Banen at a time from their last; where a start moves
  // forward, that sample's search is done again on its own, so each result
  // is the one of the searches one after the other. Each sample's nearest
  // point and distance go to neem, which ends the chain by returning false.
  auto keten = [&](const Machtvorm& kc, int elke, int stappen, auto&& neem) {
    const int aantal = (Monsters - 1) / elke;
    const double* qx = ketenX[static_cast<std::size_t>(elke - 1)].data();
    const double* qy = ketenY[static_cast<std::size_t>(elke - 1)].data();
    double vorige = 0;
    for (int begin = 0; begin < aantal; begin += Banen) {
      double voet[Banen], afst[Banen];
      for (int l = 0; l < Banen; ++l)
        voet[l] = s[static_cast<std::size_t>((std::min(begin + l, aantal - 1) + 1) * elke)];
      gebouwd<afstandenTotKubiek>(kc, qx + begin, qy + begin, voet, afst, stappen);
      for (int l = 0; l < Banen && begin + l < aantal; ++l) {
        const auto i = static_cast<std::size_t>((begin + l + 1) * elke);
        double si = voet[l], d = afst[l];
        if (s[i] < vorige) {
          si = vorige;
          d = afstandTotKubiek(kc, m.p[i], si, stappen);
        }
        s[i] = si;
        vorige = si;
        if (!neem(i, si, d))
          return;
      }
    }
  };
  std::vector<Vlakvector> c = kubiek(a, b);
  if (warm && verhouding.a > 0 && verhouding.b > 0) {
    a = verhouding.a * koorde;
    b = verhouding.b * koorde;
    c = kubiek(a, b);
  }
  // One round of least squares on nearest points is start enough for the
  // steps that follow.
  for (int ronde = 0; ronde < (warm ? 0 : 1); ++ronde) {
    // The nearest point of every sample on the present cubic.
    keten(Machtvorm(c), 1, 4, [](std::size_t, double, double) { return true; });
    // C(s) = p0 (B0 + B1) + p3 (B2 + B3) + a B1 e0 - b B2 e3: linear in a
    // and b, a 2 x 2 least-squares problem.
    double uu = 0, uv = 0, vv = 0, ur = 0, vr = 0;
    for (int i = 1; i < Monsters; ++i) {
      const double si = s[static_cast<std::size_t>(i)], u = 1 - si;
      const double B0 = u * u * u, B1 = 3 * u * u * si, B2 = 3 * u * si * si, B3 = si * si * si;
      const Vlakvector& p = m.p[static_cast<std::size_t>(i)];
      const double rx = p.x - (p0.x * (B0 + B1) + p3.x * (B2 + B3));
      const double ry = p.y - (p0.y * (B0 + B1) + p3.y * (B2 + B3));
      const double ux = B1 * e0.x, uy = B1 * e0.y, vx = -B2 * e3d.x, vy = -B2 * e3d.y;
      uu += ux * ux + uy * uy;
      uv += ux * vx + uy * vy;
      vv += vx * vx + vy * vy;
      ur += ux * rx + uy * ry;
      vr += vx * rx + vy * ry;
    }
    const double det = uu * vv - uv * uv;
    if (!(det > 1e-12 * uu * vv))
      break;
    const double la = (ur * vv - vr * uv) / det, lb = (vr * uu - ur * uv) / det;
    if (!(la > 0 && lb > 0 && la < 3 * koorde + 1e-300 && lb < 3 * koorde + 1e-300))
      break;
    const bool klaar = std::fabs(la - a) + std::fabs(lb - b) <= 1e-9 * koorde;
    a = la;
    b = lb;
    c = kubiek(a, b);
    if (klaar)
      break;
  }
  // The largest distance of a sample from the cubic of lengths (la, lb),
  // each sample's nearest point followed from the last evaluation's.
  auto afstand = [&](double la, double lb, int elke) {
    double grootste = 0;
    keten(machtvorm(la, lb), elke, 3, [&](std::size_t, double, double d) {
      grootste = std::max(grootste, d);
      return true;
    });
    return grootste;
  };
  // Then the largest distance itself made smallest, by linear programming
  // steps in a trust region: each sample's distance and its slope in the
  // two lengths (the nearest point held still, which the first order
  // allows) give a plane; the step goes to the lowest point of the highest
  // of the peaks' planes within the region, is kept where the distance
  // falls, and the region grows or shrinks by how well the planes foretold
  // it. At the optimum a few peaks are equal, the corner the step finds.
  struct Vlak {
    double d, ga, gb;
  };
  constexpr int Stapgrootte = 2; // every other sample
  constexpr int Stapmonsters = Monsters / Stapgrootte - 1;
  std::array<Vlak, Stapmonsters> vlakken{};
  // A step whose cubic has one sample farther than the present largest
  // distance (grens) is turned down whatever the rest show: the search
  // stops there and returns that distance.
  auto meet = [&](double la, double lb, double grens) {
    const Machtvorm kc = machtvorm(la, lb);
    double grootste = 0;
    keten(kc, Stapgrootte, 3, [&](std::size_t i, double si, double d) {
      const int j = static_cast<int>(i) / Stapgrootte - 1;
      const double u = 1 - si, B1 = 3 * u * u * si, B2 = 3 * u * si * si;
      const Vlakvector ci{((kc.c3.x * si + kc.c2.x) * si + kc.c1.x) * si + kc.c0.x,
                          ((kc.c3.y * si + kc.c2.y) * si + kc.c1.y) * si + kc.c0.y};
      double nx = 0, ny = 0;
      if (d > 0) {
        nx = (m.p[i].x - ci.x) / d;
        ny = (m.p[i].y - ci.y) / d;
      }
      vlakken[static_cast<std::size_t>(j)] = {d, -(nx * e0.x + ny * e0.y) * B1, (nx * e3d.x + ny * e3d.y) * B2};
      grootste = std::max(grootste, d);
      return !(d > grens);
    });
    return grootste;
  };
  double fa = a, fb = b, fHuidig = meet(a, b, std::numeric_limits<double>::infinity()), straal = 0.2;
  for (int stap = 0; stap < 30 && straal > 1e-4; ++stap) {
    // The peaks: samples no lower than their neighbours, the highest six.
    std::array<int, 6> pieken{};
    int aantal = 0;
    for (int j = 0; j < Stapmonsters; ++j) {
      const double d = vlakken[static_cast<std::size_t>(j)].d;
      if ((j > 0 && d < vlakken[static_cast<std::size_t>(j - 1)].d) ||
          (j + 1 < Stapmonsters && d < vlakken[static_cast<std::size_t>(j + 1)].d))
        continue;
      if (aantal < 6) {
        pieken[static_cast<std::size_t>(aantal++)] = j;
      } else {
        int laagste = 0;
        for (int q = 1; q < 6; ++q)
          if (vlakken[static_cast<std::size_t>(pieken[static_cast<std::size_t>(q)])].d <
              vlakken[static_cast<std::size_t>(pieken[static_cast<std::size_t>(laagste)])].d)
            laagste = q;
        if (d > vlakken[static_cast<std::size_t>(pieken[static_cast<std::size_t>(laagste)])].d)
          pieken[static_cast<std::size_t>(laagste)] = j;
      }
    }
    // The peaks' planes, copied once for the many evaluations below.
    std::array<Vlak, 6> piekvlak{};
    for (int q = 0; q < aantal; ++q)
      piekvlak[static_cast<std::size_t>(q)] = vlakken[static_cast<std::size_t>(pieken[static_cast<std::size_t>(q)])];
    const double ra = straal * fa, rb = straal * fb;
    auto model = [&](double da, double db) {
      double g = 0;
      for (int q = 0; q < aantal; ++q) {
        const Vlak& v = piekvlak[static_cast<std::size_t>(q)];
        g = std::max(g, v.d + v.ga * da + v.gb * db);
      }
      return g;
    };
    double besteA = 0, besteB = 0, besteM = model(0, 0);
    auto probeer = [&](double da, double db) {
      if (!(std::fabs(da) <= ra * (1 + 1e-12) && std::fabs(db) <= rb * (1 + 1e-12)))
        return;
      const double g = model(da, db);
      if (g < besteM) {
        besteM = g;
        besteA = da;
        besteB = db;
      }
    };
    for (double sa : {-1.0, 1.0})
      for (double sb : {-1.0, 1.0})
        probeer(sa * ra, sb * rb);
    for (int p = 0; p < aantal; ++p)
      for (int q = p + 1; q < aantal; ++q) {
        const Vlak& P = piekvlak[static_cast<std::size_t>(p)];
        const Vlak& Q = piekvlak[static_cast<std::size_t>(q)];
        // P and Q equal along a line: where it meets the region's edges.
        const double ea = P.ga - Q.ga, eb = P.gb - Q.gb, rechts = Q.d - P.d;
        for (double sa : {-1.0, 1.0})
          if (eb != 0)
            probeer(sa * ra, (rechts - ea * sa * ra) / eb);
        for (double sb : {-1.0, 1.0})
          if (ea != 0)
            probeer((rechts - eb * sb * rb) / ea, sb * rb);
        for (int w = q + 1; w < aantal; ++w) {
          const Vlak& W = piekvlak[static_cast<std::size_t>(w)];
          const double fa2 = P.ga - W.ga, fb2 = P.gb - W.gb, rechts2 = W.d - P.d;
          const double det = ea * fb2 - eb * fa2;
          if (det != 0)
            probeer((rechts * fb2 - eb * rechts2) / det, (ea * rechts2 - rechts * fa2) / det);
        }
      }
    const double voorspeld = fHuidig - besteM;
    if (!(voorspeld > 1e-6 * fHuidig))
      break;
    const double na = fa + besteA, nb = fb + besteB;
    const std::array<Vlak, Stapmonsters> oud = vlakken;
    const double fNieuw = na > 0 && nb > 0 ? meet(na, nb, fHuidig) : fHuidig * 2;
    const double winst = fHuidig - fNieuw;
    if (winst > 0) {
      fa = na;
      fb = nb;
      fHuidig = fNieuw;
      if (winst > 0.75 * voorspeld)
        straal = std::min(2 * straal, 0.5);
      else if (winst < 0.25 * voorspeld)
        straal /= 2;
    } else {
      vlakken = oud;
      straal /= 4;
    }
  }
  if (koorde > 0) {
    verhouding.a = fa / koorde;
    verhouding.b = fb / koorde;
  }
  Benaderstuk st{t0, t1, kubiek(fa, fb), 0};
  st.afwijking = afstand(fa, fb, 1);
  return st;
}

// The longest stretch from t0 whose fit stays within the tolerance, to a
// percent: the deviation's growth with the length predicts the next length
// to try; the prediction is kept
// inside the bracket of the longest length that held and the shortest that
// failed, and halves the bracket where it would not.
Benaderstuk langsteStuk(const Hornerkromme& k, double t0, double gok, double tolerantie, Verhouding& vorige) {
  // The search compares the samples' distance; the dense measurement of
  // the piece chosen may find a little more, so the search aims a little
  // lower.
  const double doel = 0.97 * tolerantie;
  const double rest = 1 - t0;
  double onder = 0, boven = 0;   // held; failed (0: none yet)
  double eOnder = 0, eBoven = 0; // their deviations
  int zelfdeKant = 0;            // trials in a row on the same side of the target
  bool vorigeHield = false;
  Benaderstuk beste;
  double h = std::min(gok, rest);
  Verhouding verhouding = vorige;
  for (int poging = 0; poging < 40; ++poging) {
    Benaderstuk s = pasVorm(k, t0, h == rest ? 1.0 : t0 + h, verhouding, false);
    const double e = s.afwijking;
    zelfdeKant = poging > 0 && (e <= doel) == vorigeHield ? zelfdeKant + 1 : 0;
    vorigeHield = e <= doel;
    if (e <= doel) {
      onder = h;
      eOnder = e;
      beste = std::move(s);
      vorige = verhouding;
      if (h == rest || e >= 0.9 * doel)
        break;
    } else {
      boven = h;
      eBoven = e;
    }
    if (boven > 0 && (boven - onder) <= 0.01 * boven)
      break;
    if (boven > 0 && boven <= KleinsteStuk)
      break;
    // The shape distance of a G1 cubic grows about like the sixth power of
    // the length (the fourth for a badly turned piece): the prediction up
    // from a length that held uses the fifth, so as not to overshoot; down
    // from one that failed, where the fall is steeper, six and a half.
    double volgende = e > 0 ? h * std::pow(0.95 * doel / e, e > doel ? 1.0 / 6.5 : 0.2) : 2 * h;
    // Between a length that held and one that failed, the growth between
    // the two itself: the power through both, which near a sharp rise is
    // far above the fifth, where the fifth alone would creep towards the
    // target from both sides a little at a time. The deviation need not
    // grow smoothly (a length can fail far above the target just past one
    // that held): two trials in a row on the same side halve the bracket
    // instead.
    if (onder > 0 && boven > 0 && eOnder > 0 && eBoven > eOnder)
      volgende =
          zelfdeKant >= 2
              ? std::sqrt(onder * boven)
              : onder * std::exp(std::log(0.95 * doel / eOnder) * std::log(boven / onder) / std::log(eBoven / eOnder));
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
    beste = pasVorm(k, t0, std::min(1.0, t0 + std::max(boven, KleinsteStuk)), verhouding, false);
    beste.afwijking = vormafwijking(k, beste.t0, beste.t1, beste.punten);
    return beste;
  }
  // The piece's deviation as reported: measured densely both ways; a piece
  // that fails there is shortened until it holds.
  for (int poging = 0;; ++poging) {
    const double d = vormafwijking(k, beste.t0, beste.t1, beste.punten);
    if (d <= tolerantie || poging >= 30 || beste.t1 - t0 <= KleinsteStuk) {
      beste.afwijking = d;
      return beste;
    }
    beste = pasVorm(k, t0, t0 + 0.9 * (beste.t1 - t0), verhouding, false);
  }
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
  Verhouding vorige;
  while (t0 < 1) {
    Benaderstuk s;
    if (r.stukken.size() + 1 < MeesteStukken) {
      s = langsteStuk(k, t0, gok, tolerantie, vorige);
    } else {
      s = pasVorm(k, t0, 1, vorige, false);
      s.afwijking = vormafwijking(k, t0, 1, s.punten);
    }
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
      Benaderstuk s = hermitestuk(k, t0, t1);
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
