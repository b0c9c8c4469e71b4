/*
 * Builds the export form from a given choice and reads the widgets back into a new one. The
 * constructor fills each field and enables those the format takes; the button box ends the dialog,
 * after which the caller reads the result through keuze. Nothing is validated here.
 */
#include "platform/qt/QtExportdialoog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kurvel {

namespace {

constexpr int Schalen[] = {1, 2, 4};

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

} // namespace

QtExportdialoog::QtExportdialoog(const Exportkeuze& k, const Exportvelden& velden, QWidget* ouder)
    : QDialog(ouder), soort_(k.soort) {
  setWindowTitle(QStringLiteral("Exporteren als %1").arg(qs(k.soort)));
  tolerantie_ = new QLineEdit(qs(k.tolerantie), this);
  tolerantie_->setEnabled(velden.tolerantie);
  controlepunten_ = new QCheckBox(QStringLiteral("Controlepolygoon en -punten erbij"), this);
  controlepunten_->setChecked(k.controlepunten);
  // The check box has no flag of its own and follows that of the tolerance.
  controlepunten_->setEnabled(velden.tolerantie);
  schaal_ = new QComboBox(this);
  for (int s : Schalen) {
    // The number travels as item data, so keuze need not parse "2x".
    schaal_->addItem(QStringLiteral("%1x").arg(s), s);
    // A scale outside the list, such as 3, matches nothing and leaves the first entry, 1x,
    // selected.
    if (s == k.schaal)
      schaal_->setCurrentIndex(schaal_->count() - 1);
  }
  schaal_->setEnabled(velden.schaal);
  stap_ = new QLineEdit(qs(k.stap), this);
  stap_->setEnabled(velden.stap);

  auto* vorm = new QFormLayout;
  vorm->addRow(QStringLiteral("&Tolerantie (eenheden):"), tolerantie_);
  vorm->addRow(QString(), controlepunten_);
  vorm->addRow(QStringLiteral("&Schaal:"), schaal_);
  vorm->addRow(QStringLiteral("Stap &van t (0: geen monsters):"), stap_);

  auto* knoppen = new QDialogButtonBox(this);
  ok_ = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* opzet = new QVBoxLayout(this);
  opzet->addLayout(vorm);
  opzet->addWidget(knoppen);
}

// Disabled fields are returned too, so their texts come back as they were passed in.
Exportkeuze QtExportdialoog::keuze() const {
  Exportkeuze k;
  k.soort = soort_;
  k.tolerantie = tolerantie_->text().toStdString();
  k.controlepunten = controlepunten_->isChecked();
  k.schaal = schaal_->currentData().toInt();
  k.stap = stap_->text().toStdString();
  return k;
}

} // namespace kurvel
