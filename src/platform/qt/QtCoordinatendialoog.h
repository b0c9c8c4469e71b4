#pragma once
#include "platform/Venster.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kurvel {

// The dialog of a control point's exact coordinates: two text boxes, X and
// Y in canvas units, with OK and Annuleren. It only shows and returns the
// texts; reading them as numbers is the editor's.
class QtCoordinatendialoog : public QDialog {
  Q_OBJECT
public:
  QtCoordinatendialoog(const Coordinaatteksten& huidig, QWidget* ouder = nullptr);

  Coordinaatteksten teksten() const;
  QLineEdit& vakX() { return *x_; }
  QLineEdit& vakY() { return *y_; }
  QPushButton& ok() { return *ok_; }
  QPushButton& annuleren() { return *annuleren_; }

private:
  QLineEdit* x_ = nullptr;
  QLineEdit* y_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* annuleren_ = nullptr;
};

} // namespace kurvel
