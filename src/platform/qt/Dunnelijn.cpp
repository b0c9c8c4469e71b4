#include "platform/qt/Dunnelijn.h"

#include "platform/qt/Pixelpaar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kurvel {

namespace {

// std::llround (halves away from zero) of a value below 2^52, without the
// library call: there the truncation and what it leaves are exact, so the
// comparisons with a half are too.
inline std::int64_t rondBinnen(double x) {
  const std::int64_t t = std::int64_t(x);
  const double rest = x - double(t);
  return t + (rest >= 0.5) - (rest <= -0.5);
}
// Any value: from 2^52 on (far-off points) the library's own.
inline std::int64_t rond(double x) {
  return std::abs(x) < 0x1p52 ? rondBinnen(x) : std::llround(x);
}

// std::floor and std::ceil of a value known to lie within an int's range,
// without the library call.
inline int vloer(double x) {
  const int t = int(x);
  return t - (x < double(t));
}
inline int plafond(double x) {
  const int t = int(x);
  return t + (x > double(t));
}

#if defined(__SSE2__)
// A colour's channels in 16-bit lanes, twice: for the two pixels of a column.
using Kanalen = __m128i;
inline Kanalen alsKanalen(QRgb kleur) {
  return _mm_unpacklo_epi8(_mm_set1_epi32(int(kleur)), _mm_setzero_si128());
}
#else
using Kanalen = QRgb;
inline Kanalen alsKanalen(QRgb kleur) {
  return kleur;
}
#endif

// The image's pixels with what is needed to shade them.
class Beeldraster {
public:
  Beeldraster(QImage& beeld, QRgb kleur)
      : bits_(reinterpret_cast<QRgb*>(beeld.bits())), regel_(beeld.bytesPerLine() / int(sizeof(QRgb))),
        breedte_(beeld.width()), hoogte_(beeld.height()), rb_(kleur & 0xFF00FF), g_(kleur & 0xFF00),
        kanalen_(alsKanalen(0xFF000000u | kleur)) {}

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
  const Kanalen& kanalen() const { return kanalen_; }

  // Pixel (x, y), perhaps outside the image, is about to be shaded.
  void alvast(int x, int y) const {
    if (y >= 0 && y < hoogte_ && x >= 0 && x < breedte_)
      __builtin_prefetch(&bits_[std::ptrdiff_t(y) * regel_ + x], 1);
  }

  // A segment along the columns drew columns eerste to laatste, its rows
  // lying between its ends b0 and b1; along the rows the other way round.
  // The box of the pixels is worked out once at the end: its bounds are
  // rounded from the ends' extremes, which gives the same whole numbers as
  // rounding each segment's ends and taking their extremes.
  void raakKolommen(int eerste, int laatste, double b0, double b1) {
    links_ = std::min(links_, eerste);
    rechts_ = std::max(rechts_, laatste);
    yMin_ = std::min(yMin_, std::min(b0, b1));
    yMax_ = std::max(yMax_, std::max(b0, b1));
  }
  void raakRijen(int eerste, int laatste, double b0, double b1) {
    boven_ = std::min(boven_, eerste);
    onder_ = std::max(onder_, laatste);
    xMin_ = std::min(xMin_, std::min(b0, b1));
    xMax_ = std::max(xMax_, std::max(b0, b1));
  }

  // The box of the pixels touched, the line's width dikte beyond the ends
  // across the segments' main axis for the shading.
  QRect geraakt(double dikte) const {
    int links = links_, rechts = rechts_, boven = boven_, onder = onder_;
    // Held to the image before it becomes an int.
    auto vak = [dikte](double min, double max, int lengte, int& van, int& tot) {
      van = std::min(van, std::max(vloer(std::clamp(min - dikte, -1.0, double(lengte))), 0));
      tot = std::max(tot, std::min(plafond(std::clamp(max + dikte, -1.0, double(lengte))), lengte - 1));
    };
    if (xMin_ <= xMax_)
      vak(xMin_, xMax_, breedte_, links, rechts);
    if (yMin_ <= yMax_)
      vak(yMin_, yMax_, hoogte_, boven, onder);
    return rechts < links || onder < boven ? QRect() : QRect(QPoint(links, boven), QPoint(rechts, onder));
  }

private:
  QRgb* bits_;
  int regel_;
  int breedte_, hoogte_;
  unsigned rb_, g_;
  Kanalen kanalen_;
  int links_ = 1 << 30, rechts_ = -1, boven_ = 1 << 30, onder_ = -1;
  double xMin_ = HUGE_VAL, xMax_ = -HUGE_VAL, yMin_ = HUGE_VAL, yMax_ = -HUGE_VAL;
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
  // A line of one pixel whose pixels all lie inside the image: in column
  // a = eerste .. voorbij - 1 pixels b >> 16 and the next one across, shaded
  // by the parts 256 - onder and onder of the fraction b & 0xFFFF rounded
  // to 1/256 (onder 0 to 256), b stepping by stap a column.
  [[gnu::noinline]] void paren(int eerste, int voorbij, std::int64_t b, std::int64_t stap) const {
    const std::ptrdiff_t regel = raster.regel();
    // Along the rows the two pixels are neighbours in a row, and the next
    // column is a row further on; along the columns the other way round.
    const std::ptrdiff_t verder = Rijen ? regel : 1, over = Rijen ? 1 : regel;
    QRgb* q = raster.adres(Rijen ? 0 : eerste, Rijen ? eerste : 0);
    int n = voorbij - eerste;
#if defined(__SSE2__)
    // Both pixels in one register, a channel a 16-bit lane: the lanes of
    // the first hold the fraction's complement, which rounds to 256 - onder
    // exactly as the fraction rounds to onder ((f + 128) >> 8 through the
    // rounding average, without leaving 16 bits), and they step the other
    // way. Each channel then is (kleur * deel + pixel * (256 - deel)) >> 8,
    // which stays below 2^16, as in Beeldraster::meng.
    const __m128i nul = _mm_setzero_si128();
    const __m128i kleur = raster.kanalen();
    const __m128i alfa = _mm_set1_epi32(int(0xFF000000u));
    const __m128i half = _mm_set1_epi16(127);
    const __m128i eerstePixel = _mm_set_epi32(0, 0, -1, -1);
    __m128i deel = _mm_xor_si128(_mm_set1_epi16(short(b & 0xFFFF)), eerstePixel);
    const __m128i stapDeel = _mm_sub_epi16(_mm_xor_si128(_mm_set1_epi16(short(stap & 0xFFFF)), eerstePixel),
                                           eerstePixel); // -s = ~s + 1 in the first pixel's lanes
    auto zet = [&](QRgb* p) {
      const __m128i dekking = _mm_srli_epi16(_mm_avg_epu16(deel, half), 7);
      const __m128i rest = _mm_shuffle_epi32(dekking, _MM_SHUFFLE(1, 0, 3, 2));
      const __m128i pixels = laadPixelpaar<Rijen>(p, over);
      const __m128i som = _mm_add_epi16(_mm_mullo_epi16(kleur, dekking), _mm_mullo_epi16(pixels, rest));
      const __m128i uit = _mm_or_si128(_mm_packus_epi16(_mm_srli_epi16(som, 8), nul), alfa);
      zetPixelpaar<Rijen>(p, over, uit);
      deel = _mm_add_epi16(deel, stapDeel);
    };
#else
    auto zet = [&](QRgb* p) {
      const unsigned onder = unsigned(((b & 0xFFFF) + 128) >> 8);
      raster.meng(p[0], 256 - onder);
      raster.meng(p[over], onder);
    };
#endif
    if constexpr (Rijen) {
      // A line along the rows steps to another row every pixel, scattered
      // over the image further than the caches' own prefetching looks
      // ahead: the row some steps on is asked for early.
      constexpr int Vooruit = 12;
      QRgb* qVooruit = q + Vooruit * regel;
      std::int64_t bVooruit = b + Vooruit * stap;
      for (; n > Vooruit; --n, q += verder, qVooruit += verder, b += stap, bVooruit += stap) {
        __builtin_prefetch(qVooruit + std::ptrdiff_t(bVooruit >> 16), 1);
        zet(q + std::ptrdiff_t(b >> 16));
      }
    }
    for (; n > 0; --n, q += verder, b += stap)
      zet(q + std::ptrdiff_t(b >> 16) * over);
  }
};

// One segment along its main axis a (the other b): the columns whose centre
// lies in [a0, a1), each shading the pixels across the line's width dikte
// (device pixels, at least one) by the part of each they cover.
// zet(a, b, dekking) shades one pixel given in these axes, inside the image;
// zet.alvast(a, b) fetches a pixel about to be shaded, where a is the row;
// zet.paren draws a line of one pixel that lies inside the image.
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
  int eerste, voorbij;
  // The edge in 16.16 fixed point from here on: within the image a few
  // thousand pixels, and the step's rounding adds up to well under a
  // tenth of a pixel over a line across it.
  constexpr double Een = 65536;
  std::int64_t b, stap, breed;
  // Where the near edge lies a pixel or more inside (-dikte, lengteB) at
  // both ends, the columns where it would leave lie beyond the segment's
  // own: the rounding of the edge's columns below is far smaller than a
  // pixel for ends within 2^30 of the image, so the bounds are the ends'
  // (and the edge in 16.16 stays below 2^52).
  constexpr double Ver = 0x1p30;
  const double r0 = b0 - half, r1 = b1 - half;
  if (a0 > -Ver && a1 < Ver && std::min(r0, r1) > 1 - dikte && std::max(r0, r1) < double(lengteB) - 1) {
    eerste = std::max(plafond(a0 - 0.5), 0);
    voorbij = std::min(plafond(a1 - 0.5), lengteA);
    if (!(eerste < voorbij))
      return {0, -1};
    b = rondBinnen((b0 + (eerste + 0.5 - a0) * helling - half) * Een);
    stap = rondBinnen(helling * Een);
    breed = dikte == 1 ? std::int64_t(Een) : rondBinnen(dikte * Een);
  } else {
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
    eerste = int(van);
    voorbij = int(tot);
    b = rond((b0 + (eerste + 0.5 - a0) * helling - half) * Een);
    stap = rond(helling * Een);
    breed = rond(dikte * Een);
  }
  // A line of one pixel whose two pixels lie inside the image all along
  // (mostly the whole line): no test per pixel.
  const std::int64_t bLaatste = b + std::int64_t(voorbij - 1 - eerste) * stap;
  if (breed == Een && std::min(b, bLaatste) >= 0 && (std::max(b, bLaatste) >> 16) + 1 < lengteB) {
    zet.paren(eerste, voorbij, b, stap);
    return {eerste, voorbij - 1};
  }
  // Along the rows the row some steps on is asked for early, as in
  // Langs::paren.
  constexpr int Vooruit = 12;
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
  // Each point tested once: a segment with an end that is not finite is
  // left out.
  auto eindig = [](QPointF q) { return std::isfinite(q.x()) && std::isfinite(q.y()); };
  bool vorigEindig = eindig(p[0]);
  for (std::size_t k = 1; k < n; ++k) {
    const bool ditEindig = eindig(p[k]), beideEindig = vorigEindig && ditEindig;
    vorigEindig = ditEindig;
    if (!beideEindig)
      continue;
    double x0 = p[k - 1].x(), y0 = p[k - 1].y(), x1 = p[k].x(), y1 = p[k].y();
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
    if (dx >= dy) {
      const auto [eerste, laatste] =
          segment(x0, y0, x1, y1, dikte, raster.breedte(), raster.hoogte(), Langs<false>{raster});
      if (eerste <= laatste)
        raster.raakKolommen(eerste, laatste, y0, y1);
    } else {
      const auto [eerste, laatste] =
          segment(y0, x0, y1, x1, dikte, raster.hoogte(), raster.breedte(), Langs<true>{raster});
      if (eerste <= laatste)
        raster.raakRijen(eerste, laatste, x0, x1);
    }
  }
  return raster.geraakt(dikte);
}

} // namespace kurvel
