// The editor on the Qt platform (offscreen unless QT_QPA_PLATFORM says
// otherwise), with smooth drawing on as the editor starts: full redraws into
// the canvas image, one drag step from the mouse event to the painted
// picture, the start-up of the whole program to its first painted frame and
// its peak memory with a long chain of pieces opened.
#include "editor/Kurvel.h"
#include "geometry/Constructie.h"
#include "platform/posix/PosixBestandssysteem.h"
#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtInstellingenvenster.h"
#include "qt/Antwoorddialoog.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
  std::unique_ptr<test::Antwoorddialoog> dialoog;
  PosixBestandssysteem fs;
  std::unique_ptr<Kurvel> k;

  QtEditor() {
    xdg.schrijfInstellingen(instellingen());
    venster = std::make_unique<test::Antwoordvenster>();
    dialoog = std::make_unique<test::Antwoorddialoog>(venster.get());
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

  // A cubic over most of the canvas, halved until it has this many pieces
  // (a power of two), shown split at the start-up detail.
  void keten(int stukken) {
    Coord& c = *k->c;
    c.zet_graad(3);
    c.dimensioneer_punten();
    for (int i = 0; i <= 3; ++i)
      c.zet_punt(Punt(600.0f + 4000.0f * static_cast<float>(i), i % 2 ? 8000.0f : 1000.0f), i);
    c.maak_segmententelsel();
    while (c.ord() + 1 < stukken) {
      const int n = c.ord();
      for (int j = 0; j <= n; ++j) {
        k->cast->splitsspline(0.5, j);
        c.zetrecht(c.ord(), c.inrecht(j));
      }
    }
    k->segment = true;
    k->cast->Splinerefresh();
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
    e.doek().toonNu();
  }
  e.muis(QEvent::MouseButtonRelease, begin, Qt::RightButton, Qt::NoButton);
  QApplication::processEvents();
  state.SetLabel("target <= 1.2 ms");
}
BENCHMARK(QtSleepstapHonderdPunten)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The drag step above with the de Casteljau construction, the weights, the
// curvature comb and the status bar on (100 points, High detail, the
// construction's 5050 points and 256 teeth drawn on every step).
void QtSleepstapAnalyse(benchmark::State& state) {
  QtEditor e;
  e.honderdPuntenHigh();
  const char* const menus[] = {"mntAnalyseConstructie", "mntAnalyseGewichten", "mntAnalyseKrommingskam"};
  for (int i = 0; i < 3; ++i)
    if (state.range(0) & (1 << i))
      e.k->menuKlik(menus[i]);
  const Punt p = controlepunt(50);
  const QPointF begin = e.pixel(p.X, p.Y);
  e.muis(QEvent::MouseButtonPress, begin, Qt::RightButton, Qt::RightButton);
  int n = 0;
  for (auto _ : state) {
    const QPointF naar = begin + QPointF(n % 2 ? 0.0 : 7.0, (n % 3) * 3.0);
    ++n;
    e.muis(QEvent::MouseMove, naar, Qt::NoButton, Qt::RightButton);
    e.doek().toonNu();
  }
  e.muis(QEvent::MouseButtonRelease, begin, Qt::RightButton, Qt::NoButton);
  QApplication::processEvents();
  state.SetLabel(state.range(0) == 7 ? "target <= 2 ms median" : "one view (information)");
}
// Argument: the views on, 1 construction, 2 weights, 4 comb; 7 all three.
BENCHMARK(QtSleepstapAnalyse)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The construction's 98 levels of the 100-point curve at t = 1/2 (4851
// segments, some 10^5 pixel columns) drawn on a smooth canvas of the
// window's size as one line a level, as the construction view draws them:
// the canvas's own pass for thin smooth lines, without the rest of a drag
// step. Argument 1: each level as single Lines instead (Qt's smooth pen).
void QtConstructieniveaus(benchmark::State& state) {
  QtOppervlak doek;
  doek.resize(1024, 655);
  doek.setBackColor(0xE0FFFF);
  doek.Scale(0, 0, 15360, 9825);
  doek.setGlad(true);
  doek.setDrawWidth(1);
  std::vector<Vlakvector> P;
  for (int i = 0; i < 100; ++i)
    P.push_back({controlepunt(i).X, controlepunt(i).Y});
  std::vector<Vlakvector> driehoek(constructiegrootte(99));
  const Constructie c(P, 0.5, driehoek, Constructie::Punten::HeleEenheden);
  std::vector<std::vector<float>> xs, ys;
  for (int r = 1; r < 99; ++r) {
    xs.emplace_back();
    ys.emplace_back();
    for (const Vlakvector& p : c.niveau(r)) {
      xs.back().push_back(static_cast<float>(p.x));
      ys.back().push_back(static_cast<float>(p.y));
    }
  }
  const bool los = state.range(0) != 0;
  for (auto _ : state) {
    doek.Cls();
    for (std::size_t r = 0; r < xs.size(); ++r) {
      const Kleur k = 0x0000FF + static_cast<Kleur>(r % 7) * 0x202000;
      if (los)
        for (std::size_t i = 1; i < xs[r].size(); ++i)
          doek.Line(xs[r][i - 1], ys[r][i - 1], xs[r][i], ys[r][i], k);
      else
        doek.Veellijn(xs[r].data(), ys[r].data(), xs[r].size(), k);
    }
    benchmark::DoNotOptimize(doek.beeld().constBits());
  }
  state.SetLabel(los ? "single smooth Lines (information)" : "Veellijn (information)");
}
BENCHMARK(QtConstructieniveaus)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A mouse move without a button over the 100-point curve: the status bar's
// position, nearest control point and exact nearest point of the curve,
// shown in its fields.
void QtStatusbalkMuisbeweging(benchmark::State& state) {
  QtEditor e;
  e.honderdPuntenHigh();
  int n = 0;
  for (auto _ : state) {
    const Punt p = controlepunt(n % 100);
    ++n;
    e.muis(QEvent::MouseMove, e.pixel(p.X + 150, p.Y - 90), Qt::NoButton, Qt::NoButton);
  }
  QApplication::processEvents();
  state.SetLabel("target <= 0.2 ms median");
}
BENCHMARK(QtStatusbalkMuisbeweging)->Unit(benchmark::kMicrosecond);

// The piecewise redraw of a chain of N cubic pieces (a cubic halved until
// it has N, Medium detail) into the canvas image, the picture shown.
// Argument 2: smooth drawing on (1, as at start-up) or off (0).
void QtSplinerefresh(benchmark::State& state) {
  QtEditor e;
  const int stukken = static_cast<int>(state.range(0));
  e.keten(stukken);
  if (e.k->gladdelijnen != (state.range(1) != 0))
    e.k->menuKlik("mntOptiesGladdeLijnen");
  for (auto _ : state) {
    e.k->cast->Splinerefresh();
    e.doek().toonNu();
  }
  state.counters["stukken"] = e.k->c->ord() + 1;
  state.counters["us_per_stuk"] = benchmark::Counter(
      static_cast<double>(stukken) / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(stukken);
  if (state.range(1) == 0)
    state.SetLabel("smoothing off, no target (information)");
  else if (stukken == 1024)
    state.SetLabel("target <= 8 ms");
  else if (stukken == 16384)
    state.SetLabel("target <= 130 ms");
  else
    state.SetLabel("exponent target: see QtSplinerefreshExponent");
}
BENCHMARK(QtSplinerefresh)
    ->ArgsProduct({{256, 1024, 4096, 16384}, {1}})
    ->Args({1024, 0})
    ->Unit(benchmark::kMillisecond);

// Median time of one Splinerefresh of a chain of N pieces, over several runs.
double msSplinerefresh(int stukken, int keer) {
  QtEditor e;
  e.keten(stukken);
  std::vector<double> tijden;
  for (int i = 0; i < keer; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    e.k->cast->Splinerefresh();
    e.doek().toonNu();
    tijden.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  std::sort(tijden.begin(), tijden.end());
  return tijden[tijden.size() / 2];
}

// How the redraw grows with the chain: the exponent of the time over
// 256 .. 16,384 pieces, from the medians of both ends measured in this run.
void QtSplinerefreshExponent(benchmark::State& state) {
  double klein = 0, groot = 0;
  for (auto _ : state) {
    klein = msSplinerefresh(256, 61);
    groot = msSplinerefresh(16384, 9);
  }
  state.counters["ms_256"] = klein;
  state.counters["ms_16384"] = groot;
  state.counters["exponent"] = std::log(groot / klein) / std::log(16384.0 / 256.0);
  state.SetLabel("target exponent <= 1.05");
}
BENCHMARK(QtSplinerefreshExponent)->Iterations(1)->Unit(benchmark::kMillisecond);

// One mouse move of a right-button drag of a joint in the middle of a chain
// of 1,024 pieces: the event into the canvas widget, both end points moved,
// the chain redrawn at the start-up detail and the widget painted.
void QtSleepstapKetenDuizendStukken(benchmark::State& state) {
  QtEditor e;
  e.keten(1024);
  const Coord& c = *e.k->c;
  const int j = 511;
  const Punt p = c.stukpunt(c.SPGrd(j), j);
  const QPointF begin = e.pixel(p.X, p.Y);
  e.muis(QEvent::MouseButtonPress, begin, Qt::RightButton, Qt::RightButton);
  int n = 0;
  for (auto _ : state) {
    const QPointF naar = begin + QPointF(n % 2 ? 0.0 : 7.0, (n % 3) * 3.0);
    ++n;
    e.muis(QEvent::MouseMove, naar, Qt::NoButton, Qt::RightButton);
    e.doek().toonNu();
  }
  e.muis(QEvent::MouseButtonRelease, begin, Qt::RightButton, Qt::NoButton);
  QApplication::processEvents();
  state.counters["stukken"] = c.ord() + 1;
  state.SetLabel("target <= 8 ms");
}
BENCHMARK(QtSleepstapKetenDuizendStukken)->Unit(benchmark::kMillisecond);

// The environment for a kurvel started from here: its own XDG directories,
// the offscreen platform unless another is set.
std::vector<std::string> programmaomgeving(const test::TijdelijkeXdg& xdg) {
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
  return omgeving;
}

// The peak resident memory of a running process in KiB (VmHWM), 0 once it
// has ended. The rusage of a spawned child does not tell it: the child
// starts as a copy of this large process, and Linux keeps that copy's peak
// in the child's figure across exec.
double piekKiB(pid_t pid) {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (!f)
    return 0;
  char regel[256];
  double kib = 0;
  while (std::fgets(regel, sizeof regel, f))
    if (std::sscanf(regel, "VmHWM: %lf kB", &kib) == 1)
      break;
  std::fclose(f);
  return kib;
}

// Runs kurvel with these arguments to its end (killed after 10 s); the
// empty string when it closed by itself without error, else what went wrong.
// With piek, the highest peak memory read while it ran, in KiB.
std::string draaiKurvel(std::vector<std::string> args, std::vector<std::string> omgeving, double* piek = nullptr) {
  std::vector<char*> envp;
  for (std::string& v : omgeving)
    envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  // Qt's notes on standard error would only clutter the report.
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int fout = posix_spawn(&pid, argv[0], &acties, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acties);
  if (fout != 0)
    return "kurvel could not be started";
  // A program without the option would never end: give up after 10 s.
  const auto begin = std::chrono::steady_clock::now();
  int status = 0;
  pid_t klaar = 0;
  while ((klaar = waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - begin < std::chrono::seconds(10)) {
    if (piek)
      *piek = std::max(*piek, piekKiB(pid));
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  if (klaar == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return "kurvel did not close after its first frame";
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "kurvel ended with an error";
  return "";
}

// Peak memory (maximum resident set) of the kurvel program started on a
// curve file of 16,384 cubic pieces, to its first painted frame, read from
// /proc while it runs (every 0.1 ms; the peak only grows, so the last
// reading before it ends is the figure).
void QtGeheugenZestienduizendStukken(benchmark::State& state) {
  std::string bestand;
  std::unique_ptr<test::TijdelijkeXdg> xdg;
  {
    QtEditor e;
    e.keten(16384);
    xdg = std::make_unique<test::TijdelijkeXdg>();
    xdg->schrijfInstellingen(instellingen());
    bestand = xdg->state() + "/keten.kvl";
    if (!e.k->ops->opslaan(bestand)) {
      state.SkipWithError("the chain could not be saved");
      return;
    }
  }
  double mib = 0;
  for (auto _ : state) {
    double kib = 0;
    const std::string fout =
        draaiKurvel({KURVEL_PROGRAMMA, "--stop-na-eerste-beeld", bestand}, programmaomgeving(*xdg), &kib);
    if (!fout.empty()) {
      state.SkipWithError(fout.c_str());
      break;
    }
    mib = std::max(mib, kib / 1024.0);
  }
  state.counters["MiB"] = mib;
  state.SetLabel("target <= 40 MiB");
}
BENCHMARK(QtGeheugenZestienduizendStukken)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The whole kurvel program from its start to its first painted frame,
// offscreen, with a settings file present (no first-run dialog). The
// program closes itself after that frame when started with
// --stop-na-eerste-beeld; the time runs until the process has ended.
void QtOpstartTotEersteBeeld(benchmark::State& state) {
  test::TijdelijkeXdg xdg;
  xdg.schrijfInstellingen(instellingen());
  const std::vector<std::string> omgeving = programmaomgeving(xdg);
  for (auto _ : state) {
    const std::string fout = draaiKurvel({KURVEL_PROGRAMMA, "--stop-na-eerste-beeld"}, omgeving);
    if (!fout.empty()) {
      state.SkipWithError(fout.c_str());
      break;
    }
  }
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
