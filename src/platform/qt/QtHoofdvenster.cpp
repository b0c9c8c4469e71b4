#include "platform/qt/QtHoofdvenster.h"

#include "platform/Indeling.h"
#include "platform/qt/QtCoordinatendialoog.h"
#include "platform/qt/QtExportdialoog.h"
#include "platform/qt/QtIconen.h"
#include "platform/qt/QtRand.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSessionManager>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace kurvel {

namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// Paths go to and from the file system in its own encoding.
std::string naarPad(const QString& s) {
  return QFile::encodeName(s).toStdString();
}
QString vanPad(const std::string& s) {
  return QFile::decodeName(QByteArray::fromStdString(s));
}

} // namespace

QStringList naarNaamfilters(const std::string& filter) {
  QStringList uit;
  const QStringList delen = qs(filter).split(QLatin1Char('|'));
  for (int i = 0; i + 1 < delen.size(); i += 2) {
    const QString tekst = delen[i].trimmed();
    const QString patroon = delen[i + 1].trimmed();
    if (tekst.isEmpty() && patroon.isEmpty())
      continue;
    // Qt reads the patterns from the parentheses of the text; add them when
    // the text does not show them.
    if (tekst.contains(QLatin1Char('(')))
      uit << tekst;
    else
      uit << QStringLiteral("%1 (%2)").arg(tekst, QString(patroon).replace(QLatin1Char(';'), QLatin1Char(' ')));
  }
  if (uit.isEmpty())
    uit << QStringLiteral("kurvelbestanden (*.kvl)") << QStringLiteral("alle bestanden (*.*)");
  return uit;
}

std::string metStandaardextensie(const std::string& pad, const std::string& defaultExt) {
  std::string ext = defaultExt;
  while (!ext.empty() && ext.front() == '.')
    ext.erase(ext.begin());
  if (ext.empty() || pad.empty())
    return pad;
  const auto slash = pad.find_last_of('/');
  const std::string naam = slash == std::string::npos ? pad : pad.substr(slash + 1);
  // A leading dot ("hidden" file) is no extension.
  const auto punt = naam.find_last_of('.');
  if (punt != std::string::npos && punt > 0)
    return pad;
  return pad + "." + ext;
}

QtHoofdvenster::QtHoofdvenster(QWidget* ouder) : QMainWindow(ouder) {
  setObjectName(QStringLiteral("Kurvel"));
  setWindowTitle(QLatin1String(VensterTitel));
  setWindowIcon(programmaIcoon());
  // No toolbar menu on a right click: the right button drags points.
  setContextMenuPolicy(Qt::PreventContextMenu);

  bouwMenus();
  bouwWerkbalk();

  centraal_ = new QWidget(this);
  centraal_->setObjectName(QStringLiteral("client"));
  setCentralWidget(centraal_);
  doek_ = new QtOppervlak(centraal_);
  doek_->setObjectName(QStringLiteral("Doek"));
  // Created after the canvas, so the panel lies above it.
  meng_ = new QtOppervlak(centraal_);
  meng_->setObjectName(QStringLiteral("meng"));
  meng_->hide();
  new QtRand(*meng_);
  // Over the panel Ctrl and the wheel zoom the view about its centre; the
  // canvas reports its wheel to the core itself, which zooms about the mouse.
  meng_->installEventFilter(this);

  // The hint of the armed mode, below the client area.
  modus_ = new QLabel(this);
  modus_->setObjectName(QStringLiteral("modus"));
  statusBar()->setObjectName(QStringLiteral("statusbalk"));
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(modus_, 1);

  tb_.gewijzigd = [this](const Knop& k) { toonKnop(k); };
  menubalk_.gewijzigd = [this](const MenuItem& m) { toonMenuItem(m); };
  for (const auto& def : werkbalkIndeling())
    toonKnop(tb_.Buttons(def.key));
  for (const auto& def : menuIndeling())
    toonMenuItem(menubalk_.item(def.naam));

  bouwStatusvelden();

#ifndef QT_NO_SESSIONMANAGER
  // A logout asks first, like Exit; a cancel there keeps the session.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sessie) {
    const bool vragenMag = sessie.allowsInteraction();
    if (!sessieMagEindigen(vragenMag))
      sessie.cancel();
    if (vragenMag)
      sessie.release();
  });
#endif

  // The hint line and the status fields take room of their own: the window
  // grows by them, so that the client area, and with it the canvas scale,
  // stays as designed.
  statusBar()->ensurePolished();
  resize(int(std::lround(VensterBreedteTwips / twipsPerPixelX())),
         int(std::lround(VensterHoogteTwips / twipsPerPixelY())) + statusBar()->sizeHint().height() +
             veldenbalk_->sizeHint().height());
}

QtHoofdvenster::~QtHoofdvenster() {
  tb_.gewijzigd = nullptr;
  menubalk_.gewijzigd = nullptr;
}

// The status fields: two lines of their own above the hint line, so that
// the hint keeps its line and the fields can be hidden as a whole. The
// first line is about the mouse, the second about the curve at t.
void QtHoofdvenster::bouwStatusvelden() {
  veldenbalk_ = new QToolBar(QStringLiteral("statusvelden"), this);
  veldenbalk_->setObjectName(QStringLiteral("statusvelden"));
  veldenbalk_->setMovable(false);
  veldenbalk_->setFloatable(false);
  veldenbalk_->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::BottomToolBarArea, veldenbalk_);
  auto* vak = new QWidget(veldenbalk_);
  auto* regels = new QVBoxLayout(vak);
  regels->setContentsMargins(2, 0, 2, 0);
  regels->setSpacing(0);
  auto* muisregel = new QHBoxLayout;
  auto* krommeregel = new QHBoxLayout;
  regels->addLayout(muisregel);
  regels->addLayout(krommeregel);
  static const char* const namen[Statusvelden] = {"positie",      "kromme",     "controlepunt",
                                                  "nabijstepunt", "booglengte", "kromming"};
  auto voegToe = [this, vak](QHBoxLayout* regel, Statusveld veld) {
    const auto i = static_cast<std::size_t>(veld);
    auto* l = new QLabel(vak);
    l->setObjectName(QLatin1String(namen[i]));
    l->setContentsMargins(2, 0, 8, 0);
    velden_[i] = l;
    regel->addWidget(l);
  };
  voegToe(muisregel, Statusveld::Positie);
  voegToe(muisregel, Statusveld::Controlepunt);
  voegToe(muisregel, Statusveld::Nabijstepunt);
  muisregel->addStretch(1);
  voegToe(krommeregel, Statusveld::Kromme);
  voegToe(krommeregel, Statusveld::Booglengte);
  krommeregel->addWidget(new QLabel(QStringLiteral("t"), vak));
  tVak_ = new QLineEdit(vak);
  tVak_->setObjectName(QStringLiteral("t"));
  // Only a click gives the box the keyboard: at start the window's own keys
  // (Ctrl+C for Exit, the arrows for t) must not go to a text box.
  tVak_->setFocusPolicy(Qt::ClickFocus);
  tVak_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0,000000000")) + 12);
  krommeregel->addWidget(tVak_);
  connect(tVak_, &QLineEdit::returnPressed, this, [this] {
    // Enter gives the keyboard back to the window, so the arrows step t again.
    tVak_->setModified(false);
    tVak_->clearFocus();
    if (luisteraar_)
      luisteraar_->tIngevoerd(tVak_->text().toStdString());
  });
  voegToe(krommeregel, Statusveld::Kromming);
  krommeregel->addStretch(1);
  // The fields' texts must not widen the window: that would stretch the
  // canvas, and a click would no longer land on the canvas coordinates it
  // did. A text longer than the window is cut off at its edge.
  vak->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  veldenbalk_->addWidget(vak);
}

void QtHoofdvenster::bouwWerkbalk() {
  tbWidget_ = addToolBar(QStringLiteral("Tb"));
  tbWidget_->setObjectName(QStringLiteral("Tb"));
  tbWidget_->setMovable(false);
  tbWidget_->setFloatable(false);
  tbWidget_->setContextMenuPolicy(Qt::PreventContextMenu);
  // 16-pixel pictures keep the toolbar near its designed height of 420 twips.
  tbWidget_->setIconSize(QSize(16, 16));
  for (const auto& def : werkbalkIndeling()) {
    QAction* a = nullptr;
    if (def.stijl == KnopStijl::Separator) {
      a = tbWidget_->addSeparator();
    } else {
      a = tbWidget_->addAction(werkbalkIcoon(def.key), qs(def.key));
      a->setToolTip(qs(def.tooltip));
      a->setCheckable(def.stijl == KnopStijl::Check);
      const std::string key = def.key;
      connect(a, &QAction::triggered, this, [this, key] { knopGeklikt(key); });
      if (QWidget* knop = tbWidget_->widgetForAction(a))
        knop->setObjectName(qs(def.key));
    }
    a->setObjectName(qs(def.key));
    knoppen_[def.key] = a;
  }
}

void QtHoofdvenster::bouwMenus() {
  for (const auto& def : menuIndeling()) {
    QMenu* ouderMenu = nullptr;
    if (!def.ouder.empty()) {
      const auto it = menus_.find(def.ouder);
      if (it == menus_.end())
        continue; // a table error: an item before its menu
      ouderMenu = it->second;
    }
    QAction* a = nullptr;
    if (def.submenu) {
      QMenu* m = ouderMenu ? ouderMenu->addMenu(qs(def.caption)) : menuBar()->addMenu(qs(def.caption));
      m->setObjectName(qs(def.naam));
      menus_[def.naam] = m;
      a = m->menuAction();
    } else if (!ouderMenu) {
      continue;
    } else if (def.caption == "-") {
      a = ouderMenu->addSeparator();
    } else {
      a = ouderMenu->addAction(qs(def.caption));
      if (!def.shortcut.empty() || !def.extraShortcuts.empty()) {
        // The designed shortcut first: the menu shows it.
        QList<QKeySequence> toetsen;
        if (!def.shortcut.empty())
          toetsen << QKeySequence(qs(def.shortcut));
        if (!def.extraShortcuts.empty())
          toetsen += QKeySequence::listFromString(qs(def.extraShortcuts));
        a->setShortcuts(toetsen);
        // Shortcuts work whether or not a menu is open.
        addAction(a);
      }
      const std::string naam = def.naam;
      connect(a, &QAction::triggered, this, [this, naam] { menuGekozen(naam); });
    }
    a->setObjectName(qs(def.naam));
    menuActies_[def.naam] = a;
  }
}

QAction* QtHoofdvenster::knopActie(const std::string& key) const {
  const auto it = knoppen_.find(key);
  return it == knoppen_.end() ? nullptr : it->second;
}

QAction* QtHoofdvenster::menuActie(const std::string& naam) const {
  const auto it = menuActies_.find(naam);
  return it == menuActies_.end() ? nullptr : it->second;
}

void QtHoofdvenster::toonKnop(const Knop& k) {
  QAction* a = knopActie(k.Key());
  if (!a)
    return;
  a->setEnabled(k.Enabled());
  a->setVisible(k.Visible());
  if (k.def().stijl == KnopStijl::Separator)
    return;
  // A push button that the core holds down shows down as well.
  const bool omlaag = k.Value() != 0;
  if (k.def().stijl == KnopStijl::Check || omlaag)
    a->setCheckable(true);
  a->setChecked(omlaag);
  if (k.def().stijl != KnopStijl::Check && !omlaag)
    a->setCheckable(false);
}

void QtHoofdvenster::toonMenuItem(const MenuItem& m) {
  QAction* a = menuActie(m.naam());
  if (!a)
    return;
  a->setEnabled(m.Enabled());
  if (m.def().submenu || m.def().caption == "-")
    return;
  // Only a marked item is checkable, so unmarked items show no empty box.
  if (m.Checked()) {
    a->setCheckable(true);
    a->setChecked(true);
  } else {
    a->setChecked(false);
    a->setCheckable(false);
  }
}

void QtHoofdvenster::knopGeklikt(const std::string& key) {
  Knop& k = tb_.Buttons(key);
  // Qt has toggled a check button already; the core's button toggles now and
  // its change is mirrored back, so both agree.
  k.gebruikerKlik();
  if (luisteraar_)
    luisteraar_->knopKlik(key);
  toonKnop(k);
}

void QtHoofdvenster::menuGekozen(const std::string& naam) {
  if (luisteraar_)
    luisteraar_->menuKlik(naam);
  // Qt toggles a checkable item on a click; the mark is the core's alone.
  toonMenuItem(menubalk_.item(naam));
}

double QtHoofdvenster::twipsPerPixelX() const {
  const int dpi = logicalDpiX();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double QtHoofdvenster::twipsPerPixelY() const {
  const int dpi = logicalDpiY();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QSize QtHoofdvenster::clientGrootte() const {
  if (!isVisible()) {
    // Before the first show the layout has not placed the client area yet.
    // The menu bar reports its height only once it is polished.
    const_cast<QtHoofdvenster*>(this)->ensurePolished();
    menuBar()->ensurePolished();
    tbWidget_->ensurePolished();
    if (QLayout* l = layout()) {
      l->invalidate();
      l->activate();
    }
  }
  return centraal_->size();
}

double QtHoofdvenster::Width() const {
  return frameGeometry().width() * twipsPerPixelX();
}
double QtHoofdvenster::Height() const {
  // Without the rows below the client area (the status fields and the hint
  // line): the window grows by them, the canvas, which the editor sizes by
  // this height, does not, so its size, its scale and the canvas point
  // under a pixel stay as they were without the rows.
  const int velden = veldenbalk_ && !veldenbalk_->isHidden() ? veldenbalk_->sizeHint().height() : 0;
  const int hint = statusBar()->isHidden() ? 0 : statusBar()->sizeHint().height();
  return (frameGeometry().height() - velden - hint) * twipsPerPixelY();
}
double QtHoofdvenster::ScaleWidth() const {
  return clientGrootte().width() * twipsPerPixelX();
}
double QtHoofdvenster::ScaleHeight() const {
  return clientGrootte().height() * twipsPerPixelY();
}

void QtHoofdvenster::Refresh() {
  doek_->Refresh();
  meng_->Refresh();
  update();
}

void QtHoofdvenster::MsgBox(const std::string& tekst, const std::optional<std::string>& titel) {
  toonBericht(tekst, titel.value_or(VensterTitel));
}

void QtHoofdvenster::toonBericht(const std::string& tekst, const std::string& titel) {
  QMessageBox box(QMessageBox::NoIcon, qs(titel), qs(tekst), QMessageBox::Ok, this);
  box.exec();
}

int QtHoofdvenster::MsgBoxKeuze(const std::string& tekst, const std::optional<std::string>& titel,
                                const std::vector<std::string>& knoppen) {
  return kiesKnop(tekst, titel.value_or(VensterTitel), knoppen);
}

int QtHoofdvenster::kiesKnop(const std::string& tekst, const std::string& titel,
                             const std::vector<std::string>& knoppen) {
  QMessageBox box(QMessageBox::Question, qs(titel), qs(tekst), QMessageBox::NoButton, this);
  std::vector<QAbstractButton*> knop;
  for (const std::string& k : knoppen)
    knop.push_back(box.addButton(qs(k), QMessageBox::AcceptRole));
  if (!knop.empty()) {
    box.setDefaultButton(static_cast<QPushButton*>(knop.front()));
    box.setEscapeButton(knop.back());
  }
  box.exec();
  for (std::size_t i = 0; i < knop.size(); ++i)
    if (box.clickedButton() == knop[i])
      return static_cast<int>(i);
  return static_cast<int>(knoppen.size()) - 1;
}

namespace {

// The dialog starts in the directory the core names, else in the home
// directory: never in a place Qt remembered from an earlier run, nor in the
// process's working directory. A file name given is selected there.
void toonBestand(QFileDialog& d, const Bestandsdialoog& cd) {
  // A home directory that does not exist (a system user's) gives the root.
  const QString thuis = QDir(QDir::homePath()).exists() ? QDir::homePath() : QDir::rootPath();
  d.setDirectory(cd.InitDir.empty() ? thuis : vanPad(cd.InitDir));
  if (!cd.FileName.empty())
    d.selectFile(vanPad(cd.FileName));
}

bool zelfdeBestand(const QString& a, const QString& b) {
  return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A save dialog that replaces one named file without Qt's question whether
// to: the document's own, which saving in place means to replace. Every
// other existing file is still asked about.
class Bestandskiezer : public QFileDialog {
public:
  Bestandskiezer(QWidget* ouder, QString vrij) : QFileDialog(ouder), vrij_(std::move(vrij)) {}
  void accept() override {
    const QStringList gekozen = selectedFiles();
    setOption(QFileDialog::DontConfirmOverwrite, !gekozen.isEmpty() && zelfdeBestand(gekozen.constFirst(), vrij_));
    QFileDialog::accept();
  }

private:
  QString vrij_;
};

} // namespace

std::optional<std::string> QtHoofdvenster::kiesBestand(bool opslaan, const Bestandsdialoog& cd) {
  Bestandskiezer d(this, opslaan ? vanPad(cd.VervangZonderVraag) : QString());
  d.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = naarNaamfilters(cd.Filter);
  d.setNameFilters(filters);
  if (cd.FilterIndex >= 1 && cd.FilterIndex <= filters.size())
    d.selectNameFilter(filters[cd.FilterIndex - 1]);
  // Without a default extension of its own a name takes the one of the
  // filter chosen (an export's format).
  auto filterextensie = [](const QString& filter) {
    const int ster = filter.indexOf(QStringLiteral("(*."));
    const int sluit = filter.indexOf(QLatin1Char(')'), ster);
    const QString ext = ster < 0 || sluit < 0 ? QString() : filter.mid(ster + 3, sluit - ster - 3);
    return ext == QStringLiteral("*") || ext.contains(QLatin1Char(' ')) ? QString() : ext;
  };
  if (opslaan) {
    QString ext = qs(cd.DefaultExt);
    while (ext.startsWith(QLatin1Char('.')))
      ext.remove(0, 1);
    if (ext.isEmpty()) {
      d.setDefaultSuffix(filterextensie(d.selectedNameFilter()));
      connect(&d, &QFileDialog::filterSelected, &d,
              [&d, filterextensie](const QString& f) { d.setDefaultSuffix(filterextensie(f)); });
    } else {
      d.setDefaultSuffix(ext);
    }
  }
  toonBestand(d, cd);
  if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
    gekozenFilter_ = static_cast<int>(filters.indexOf(d.selectedNameFilter())) + 1;
    return naarPad(d.selectedFiles().constFirst());
  }
  return std::nullopt;
}

bool QtHoofdvenster::ShowOpen(Bestandsdialoog& cd) {
  gekozenFilter_ = cd.FilterIndex;
  const std::optional<std::string> gekozen = kiesBestand(false, cd);
  if (!gekozen || gekozen->empty())
    return false;
  cd.FileName = *gekozen;
  cd.FilterIndex = gekozenFilter_ >= 1 ? gekozenFilter_ : cd.FilterIndex;
  return true;
}

bool QtHoofdvenster::ShowSave(Bestandsdialoog& cd) {
  gekozenFilter_ = cd.FilterIndex;
  const std::optional<std::string> gekozen = kiesBestand(true, cd);
  if (!gekozen || gekozen->empty())
    return false;
  cd.FileName = metStandaardextensie(*gekozen, cd.DefaultExt);
  cd.FilterIndex = gekozenFilter_ >= 1 ? gekozenFilter_ : cd.FilterIndex;
  return true;
}

bool QtHoofdvenster::pastInStatusregel(const std::string& tekst) const {
  // The room the status bar gives its message, less a margin for its frame.
  const int ruimte = statusBar()->width() - 2 * statusBar()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 8;
  return statusBar()->fontMetrics().horizontalAdvance(qs(tekst)) <= ruimte;
}

void QtHoofdvenster::toonMelding(const std::string& tekst) {
  // A message the line cannot show whole (its figures would be cut off at
  // the window's edge) goes into a box, which wraps it.
  if (!pastInStatusregel(tekst)) {
    toonBericht(tekst, VensterTitel);
    return;
  }
  // For a while over the hint line, which shows again afterwards.
  statusBar()->showMessage(qs(tekst), 10000);
}

std::optional<std::vector<std::uint8_t>> QtHoofdvenster::doekAlsPng(int schaal) {
  return alsPng(doek_->vergroot(schaal));
}

std::optional<Exportkeuze> QtHoofdvenster::vraagExportopties(const Exportkeuze& k, const Exportvelden& velden) {
  return toonExportopties(k, velden);
}

std::optional<Exportkeuze> QtHoofdvenster::toonExportopties(const Exportkeuze& k, const Exportvelden& velden) {
  QtExportdialoog d(k, velden, this);
  if (d.exec() == QDialog::Accepted)
    return d.keuze();
  return std::nullopt;
}

std::optional<Coordinaatteksten> QtHoofdvenster::vraagCoordinaten(const Coordinaatteksten& huidig) {
  return toonCoordinaten(huidig);
}

std::optional<Coordinaatteksten> QtHoofdvenster::toonCoordinaten(const Coordinaatteksten& huidig) {
  QtCoordinatendialoog d(huidig, this);
  if (d.exec() == QDialog::Accepted)
    return d.teksten();
  return std::nullopt;
}

void QtHoofdvenster::toonModus(const std::string& hint) {
  modus_->setText(qs(hint));
}

void QtHoofdvenster::toonStatus(Statusveld veld, std::string_view tekst) {
  velden_[static_cast<std::size_t>(veld)]->setText(
      QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
}

void QtHoofdvenster::toonT(std::string_view tekst) {
  // Not while the user is typing into the box.
  if (!tVak_->hasFocus() || !tVak_->isModified()) {
    tVak_->setText(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
    tVak_->setModified(false);
  }
}

void QtHoofdvenster::toonStatusvelden(bool aan) {
  if (aan == veldenbalk_->isVisible() || (!isVisible() && aan == !veldenbalk_->isHidden()))
    return;
  // The window grows or shrinks by the row, so that the client area keeps its size.
  const int hoogte = veldenbalk_->sizeHint().height();
  veldenbalk_->setVisible(aan);
  resize(width(), height() + (aan ? hoogte : -hoogte));
}

bool QtHoofdvenster::eventFilter(QObject* object, QEvent* e) {
  if (e->type() == QEvent::Wheel && object == meng_) {
    auto* w = static_cast<QWheelEvent*>(e);
    if (w->modifiers() & Qt::ControlModifier) {
      // One zoom command per notch (120 eighths of a degree); a fine-grained
      // wheel or touchpad adds up to a notch first.
      wielRest_ += w->angleDelta().y();
      while (wielRest_ >= 120) {
        wielRest_ -= 120;
        menuGekozen("mntBeeldInzoemen");
      }
      while (wielRest_ <= -120) {
        wielRest_ += 120;
        menuGekozen("mntBeeldUitzoemen");
      }
      w->accept();
      return true;
    }
  }
  return QMainWindow::eventFilter(object, e);
}

void QtHoofdvenster::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    doek_->zetSpatie(true);
    e->accept();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void QtHoofdvenster::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    doek_->zetSpatie(false);
    e->accept();
    return;
  }
  QMainWindow::keyReleaseEvent(e);
}

char QtHoofdvenster::decimaalteken() const {
  const QString teken = QLocale::system().decimalPoint();
  if (teken.size() == 1 && teken.at(0).unicode() < 128)
    return char(teken.at(0).unicode());
  return '.';
}

void QtHoofdvenster::sluit() {
  sluiten_ = true;
  close();
}

void QtHoofdvenster::zetTitel(const std::string& titel) {
  // Qt reads "[*]" in a title as the modified mark's place; doubled it
  // stands for itself, so a file of that name shows as it is called.
  setWindowTitle(qs(titel).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

bool QtHoofdvenster::sessieMagEindigen(bool vragenMag) {
  return !luisteraar_ || luisteraar_->sessieEinde(vragenMag);
}

void QtHoofdvenster::zorgVoorLoad() {
  if (geladen_)
    return;
  geladen_ = true;
  if (luisteraar_)
    luisteraar_->Load();
}

void QtHoofdvenster::showEvent(QShowEvent* e) {
  zorgVoorLoad();
  QMainWindow::showEvent(e);
}

void QtHoofdvenster::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  zorgVoorLoad();
  if (luisteraar_)
    luisteraar_->Resize();
}

void QtHoofdvenster::closeEvent(QCloseEvent* e) {
  if (sluiten_ || !luisteraar_) {
    e->accept();
    return;
  }
  // The window manager asks; the core decides (its Exit closes the window).
  luisteraar_->sluitVerzoek();
  if (sluiten_)
    e->accept();
  else
    e->ignore();
}

} // namespace kurvel
