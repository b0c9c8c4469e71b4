#include "platform/qt/Dunnelijn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kurvel {

namespace {

// The image's pixels with what is needed to shade them.
class Beeldraster {
public:
  Beeldraster(QImage& beeld, QRgb kleur)
      : bits_(reinterpret_cast<QRgb*>(beeld.bits())), regel_(beeld.bytesPerLine() / int(sizeof(QRgb))),
        breedte_(beeld.width()), hoogte_(beeld.height()), rb_(kleur & 0xFF00FF), g_(kleur & 0xFF00) {}

  int breedte() const { return breedte_; }
  int hoogte() const { return hoogte_; }

  // Pixel (x, y), inside the image, moved the fraction dekking / 256 of the
  // way to the colour: red with blue and green each in one multiplication.
  void meng(int x, int y, unsigned dekking) { meng(bits_[std::ptrdiff_t(y) * regel_ + x], dekking); }
  void meng(QRgb& p, unsigned dekking) const {
    const unsigned rest = 256 - dekking;
    p = 0xFF000000u | (((rb_ * dekking + (p & 0xFF00FF) * rest) >> 8) & 0xFF00FF) |
        (((g_ * dekking + (p & 0xFF00) * rest) >> 8) & 0xFF00);
  }

  QRgb* adres(int x, int y) const { return bits_ + std::ptrdiff_t(y) * regel_ + x; }
  int regel() const { return regel_; }

  // Pixel (x, y), perhaps outside the image, is about to be shaded.
  void alvast(int x, int y) const {
    if (y >= 0 && y < hoogte_ && x >= 0 && x < breedte_)
      __builtin_prefetch(&bits_[std::ptrdiff_t(y) * regel_ + x], 1);
  }

  // The pixels of a segment lie in this box (device pixels).
  void raak(int x0, int y0, int x1, int y1) {
    links_ = std::min(links_, std::max(x0, 0));
    rechts_ = std::max(rechts_, std::min(x1, breedte_ - 1));
    boven_ = std::min(boven_, std::max(y0, 0));
    onder_ = std::max(onder_, std::min(y1, hoogte_ - 1));
  }

  QRect geraakt() const {
    return rechts_ < links_ || onder_ < boven_ ? QRect() : QRect(QPoint(links_, boven_), QPoint(rechts_, onder_));
  }

private:
  QRgb* bits_;
  int regel_;
  int breedte_, hoogte_;
  unsigned rb_, g_;
  int links_ = 1 << 30, rechts_ = -1, boven_ = 1 << 30, onder_ = -1;
};

// Shades the raster's pixels in a segment's axes: a along the columns (the
// main axis x) or along the rows (the main axis y).
template <bool Rijen> struct Langs {
  static constexpr bool langsRijen = Rijen;
  Beeldraster& raster;
  void operator()(int a, int b, unsigned dekking) const {
    if constexpr (Rijen)
      raster.meng(b, a, dekking);
    else
      raster.meng(a, b, dekking);
  }
  void alvast(int a, int b) const { raster.alvast(b, a); }
  // The same for a pixel known to lie inside the image.
  void alvastBinnen(int a, int b) const { __builtin_prefetch(Rijen ? raster.adres(b, a) : raster.adres(a, b), 1); }
  // Pixels (a, b) and (a, b + 1), both inside the image, shaded by the
  // parts 256 - onder and onder.
  void paar(int a, int b, unsigned onder) const {
    QRgb* p = Rijen ? raster.adres(b, a) : raster.adres(a, b);
    raster.meng(p[0], 256 - onder);
    raster.meng(p[Rijen ? 1 : raster.regel()], onder);
  }
};

// One segment along its main axis a (the other b): the columns whose centre
// lies in [a0, a1), each shading the pixels across the line's width dikte
// (device pixels, at least one) by the part of each they cover.
// zet(a, b, dekking) shades one pixel given in these axes, inside the image;
// zet.alvast(a, b) fetches a pixel about to be shaded, where a is the row.
// Gives the columns drawn, empty (eerste > laatste) when none.
template <class Zet>
std::pair<int, int> segment(double a0, double b0, double a1, double b1, double dikte, int lengteA, int lengteB,
                            Zet zet) {
  if (a0 > a1) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const double helling = (b1 - b0) / (a1 - a0);
  // Wider than a pixel the width counts across the line, as Qt strokes a
  // wide pen: along b that is more for a slanting line. One pixel wide it
  // counts along b, as Qt's thin pen does.
  if (dikte > 1)
    dikte *= std::sqrt(1 + helling * helling);
  // The columns inside the image where the line's near edge b (its centre
  // less half its width) lies in (-dikte, lengteB), so that a pixel of it
  // does; worked out in double, as far-off points would overflow an int.
  const double half = dikte / 2;
  double van = std::max(std::ceil(a0 - 0.5), 0.0);
  double tot = std::min(std::ceil(a1 - 0.5), double(lengteA));                 // one past the last
  auto kolom = [&](double b) { return a0 - 0.5 + (b + half - b0) / helling; }; // where the edge is at b
  if (helling > 0) {
    van = std::max(van, std::floor(kolom(-dikte)) + 1);
    tot = std::min(tot, std::ceil(kolom(double(lengteB))));
  } else if (helling < 0) {
    van = std::max(van, std::floor(kolom(double(lengteB))) + 1);
    tot = std::min(tot, std::ceil(kolom(-dikte)));
  } else if (!(b0 - half > -dikte && b0 - half < double(lengteB))) {
    return {0, -1};
  }
  if (!(van < tot))
    return {0, -1};
  const int eerste = int(van), voorbij = int(tot);
  // The edge in 16.16 fixed point from here on: within the image a few
  // thousand pixels, and the step's rounding adds up to well under a
  // tenth of a pixel over a line across it.
  constexpr double Een = 65536;
  std::int64_t b = std::llround((b0 + (eerste + 0.5 - a0) * helling - half) * Een);
  const std::int64_t stap = std::llround(helling * Een);
  const std::int64_t breed = std::llround(dikte * Een);
  // A line along the rows steps to another row every pixel, scattered over
  // the image further than the caches' own prefetching looks ahead: the
  // row some steps on is asked for early.
  constexpr int Vooruit = 12;
  // A line of one pixel whose two pixels lie inside the image all along
  // (mostly the whole line): no test per pixel.
  const std::int64_t bLaatste = b + std::int64_t(voorbij - 1 - eerste) * stap;
  if (breed == Een && std::min(b, bLaatste) >= 0 && (std::max(b, bLaatste) >> 16) + 1 < lengteB) {
    int i = eerste;
    if constexpr (Zet::langsRijen)
      for (; i + Vooruit < voorbij; ++i, b += stap) {
        zet.alvastBinnen(i + Vooruit, int((b + Vooruit * stap) >> 16));
        zet.paar(i, int(b >> 16), unsigned(((b & 0xFFFF) + 128) >> 8));
      }
    for (; i < voorbij; ++i, b += stap)
      zet.paar(i, int(b >> 16), unsigned(((b & 0xFFFF) + 128) >> 8));
    return {eerste, voorbij - 1};
  }
  for (int i = eerste; i < voorbij; ++i, b += stap) {
    if constexpr (Zet::langsRijen)
      if (i + Vooruit < voorbij)
        zet.alvast(i + Vooruit, int((b + Vooruit * stap) >> 16));
    // Pixels j0 to j1 are covered by [b, b + breed): the first and the last
    // in part, those between whole.
    const std::int64_t e = b + breed;
    const int j0 = int(b >> 16), j1 = int((e - 1) >> 16);
    auto zetBinnen = [&](int j, std::int64_t deel) {
      if (j >= 0 && j < lengteB)
        zet(i, j, unsigned((deel + 128) >> 8));
    };
    if (j0 == j1) {
      zetBinnen(j0, breed);
      continue;
    }
    zetBinnen(j0, (std::int64_t(j0 + 1) << 16) - b);
    for (int j = std::max(j0 + 1, 0); j < j1 && j < lengteB; ++j)
      zet(i, j, 256);
    zetBinnen(j1, e - (std::int64_t(j1) << 16));
  }
  return {eerste, voorbij - 1};
}

} // namespace

QRect tekenDunneLijn(QImage& beeld, const QPointF* p, std::size_t n, double dikte, bool kappen, QRgb kleur) {
  if (n < 2 || beeld.isNull() || !(dikte >= 1 && dikte <= 16))
    return QRect();
  Beeldraster raster(beeld, kleur);
  for (std::size_t k = 1; k < n; ++k) {
    double x0 = p[k - 1].x(), y0 = p[k - 1].y(), x1 = p[k].x(), y1 = p[k].y();
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
      continue;
    if (x0 == x1 && y0 == y1)
      continue;
    if (kappen) {
      // Square ends: half the width further at both ends, so that the
      // segments of a wide line overlap at its joints as Qt's do.
      const double l = std::hypot(x1 - x0, y1 - y0);
      if (!(l > 0 && std::isfinite(l)))
        continue;
      const double ux = (x1 - x0) / l * dikte / 2, uy = (y1 - y0) / l * dikte / 2;
      x0 -= ux;
      y0 -= uy;
      x1 += ux;
      y1 += uy;
    }
    const double dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    // The box from the ends, the line's width wider for the shading, held to the
    // image before it becomes an int.
    auto vak = [dikte](double a, double b, int lengte) {
      return std::pair<int, int>(int(std::clamp(std::floor(std::min(a, b) - dikte), -1.0, double(lengte))),
                                 int(std::clamp(std::ceil(std::max(a, b) + dikte), -1.0, double(lengte))));
    };
    if (dx >= dy) {
      const auto [eerste, laatste] =
          segment(x0, y0, x1, y1, dikte, raster.breedte(), raster.hoogte(), Langs<false>{raster});
      const auto [boven, onder] = vak(y0, y1, raster.hoogte());
      if (eerste <= laatste)
        raster.raak(eerste, boven, laatste, onder);
    } else {
      const auto [eerste, laatste] =
          segment(y0, x0, y1, x1, dikte, raster.hoogte(), raster.breedte(), Langs<true>{raster});
      const auto [links, rechts] = vak(x0, x1, raster.breedte());
      if (eerste <= laatste)
        raster.raak(links, eerste, rechts, laatste);
    }
  }
  return raster.geraakt();
}

} // namespace kurvel
