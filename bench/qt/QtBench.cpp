// The editor on the Qt platform (offscreen unless QT_QPA_PLATFORM says
// otherwise): a full redraw into the canvas image, one drag step from the
// mouse event to the painted picture, and the start-up of the whole program
// to its first painted frame.
#include "editor/Kurvel.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtInstellingenvenster.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kurvel {
namespace {

// Datakleur, krommekleur, controlkleur, doekkleur, lijnkleur, Straal,
// berngrootte, splinekleur: point discs of four pixels' radius.
std::vector<std::int32_t> instellingen() {
  return {0x0000FF, 0xFF0000, 0x00A000, 0xE0FFFF, 0x808080, 60, 1500, 0xFF00FF};
}

// A 100-point zigzag over most of a 1024 x 768 window, in twips.
Punt controlepunt(int i) {
  return {600.0f + static_cast<float>(i) * 120.0f, 600.0f + static_cast<float>((i * 37) % 100) * 80.0f};
}

// The whole editor in a shown Qt window, with its own XDG directories.
struct QtEditor {
  test::TijdelijkeXdg xdg;
  std::unique_ptr<test::Antwoordvenster> venster;
  std::unique_ptr<QtInstellingenvenster> dialoog;
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;

  QtEditor() {
    xdg.schrijfInstellingen(instellingen());
    venster = std::make_unique<test::Antwoordvenster>();
    dialoog = std::make_unique<QtInstellingenvenster>(venster.get());
    venster->berichtAntwoord = [](const std::string&, const std::string&) {};
    venster->resize(1024, 768);
    k = std::make_unique<Kurvel>(*venster, *dialoog, fs);
    k->Initialize();
    venster->show();
    QApplication::processEvents();
  }
  ~QtEditor() {
    k.reset();
    venster->zetLuisteraar(nullptr);
  }

  // The 100-point curve as the file reader leaves it, at High detail.
  void honderdPuntenHigh() {
    Coord& c = *k->c;
    c.zet_graad(99);
    c.dimensioneer_punten();
    for (int i = 0; i < 100; ++i)
      c.zet_punt(controlepunt(i), i);
    k->menuKlik("mntOptiesDetailHigh");
    k->cast->Drefresh();
    QApplication::processEvents();
  }

  QtOppervlak& doek() { return venster->doekWidget(); }
  QPointF pixel(float x, float y) {
    return QPointF(doek().naarPixelX(x, doek().width()), doek().naarPixelY(y, doek().height()));
  }
  void muis(QEvent::Type soort, QPointF p, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
    QMouseEvent e(soort, p, doek().mapToGlobal(p), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(&doek(), &e);
  }
};

// One full Drefresh of the 100-point curve at High (200 samples of 4950
// rounded interpolations, 300 lines, 100 discs) into the canvas image.
void QtDrefreshHonderdPuntenHigh(benchmark::State& state) {
  QtEditor e;
  e.honderdPuntenHigh();
  for (auto _ : state)
    e.k->cast->Drefresh();
  QApplication::processEvents();
  state.SetLabel("target <= 2 ms");
}
BENCHMARK(QtDrefreshHonderdPuntenHigh)->Unit(benchmark::kMillisecond);

// One mouse move of a right-button drag of point 50: the event goes into
// the canvas widget, the core moves the point and redraws, and the widget
// paints the new picture. Argument 1: the start-up option "drag at full
// detail" on (the curve is redrawn at High); 0: off (the drag step 0.25).
void QtSleepstapHonderdPunten(benchmark::State& state) {
  QtEditor e;
  e.honderdPuntenHigh();
  if (e.k->slependetail != (state.range(0) != 0))
    e.k->menuKlik("mntOptiesSlepenDetail");
  const Punt p = controlepunt(50);
  const QPointF begin = e.pixel(p.X, p.Y);
  e.muis(QEvent::MouseButtonPress, begin, Qt::RightButton, Qt::RightButton);
  state.counters["STAP"] = e.k->cast->STAP;
  int n = 0;
  for (auto _ : state) {
    // To and fro, so the curve keeps its shape on average.
    const QPointF naar = begin + QPointF(n % 2 ? 0.0 : 7.0, (n % 3) * 3.0);
    ++n;
    e.muis(QEvent::MouseMove, naar, Qt::NoButton, Qt::RightButton);
    e.doek().repaint();
  }
  e.muis(QEvent::MouseButtonRelease, begin, Qt::RightButton, Qt::NoButton);
  QApplication::processEvents();
  state.SetLabel("target <= 2 ms");
}
BENCHMARK(QtSleepstapHonderdPunten)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// For information: the piecewise redraw of 1,024 cubic pieces (a cubic
// halved ten times, Medium detail) into the canvas image, where the core's
// figure uses the recording surface.
void QtSplinerefreshDuizendStukken(benchmark::State& state) {
  QtEditor e;
  Coord& c = *e.k->c;
  c.zet_graad(3);
  c.dimensioneer_punten();
  for (int i = 0; i <= 3; ++i)
    c.zet_punt(Punt(600.0f + 4000.0f * static_cast<float>(i), i % 2 ? 8000.0f : 1000.0f), i);
  c.maak_segmententelsel();
  for (int ronde = 0; ronde < 10; ++ronde) {
    const int n = c.ord();
    for (int j = 0; j <= n; ++j)
      e.k->cast->splitsspline(0.5, j);
  }
  e.k->segment = true;
  for (auto _ : state)
    e.k->cast->Splinerefresh();
  QApplication::processEvents();
  state.counters["stukken"] = c.ord() + 1;
  state.SetLabel("no target (information)");
}
BENCHMARK(QtSplinerefreshDuizendStukken)->Unit(benchmark::kMillisecond);

// The whole kurvel program from its start to its first painted frame,
// offscreen, with a settings file present (no first-run dialog). The
// program closes itself after that frame when started with
// --stop-na-eerste-beeld; the time runs until the process has ended.
void QtOpstartTotEersteBeeld(benchmark::State& state) {
  test::TijdelijkeXdg xdg;
  xdg.schrijfInstellingen(instellingen());
  std::vector<std::string> omgeving;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
        v.rfind("XDG_STATE_HOME=", 0) != 0)
      omgeving.push_back(v);
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  omgeving.push_back(std::string("QT_QPA_PLATFORM=") + (platform ? platform : "offscreen"));
  omgeving.push_back("XDG_CONFIG_HOME=" + xdg.config());
  omgeving.push_back("XDG_STATE_HOME=" + xdg.state());
  std::vector<char*> envp;
  for (std::string& v : omgeving)
    envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string programma = KURVEL_PROGRAMMA;
  std::string stop = "--stop-na-eerste-beeld";
  char* argv[] = {programma.data(), stop.data(), nullptr};

  // Qt's notes on standard error would only clutter the report.
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);

  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, programma.c_str(), &acties, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("kurvel could not be started");
      break;
    }
    // A program without the option would never end: give up after 10 s.
    const auto begin = std::chrono::steady_clock::now();
    int status = 0;
    pid_t klaar = 0;
    while ((klaar = waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - begin < std::chrono::seconds(10))
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (klaar == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      state.SkipWithError("kurvel did not close after its first frame");
      break;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("kurvel ended with an error");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&acties);
  state.SetLabel("target <= 300 ms");
}
BENCHMARK(QtOpstartTotEersteBeeld)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace kurvel

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
