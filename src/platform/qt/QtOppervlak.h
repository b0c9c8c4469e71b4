#pragma once
#include "platform/Oppervlak.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace kurvel {

// The pixels of a picture as PNG file content, whatever pixel ratio it was
// drawn at; nothing when it cannot be encoded.
std::optional<std::vector<std::uint8_t>> alsPng(const QImage& beeld);

// A drawing surface as a widget. Drawing calls paint into a backing image in
// the surface's background colour, lines that continue one another gathered
// into one polyline until anything else is drawn or the picture is read;
// paintEvent only copies the exposed area of that image to the screen. Logical units map to the
// widget's pixels through the surface's Scale, so the drawing stretches when
// the widget is resized.
class QtOppervlak : public QWidget, public Oppervlak {
  Q_OBJECT
public:
  explicit QtOppervlak(QWidget* ouder = nullptr);

  // The picture as it is now, in device pixels: the part of the widget that
  // lies inside its parent, whose top-left corner is beeldOorsprong().
  const QImage& beeld() const {
    spoel();
    return beeld_;
  }
  QPoint beeldOorsprong() const { return oorsprong_; }
  // The picture as the owner draws it at factor times the device pixels
  // (a PNG export at 2x or 4x): the owner's Paint runs once at that size and
  // once more at the surface's own.
  QImage vergroot(int factor);
  // From now on the picture is drawn at factor times the device pixels,
  // until it is set back to 1: a surface that only makes a picture (a PNG
  // export at 2x or 4x) draws once at that size.
  void zetVergroting(int factor);
  // The colour of the pixel at widget position (x, y), as 0x00BBGGRR.
  Kleur pixel(int x, int y) const;

  // Paints what changed since it was last shown at once, as the event loop
  // would once control returns to it.
  void toonNu();

  // While Space is held, a left press pans as a middle one does: the press,
  // the drag and the release report the middle button.
  void zetSpatie(bool ingedrukt) { spatie_ = ingedrukt; }

  // Twips per pixel of the screen, to turn the parent's twips into pixels.
  double twipsPerPixelX() const;
  double twipsPerPixelY() const;

protected:
  void doeCls() override;
  void doeLijn(float x1, float y1, float x2, float y2, Kleur kleur) override;
  void doeLijnen(const float* x, const float* y, std::size_t n, float vx, float vy, Kleur kleur) override;
  void doeVeellijn(const float* x, const float* y, std::size_t n, Kleur kleur) override;
  void doeLijnstukken(const float* x, const float* y, std::size_t n, Kleur kleur) override;
  void doeRechthoek(float x1, float y1, float x2, float y2, Kleur kleur) override;
  void doeCirkel(float x, float y, float straal, Kleur kleur) override;
  void doeTekst(float x, float y, std::string_view tekst, Kleur kleur) override;
  void doeVerplaats() override;
  void doeToon() override;
  void doeMuisaanwijzer() override;
  void doeSchaal() override;

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

private:
  // The buttons of a mouse event as the core counts them, Space taken in.
  int knoppenVan(Qt::MouseButtons knoppen) const;
  bool spatie_ = false;
  bool linksPant_ = false; // the left press held now began with Space down

  // Makes the backing image match the part of the widget that can be seen
  // inside its parent; the old picture is stretched into the new one until
  // the owner redraws. A surface far larger than its window (a huge panel
  // size typed in the settings) so costs no more memory than the window.
  void pasBeeldAan();
  QRect zichtbaarDeel() const;
  int vergroting_ = 1;
  // A logical point in widget pixels, on the grid the drawing uses: whole
  // device pixels, or for smooth lines the exact place.
  // Inline, as it runs for every segment: the smooth case is two
  // multiplications.
  QPointF naarPixel(float x, float y) const {
    // Smooth lines keep their exact place, through factors worked out when
    // the scale or size changes: one multiplication a coordinate.
    if (glad()) {
      // A hidden widget is resized without a resize event.
      if (size() != omrekeningGrootte_)
        berekenOmrekening();
      return QPointF((double(x) - ScaleLeft()) * omrekeningX_, (double(y) - ScaleTop()) * omrekeningY_);
    }
    return naarPixelScherp(x, y);
  }
  QPointF naarPixelScherp(float x, float y) const;
  void berekenOmrekening() const;
  bool glad() const { return Glad() && DrawMode() != DrawModeInvert; }
  // The painter on the image, with the pen, fill and mode in force.
  // The pen's ends: round for a wide pen, square for a thin one, unless given.
  QPainter& schilder(Kleur kleur, bool vullen, Qt::PenJoinStyle hoek = Qt::MiterJoin,
                     std::optional<Qt::PenCapStyle> kap = std::nullopt);
  // The painter on the image with the mode in force, pen and fill as they are.
  QPainter& actieveSchilder();
  struct Pen {
    std::int64_t kleur;
    int breedte;
    Qt::PenJoinStyle hoek;
    Qt::PenCapStyle kap;
    QPen pen;
  };
  struct Kwast {
    std::int64_t kleur;
    QBrush kwast;
  };
  const QPen& pen(std::int64_t kleur, int breedte, Qt::PenJoinStyle hoek, Qt::PenCapStyle kap);
  const QBrush& kwast(std::int64_t kleur);
  static constexpr std::size_t MaxPennen = 32;
  void toonGebied(const QRectF& r, int breedte);
  void toonVuil();

  // Lines that continue one another in one pen are gathered into one
  // polyline, drawn when anything else is drawn or the picture is read.
  void voegToeAanKeten(QPointF p);
  void lijn(float x1, float y1, float x2, float y2, Kleur kleur);
  bool verlengKeten(float x1, float y1, float x2, float y2, Kleur kleur);
  void spoel() const;
  void tekenKeten();
  // A thin smooth segment of the chain's colour straight into the image,
  // as Qt would draw it; false, with nothing drawn, where that is not sure.
  bool gladdeLijnDirect(QPointF a, QPointF b);
  // Whether thin smooth lines go straight into the image now; if so, what
  // was pending is drawn and the n points are in veellijn_, in the image's
  // device pixels.
  bool leesDunneLijnen(const float* x, const float* y, std::size_t n);
  // Shows the box of device pixels such lines touched.
  void toonDunneLijnen(const QRect& vak);

  // A filled circle drawn once into a small image per colour, fill, pen
  // width, radius and position within the pixel, and stamped from then on.
  struct Stempel {
    Kleur pen;
    std::int64_t vulling; // -1: transparent
    int breedte;
    double straal; // widget pixels
    qreal dpr;
    bool glad;
    int faseX, faseY;  // quarters of a device pixel
    int half;          // device pixels from the drawn square's corner to the centre
    QPoint linksBoven; // where the image, trimmed to what was drawn, lies in that square
    QImage beeld;
  };
  const Stempel* stempel(Kleur kleur, double straal, int faseX, int faseY);
  // Longer chains are drawn in parts that overlap in one point. Qt's scan
  // converter for aliased shapes takes memory for every call once a shape
  // has more edges than a few hundred; the parts stay below that.
  static constexpr std::size_t MaxKetenpunten = 4096;
  static constexpr std::size_t MaxKetenpuntenScherp = 256;
  static constexpr std::size_t MaxStempels = 128;
  static constexpr double MaxStempelStraal = 24; // device pixels; larger circles are drawn directly

  // The image first: the painter on it must end before the image goes.
  QImage beeld_;
  QPoint oorsprong_; // widget position of the image's top-left pixel
  QPainter schilder_;
  std::int64_t penKleur_ = -1, kwastKleur_ = -2; // what the painter holds; negative: none or invert
  int penBreedte_ = 0;
  bool invertMode_ = false;
  bool gladInGebruik_ = false;
  Qt::PenJoinStyle hoekInGebruik_ = Qt::MiterJoin;
  Qt::PenCapStyle kapInGebruik_ = Qt::SquareCap;
  mutable double omrekeningX_ = 0, omrekeningY_ = 0; // widget pixels per logical unit
  mutable QSize omrekeningGrootte_;
  // The last start point doeLijn converted, with the grid it used.
  float laatsteX_ = 0, laatsteY_ = 0;
  QPointF laatste_;
  bool laatsteGlad_ = false;
  mutable bool laatsteGeldig_ = false;
  QRect vuil_;     // changed and not shown yet, widget pixels
  QRect getekend_; // drawn on since the last clear, widget pixels
  bool heelWissen_ = true;
  Kleur gewistMet_ = 0;
  QTimer toonTimer_;
  std::vector<QPointF> keten_; // the polyline not drawn yet, in widget pixels
  std::vector<QLineF> ketenLijnen_;
  Kleur ketenKleur_ = 0;
  int ketenBreedte_ = 0;
  bool ketenGlad_ = false;
  qreal ketenTol_ = 0; // widget pixels within which a vertex is merged
  std::vector<Stempel> stempels_;
  std::size_t laatsteStempel_ = 0, vorigeStempel_ = 0; // the discs stamped last and the one before
  std::vector<Pen> pennen_;
  std::vector<Kwast> kwasten_;
  std::vector<QPointF> veellijn_; // a thin smooth Veellijn's or Lijnstukken's points in device pixels
};

} // namespace kurvel
