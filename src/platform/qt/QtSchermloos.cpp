#include "platform/qt/QtSchermloos.h"

#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtInstellingenvenster.h"

#include <QApplication>
#include <QThreadPool>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <new>
#include <optional>

namespace kurvel {

namespace {

// The main window with every modal dialog answered at once, without
// showing it: there is no one to answer it.
class Stilvenster : public QtHoofdvenster {
public:
  explicit Stilvenster(std::vector<std::string>& meldingen) : meldingen_(meldingen) {
    // The offscreen platform gives a window a frame of its own that no
    // screen shows; without it the outer size is the window's, as on a
    // display without a window manager, and the canvas has its designed size.
    setWindowFlag(Qt::FramelessWindowHint);
  }

protected:
  void toonBericht(const std::string& tekst, const std::string& /*titel*/) override { meldingen_.push_back(tekst); }
  int kiesKnop(const std::string& tekst, const std::string& /*titel*/,
               const std::vector<std::string>& knoppen) override {
    meldingen_.push_back(tekst);
    return knoppen.empty() ? 0 : static_cast<int>(knoppen.size()) - 1;
  }
  std::optional<std::string> kiesBestand(bool /*opslaan*/, const Bestandsdialoog& /*cd*/) override {
    return std::nullopt;
  }
  std::optional<Coordinaatteksten> toonCoordinaten(const Coordinaatteksten& /*huidig*/) override {
    return std::nullopt;
  }
  std::optional<Exportkeuze> toonExportopties(const Exportkeuze& /*k*/) override { return std::nullopt; }

private:
  std::vector<std::string>& meldingen_;
};

// The settings dialog, never shown: a modal showing returns at once.
class Stilinstellingen : public QtInstellingenvenster {
public:
  Stilinstellingen(QWidget* ouder, std::vector<std::string>& meldingen)
      : QtInstellingenvenster(ouder), meldingen_(meldingen) {}
  void toonModaal() override { meldingen_.push_back("Instellingen Formulier"); }
  void toon() override {}

private:
  std::vector<std::string>& meldingen_;
};

// Qt's own notes (no runtime directory, a platform without some window
// feature) say nothing about the picture; only its errors reach standard
// error, where the command's own messages go.
QtMessageHandler vorigeMeldingen = nullptr;
void alleenFouten(QtMsgType soort, const QMessageLogContext& waar, const QString& tekst) {
  if (soort == QtCriticalMsg || soort == QtFatalMsg)
    vorigeMeldingen ? vorigeMeldingen(soort, waar, tekst) : qt_message_output(soort, waar, tekst);
}

// Qt converts larger images in its global thread pool and waits for the
// pieces; a pool thread that cannot be created (too little memory for its
// stack) leaves that wait without end. So the pool gets one thread with a
// small stack, started here and kept: when even that cannot start, the
// picture is refused as out of memory before anything is drawn.
void houEenWerkdraad() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(1);
  pool->setStackSize(1u << 20);
  pool->setExpiryTimeout(-1);
  auto gedaan = std::make_shared<std::atomic<bool>>(false);
  pool->start([gedaan] { *gedaan = true; });
  // A thread that started runs this at once; seconds mean it never will.
  if (!pool->waitForDone(10000) || !*gedaan)
    throw std::bad_alloc();
}

} // namespace

struct QtSchermloos::Binnen {
  Binnen() {
    houEenWerkdraad();
    vorigeMeldingen = qInstallMessageHandler(alleenFouten);
    // The offscreen platform and its own theme by name: they win over
    // QT_QPA_PLATFORM and QT_QPA_PLATFORMTHEME, and need no display (a
    // desktop's theme such as GTK's would look for one and end the program).
    if (!QApplication::instance())
      app = std::make_unique<QApplication>(argc, argv);
    venster = std::make_unique<Stilvenster>(meldingen);
    instellingen = std::make_unique<Stilinstellingen>(venster.get(), meldingen);
  }
  ~Binnen() {
    // The dialog is a child of the window: it goes first.
    instellingen.reset();
    venster.reset();
    app.reset();
    qInstallMessageHandler(vorigeMeldingen);
  }
  char naam[7] = "kurvel", optie[10] = "-platform", platform[10] = "offscreen", themaoptie[15] = "-platformtheme",
       thema[10] = "offscreen";
  char* argv[6] = {naam, optie, platform, themaoptie, thema, nullptr};
  int argc = 5;
  std::unique_ptr<QApplication> app;
  std::vector<std::string> meldingen;
  std::unique_ptr<Stilvenster> venster;
  std::unique_ptr<Stilinstellingen> instellingen;
};

QtSchermloos::QtSchermloos() : binnen_(std::make_unique<Binnen>()) {}

QtSchermloos::~QtSchermloos() = default;

Hoofdvenster& QtSchermloos::venster() {
  return *binnen_->venster;
}

Instellingenvenster& QtSchermloos::instellingen() {
  return *binnen_->instellingen;
}

void QtSchermloos::toon() {
  binnen_->venster->show();
  QApplication::processEvents();
}

const std::vector<std::string>& QtSchermloos::meldingen() const {
  return binnen_->meldingen;
}

} // namespace kurvel
