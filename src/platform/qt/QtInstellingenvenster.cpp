#include "platform/qt/QtInstellingenvenster.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kurvel {

namespace {

QFont lettertype(const char* familie, int punten, bool vet) {
  QFont f(QLatin1String(familie), punten);
  f.setBold(vet);
  return f;
}

} // namespace

bool pastInVak(const QLabel& l) {
  const QRect vak = l.contentsRect();
  const QFontMetrics fm(l.font());
  if (l.wordWrap()) {
    const QStringList woorden = l.text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& w : woorden)
      if (fm.horizontalAdvance(w) > vak.width())
        return false;
    return l.heightForWidth(vak.width()) <= vak.height();
  }
  return fm.horizontalAdvance(l.text()) <= vak.width() && fm.height() <= vak.height();
}

// The designed size where it fits; a face wider than the designed one gets
// smaller in half points until it does.
void maakPassend(QLabel& l) {
  QFont f = l.font();
  constexpr double Kleinste = 4;
  while (!pastInVak(l) && f.pointSizeF() > Kleinste) {
    f.setPointSizeF(std::max(Kleinste, f.pointSizeF() - 0.5));
    l.setFont(f);
  }
}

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
  // Wrapping within its designed box: the blanks put "Instellen:" on a line
  // of its own.
  QLabel* label4 = label("Label4", "Grootte Mengfuncties               Instellen:", kop, inTwips(600, 4080, 4215, 870));
  label4->setWordWrap(true);
  label("Label5", "Grootte", gewoon, inTwips(600, 5160, 975, 375));
  bern_ = maakVak("bern", Tekstvak::bern, inTwips(1800, 5040, 1335, 615));
  // Fills all eight values with a visible set, for a first run.
  maakKnop("Standaardwaarden", "Standaardwaarden", inTwips(480, 5760, 2400, 615));
  maakKnop("Exit", "Exit", inTwips(3120, 5760, 1815, 615));

  // Where the user's fonts are wider than the designed ones, a label's text
  // is made smaller rather than clipped or run over its neighbours.
  for (QLabel* l : findChildren<QLabel*>())
    maakPassend(*l);

  // Each colour button shows its colour in a strip along its lower edge,
  // below the caption.
  for (const char* naam : {"Datakleur", "Kromme", "Control", "DKKleur", "Lijn", "Rechthoek"}) {
    QPushButton* b = knoppen_.at(naam);
    auto* strook = new QWidget(b);
    strook->setObjectName(QLatin1String(naam) + QStringLiteral("Staal"));
    strook->setAttribute(Qt::WA_TransparentForMouseEvents);
    strook->setAttribute(Qt::WA_StyledBackground);
    const int hoogte = std::max(4, b->height() / 6);
    const int marge = std::max(3, b->height() / 10);
    strook->setGeometry(2 * marge, b->height() - marge - hoogte, b->width() - 4 * marge, hoogte);
    strook->hide();
    stalen_[naam] = strook;
  }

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
  plaatsNaastOuder();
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

void QtInstellingenvenster::plaatsNaastOuder() {
  const QWidget* ouder = parentWidget();
  if (!ouder || !ouder->isVisible())
    return; // the window system places it
  const QScreen* scherm = ouder->screen();
  if (!scherm)
    return;
  const QRect ruimte = scherm->availableGeometry();
  const QRect naast = ouder->frameGeometry();
  // The dialog gets the same decorations from the window manager as the
  // main window; they are known only once a window is shown.
  const QSize buiten = size() + (naast.size() - ouder->geometry().size());
  const int boven =
      std::clamp(naast.top(), ruimte.top(), std::max(ruimte.top(), ruimte.bottom() + 1 - buiten.height()));
  if (naast.right() + 1 + buiten.width() <= ruimte.right() + 1)
    move(naast.right() + 1, boven);
  else if (naast.left() - buiten.width() >= ruimte.left())
    move(naast.left() - buiten.width(), boven);
}

std::optional<Kleur> QtInstellingenvenster::ShowColor(Kleur begin) {
  laatsteBegin_ = QColor(int(rood(begin)), int(groen(begin)), int(blauw(begin)));
  if (kleurAntwoord)
    return kleurAntwoord();
  const QColor c = QColorDialog::getColor(laatsteBegin_, this);
  if (!c.isValid())
    return std::nullopt;
  return rgb(unsigned(c.red()), unsigned(c.green()), unsigned(c.blue()));
}

void QtInstellingenvenster::toonKleur(const std::string& knop, Kleur kleur) {
  QWidget* strook = staal(knop);
  if (!strook)
    return;
  // Outlined, so that a colour close to the button's own still shows.
  strook->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); border: 1px solid rgb(90, 90, 90);")
                            .arg(rood(kleur))
                            .arg(groen(kleur))
                            .arg(blauw(kleur)));
  strook->show();
}

QWidget* QtInstellingenvenster::staal(const std::string& knop) const {
  const auto it = stalen_.find(knop);
  return it == stalen_.end() ? nullptr : it->second;
}

} // namespace kurvel
