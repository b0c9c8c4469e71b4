/*
 * Builds and owns the Qt application, its translator, the main window and the settings dialog. The
 * accessors lend references that end with this object. Work given to straks waits in the event
 * queue until exec handles it.
 */
#include "platform/qt/QtProgramma.h"

#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtIconen.h"
#include "platform/qt/QtInstellingenvenster.h"
#include "platform/qt/QtVertaling.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QTranslator>

namespace kurvel {

// Members are destroyed in reverse order, so app, declared first, outlives the translator and both
// windows. The caller's argc must outlive app, which keeps a reference to it.
struct QtProgramma::Binnen {
  Binnen(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
  QTranslator qtVertaling;
  std::unique_ptr<QtHoofdvenster> venster;
  std::unique_ptr<QtInstellingenvenster> instellingen;
};

QtProgramma::QtProgramma(int& argc, char** argv, const std::string& versie)
    : binnen_(std::make_unique<Binnen>(argc, argv)) {
  QApplication::setApplicationName(QStringLiteral("Kurvel"));
  QApplication::setApplicationVersion(QString::fromStdString(versie));
  QApplication::setDesktopFileName(QStringLiteral("nl.kurvel.Kurvel"));
  QApplication::setWindowIcon(programmaIcoon());
  // Qt's own dialogs (file, colour, the message box's buttons) in Dutch as
  // the rest of the program is, whatever the user's locale.
  if (laadQtVertaling(binnen_->qtVertaling))
    QApplication::installTranslator(&binnen_->qtVertaling);
  binnen_->venster = std::make_unique<QtHoofdvenster>();
  binnen_->instellingen = std::make_unique<QtInstellingenvenster>(binnen_->venster.get());
}

QtProgramma::~QtProgramma() {
  // The dialog is a child of the window: it goes first.
  binnen_->instellingen.reset();
  // The other way round the window would delete its child, and instellingen would then delete it
  // again.
  binnen_->venster.reset();
}

std::vector<std::string> QtProgramma::argumenten() const {
  std::vector<std::string> uit;
  const QStringList args = QApplication::arguments();
  // Index 0 is the program name, so "kurvel a.kvl" gives just a.kvl.
  for (qsizetype i = 1; i < args.size(); ++i)
    uit.push_back(QFile::encodeName(args[i]).toStdString());
  return uit;
}

Hoofdvenster& QtProgramma::venster() {
  return *binnen_->venster;
}
Instellingenvenster& QtProgramma::instellingen() {
  return *binnen_->instellingen;
}

void QtProgramma::toon() {
  binnen_->venster->show();
}

void QtProgramma::straks(std::function<void()> f) {
  // The window is the timer's context: if it is destroyed before the timer fires, f is not called.
  QTimer::singleShot(0, binnen_->venster.get(), std::move(f));
}

int QtProgramma::exec() {
  return QApplication::exec();
}

} // namespace kurvel
