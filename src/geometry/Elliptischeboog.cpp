#include "geometry/Elliptischeboog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kurvel {

namespace {

constexpr int MeesteStukjes = 1024;

// The radial deviation of the cubic for a unit-circle stretch of angle phi,
// k = 4/3 tan(phi/4), sampled finely: the curve is symmetric, its deviation
// a smooth function of t.
double eenheidsafwijking(double phi) {
  const double k = 4.0 / 3.0 * std::tan(phi / 4);
  const Vlakvector p0{1, 0}, p1{1, k}, p2{std::cos(phi) + k * std::sin(phi), std::sin(phi) - k * std::cos(phi)},
      p3{std::cos(phi), std::sin(phi)};
  double grootste = 0;
  for (int i = 1; i < 64; ++i) {
    const double t = i / 64.0, s = 1 - t;
    const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
    const double x = b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x;
    const double y = b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y;
    grootste = std::max(grootste, std::abs(std::hypot(x, y) - 1));
  }
  return grootste;
}

// The largest stretch factor of the linear part of m.
double grootsteRek(const Affien& m) {
  const double p = m.a * m.a + m.b * m.b, q = m.a * m.c + m.b * m.d, r = m.c * m.c + m.d * m.d;
  const double spoor = (p + r) / 2, wortel = std::sqrt(std::max(0.0, (p - r) * (p - r) / 4 + q * q));
  return std::sqrt(spoor + wortel);
}

} // namespace

Boogbenadering benader_ellipsstuk(double cx, double cy, double rx, double ry, double t0, double dt, const Affien& kaart,
                                  double tolerantie) {
  Boogbenadering uit;
  // From the unit circle to the ellipse (axes along x and y here; a turned
  // ellipse comes in through kaart), then through kaart.
  const Affien ellips = kaart.na(Affien{rx, 0, 0, ry, cx, cy});
  const double rek = grootsteRek(ellips);
  // At most a full turn is asked for; the bound keeps a value that is not
  // finite from becoming an integer.
  const double kwarten = std::ceil(std::abs(dt) / (std::numbers::pi / 2) - 1e-12);
  int n = kwarten >= 1 && kwarten <= 4 ? static_cast<int>(kwarten) : kwarten > 4 ? 4 : 1;
  double phi = dt / n;
  double afwijking = eenheidsafwijking(std::abs(phi)) * rek;
  while (afwijking > tolerantie && n < MeesteStukjes) {
    n = std::min(MeesteStukjes, n * 2);
    phi = dt / n;
    afwijking = eenheidsafwijking(std::abs(phi)) * rek;
  }
  const double k = 4.0 / 3.0 * std::tan(phi / 4);
  uit.afwijking = afwijking;
  uit.kubisch.reserve(static_cast<std::size_t>(n));
  Vlakvector begin{std::cos(t0), std::sin(t0)};
  for (int i = 0; i < n; ++i) {
    const double t1 = t0 + dt * (i + 1) / n;
    const Vlakvector eind{std::cos(t1), std::sin(t1)};
    const Vlakvector c1{begin.x - k * begin.y, begin.y + k * begin.x};
    const Vlakvector c2{eind.x + k * eind.y, eind.y - k * eind.x};
    uit.kubisch.push_back({ellips(begin), ellips(c1), ellips(c2), ellips(eind)});
    begin = eind;
  }
  return uit;
}

Boogbenadering benader_boog(Vlakvector van, double rx, double ry, double hoek, bool groot, bool positief,
                            Vlakvector naar, const Affien& kaart, double tolerantie) {
  Boogbenadering uit;
  if (van == naar) {
    uit.niets = true;
    return uit;
  }
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry)) {
    uit.lijn = true;
    return uit;
  }
  // The centre form of SVG's implementation notes (F.6.5, F.6.6).
  const double fi = std::fmod(hoek, 360.0) * std::numbers::pi / 180;
  const double cs = std::cos(fi), sn = std::sin(fi);
  const double dx = (van.x - naar.x) / 2, dy = (van.y - naar.y) / 2;
  const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    const double s = std::sqrt(lambda);
    rx *= s;
    ry *= s;
  }
  const double teller = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double noemer = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double f = noemer > 0 ? std::sqrt(std::max(0.0, teller / noemer)) : 0;
  if (groot == positief)
    f = -f;
  const double cx1 = f * rx * y1 / ry, cy1 = -f * ry * x1 / rx;
  const double cx = cs * cx1 - sn * cy1 + (van.x + naar.x) / 2;
  const double cy = sn * cx1 + cs * cy1 + (van.y + naar.y) / 2;
  auto hoekVan = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry, vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
  const double t0 = hoekVan(1, 0, ux, uy);
  double dt = hoekVan(ux, uy, vx, vy);
  if (!positief && dt > 0)
    dt -= 2 * std::numbers::pi;
  else if (positief && dt < 0)
    dt += 2 * std::numbers::pi;
  // Coordinates near the end of the double range overflow on the way: the
  // arc is then the line to its end, which the caller's range check sees.
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(t0) ||
      !std::isfinite(dt)) {
    uit.lijn = true;
    return uit;
  }
  const Affien gedraaid = kaart.na(Affien{cs, sn, -sn, cs, cx, cy});
  uit = benader_ellipsstuk(0, 0, rx, ry, t0, dt, gedraaid, tolerantie);
  // The ends are the arc's own, exactly, so that it joins what comes before
  // and after it.
  uit.kubisch.front()[0] = kaart(van);
  uit.kubisch.back()[3] = kaart(naar);
  return uit;
}

} // namespace kurvel
