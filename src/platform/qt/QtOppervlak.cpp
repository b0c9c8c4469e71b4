#include "platform/qt/QtOppervlak.h"

#include "platform/qt/Dunnelijn.h"
#include "platform/qt/Pixelpaar.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>

namespace kurvel {

namespace {

QColor naarQColor(Kleur k) {
  return QColor(int(rood(k)), int(groen(k)), int(blauw(k)));
}

// The canvas image, its rows 64 bytes further apart than its pixels need.
// A paint event copies the image row by row into the window's backing
// store, whose rows are as long as the window is wide. With rows of equal
// length (a canvas as wide as its window) every source row lies the same
// few bytes before its target modulo 4 KiB, and there the processor's
// string copy runs up to ten times slower (4K aliasing): a millisecond
// per frame for a full-width canvas, depending only on where the two
// buffers happened to be allocated. A different row length moves that
// distance by 64 bytes a row, so at most one row in 64 meets it.
QImage canvasbeeld(QSize pixels) {
  const qsizetype regel = (qsizetype(pixels.width()) * 4 + 63) / 64 * 64 + 64;
  void* pixelgeheugen = std::aligned_alloc(64, std::size_t(regel) * std::size_t(pixels.height()));
  if (!pixelgeheugen)
    return QImage(pixels, QImage::Format_RGB32);
  return QImage(
      static_cast<uchar*>(pixelgeheugen), pixels.width(), pixels.height(), regel, QImage::Format_RGB32,
      [](void* p) { std::free(p); }, pixelgeheugen);
}

// Button numbers as the core knows them: 1 left, 2 right, 4 middle.
int knopNummer(Qt::MouseButtons knoppen) {
  int n = 0;
  if (knoppen & Qt::LeftButton)
    n |= 1;
  if (knoppen & Qt::RightButton)
    n |= 2;
  if (knoppen & Qt::MiddleButton)
    n |= 4;
  return n;
}

// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftNummer(Qt::KeyboardModifiers m) {
  int n = 0;
  if (m & Qt::ShiftModifier)
    n |= 1;
  if (m & Qt::ControlModifier)
    n |= 2;
  if (m & Qt::AltModifier)
    n |= 4;
  return n;
}

// An opaque colour laid over an RGB32 pixel with coverage c of 255: each
// channel colour * c / 255 + pixel * (255 - c) / 255, every product rounded
// as Qt's raster engine rounds it (x * a + (x * a >> 8) + 128 >> 8, two
// channels at once), so that the pixel is the one its blend gives.
inline std::uint32_t maalDekking(std::uint32_t x, std::uint32_t a) {
  std::uint32_t rb = (x & 0xFF00FFu) * a;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  std::uint32_t ag = ((x >> 8) & 0xFF00FFu) * a;
  ag = (ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return ag | rb;
}

#if defined(__SSE2__)
// The steps of a thin line between its two end steps (each pair of pixels
// fully weighted), where every pixel they touch lies inside the image: the
// blend of maalDekking for both pixels of a step at once, a channel in each
// 16-bit lane, with no test per pixel. A lane holds what a channel holds in
// maalDekking: a product of at most 255 * 255, which with its 256th part
// and the rounding half stays below 65536, and the two blended parts of a
// channel never add up beyond 255 (tried for every colour, pixel and
// coverage), so that packing the lanes into bytes cuts off nothing where
// maalDekking's sum carries nothing into the next channel. The low 16 bits
// of the position across are stepped in the lanes as well: the coverage is
// their upper byte, as in gladdeDunneLijn.
template <bool Steil>
void gladdeDunneLijnBinnen(std::uint32_t* beeld, qsizetype perRegel, int a, int eind, std::int64_t d, std::int64_t stap,
                           std::uint32_t kleur) {
  const __m128i nul = _mm_setzero_si128();
  const __m128i vol = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(0x80);
  // The first pixel of a pair (lanes 0-3) takes 255 - deel, the second deel.
  const __m128i eersteOm = _mm_set_epi16(0, 0, 0, 0, 255, 255, 255, 255);
  const __m128i kanalen = _mm_unpacklo_epi8(_mm_set1_epi32(int(kleur)), nul);
  const __m128i stapLaag = _mm_set1_epi16(short(std::uint16_t(stap)));
  __m128i laag = _mm_set1_epi16(short(std::uint16_t(d)));
  auto deelVan255 = [&](__m128i p) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), half), 8);
  };
  std::uint32_t* langs = Steil ? beeld + a * perRegel : beeld + a;
  for (; a < eind; ++a, d += stap, laag = _mm_add_epi16(laag, stapLaag)) {
    const __m128i dekking = _mm_xor_si128(_mm_srli_epi16(laag, 8), eersteOm);
    const __m128i rest = _mm_xor_si128(dekking, vol);
    std::uint32_t* p = Steil ? langs + (d >> 16) : langs + (d >> 16) * perRegel;
    const __m128i pixels = laadPixelpaar<Steil>(p, perRegel);
    __m128i uit =
        _mm_add_epi16(deelVan255(_mm_mullo_epi16(kanalen, dekking)), deelVan255(_mm_mullo_epi16(pixels, rest)));
    uit = _mm_packus_epi16(uit, uit);
    zetPixelpaar<Steil>(p, perRegel, uit);
    langs += Steil ? perRegel : 1;
  }
}
#endif

// A thin antialiased line of one opaque colour straight into an RGB32 image,
// pixel for pixel what QPainter's antialiased one-pixel pen with square ends
// draws there: the end points in 1/64 pixel (truncated, as Qt converts
// them), the position across the line in 1/65536 pixel stepped along the
// longer axis, each end stretched by half a pixel, and in every step the
// two pixels across the line share the coverage, the end steps weighted by
// the part of the pixel they cover. Only for end points inside the image,
// where Qt clips nothing off the line; pixels beyond its edges are skipped.
// Kept apart from tekenDunneLijn (Dunnelijn.cpp), which is faster per
// column and clips and scales, but only within a tolerance of Qt's pixels.
void gladdeDunneLijn(std::uint32_t* beeld, qsizetype perRegel, int breedte, int hoogte, double rx1, double ry1,
                     double rx2, double ry2, std::uint32_t kleur) {
  auto zet = [&](std::int64_t x, std::int64_t y, std::uint32_t dekking) {
    if (x < 0 || x >= breedte || y < 0 || y >= hoogte)
      return;
    std::uint32_t& d = beeld[y * perRegel + x];
    d = maalDekking(kleur, dekking) + maalDekking(d, 255 - dekking);
  };
  int x1 = int(rx1 * 64.), y1 = int(ry1 * 64.), x2 = int(rx2 * 64.), y2 = int(ry2 * 64.);
  const int dx = x2 - x1, dy = y2 - y1;
  const bool steil = std::abs(dx) < std::abs(dy);
  // Along: the longer axis; across: the other one.
  int a1 = steil ? y1 : x1, a2 = steil ? y2 : x2, d1 = steil ? x1 : y1, d2 = steil ? x2 : y2;
  const int langs = a2 - a1, dwars = d2 - d1;
  if (langs == 0)
    return;
  const std::int64_t stap = (std::int64_t(dwars) * 65536) / langs;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(d1, d2);
  }
  std::int64_t d = std::int64_t(d1 - 32) * 1024;
  d -= (std::int64_t((a1 & 63) - 32) * stap) >> 6;
  // Square ends: half a pixel beyond each end point.
  a1 -= 32;
  d -= stap >> 1;
  a2 += 32;
  int a = a1 >> 6;
  const int eind = a2 >> 6;
  int begin, slot;
  if (a == eind) {
    begin = a2 - a1;
    slot = 0;
  } else {
    begin = 64 - (a1 & 63);
    slot = a2 & 63;
  }
  auto paar = [&](int langsPixel, std::uint32_t gewicht) {
    const std::uint32_t deel = std::uint8_t(d >> 8);
    const std::int64_t dwarsPixel = d >> 16;
    const std::uint32_t eerste = (255 - deel) * gewicht >> 6, tweede = deel * gewicht >> 6;
    if (steil) {
      zet(dwarsPixel, langsPixel, eerste);
      zet(dwarsPixel + 1, langsPixel, tweede);
    } else {
      zet(langsPixel, dwarsPixel, eerste);
      zet(langsPixel, dwarsPixel + 1, tweede);
    }
  };
  paar(a, std::uint32_t(begin));
  d += stap;
  ++a;
#if defined(__SSE2__)
  // The steps between the end steps all at once where none of their pixels
  // (one beyond the position across at either end) lies outside the image.
  if (a < eind) {
    const std::int64_t laatste = d + std::int64_t(eind - 1 - a) * stap;
    const std::int64_t eerste = std::min(d, laatste) >> 16, verste = (std::max(d, laatste) >> 16) + 1;
    if (a >= 0 && eind <= (steil ? hoogte : breedte) && eerste >= 0 && verste < (steil ? breedte : hoogte)) {
      if (steil)
        gladdeDunneLijnBinnen<true>(beeld, perRegel, a, eind, d, stap, kleur);
      else
        gladdeDunneLijnBinnen<false>(beeld, perRegel, a, eind, d, stap, kleur);
      d += std::int64_t(eind - a) * stap;
      a = eind;
    }
  }
#endif
  for (; a < eind; ++a, d += stap)
    paar(a, 64);
  if (slot)
    paar(a, std::uint32_t(slot));
}

} // namespace

namespace {

// libpng's writer appends to a vector; running out of memory there ends
// the write through libpng's own error path, not an exception through C.
void pngSchrijf(png_structp png, png_bytep data, png_size_t n) {
  auto* uit = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  try {
    uit->insert(uit->end(), data, data + n);
  } catch (const std::bad_alloc&) {
    png_error(png, "geen geheugen");
  }
}
void pngSpoel(png_structp /*png*/) {}

} // namespace

std::optional<std::vector<std::uint8_t>> alsPng(const QImage& beeld) {
  // The pixels themselves, whatever pixel ratio the picture was drawn at.
  // Written by libpng directly, every row unfiltered and compressed fast:
  // a canvas is mostly one colour, so the file stays small, in a fifth of
  // the time of the adaptive filters Qt's own writer tries on every row.
  const QImage rgb = beeld.format() == QImage::Format_RGB32 ? beeld : beeld.convertToFormat(QImage::Format_RGB32);
  if (rgb.isNull())
    return std::nullopt;
  std::vector<std::uint8_t> uit;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png)
    return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return std::nullopt;
  }
  png_set_write_fn(png, &uit, pngSchrijf, pngSpoel);
  png_set_IHDR(png, info, png_uint_32(rgb.width()), png_uint_32(rgb.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  // An RGB32 pixel is the word 0xffRRGGBB: in memory B, G, R and the
  // filler on a little-endian machine, the filler first on a big-endian one.
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
  }
  for (int y = 0; y < rgb.height(); ++y)
    png_write_row(png, const_cast<png_bytep>(rgb.constScanLine(y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return uit;
}

QtOppervlak::QtOppervlak(QWidget* ouder) : QWidget(ouder) {
  // The widget paints every pixel itself from the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Moves are reported also without a button held; the core decides.
  setMouseTracking(true);
  // A right-button drag moves a point: no context menu may open.
  setContextMenuPolicy(Qt::PreventContextMenu);
  toonTimer_.setSingleShot(true);
  toonTimer_.setInterval(0);
  connect(&toonTimer_, &QTimer::timeout, this, &QtOppervlak::toonVuil);
  // The part that can be seen changes also when the parent is resized.
  if (ouder)
    ouder->installEventFilter(this);
  // Room made once, so that a long redraw allocates nothing on the way.
  keten_.reserve(MaxKetenpunten);
  ketenLijnen_.reserve(MaxKetenpunten);
  stempels_.reserve(MaxStempels);
  pennen_.reserve(MaxPennen);
  berekenOmrekening();
  kwasten_.reserve(MaxPennen);
  pasBeeldAan();
}

Kleur QtOppervlak::pixel(int x, int y) const {
  spoel();
  const qreal dpr = beeld_.devicePixelRatio();
  const QPoint p(int(std::floor((x - oorsprong_.x()) * dpr)), int(std::floor((y - oorsprong_.y()) * dpr)));
  if (!beeld_.valid(p))
    return BackColor();
  const QRgb c = beeld_.pixel(p);
  return rgb(unsigned(qRed(c)), unsigned(qGreen(c)), unsigned(qBlue(c)));
}

double QtOppervlak::twipsPerPixelX() const {
  const int dpi = logicalDpiX();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double QtOppervlak::twipsPerPixelY() const {
  const int dpi = logicalDpiY();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QRect QtOppervlak::zichtbaarDeel() const {
  QRect deel = rect();
  if (const QWidget* ouder = parentWidget())
    deel = deel.intersected(ouder->rect().translated(-pos()));
  if (deel.isEmpty())
    deel = QRect(0, 0, 1, 1);
  return deel;
}

QImage QtOppervlak::vergroot(int factor) {
  zetVergroting(factor);
  meldPaint();
  QImage uit = beeld().copy();
  zetVergroting(1);
  meldPaint();
  update();
  return uit;
}

void QtOppervlak::zetVergroting(int factor) {
  vergroting_ = std::max(1, factor);
  pasBeeldAan();
}

void QtOppervlak::pasBeeldAan() {
  // Asking the widget its pixel ratio goes through the window system, so
  // this runs when a redraw begins or the geometry changes, never per shape.
  const qreal dpr = devicePixelRatioF() * vergroting_;
  const QRect deel = zichtbaarDeel();
  const QSize pixels(std::max(1, int(std::lround(deel.width() * dpr))),
                     std::max(1, int(std::lround(deel.height() * dpr))));
  if (!beeld_.isNull() && beeld_.size() == pixels && beeld_.devicePixelRatio() == dpr && oorsprong_ == deel.topLeft())
    return;
  spoel();
  if (schilder_.isActive())
    schilder_.end();
  QImage nieuw = canvasbeeld(pixels);
  nieuw.fill(naarQColor(BackColor()));
  if (!beeld_.isNull()) {
    QPainter p(&nieuw);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), pixels), beeld_, beeld_.rect());
  }
  nieuw.setDevicePixelRatio(dpr);
  beeld_ = std::move(nieuw);
  laatsteGeldig_ = false;
  oorsprong_ = deel.topLeft();
  // The stretched picture lies anywhere in the new image.
  heelWissen_ = true;
}

void QtOppervlak::berekenOmrekening() const {
  omrekeningX_ = ScaleWidth() == 0 ? 0 : width() / double(ScaleWidth());
  omrekeningY_ = ScaleHeight() == 0 ? 0 : height() / double(ScaleHeight());
  omrekeningGrootte_ = size();
  laatsteGeldig_ = false;
}

QPointF QtOppervlak::naarPixelScherp(float x, float y) const {
  const double px = naarPixelX(x, width()), py = naarPixelY(y, height());
  // Snapped to whole device pixels: without antialiasing a coordinate a hair
  // below a pixel's edge would land on the pixel before, so a point drawn
  // where the mouse was would miss it by one.
  const qreal dpr = beeld_.devicePixelRatio();
  return QPointF(std::round(px * dpr) / dpr, std::round(py * dpr) / dpr);
}

QPainter& QtOppervlak::actieveSchilder() {
  if (!schilder_.isActive()) {
    schilder_.begin(&beeld_);
    // Drawing stays in widget coordinates; the image starts at oorsprong_.
    schilder_.translate(-oorsprong_.x(), -oorsprong_.y());
    schilder_.setRenderHint(QPainter::Antialiasing, false);
    gladInGebruik_ = false;
    penKleur_ = -1;
    kwastKleur_ = -2;
    invertMode_ = false;
  }
  const bool invert = DrawMode() == DrawModeInvert;
  if (invert != invertMode_) {
    // XOR with white turns every pixel drawn into its inverse.
    schilder_.setCompositionMode(invert ? QPainter::RasterOp_SourceXorDestination
                                        : QPainter::CompositionMode_SourceOver);
    invertMode_ = invert;
  }
  // Antialiasing only in copy mode: an inverted shape must hit exactly the
  // same pixels when it is drawn again.
  const bool g = glad();
  if (g != gladInGebruik_) {
    schilder_.setRenderHint(QPainter::Antialiasing, g);
    gladInGebruik_ = g;
  }
  return schilder_;
}

QPainter& QtOppervlak::schilder(Kleur kleur, bool vullen, Qt::PenJoinStyle hoek, std::optional<Qt::PenCapStyle> kap) {
  actieveSchilder();
  // Pen and brush change only when the state in force changes, and come
  // from a few kept ones: a pen or brush made anew allocates, and a redraw
  // switches between the point, polygon and curve colours all the time.
  const bool invert = DrawMode() == DrawModeInvert;
  const std::int64_t pk = invert ? -3 : std::int64_t(kleur);
  const Qt::PenCapStyle einde = kap ? *kap : DrawWidth() > 1 ? Qt::RoundCap : Qt::SquareCap;
  if (pk != penKleur_ || DrawWidth() != penBreedte_ || hoek != hoekInGebruik_ || einde != kapInGebruik_) {
    schilder_.setPen(pen(pk, DrawWidth(), hoek, einde));
    penKleur_ = pk;
    penBreedte_ = DrawWidth();
    hoekInGebruik_ = hoek;
    kapInGebruik_ = einde;
  }
  const std::int64_t kk = !(vullen && FillStyle() == FillSolid) ? -1 : invert ? -3 : std::int64_t(FillColor());
  if (kk != kwastKleur_) {
    if (kk == -1)
      schilder_.setBrush(Qt::NoBrush);
    else
      schilder_.setBrush(kwast(kk));
    kwastKleur_ = kk;
  }
  return schilder_;
}

const QPen& QtOppervlak::pen(std::int64_t kleur, int breedte, Qt::PenJoinStyle hoek, Qt::PenCapStyle kap) {
  for (const Pen& p : pennen_)
    if (p.kleur == kleur && p.breedte == breedte && p.hoek == hoek && p.kap == kap)
      return p.pen;
  if (pennen_.size() >= MaxPennen)
    pennen_.clear();
  // -3: the invert mode's white, whose XOR inverts.
  QPen nieuw(kleur == -3 ? QColor(Qt::white) : naarQColor(Kleur(kleur)));
  nieuw.setWidth(breedte);
  nieuw.setCapStyle(kap);
  nieuw.setJoinStyle(hoek);
  pennen_.push_back({kleur, breedte, hoek, kap, nieuw});
  return pennen_.back().pen;
}

const QBrush& QtOppervlak::kwast(std::int64_t kleur) {
  for (const Kwast& k : kwasten_)
    if (k.kleur == kleur)
      return k.kwast;
  if (kwasten_.size() >= MaxPennen)
    kwasten_.clear();
  kwasten_.push_back({kleur, QBrush(kleur == -3 ? QColor(Qt::white) : naarQColor(Kleur(kleur)))});
  return kwasten_.back().kwast;
}

void QtOppervlak::toonGebied(const QRectF& r, int breedte) {
  // Changes are gathered and shown together once control returns to the
  // event loop: one repaint of their bounding box, not one per segment.
  // Far outside the widget the box is the whole widget, so that no integer
  // overflows.
  // Most of a long chain's drawing lands where the region gathered so far
  // already reaches: then nothing is to be added. Checked on the box as
  // the full computation below would round it, before any of it is done.
  if (toonTimer_.isActive() && !vuil_.isEmpty()) {
    const double l = std::min(r.left(), r.right()), rr = std::max(r.left(), r.right());
    const double t = std::min(r.top(), r.bottom()), b = std::max(r.top(), r.bottom());
    const double marge = breedte + 2;
    auto binnen = [&](const QRect& g) {
      return std::floor(l) - marge >= g.left() && std::floor(t) - marge >= g.top() &&
             std::ceil(rr) - 1 + marge <= g.right() && std::ceil(b) - 1 + marge <= g.bottom();
    };
    if (binnen(vuil_) && binnen(getekend_))
      return;
  }
  const QRectF n = r.normalized();
  constexpr double grens = 1e7;
  QRect gebied = rect();
  if (std::abs(n.left()) < grens && std::abs(n.right()) < grens && std::abs(n.top()) < grens &&
      std::abs(n.bottom()) < grens) {
    const int marge = breedte + 2;
    gebied = n.toAlignedRect().adjusted(-marge, -marge, marge, marge).intersected(rect());
  }
  vuil_ = vuil_.united(gebied);
  getekend_ = getekend_.united(gebied);
  if (!toonTimer_.isActive())
    toonTimer_.start();
}

void QtOppervlak::toonNu() {
  spoel();
  if (!vuil_.isEmpty())
    repaint(vuil_);
  vuil_ = QRect();
}

void QtOppervlak::toonVuil() {
  spoel();
  if (!vuil_.isEmpty())
    update(vuil_);
  vuil_ = QRect();
}

void QtOppervlak::doeCls() {
  // What was still to be drawn is cleared away with the rest.
  keten_.clear();
  pasBeeldAan();
  if (schilder_.isActive())
    schilder_.end();
  // Outside the box of what was drawn since the last clear the image holds
  // the background already: only that box is cleared and shown again,
  // unless the background changed or the image was made anew.
  QRect wis = getekend_;
  if (heelWissen_ || BackColor() != gewistMet_)
    wis = rect();
  getekend_ = QRect();
  heelWissen_ = false;
  gewistMet_ = BackColor();
  if (wis.isEmpty())
    return;
  const qreal dpr = beeld_.devicePixelRatio();
  const QRect apparaat = QRect(QPoint(int(std::floor((wis.left() - oorsprong_.x()) * dpr)),
                                      int(std::floor((wis.top() - oorsprong_.y()) * dpr))),
                               QPoint(int(std::ceil((wis.right() + 1 - oorsprong_.x()) * dpr)) - 1,
                                      int(std::ceil((wis.bottom() + 1 - oorsprong_.y()) * dpr)) - 1))
                             .intersected(beeld_.rect());
  const QRgb achter = naarQColor(BackColor()).rgb();
  if (apparaat == beeld_.rect()) {
    beeld_.fill(achter);
  } else {
    for (int y = apparaat.top(); y <= apparaat.bottom(); ++y) {
      QRgb* regel = reinterpret_cast<QRgb*>(beeld_.scanLine(y));
      std::fill(regel + apparaat.left(), regel + apparaat.right() + 1, achter);
    }
  }
  vuil_ = vuil_.united(wis);
  if (!toonTimer_.isActive())
    toonTimer_.start();
}

// Inline: it runs for nearly every segment of a curve.
inline void QtOppervlak::voegToeAanKeten(QPointF p) {
  const std::size_t n = keten_.size();
  if (ketenGlad_ && n >= 2) {
    // A smooth line gains nothing visible from a vertex within a quarter of
    // a device pixel of the one before it (half a pixel for a wide line,
    // whose rims lie further out): the new point takes its place. Every
    // point left out lies that close to a vertex kept, so the line strays
    // no further from the samples.
    const qreal tol = ketenTol_;
    const QPointF& voor = keten_[n - 2];
    const QPointF& laatste = keten_[n - 1];
    if (std::abs(laatste.x() - voor.x()) <= tol && std::abs(laatste.y() - voor.y()) <= tol) {
      keten_[n - 1] = p;
      return;
    }
  }
  keten_.push_back(p);
}

// The common case of a curve, inline: the segment from the next sample back
// to the last vertex of the smooth or wide chain being gathered, in its pen.
// Gives exactly what lijn gives then; false, with nothing changed, for any
// other case, which lijn takes.
inline bool QtOppervlak::verlengKeten(float x1, float y1, float x2, float y2, Kleur kleur) {
  const bool g = glad();
  if (!laatsteGeldig_ || g != laatsteGlad_ || x2 != laatsteX_ || y2 != laatsteY_ || keten_.size() < 2 ||
      DrawMode() != DrawModeCopy || kleur != ketenKleur_ || DrawWidth() != ketenBreedte_ || g != ketenGlad_ ||
      !(g || DrawWidth() > 1) || keten_.size() >= (g ? MaxKetenpunten : MaxKetenpuntenScherp))
    return false;
  const QPointF b = laatste_;
  const QPointF a = naarPixel(x1, y1);
  const QPointF& eind = keten_.back();
  const bool aEind = a.x() == eind.x() && a.y() == eind.y();
  // Neither end on the last vertex: a new chain, or a chain of one segment
  // turned round.
  if (!aEind && !(b.x() == eind.x() && b.y() == eind.y()))
    return false;
  laatsteX_ = x1;
  laatsteY_ = y1;
  laatste_ = a;
  voegToeAanKeten(aEind ? b : a);
  return true;
}

void QtOppervlak::lijn(float x1, float y1, float x2, float y2, Kleur kleur) {
  // A curve is drawn from each sample back to the one before: the end of
  // this segment is mostly the start of the one before.
  const bool g = glad();
  const QPointF b =
      laatsteGeldig_ && g == laatsteGlad_ && x2 == laatsteX_ && y2 == laatsteY_ ? laatste_ : naarPixel(x2, y2);
  const QPointF a = naarPixel(x1, y1);
  laatsteX_ = x1;
  laatsteY_ = y1;
  laatste_ = a;
  laatsteGlad_ = g;
  laatsteGeldig_ = true;
  // Segments that continue one another become one polyline. Without
  // antialiasing that gives the same pixels only for a wide pen, whose
  // round joins cover what the round caps of its segments covered; a thin
  // polyline sets other pixels at its joints, so thin lines go one by one.
  if (DrawMode() == DrawModeCopy && (g || DrawWidth() > 1)) {
    if (!keten_.empty() && kleur == ketenKleur_ && DrawWidth() == ketenBreedte_ && g == ketenGlad_ &&
        keten_.size() < (g ? MaxKetenpunten : MaxKetenpuntenScherp)) {
      auto zelfde = [](QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); };
      // A chain of one segment may still be turned round: a curve is drawn
      // from each new sample back to the one before.
      if (keten_.size() == 2 && !zelfde(a, keten_[1]) && !zelfde(b, keten_[1]) &&
          (zelfde(a, keten_[0]) || zelfde(b, keten_[0])))
        std::swap(keten_[0], keten_[1]);
      if (zelfde(a, keten_.back())) {
        voegToeAanKeten(b);
        return;
      }
      if (zelfde(b, keten_.back())) {
        voegToeAanKeten(a);
        return;
      }
    }
    spoel();
    // See tekenKeten for the square caps of smooth wide lines.
    if (g && DrawWidth() > 1)
      schilder(kleur, false, Qt::MiterJoin, Qt::SquareCap);
    else
      schilder(kleur, false, Qt::RoundJoin);
    keten_.push_back(a);
    keten_.push_back(b);
    ketenKleur_ = kleur;
    ketenBreedte_ = DrawWidth();
    ketenGlad_ = g;
    ketenTol_ = (DrawWidth() > 1 ? 0.5 : 0.25) / beeld_.devicePixelRatio();
    if (!toonTimer_.isActive())
      toonTimer_.start();
    return;
  }
  spoel();
  schilder(kleur, false).drawLine(a, b);
  toonGebied(QRectF(a, b), DrawWidth());
}

void QtOppervlak::doeLijn(float x1, float y1, float x2, float y2, Kleur kleur) {
  if (!verlengKeten(x1, y1, x2, y2, kleur))
    lijn(x1, y1, x2, y2, kleur);
}

void QtOppervlak::doeLijnen(const float* x, const float* y, std::size_t n, float vx, float vy, Kleur kleur) {
  // The segments of a curve one after another, without a call for each.
  for (std::size_t k = 0; k < n; ++k) {
    if (!verlengKeten(x[k], y[k], vx, vy, kleur))
      lijn(x[k], y[k], vx, vy, kleur);
    vx = x[k];
    vy = y[k];
  }
}

void QtOppervlak::spoel() const {
  if (!keten_.empty())
    // Drawing what is pending changes the picture, not what it means: the
    // surface behaves as if every segment had been drawn at once.
    const_cast<QtOppervlak*>(this)->tekenKeten();
}

void QtOppervlak::tekenKeten() {
  // The painter still holds the pen the chain began with: everything else
  // that draws ends the chain first.
  if (ketenGlad_ && ketenBreedte_ > 1) {
    // Qt strokes a smooth wide polyline through its general path stroker,
    // several times slower than separate segments with square caps, which
    // its line rasteriser draws directly. At the joints the square ends
    // overlap only in pixels the line already covers, apart from a trace
    // at the rims.
    ketenLijnen_.clear();
    for (std::size_t i = 1; i < keten_.size(); ++i)
      ketenLijnen_.emplace_back(keten_[i - 1], keten_[i]);
    schilder_.drawLines(ketenLijnen_.data(), int(ketenLijnen_.size()));
  } else if (keten_.size() == 2) {
    // A lone segment (a polygon edge between two discs) costs less as a line,
    // and a thin smooth one least drawn straight into the image.
    if (!(ketenGlad_ && ketenBreedte_ == 1 && gladdeLijnDirect(keten_[0], keten_[1])))
      schilder_.drawLine(keten_[0], keten_[1]);
  } else {
    schilder_.drawPolyline(keten_.data(), int(keten_.size()));
  }
  // The box of the vertices drawn, worked out once here rather than for
  // every segment that arrived.
  qreal minX = keten_[0].x(), maxX = minX, minY = keten_[0].y(), maxY = minY;
  for (const QPointF& p : keten_) {
    minX = std::min(minX, p.x());
    maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y());
    maxY = std::max(maxY, p.y());
  }
  toonGebied(QRectF(QPointF(minX, minY), QPointF(maxX, maxY)), ketenBreedte_);
  keten_.clear();
}

bool QtOppervlak::gladdeLijnDirect(QPointF a, QPointF b) {
  // Where Qt's antialiased one-pixel line is what gladdeDunneLijn draws: no
  // scaling (one device pixel a widget pixel), end points apart and inside
  // the image. The painter maps a point by adding its translation.
  if (beeld_.devicePixelRatio() != 1)
    return false;
  const double x1 = a.x() + -oorsprong_.x(), y1 = a.y() + -oorsprong_.y();
  const double x2 = b.x() + -oorsprong_.x(), y2 = b.y() + -oorsprong_.y();
  const double w = beeld_.width(), h = beeld_.height();
  if ((x1 == x2 && y1 == y2) || !(x1 >= 0 && x1 <= w && x2 >= 0 && x2 <= w && y1 >= 0 && y1 <= h && y2 >= 0 && y2 <= h))
    return false;
  const QColor kleur = naarQColor(ketenKleur_);
  gladdeDunneLijn(reinterpret_cast<std::uint32_t*>(beeld_.bits()), beeld_.bytesPerLine() / 4, beeld_.width(),
                  beeld_.height(), x1, y1, x2, y2, kleur.rgb());
  return true;
}

bool QtOppervlak::leesDunneLijnen(const float* x, const float* y, std::size_t n) {
  // Smooth lines of a pixel or two in copy mode are drawn straight into the
  // image (see tekenDunneLijn); everything else as single lines. The image must be the
  // painter's own: writing into a shared one would detach it from the painter.
  if (!glad() || DrawWidth() > 2 || beeld_.isNull() || beeld_.format() != QImage::Format_RGB32)
    return false;
  actieveSchilder();
  if (!beeld_.isDetached())
    return false;
  spoel();
  const qreal dpr = beeld_.devicePixelRatio();
  veellijn_.clear();
  for (std::size_t k = 0; k < n; ++k) {
    const QPointF w = naarPixel(x[k], y[k]);
    veellijn_.emplace_back((w.x() - oorsprong_.x()) * dpr, (w.y() - oorsprong_.y()) * dpr);
  }
  return true;
}

void QtOppervlak::toonDunneLijnen(const QRect& vak) {
  const qreal dpr = beeld_.devicePixelRatio();
  if (!vak.isEmpty())
    toonGebied(QRectF(QPointF(oorsprong_) + QPointF(vak.topLeft()) / dpr, QSizeF(vak.size()) / dpr), DrawWidth());
}

void QtOppervlak::doeVeellijn(const float* x, const float* y, std::size_t n, Kleur kleur) {
  if (!leesDunneLijnen(x, y, n)) {
    Oppervlak::doeVeellijn(x, y, n, kleur);
    return;
  }
  const qreal dpr = beeld_.devicePixelRatio();
  toonDunneLijnen(
      tekenDunneLijn(beeld_, veellijn_.data(), n, DrawWidth() * dpr, DrawWidth() > 1, naarQColor(kleur).rgb()));
}

void QtOppervlak::doeLijnstukken(const float* x, const float* y, std::size_t n, Kleur kleur) {
  // Each segment exactly as doeVeellijn draws a line of two points, with
  // what it does once per call done once for them all: the checks, the
  // conversion of the points and the box that is shown.
  if (!leesDunneLijnen(x, y, n)) {
    Oppervlak::doeLijnstukken(x, y, n, kleur);
    return;
  }
  const qreal dpr = beeld_.devicePixelRatio();
  const QRgb rgb = naarQColor(kleur).rgb();
  QRect vak;
  for (std::size_t k = 0; k + 1 < n; k += 2)
    vak |= tekenDunneLijn(beeld_, veellijn_.data() + k, 2, DrawWidth() * dpr, DrawWidth() > 1, rgb);
  toonDunneLijnen(vak);
}

void QtOppervlak::doeRechthoek(float x1, float y1, float x2, float y2, Kleur kleur) {
  spoel();
  const QRectF r = QRectF(naarPixel(x1, y1), naarPixel(x2, y2)).normalized();
  schilder(kleur, true).drawRect(r);
  toonGebied(r, DrawWidth());
}

const QtOppervlak::Stempel* QtOppervlak::stempel(Kleur kleur, double straal, int faseX, int faseY) {
  const qreal dpr = beeld_.devicePixelRatio();
  const bool g = glad();
  const std::int64_t vulling = FillStyle() == FillSolid ? std::int64_t(FillColor()) : -1;
  const int breedte = DrawWidth();
  auto past = [&](const Stempel& s) {
    return s.pen == kleur && s.vulling == vulling && s.breedte == breedte && s.straal == straal && s.dpr == dpr &&
           s.glad == g && s.faseX == faseX && s.faseY == faseY;
  };
  // Mostly one of the two discs before is asked for again: a redraw of
  // pieces alternates between the end point and the inner point colours.
  if (laatsteStempel_ < stempels_.size() && past(stempels_[laatsteStempel_]))
    return &stempels_[laatsteStempel_];
  if (vorigeStempel_ < stempels_.size() && past(stempels_[vorigeStempel_])) {
    std::swap(laatsteStempel_, vorigeStempel_);
    return &stempels_[laatsteStempel_];
  }
  for (const Stempel& s : stempels_)
    if (past(s)) {
      vorigeStempel_ = laatsteStempel_;
      laatsteStempel_ = std::size_t(&s - stempels_.data());
      return &s;
    }
  // The cache stays small; when it is full (many colours or radii in one
  // run) it starts again.
  if (stempels_.size() >= MaxStempels)
    stempels_.clear();
  Stempel s{kleur, vulling, breedte, straal, dpr, g, faseX, faseY, 0, QPoint(), QImage()};
  s.half = int(std::ceil((straal + breedte) * dpr)) + 2;
  const int zijde = 2 * s.half + 2;
  s.beeld = QImage(zijde, zijde, QImage::Format_ARGB32_Premultiplied);
  s.beeld.fill(Qt::transparent);
  s.beeld.setDevicePixelRatio(dpr);
  {
    // The same pen, fill and outline as a circle drawn directly, at the same
    // place within its device pixel: the rasteriser sets the same pixels.
    QPainter p(&s.beeld);
    p.setRenderHint(QPainter::Antialiasing, g);
    QPen pen(naarQColor(kleur));
    pen.setWidth(breedte);
    pen.setCapStyle(breedte > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    if (vulling < 0)
      p.setBrush(Qt::NoBrush);
    else
      p.setBrush(naarQColor(Kleur(vulling)));
    p.drawEllipse(QPointF((s.half + faseX / 4.0) / dpr, (s.half + faseY / 4.0) / dpr), straal, straal);
  }
  // Only the pixels the circle touched: every transparent pixel stamped
  // costs a blend for nothing.
  int links = zijde, rechts = -1, boven = zijde, onder = -1;
  for (int y = 0; y < zijde; ++y) {
    const QRgb* regel = reinterpret_cast<const QRgb*>(s.beeld.constScanLine(y));
    for (int x = 0; x < zijde; ++x)
      if (qAlpha(regel[x]) != 0) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        boven = std::min(boven, y);
        onder = std::max(onder, y);
      }
  }
  if (rechts < 0) {
    links = boven = 0;
    rechts = onder = 0;
  }
  s.beeld = s.beeld.copy(links, boven, rechts - links + 1, onder - boven + 1);
  s.beeld.setDevicePixelRatio(dpr);
  s.linksBoven = QPoint(links, boven);
  stempels_.push_back(std::move(s));
  vorigeStempel_ = laatsteStempel_;
  laatsteStempel_ = stempels_.size() - 1;
  return &stempels_.back();
}

void QtOppervlak::doeCirkel(float x, float y, float straal, Kleur kleur) {
  spoel();
  // The radius counts in horizontal units, so the circle stays round when
  // the two axes have different scales.
  const double r = ScaleWidth() == 0 ? 0 : std::abs(double(straal) * width() / ScaleWidth());
  const qreal dpr = beeld_.devicePixelRatio();
  const double px = naarPixelX(x, width()) * dpr, py = naarPixelY(y, height()) * dpr;
  if (DrawMode() == DrawModeCopy && r * dpr <= MaxStempelStraal && std::abs(px) < 1e7 && std::abs(py) < 1e7) {
    // The centre in quarters of a device pixel: whole pixels unless smooth.
    const int kwart = glad() ? 1 : 4;
    const double qx = std::round(px * 4 / kwart) * kwart, qy = std::round(py * 4 / kwart) * kwart;
    const double hx = std::floor(qx / 4), hy = std::floor(qy / 4);
    const Stempel* s = stempel(kleur, r, int(qx - hx * 4), int(qy - hy * 4));
    QPainter& p = actieveSchilder();
    const QPointF hoek((hx - s->half + s->linksBoven.x()) / dpr, (hy - s->half + s->linksBoven.y()) / dpr);
    p.drawImage(hoek, s->beeld);
    toonGebied(QRectF(hoek, s->beeld.deviceIndependentSize()), 0);
    return;
  }
  const QPointF m = naarPixel(x, y);
  schilder(kleur, true).drawEllipse(m, r, r);
  toonGebied(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r), DrawWidth());
}

void QtOppervlak::doeTekst(float x, float y, std::string_view tekst, Kleur kleur) {
  spoel();
  const QString s = QString::fromUtf8(tekst.data(), qsizetype(tekst.size()));
  QPainter& p = schilder(kleur, false);
  QFont f = font();
  f.setPixelSize(9);
  p.setFont(f);
  const QFontMetricsF maat(f);
  const QPointF m = naarPixel(x, y);
  const QPointF basis(m.x(), m.y() + (maat.ascent() - maat.descent()) / 2);
  p.drawText(basis, s);
  toonGebied(QRectF(basis.x(), basis.y() - maat.ascent(), maat.horizontalAdvance(s), maat.height()), 1);
}

void QtOppervlak::doeVerplaats() {
  // The parent's units are twips.
  const int l = int(std::lround(Left() / twipsPerPixelX()));
  const int t = int(std::lround(Top() / twipsPerPixelY()));
  const int w = int(std::lround(Width() / twipsPerPixelX()));
  const int h = int(std::lround(Height() / twipsPerPixelY()));
  if (w <= 0 || h <= 0) {
    hide();
    return;
  }
  setGeometry(l, t, w, h);
  pasBeeldAan();
  show();
}

void QtOppervlak::doeToon() {
  spoel();
  update();
}

void QtOppervlak::paintEvent(QPaintEvent* e) {
  spoel();
  QPainter p(this);
  const QRect gebied = QRect(oorsprong_, beeld_.deviceIndependentSize().toSize());
  // Outside the image (only until the next redraw after a resize) the surface
  // shows its background.
  if (!gebied.contains(e->rect()))
    p.fillRect(e->rect(), naarQColor(BackColor()));
  const QRect r = e->rect().intersected(gebied);
  const qreal dpr = beeld_.devicePixelRatio();
  const QRectF bron((r.x() - oorsprong_.x()) * dpr, (r.y() - oorsprong_.y()) * dpr, r.width() * dpr, r.height() * dpr);
  p.drawImage(QRectF(r), beeld_, bron);
}

void QtOppervlak::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  pasBeeldAan();
  berekenOmrekening();
}

void QtOppervlak::doeSchaal() {
  berekenOmrekening();
}

void QtOppervlak::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  pasBeeldAan();
}

bool QtOppervlak::eventFilter(QObject* o, QEvent* e) {
  if (o == parentWidget() && e->type() == QEvent::Resize)
    pasBeeldAan();
  return QWidget::eventFilter(o, e);
}

int QtOppervlak::knoppenVan(Qt::MouseButtons knoppen) const {
  int n = knopNummer(knoppen);
  if (linksPant_ && (n & 1))
    n = (n & ~1) | 4;
  return n;
}

void QtOppervlak::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    linksPant_ = spatie_;
  const int knop = knoppenVan(e->button());
  if (knop == 0)
    return;
  const QPointF p = e->position();
  meldMouseDown(knop, shiftNummer(e->modifiers()), naarLogischX(p.x(), width()), naarLogischY(p.y(), height()));
}

void QtOppervlak::mouseMoveEvent(QMouseEvent* e) {
  const QPointF p = e->position();
  meldMouseMove(knoppenVan(e->buttons()), shiftNummer(e->modifiers()), naarLogischX(p.x(), width()),
                naarLogischY(p.y(), height()));
}

void QtOppervlak::mouseReleaseEvent(QMouseEvent* e) {
  const int knop = knoppenVan(e->button());
  if (e->button() == Qt::LeftButton)
    linksPant_ = false;
  if (knop == 0)
    return;
  const QPointF p = e->position();
  meldMouseUp(knop, shiftNummer(e->modifiers()), naarLogischX(p.x(), width()), naarLogischY(p.y(), height()));
}

void QtOppervlak::wheelEvent(QWheelEvent* e) {
  const QPointF p = e->position();
  meldMouseWheel(e->angleDelta().x(), e->angleDelta().y(), shiftNummer(e->modifiers()), naarLogischX(p.x(), width()),
                 naarLogischY(p.y(), height()));
  e->accept();
}

// The second press of a double click comes here instead of as a press.
void QtOppervlak::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    linksPant_ = spatie_;
  const int knop = knoppenVan(e->button());
  if (knop == 0)
    return;
  const QPointF p = e->position();
  meldDblClick(knop, shiftNummer(e->modifiers()), naarLogischX(p.x(), width()), naarLogischY(p.y(), height()));
}

void QtOppervlak::doeMuisaanwijzer() {
  switch (MousePointer()) {
  case Muisaanwijzer::Kruis:
    setCursor(Qt::CrossCursor);
    break;
  case Muisaanwijzer::Wijzer:
    setCursor(Qt::PointingHandCursor);
    break;
  case Muisaanwijzer::Standaard:
    unsetCursor();
    break;
  }
}

} // namespace kurvel
