#pragma once
#include "platform/Venster.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kurvel {

// The export dialog: the tolerance of the approximation and the control
// polygon and points, the scale of a picture, the sampling step of a
// table; the fields the format does not take (velden) are disabled. It only
// shows and returns the choices; reading the numbers is the editor's.
class QtExportdialoog : public QDialog {
  Q_OBJECT
public:
  QtExportdialoog(const Exportkeuze& k, const Exportvelden& velden, QWidget* ouder = nullptr);

  Exportkeuze keuze() const;
  QLineEdit& tolerantie() { return *tolerantie_; }
  QCheckBox& controlepunten() { return *controlepunten_; }
  QComboBox& schaal() { return *schaal_; }
  QLineEdit& stap() { return *stap_; }
  QPushButton& ok() { return *ok_; }

private:
  std::string soort_;
  QLineEdit* tolerantie_ = nullptr;
  QCheckBox* controlepunten_ = nullptr;
  QComboBox* schaal_ = nullptr;
  QLineEdit* stap_ = nullptr;
  QPushButton* ok_ = nullptr;
};

} // namespace kurvel
