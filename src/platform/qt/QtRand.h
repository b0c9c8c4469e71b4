#pragma once
#include "platform/Kleur.h"

#include <QWidget>

#include <optional>

namespace kurvel {

class QtOppervlak;

// The one-pixel frame a surface asks for (Oppervlak::Rand), drawn over the
// surface as a sibling widget so that the surface's own picture stays as
// drawn. It follows the surface's place, size and visibility, lets every
// mouse event through, and repaints whenever the surface does.
class QtRand : public QWidget {
public:
  explicit QtRand(QtOppervlak& oppervlak);

protected:
  bool eventFilter(QObject* object, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  void volg();
  QtOppervlak& oppervlak_;
  std::optional<Kleur> getekend_; // the colour of the frame last painted
};

} // namespace kurvel
