#include "platform/qt/QtRand.h"

#include "platform/qt/QtOppervlak.h"

#include <QEvent>
#include <QPainter>

namespace kurvel {

QtRand::QtRand(QtOppervlak& oppervlak) : QWidget(oppervlak.parentWidget()), oppervlak_(oppervlak) {
  setObjectName(oppervlak.objectName() + QStringLiteral("Rand"));
  // A child widget without a background of its own: only the outline
  // covers the surface.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  oppervlak_.installEventFilter(this);
  volg();
}

bool QtRand::eventFilter(QObject* object, QEvent* e) {
  if (object == &oppervlak_) {
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      volg();
      break;
    case QEvent::Paint:
      // The surface's repaint repaints the frame above it too; only a new
      // colour needs a paint of its own (never an unconditional one: that
      // would repaint the surface below it again, without end).
      if (oppervlak_.Rand() != getekend_)
        volg();
      break;
    default:
      break;
    }
  }
  return QWidget::eventFilter(object, e);
}

void QtRand::volg() {
  const bool zien =
      oppervlak_.isVisible() && oppervlak_.Rand().has_value() && oppervlak_.width() > 2 && oppervlak_.height() > 2;
  if (!zien) {
    hide();
    return;
  }
  if (geometry() != oppervlak_.geometry())
    setGeometry(oppervlak_.geometry());
  raise();
  show();
  if (oppervlak_.Rand() != getekend_)
    update();
}

void QtRand::paintEvent(QPaintEvent*) {
  const auto kleur = oppervlak_.Rand();
  if (!kleur)
    return;
  getekend_ = kleur;
  QPainter p(this);
  // One pixel wide, on the outermost pixels of the surface, corners included.
  const QColor c(int(rood(*kleur)), int(groen(*kleur)), int(blauw(*kleur)));
  const int w = width(), h = height();
  p.fillRect(0, 0, w, 1, c);
  p.fillRect(0, h - 1, w, 1, c);
  p.fillRect(0, 0, 1, h, c);
  p.fillRect(w - 1, 0, 1, h, c);
}

} // namespace kurvel
