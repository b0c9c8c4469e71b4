// The editor on the Qt platform (offscreen unless QT_QPA_PLATFORM says
// otherwise), with smooth drawing on as the editor starts: full redraws into
// the canvas image, one drag step from the mouse event to the painted
// picture, the start-up of the whole program to its first painted frame and
// its peak memory with a long chain of pieces opened.
#include "../Golf.h"
#include "commands/Functies.h"
#include "editor/Kurvel.h"
#include "geometry/Constructie.h"
#include "persistence/Kurvelbestand.h"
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
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sched.h>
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

// The 1,001-point zigzag of the degree-1,000 cases, in the same window.
Punt duizendpunt(int i) {
  return {600.0f + static_cast<float>(i) * 14.0f, 600.0f + static_cast<float>((i * 37) % 100) * 80.0f};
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
    installeerFuncties(*k);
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

  // A 1,001-point zigzag (degree 1,000) over most of the canvas as the file
  // reader leaves it, at High detail.
  void graadDuizendHigh() {
    Coord& c = *k->c;
    c.zet_graad(1000);
    c.dimensioneer_punten();
    for (int i = 0; i <= 1000; ++i)
      c.zet_punt(duizendpunt(i), i);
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

  // The analysis views on: 1 construction, 2 weights, 4 comb.
  void zetViews(std::int64_t views) {
    const char* const menus[] = {"mntAnalyseConstructie", "mntAnalyseGewichten", "mntAnalyseKrommingskam"};
    for (int i = 0; i < 3; ++i)
      if (views & (1 << i))
        k->menuKlik(menus[i]);
  }

  // A right-button drag of the point at p, one mouse move per round: the
  // event into the canvas widget, the core moves the point and redraws, and
  // the widget paints the new picture.
  void sleepstappen(benchmark::State& state, Punt p) {
    const QPointF begin = pixel(p.X, p.Y);
    muis(QEvent::MouseButtonPress, begin, Qt::RightButton, Qt::RightButton);
    state.counters["STAP"] = k->cast->STAP;
    int n = 0;
    for (auto _ : state) {
      // To and fro, so the curve keeps its shape on average.
      const QPointF naar = begin + QPointF(n % 2 ? 0.0 : 7.0, (n % 3) * 3.0);
      ++n;
      muis(QEvent::MouseMove, naar, Qt::NoButton, Qt::RightButton);
      doek().toonNu();
    }
    muis(QEvent::MouseButtonRelease, begin, Qt::RightButton, Qt::NoButton);
    QApplication::processEvents();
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
  e.sleepstappen(state, p);
  state.SetLabel("target <= 1.2 ms");
}
BENCHMARK(QtSleepstapHonderdPunten)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The drag step above with the de Casteljau construction, the weights, the
// curvature comb and the status bar on (100 points, High detail, the
// construction's 5050 points and 256 teeth drawn on every step).
void QtSleepstapAnalyse(benchmark::State& state) {
  QtEditor e;
  e.honderdPuntenHigh();
  e.zetViews(state.range(0));
  const Punt p = controlepunt(50);
  e.sleepstappen(state, p);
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
  if (e.k->mnt("mntOptiesGladdeLijnen").Checked() != (state.range(1) != 0))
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
  e.sleepstappen(state, p);
  state.counters["stukken"] = c.ord() + 1;
  state.SetLabel("target <= 8 ms");
}
BENCHMARK(QtSleepstapKetenDuizendStukken)->Unit(benchmark::kMillisecond);

// A drag step of point 500 of the 1,001-point curve, High detail, smooth
// lines on, from the mouse event to the painted picture. Argument: the
// views on as in QtSleepstapAnalyse (0 none; 7 construction, weights and
// comb), the status bar on as at start-up.
void QtSleepstapGraadDuizend(benchmark::State& state) {
  QtEditor e;
  e.graadDuizendHigh();
  e.zetViews(state.range(0));
  const Punt p = duizendpunt(500);
  e.sleepstappen(state, p);
  state.SetLabel(state.range(0) == 0   ? "target <= 16 ms"
                 : state.range(0) == 7 ? "target <= 25 ms"
                                       : "one view (information)");
}
BENCHMARK(QtSleepstapGraadDuizend)->Arg(0)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// A mouse move without a button over the 1,001-point curve: the status
// bar's position, nearest control point and exact nearest point.
void QtStatusbalkGraadDuizend(benchmark::State& state) {
  QtEditor e;
  e.graadDuizendHigh();
  int n = 0;
  for (auto _ : state) {
    const Punt p = duizendpunt((n * 37) % 1001);
    ++n;
    e.muis(QEvent::MouseMove, e.pixel(p.X + 150, p.Y - 90), Qt::NoButton, Qt::NoButton);
  }
  QApplication::processEvents();
  state.SetLabel("target <= 2 ms");
}
BENCHMARK(QtStatusbalkGraadDuizend)->Unit(benchmark::kMillisecond);

// The blending panel switched on over the 1,001-point curve (Bewerken >
// Mengfuncties): the 1,001 basis polynomials plotted and shown. It is
// switched off again outside the time.
void QtMengpaneelGraadDuizend(benchmark::State& state) {
  QtEditor e;
  e.graadDuizendHigh();
  for (auto _ : state) {
    e.k->menuKlik("mntBewerkenMengfuncties");
    QApplication::processEvents();
    state.PauseTiming();
    e.k->menuKlik("mntBewerkenMengfuncties");
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetLabel("target <= 100 ms");
}
BENCHMARK(QtMengpaneelGraadDuizend)->Unit(benchmark::kMillisecond);

// The piecewise redraw of the chain at 2^16 .. 2^20 pieces, and the
// exponent of its growth from 2^14 to 2^20.
void QtSplinerefreshGroot(benchmark::State& state) {
  QtEditor e;
  const int stukken = static_cast<int>(state.range(0));
  e.keten(stukken);
  for (auto _ : state) {
    e.k->cast->Splinerefresh();
    e.doek().toonNu();
  }
  state.counters["stukken"] = e.k->c->ord() + 1;
  state.SetLabel(stukken == 1 << 20 ? "target <= 1 s" : "exponent target: see QtSplinerefreshMiljoenExponent");
}
BENCHMARK(QtSplinerefreshGroot)->RangeMultiplier(4)->Range(1 << 16, 1 << 20)->Unit(benchmark::kMillisecond);

void QtSplinerefreshMiljoenExponent(benchmark::State& state) {
  double klein = 0, groot = 0;
  for (auto _ : state) {
    klein = msSplinerefresh(1 << 14, 9);
    groot = msSplinerefresh(1 << 20, 3);
  }
  state.counters["ms_16384"] = klein;
  state.counters["ms_1048576"] = groot;
  state.counters["exponent"] = std::log(groot / klein) / std::log(64.0);
  state.SetLabel("target exponent <= 1.1");
}
BENCHMARK(QtSplinerefreshMiljoenExponent)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// Runs a program (looked up on PATH unless the name holds a slash) with
// these arguments to its end, killed after grens; the empty string when it
// ended by itself with status 0, else what went wrong. Its standard output
// and error go to /dev/null. With piek, the highest peak memory read while
// it ran, in KiB (the polling takes processor time: no timing with it).
std::string draai(std::vector<std::string> args, std::vector<std::string> omgeving, double* piek = nullptr,
                  std::chrono::seconds grens = std::chrono::seconds(10)) {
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
  posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int fout = posix_spawnp(&pid, argv[0], &acties, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acties);
  if (fout != 0)
    return args[0] + " could not be started";
  int status = 0;
  pid_t klaar = 0;
  if (!piek) {
    // Blocking, so that the wait costs the child nothing; the time limit
    // is then only the kill below, from a second thread.
    std::atomic<bool> gedaan{false};
    std::thread bewaker([&] {
      const auto begin = std::chrono::steady_clock::now();
      while (!gedaan.load() && std::chrono::steady_clock::now() - begin < grens)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (!gedaan.load())
        kill(pid, SIGKILL);
    });
    klaar = waitpid(pid, &status, 0);
    gedaan.store(true);
    bewaker.join();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      return args[0] + " did not end within its time";
  } else {
    const auto begin = std::chrono::steady_clock::now();
    while ((klaar = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() - begin < grens) {
      *piek = std::max(*piek, piekKiB(pid));
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (klaar == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return args[0] + " did not end within its time";
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return args[0] + " ended with an error";
  return "";
}

std::string draaiKurvel(std::vector<std::string> args, std::vector<std::string> omgeving, double* piek = nullptr) {
  return draai(std::move(args), std::move(omgeving), piek);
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

// Curve files for the whole-program cases, written without an editor.
// Unsplit: a zigzag of grd + 1 points within the PNG's 592 x 504 pixels.
Kurvelbestand zigzagbestand(int grd) {
  Kurvelbestand k;
  k.grd = grd;
  for (int i = 0; i <= grd; ++i)
    k.punten.emplace_back(600.0f + 7600.0f * static_cast<float>(i) / static_cast<float>(grd),
                          600.0f + static_cast<float>((i * 37) % 100) * 64.0f);
  return k;
}

// Split: a wave of n cubic pieces joined end to end across the same area.
Kurvelbestand golfbestandOpDoek(int n) {
  return golfbestand(n, 600, 7600.0f / static_cast<float>(n), 1000, 7000);
}

// A curve file in its own XDG directories with a settings file.
struct Programmabestand {
  explicit Programmabestand(const Kurvelbestand& k) {
    xdg.schrijfInstellingen(instellingen());
    pad = xdg.state() + "/kromme.kvl";
    test::schrijfBytes(pad, codeer(k));
  }
  std::string uit(const std::string& naam) const { return xdg.state() + "/" + naam; }
  test::TijdelijkeXdg xdg;
  std::string pad;
};

// Pins this process, and so the programs it starts, to one processor (the
// last one it may use) for as long as it lives.
class Vastgepind {
public:
  Vastgepind() {
    sched_getaffinity(0, sizeof oud_, &oud_);
    int laatste = -1;
    for (int i = 0; i < CPU_SETSIZE; ++i)
      if (CPU_ISSET(i, &oud_))
        laatste = i;
    cpu_set_t een;
    CPU_ZERO(&een);
    CPU_SET(laatste, &een);
    sched_setaffinity(0, sizeof een, &een);
  }
  ~Vastgepind() { sched_setaffinity(0, sizeof oud_, &oud_); }
  Vastgepind(const Vastgepind&) = delete;
  Vastgepind& operator=(const Vastgepind&) = delete;

private:
  cpu_set_t oud_;
};

// Milliseconds of whole runs of a program, the median of keer; the empty
// string in fout unless a run failed.
double medianProgrammaMs(const std::vector<std::string>& args, const std::vector<std::string>& omgeving, int keer,
                         std::string& fout, std::chrono::seconds grens = std::chrono::seconds(10)) {
  std::vector<double> tijden;
  for (int i = 0; i < keer && fout.empty(); ++i) {
    const auto begin = std::chrono::steady_clock::now();
    fout = draai(args, omgeving, nullptr, grens);
    tijden.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  std::sort(tijden.begin(), tijden.end());
  return tijden[tijden.size() / 2];
}

bool opPad(const char* programma) {
  const char* pad = std::getenv("PATH");
  std::string rest = pad ? pad : "";
  while (!rest.empty()) {
    const std::size_t d = rest.find(':');
    const std::string map = rest.substr(0, d);
    if (access((map + "/" + programma).c_str(), X_OK) == 0)
      return true;
    rest = d == std::string::npos ? "" : rest.substr(d + 1);
  }
  return false;
}

// kurvel --export x.png of a curve side by side with rsvg-convert drawing
// kurvel's own SVG export of the same curve at the same size (592 x 504
// pixels), both whole processes pinned to one processor, turn about, the
// median of 5 each; then their peak memory. Argument: the degree of an
// unsplit zigzag (3, 99, 1000), or 16384 for a wave of that many cubic
// pieces.
void QtOpdrachtregelPngTegenRsvg(benchmark::State& state) {
  if (!opPad("rsvg-convert")) {
    state.SkipWithError("rsvg-convert is not installed (Debian librsvg2-bin): no side-by-side figure");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  Programmabestand b(n == 16384 ? golfbestandOpDoek(n) : zigzagbestand(n));
  const std::vector<std::string> omgeving = programmaomgeving(b.xdg);
  const std::string svg = b.uit("kromme.svg");
  std::string fout = draai({KURVEL_PROGRAMMA, "--export", svg, b.pad}, omgeving);
  if (!fout.empty()) {
    state.SkipWithError(("the SVG export failed: " + fout).c_str());
    return;
  }
  const std::vector<std::string> kurvel = {KURVEL_PROGRAMMA, "--export", b.uit("kurvel.png"), b.pad};
  const std::vector<std::string> rsvg = {"rsvg-convert", "-w", "592", "-h", "504", "-o", b.uit("rsvg.png"), svg};
  double msKurvel = 0, msRsvg = 0;
  for (auto _ : state) {
    Vastgepind vast;
    std::vector<double> k, r;
    for (int i = 0; i < 5 && fout.empty(); ++i) {
      k.push_back(medianProgrammaMs(kurvel, omgeving, 1, fout));
      r.push_back(medianProgrammaMs(rsvg, omgeving, 1, fout));
    }
    if (!fout.empty())
      break;
    std::sort(k.begin(), k.end());
    std::sort(r.begin(), r.end());
    msKurvel = k[k.size() / 2];
    msRsvg = r[r.size() / 2];
  }
  if (!fout.empty()) {
    state.SkipWithError(fout.c_str());
    return;
  }
  double kibKurvel = 0, kibRsvg = 0;
  draai(kurvel, omgeving, &kibKurvel);
  draai(rsvg, omgeving, &kibRsvg);
  state.counters["ms_kurvel"] = msKurvel;
  state.counters["ms_rsvg"] = msRsvg;
  state.counters["verhouding"] = msKurvel / msRsvg;
  state.counters["MiB_kurvel"] = kibKurvel / 1024;
  state.counters["MiB_rsvg"] = kibRsvg / 1024;
  state.SetLabel("target verhouding <= 1 (kurvel no slower than rsvg-convert)");
}
BENCHMARK(QtOpdrachtregelPngTegenRsvg)
    ->Arg(3)
    ->Arg(99)
    ->Arg(1000)
    ->Arg(16384)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// kurvel --export x.svg (argument 0) and --info (1) of a file of 2^20 cubic
// pieces, whole processes pinned to one processor, the median of 3.
void QtOpdrachtregelMiljoen(benchmark::State& state) {
  Programmabestand b(golfbestandOpDoek(1 << 20));
  const std::vector<std::string> omgeving = programmaomgeving(b.xdg);
  const std::vector<std::string> args =
      state.range(0) == 0 ? std::vector<std::string>{KURVEL_PROGRAMMA, "--export", b.uit("keten.svg"), b.pad}
                          : std::vector<std::string>{KURVEL_PROGRAMMA, "--info", b.pad};
  std::string fout;
  double ms = 0;
  for (auto _ : state) {
    Vastgepind vast;
    ms = medianProgrammaMs(args, omgeving, 3, fout, std::chrono::seconds(120));
  }
  if (!fout.empty()) {
    state.SkipWithError(fout.c_str());
    return;
  }
  state.counters["ms"] = ms;
  state.SetLabel(state.range(0) == 0 ? "--export svg, target <= 2 s" : "--info, target <= 2 s");
}
BENCHMARK(QtOpdrachtregelMiljoen)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The kurvel program started on a file of 2^14 and of 2^20 cubic pieces:
// its time to the first painted frame (pinned, the median of 3; at 2^20 also
// unpinned) and its peak memory (read from /proc while it runs), with the
// exponent of the growth of both.
void QtProgrammaMiljoenStukken(benchmark::State& state) {
  double ms[2] = {0, 0}, mib[2] = {0, 0}, vrij = 0;
  std::string fout;
  for (auto _ : state) {
    int i = 0;
    for (int n : {1 << 14, 1 << 20}) {
      Programmabestand b(golfbestandOpDoek(n));
      const std::vector<std::string> omgeving = programmaomgeving(b.xdg);
      const std::vector<std::string> args = {KURVEL_PROGRAMMA, "--stop-na-eerste-beeld", b.pad};
      {
        Vastgepind vast;
        ms[i] = medianProgrammaMs(args, omgeving, 3, fout, std::chrono::seconds(120));
      }
      // Also on every processor this benchmark may use: the program shares
      // the arc length of many pieces out over threads.
      if (fout.empty() && n == (1 << 20))
        vrij = medianProgrammaMs(args, omgeving, 3, fout, std::chrono::seconds(120));
      double kib = 0;
      if (fout.empty())
        fout = draai(args, omgeving, &kib, std::chrono::seconds(120));
      mib[i++] = kib / 1024;
    }
  }
  if (!fout.empty()) {
    state.SkipWithError(fout.c_str());
    return;
  }
  state.counters["ms_16384"] = ms[0];
  state.counters["ms_1048576"] = ms[1];
  state.counters["ms_1048576_unpinned"] = vrij;
  state.counters["exponent_tijd"] = std::log(ms[1] / ms[0]) / std::log(64.0);
  state.counters["MiB_16384"] = mib[0];
  state.counters["MiB_1048576"] = mib[1];
  state.counters["exponent_geheugen"] = std::log(mib[1] / mib[0]) / std::log(64.0);
  state.SetLabel("target first frame <= 1.5 s and <= 256 MiB at 2^20, <= 40 MiB at 2^14, exponents <= 1.1");
}
BENCHMARK(QtProgrammaMiljoenStukken)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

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
