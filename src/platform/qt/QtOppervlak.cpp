#include "platform/qt/QtOppervlak.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <cstdint>

namespace kurvel {

namespace {

QColor naarQColor(Kleur k) {
  return QColor(int(rood(k)), int(groen(k)), int(blauw(k)));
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

} // namespace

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
  pasBeeldAan();
}

Kleur QtOppervlak::pixel(int x, int y) const {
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

void QtOppervlak::pasBeeldAan() {
  const qreal dpr = devicePixelRatioF();
  const QRect deel = zichtbaarDeel();
  const QSize pixels(std::max(1, int(std::lround(deel.width() * dpr))),
                     std::max(1, int(std::lround(deel.height() * dpr))));
  if (!beeld_.isNull() && beeld_.size() == pixels && beeld_.devicePixelRatio() == dpr && oorsprong_ == deel.topLeft())
    return;
  if (schilder_.isActive())
    schilder_.end();
  QImage nieuw(pixels, QImage::Format_RGB32);
  nieuw.fill(naarQColor(BackColor()));
  if (!beeld_.isNull()) {
    QPainter p(&nieuw);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), pixels), beeld_, beeld_.rect());
  }
  nieuw.setDevicePixelRatio(dpr);
  beeld_ = std::move(nieuw);
  oorsprong_ = deel.topLeft();
}

QPointF QtOppervlak::naarPixel(float x, float y) const {
  // Snapped to whole device pixels: without antialiasing a coordinate a hair
  // below a pixel's edge would land on the pixel before, so a point drawn
  // where the mouse was would miss it by one.
  const qreal dpr = beeld_.devicePixelRatio();
  return QPointF(std::round(naarPixelX(x, width()) * dpr) / dpr, std::round(naarPixelY(y, height()) * dpr) / dpr);
}

QPainter& QtOppervlak::schilder(Kleur kleur, bool vullen) {
  pasBeeldAan();
  if (!schilder_.isActive()) {
    schilder_.begin(&beeld_);
    // Drawing stays in widget coordinates; the image starts at oorsprong_.
    schilder_.translate(-oorsprong_.x(), -oorsprong_.y());
    // No antialiasing anywhere: an inverted shape must hit exactly the same
    // pixels when it is drawn again, and the picture stays crisp.
    schilder_.setRenderHint(QPainter::Antialiasing, false);
    penKleur_ = -1;
    kwastKleur_ = -2;
    invertMode_ = false;
  }
  // Pen and brush are built only when the state in force changes, so that a
  // curve drawn segment by segment in one colour allocates nothing per segment.
  const bool invert = DrawMode() == DrawModeInvert;
  const std::int64_t pk = invert ? -3 : std::int64_t(kleur);
  if (pk != penKleur_ || DrawWidth() != penBreedte_) {
    QPen pen(invert ? QColor(Qt::white) : naarQColor(kleur));
    pen.setWidth(DrawWidth());
    pen.setCapStyle(DrawWidth() > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    schilder_.setPen(pen);
    penKleur_ = pk;
    penBreedte_ = DrawWidth();
  }
  const std::int64_t kk = !(vullen && FillStyle() == FillSolid) ? -1 : invert ? -3 : std::int64_t(FillColor());
  if (kk != kwastKleur_) {
    if (kk == -1)
      schilder_.setBrush(Qt::NoBrush);
    else
      schilder_.setBrush(invert ? QColor(Qt::white) : naarQColor(FillColor()));
    kwastKleur_ = kk;
  }
  if (invert != invertMode_) {
    // XOR with white turns every pixel drawn into its inverse.
    schilder_.setCompositionMode(invert ? QPainter::RasterOp_SourceXorDestination
                                        : QPainter::CompositionMode_SourceOver);
    invertMode_ = invert;
  }
  return schilder_;
}

void QtOppervlak::toonGebied(const QRectF& r) {
  // Changes are gathered and shown together once control returns to the
  // event loop: one repaint of their bounding box, not one per segment.
  const int marge = DrawWidth() + 2;
  vuil_ = vuil_.united(r.normalized().toAlignedRect().adjusted(-marge, -marge, marge, marge));
  if (!toonTimer_.isActive())
    toonTimer_.start();
}

void QtOppervlak::toonVuil() {
  if (!vuil_.isEmpty())
    update(vuil_);
  vuil_ = QRect();
}

void QtOppervlak::doeCls() {
  pasBeeldAan();
  if (schilder_.isActive())
    schilder_.end();
  beeld_.fill(naarQColor(BackColor()));
  toonGebied(QRectF(rect()));
}

void QtOppervlak::doeLijn(float x1, float y1, float x2, float y2, Kleur kleur) {
  const QPointF a = naarPixel(x1, y1), b = naarPixel(x2, y2);
  schilder(kleur, false).drawLine(a, b);
  toonGebied(QRectF(a, b));
}

void QtOppervlak::doeRechthoek(float x1, float y1, float x2, float y2, Kleur kleur) {
  const QRectF r = QRectF(naarPixel(x1, y1), naarPixel(x2, y2)).normalized();
  schilder(kleur, true).drawRect(r);
  toonGebied(r);
}

void QtOppervlak::doeCirkel(float x, float y, float straal, Kleur kleur) {
  const QPointF m = naarPixel(x, y);
  // The radius counts in horizontal units, so the circle stays round when
  // the two axes have different scales.
  const double r = ScaleWidth() == 0 ? 0 : std::abs(double(straal) * width() / ScaleWidth());
  schilder(kleur, true).drawEllipse(m, r, r);
  toonGebied(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r));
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
  update();
}

void QtOppervlak::paintEvent(QPaintEvent* e) {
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
}

void QtOppervlak::mousePressEvent(QMouseEvent* e) {
  const int knop = knopNummer(e->button());
  if (knop == 0)
    return;
  const QPointF p = e->position();
  meldMouseDown(knop, shiftNummer(e->modifiers()), naarLogischX(p.x(), width()), naarLogischY(p.y(), height()));
}

void QtOppervlak::mouseMoveEvent(QMouseEvent* e) {
  const QPointF p = e->position();
  meldMouseMove(knopNummer(e->buttons()), shiftNummer(e->modifiers()), naarLogischX(p.x(), width()),
                naarLogischY(p.y(), height()));
}

void QtOppervlak::mouseReleaseEvent(QMouseEvent* e) {
  const int knop = knopNummer(e->button());
  if (knop == 0)
    return;
  const QPointF p = e->position();
  meldMouseUp(knop, shiftNummer(e->modifiers()), naarLogischX(p.x(), width()), naarLogischY(p.y(), height()));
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
