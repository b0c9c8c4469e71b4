#pragma once
#include "platform/Oppervlak.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace kurvel {

// A drawing surface as a widget. Every drawing call paints at once into a
// backing image in the surface's background colour; paintEvent only copies
// the exposed area of that image to the screen. Logical units map to the
// widget's pixels through the surface's Scale, so the drawing stretches when
// the widget is resized.
class QtOppervlak : public QWidget, public Oppervlak {
  Q_OBJECT
public:
  explicit QtOppervlak(QWidget* ouder = nullptr);

  // The picture as it is now, in device pixels: the part of the widget that
  // lies inside its parent, whose top-left corner is beeldOorsprong().
  const QImage& beeld() const { return beeld_; }
  QPoint beeldOorsprong() const { return oorsprong_; }
  // The colour of the pixel at widget position (x, y), as 0x00BBGGRR.
  Kleur pixel(int x, int y) const;

  // Twips per pixel of the screen, to turn the parent's twips into pixels.
  double twipsPerPixelX() const;
  double twipsPerPixelY() const;

protected:
  void doeCls() override;
  void doeLijn(float x1, float y1, float x2, float y2, Kleur kleur) override;
  void doeRechthoek(float x1, float y1, float x2, float y2, Kleur kleur) override;
  void doeCirkel(float x, float y, float straal, Kleur kleur) override;
  void doeVerplaats() override;
  void doeToon() override;
  void doeMuisaanwijzer() override;

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  // Makes the backing image match the part of the widget that can be seen
  // inside its parent; the old picture is stretched into the new one until
  // the owner redraws. A surface far larger than its window (a huge panel
  // size typed in the settings) so costs no more memory than the window.
  void pasBeeldAan();
  QRect zichtbaarDeel() const;
  QPointF naarPixel(float x, float y) const;
  // The painter on the image, with the pen, fill and mode in force.
  QPainter& schilder(Kleur kleur, bool vullen);
  void toonGebied(const QRectF& r);
  void toonVuil();

  // The image first: the painter on it must end before the image goes.
  QImage beeld_;
  QPoint oorsprong_; // widget position of the image's top-left pixel
  QPainter schilder_;
  std::int64_t penKleur_ = -1, kwastKleur_ = -2; // what the painter holds; negative: none or invert
  int penBreedte_ = 0;
  bool invertMode_ = false;
  QRect vuil_;
  QTimer toonTimer_;
};

} // namespace kurvel
