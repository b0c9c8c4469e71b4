#include "platform/qt/QtInstellingenvenster.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace kurvel {

namespace {

QFont lettertype(const char* familie, int punten, bool vet) {
  QFont f(QLatin1String(familie), punten);
  f.setBold(vet);
  return f;
}

} // namespace

QtInstellingenvenster::QtInstellingenvenster(QWidget* ouder) : QDialog(ouder) {
  setObjectName(QStringLiteral("Kleurtjes"));
  setWindowTitle(QStringLiteral("Instellingen Formulier"));
  setModal(false);

  const QFont kop = lettertype("Times New Roman", 18, true);
  const QFont gewoon = lettertype("MS Sans Serif", 12, false);

  label("Label1", "Kleuren Instellen:", kop, inTwips(480, 120, 3855, 615));
  maakKnop("Datakleur", "DataPunten", inTwips(480, 840, 1815, 495));
  maakKnop("Kromme", "Kromme", inTwips(2520, 840, 1815, 495));
  maakKnop("Control", "ControlePunten", inTwips(480, 1440, 1815, 495));
  maakKnop("DKKleur", "AchterGrond ", inTwips(2520, 1440, 1815, 495));
  maakKnop("Lijn", "Lijn", inTwips(480, 2040, 1815, 495));
  maakKnop("Rechthoek", "Rechthoek", inTwips(2520, 2040, 1815, 495));
  label("Label2", "Straal Instellen:", kop, inTwips(600, 2760, 3000, 435));
  label("Label3", "Straal:", gewoon, inTwips(600, 3360, 975, 375));
  straal_ = maakVak("Straal", Tekstvak::Straal, inTwips(1800, 3240, 1335, 615));
  // Sized to its text and wrapping: the designed width holds the words, the
  // height grows with them.
  QLabel* label4 = label("Label4", "Grootte Mengfuncties               Instellen:", kop, inTwips(600, 4080, 4215, 870));
  label4->setWordWrap(true);
  label4->setMinimumHeight(label4->heightForWidth(label4->width()));
  label4->resize(label4->width(), std::max(label4->height(), label4->heightForWidth(label4->width())));
  label("Label5", "Grootte", gewoon, inTwips(600, 5160, 975, 375));
  bern_ = maakVak("bern", Tekstvak::bern, inTwips(1800, 5040, 1335, 615));
  maakKnop("Exit", "Exit", inTwips(3120, 5760, 1815, 615));

  const QRect venster = inTwips(0, 0, 5175, 6525);
  setFixedSize(venster.size());
}

QRect QtInstellingenvenster::inTwips(int left, int top, int width, int height) const {
  const double px = logicalDpiX() > 0 ? logicalDpiX() / 1440.0 : 1.0 / 15;
  const double py = logicalDpiY() > 0 ? logicalDpiY() / 1440.0 : 1.0 / 15;
  return QRect(int(std::lround(left * px)), int(std::lround(top * py)), int(std::lround(width * px)),
               int(std::lround(height * py)));
}

QLabel* QtInstellingenvenster::label(const char* naam, const char* tekst, const QFont& font, QRect plaats) {
  auto* l = new QLabel(QString::fromUtf8(tekst), this);
  l->setObjectName(QLatin1String(naam));
  l->setFont(font);
  l->setGeometry(plaats);
  return l;
}

QPushButton* QtInstellingenvenster::maakKnop(const char* naam, const char* tekst, QRect plaats) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), this);
  b->setObjectName(QLatin1String(naam));
  b->setGeometry(plaats);
  // Enter in a text box belongs to the box, never to a button.
  b->setAutoDefault(false);
  b->setDefault(false);
  const std::string n = naam;
  connect(b, &QPushButton::clicked, this, [this, n] { klik(n); });
  knoppen_[n] = b;
  return b;
}

QLineEdit* QtInstellingenvenster::maakVak(const char* naam, Tekstvak v, QRect plaats) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(naam));
  e->setGeometry(plaats);
  e->installEventFilter(this);
  connect(e, &QLineEdit::returnPressed, this, [this, v] {
    if (luisteraar_)
      luisteraar_->KeyPress(v, 13);
  });
  return e;
}

QPushButton* QtInstellingenvenster::knop(const std::string& naam) const {
  const auto it = knoppen_.find(naam);
  return it == knoppen_.end() ? nullptr : it->second;
}

void QtInstellingenvenster::klik(const std::string& naam) {
  if (luisteraar_)
    luisteraar_->knopKlik(naam);
}

bool QtInstellingenvenster::eventFilter(QObject* object, QEvent* e) {
  if (e->type() == QEvent::FocusOut && (object == straal_ || object == bern_)) {
    // Only a move of the focus to another control of this dialog validates;
    // switching windows or closing the dialog does not.
    const Qt::FocusReason reden = static_cast<QFocusEvent*>(e)->reason();
    const bool binnen = reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason ||
                        reden == Qt::MouseFocusReason || reden == Qt::ShortcutFocusReason ||
                        reden == Qt::OtherFocusReason;
    if (binnen && isVisible() && luisteraar_)
      luisteraar_->Validate(object == straal_ ? Tekstvak::Straal : Tekstvak::bern);
  }
  return QDialog::eventFilter(object, e);
}

std::string QtInstellingenvenster::Text(Tekstvak v) const {
  return (v == Tekstvak::Straal ? straal_ : bern_)->text().toStdString();
}

void QtInstellingenvenster::setText(Tekstvak v, const std::string& tekst) {
  (v == Tekstvak::Straal ? straal_ : bern_)->setText(QString::fromStdString(tekst));
}

void QtInstellingenvenster::toonModaal() {
  sluiten_ = false;
  if (luisteraar_)
    luisteraar_->Load();
  if (bijModaal) {
    QTimer::singleShot(0, this, [this] {
      bijModaal(*this);
      if (isVisible())
        sluit();
    });
  }
  setModal(true);
  exec();
  setModal(false);
}

void QtInstellingenvenster::toon() {
  sluiten_ = false;
  if (luisteraar_)
    luisteraar_->Load();
  setModal(false);
  show();
  raise();
  activateWindow();
}

void QtInstellingenvenster::sluit() {
  sluiten_ = true;
  done(QDialog::Accepted);
  hide();
}

void QtInstellingenvenster::reject() {
  // Escape clicks Exit; the focus stays where it is, so no box validates.
  klik("Exit");
  if (!luisteraar_)
    sluit();
}

void QtInstellingenvenster::closeEvent(QCloseEvent* e) {
  if (sluiten_ || !luisteraar_) {
    QDialog::closeEvent(e);
    return;
  }
  // The window's close button does what Exit does.
  e->ignore();
  klik("Exit");
}

std::optional<Kleur> QtInstellingenvenster::ShowColor() {
  if (kleurAntwoord)
    return kleurAntwoord();
  const QColor c = QColorDialog::getColor(laatsteKleur_, this);
  if (!c.isValid())
    return std::nullopt;
  laatsteKleur_ = c;
  return rgb(unsigned(c.red()), unsigned(c.green()), unsigned(c.blue()));
}

} // namespace kurvel
