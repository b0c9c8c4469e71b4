/*
 * Copies the given texts into two boxes and hands back what they hold when asked, unchecked, so an
 * empty or unreadable entry comes out as typed. The main window runs the dialog with exec() and
 * calls teksten() after OK; Annuleren gives its caller no value.
 */
#include "platform/qt/QtCoordinatendialoog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kurvel {

namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

} // namespace

QtCoordinatendialoog::QtCoordinatendialoog(const Coordinaatteksten& huidig, QWidget* ouder) : QDialog(ouder) {
  setWindowTitle(QStringLiteral("Coördinaten"));
  // Made without a parent: addLayout below hands it to the dialog's own layout, which then owns
  // it.
  auto* vorm = new QFormLayout;
  x_ = new QLineEdit(qs(huidig.X), this);
  y_ = new QLineEdit(qs(huidig.Y), this);
  // Wide enough for a coordinate of seven digits and its decimals.
  x_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0000000.0000000")));
  vorm->addRow(QStringLiteral("&X:"), x_);
  vorm->addRow(QStringLiteral("&Y:"), y_);

  auto* knoppen = new QDialogButtonBox(this);
  ok_ = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  annuleren_ = knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
  // Enter in either box presses OK.
  ok_->setDefault(true);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* opzet = new QVBoxLayout(this);
  opzet->addWidget(new QLabel(QStringLiteral("Het punt in canvaseenheden (decimalen met een punt):"), this));
  opzet->addLayout(vorm);
  opzet->addWidget(knoppen);
  // Selected and focused, the old X is replaced by the first key typed.
  x_->selectAll();
  x_->setFocus();
}

Coordinaatteksten QtCoordinatendialoog::teksten() const {
  return {x_->text().toStdString(), y_->text().toStdString()};
}

} // namespace kurvel
