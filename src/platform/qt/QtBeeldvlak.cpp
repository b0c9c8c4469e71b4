#include "platform/qt/QtBeeldvlak.h"

#include "platform/Indeling.h"
#include "platform/qt/QtOppervlak.h"

#include <QApplication>
#include <QThreadPool>
#include <QWidget>
#include <QtGlobal>

#include <atomic>
#include <cmath>
#include <new>

namespace kurvel {

namespace {

// The height the main window's menu bar and toolbar take above its client
// area, in pixels at 96 dpi, as this platform lays them out (a test
// compares a picture with the window's own canvas).
constexpr int Bovenstrook = 50;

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

// The canvas in a client area as the window at its designed size has them:
// the canvas as large as the window, the picture the part inside the client
// area, as the window shows it.
class QtBeeldvlak : public Beeldvlak {
public:
  explicit QtBeeldvlak(int schaal) : doek_(&client_) {
    const double tx = doek_.twipsPerPixelX(), ty = doek_.twipsPerPixelY();
    breedte_ = int(std::lround(VensterBreedteTwips / tx));
    hoogte_ = int(std::lround(VensterHoogteTwips / ty));
    client_.resize(breedte_, hoogte_ - int(std::lround(Bovenstrook * 15 / ty)));
    doek_.zetVergroting(schaal);
  }

  Oppervlak& Doek() override { return doek_; }
  double Width() const override { return breedte_ * doek_.twipsPerPixelX(); }
  double Height() const override { return hoogte_ * doek_.twipsPerPixelY(); }
  double ScaleWidth() const override { return client_.width() * doek_.twipsPerPixelX(); }
  double ScaleHeight() const override { return client_.height() * doek_.twipsPerPixelY(); }

  std::optional<std::vector<std::uint8_t>> png() override { return alsPng(doek_.beeld()); }

private:
  // The client area first: the canvas is its child and goes before it.
  QWidget client_;
  QtOppervlak doek_;
  int breedte_ = 0, hoogte_ = 0;
};

} // namespace

struct QtBeeldvlakken::Binnen {
  Binnen() {
    houEenWerkdraad();
    vorigeMeldingen = qInstallMessageHandler(alleenFouten);
    // The offscreen platform and its own theme by name: they win over
    // QT_QPA_PLATFORM and QT_QPA_PLATFORMTHEME, and need no display (a
    // desktop's theme such as GTK's would look for one and end the program).
    if (!QApplication::instance())
      app = std::make_unique<QApplication>(argc, argv);
  }
  ~Binnen() {
    app.reset();
    qInstallMessageHandler(vorigeMeldingen);
  }
  char naam[7] = "kurvel", optie[10] = "-platform", platform[10] = "offscreen", themaoptie[15] = "-platformtheme",
       thema[10] = "offscreen";
  char* argv[6] = {naam, optie, platform, themaoptie, thema, nullptr};
  int argc = 5;
  std::unique_ptr<QApplication> app;
};

QtBeeldvlakken::QtBeeldvlakken() = default;

QtBeeldvlakken::~QtBeeldvlakken() = default;

std::unique_ptr<Beeldvlak> QtBeeldvlakken::maak(int schaal) {
  // Qt is started only for the first picture: the other commands need none.
  if (!binnen_)
    binnen_ = std::make_unique<Binnen>();
  return std::make_unique<QtBeeldvlak>(schaal);
}

} // namespace kurvel
