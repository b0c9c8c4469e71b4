// The next scale: a curve of degree 1,000 and chains of up to 2^20 cubic
// pieces. Opening, the history entry and the rectangle search of a chain,
// each at 2^14 .. 2^20 pieces with the exponent of its growth over that
// range measured in the same run; opening and lowering the degree of a
// 1,001-point curve.
#include "Golf.h"
#include "engine/Berns.h"
#include "engine/Casteljau.h"
#include "persistence/Kurvelbestand.h"
#include "persistence/Opslag.h"
#include "support/Testeditor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kurvel {
namespace {

constexpr int Miljoen = 1 << 20;
constexpr int Zestienduizend = 1 << 14;

// A wave of n cubic pieces, 10 units wide: x 0 .. 10 n, whole numbers a
// Single holds up to n = 2^20. The lines y = 4990 and y = 5010 cross every
// piece once.
Kurvelbestand golf(int n) {
  return golfbestand(n, 0, 10, 1000, 9000);
}

// A 1,001-point zigzag (degree 1,000) over the canvas.
Kurvelbestand graadDuizend() {
  Kurvelbestand k;
  k.grd = 1000;
  for (int i = 0; i <= 1000; ++i)
    k.punten.emplace_back(600.0f + static_cast<float>(i) * 14.0f, 600.0f + static_cast<float>((i * 37) % 100) * 80.0f);
  return k;
}

// The editor with its history directory and a curve file written once.
struct Bestandseditor {
  explicit Bestandseditor(const Kurvelbestand& k) {
    t.maakObjecten();
    t.k->maak_undomap();
    bron = t.xdg.state() + "/bron.kvl";
    test::schrijfBytes(bron, codeer(k));
  }
  void open() {
    if (!t.ops().openen(bron))
      throw std::runtime_error("bench curve not readable");
  }
  test::Testeditor t;
  std::string bron;
};

// Milliseconds of one call of meet, the median of keer runs, each after its
// own untimed voor.
double medianMs(int keer, const std::function<void()>& voor, const std::function<void()>& meet) {
  std::vector<double> tijden;
  for (int i = 0; i < keer; ++i) {
    voor();
    const auto begin = std::chrono::steady_clock::now();
    meet();
    tijden.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  std::sort(tijden.begin(), tijden.end());
  return tijden[tijden.size() / 2];
}

// Reports the exponent of the growth from 2^14 to 2^20 pieces.
void zetExponent(benchmark::State& state, double klein, double groot) {
  state.counters["ms_16384"] = klein;
  state.counters["ms_1048576"] = groot;
  state.counters["exponent"] = std::log(groot / klein) / std::log(64.0);
  state.SetLabel("target exponent <= 1.1");
}

std::string doelMiljoen(int n, const char* doel) {
  return n == Miljoen ? std::string("target <= ") + doel : "exponent target: see the Exponent case";
}

// Opening a chain file of n pieces: the whole file read, checked and put
// into the model, as undo and Bestand > Openen read it.
void KetenOpenen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Bestandseditor e(golf(n));
  for (auto _ : state)
    e.open();
  state.counters["stukken"] = e.t.c().ord() + 1;
  state.SetLabel(doelMiljoen(n, "1.5 s"));
}
BENCHMARK(KetenOpenen)->RangeMultiplier(4)->Range(Zestienduizend, Miljoen)->Unit(benchmark::kMillisecond);

void KetenOpenenExponent(benchmark::State& state) {
  double klein = 0, groot = 0;
  for (auto _ : state) {
    Bestandseditor a(golf(Zestienduizend)), b(golf(Miljoen));
    klein = medianMs(
        9, [] {}, [&] { a.open(); });
    groot = medianMs(
        3, [] {}, [&] { b.open(); });
  }
  zetExponent(state, klein, groot);
}
BENCHMARK(KetenOpenenExponent)->Iterations(1)->Unit(benchmark::kMillisecond);

// One history entry of a chain of n pieces: the file of the entry written
// whole, as every recorded change does.
void KetenGeschiedenis(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Bestandseditor e(golf(n));
  e.open();
  for (auto _ : state) {
    e.t.ops().versie = 1; // every round rewrites entry 2
    e.t.ops().save();
  }
  state.SetLabel(doelMiljoen(n, "0.5 s"));
}
BENCHMARK(KetenGeschiedenis)->RangeMultiplier(4)->Range(Zestienduizend, Miljoen)->Unit(benchmark::kMillisecond);

void KetenGeschiedenisExponent(benchmark::State& state) {
  double klein = 0, groot = 0;
  for (auto _ : state) {
    Bestandseditor a(golf(Zestienduizend)), b(golf(Miljoen));
    a.open();
    b.open();
    auto entry = [](Bestandseditor& e) {
      e.t.ops().versie = 1;
      e.t.ops().save();
    };
    klein = medianMs(
        9, [] {}, [&] { entry(a); });
    groot = medianMs(
        3, [] {}, [&] { entry(b); });
  }
  zetExponent(state, klein, groot);
}
BENCHMARK(KetenGeschiedenisExponent)->Iterations(1)->Unit(benchmark::kMillisecond);

// The rectangle search over the wave of n pieces, the rectangle spanning
// all of it between y 4990 and 5010: both horizontal edge lines split
// every piece, 2 n splits. A fresh wave for every search.
void KetenRechthoekZoeken(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Punt Bron(-10, 4990), doel(10.0f * static_cast<float>(n) + 10, 5010);
  int splitsen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<Bestandseditor>(golf(n));
    e->open();
    state.ResumeTiming();
    benchmark::DoNotOptimize(e->t.cast().b->teken_alle_segmenten(Bron, doel));
    state.PauseTiming();
    splitsen = e->t.c().ord() + 1 - n;
    e.reset();
    state.ResumeTiming();
  }
  state.counters["splits"] = splitsen;
  state.SetLabel(doelMiljoen(n, "3 s"));
}
BENCHMARK(KetenRechthoekZoeken)
    ->RangeMultiplier(4)
    ->Range(Zestienduizend, Miljoen)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void KetenRechthoekZoekenExponent(benchmark::State& state) {
  double klein = 0, groot = 0;
  for (auto _ : state) {
    for (int n : {Zestienduizend, Miljoen}) {
      std::unique_ptr<Bestandseditor> e;
      const Punt Bron(-10, 4990), doel(10.0f * static_cast<float>(n) + 10, 5010);
      const double ms = medianMs(
          n == Miljoen ? 1 : 5,
          [&] {
            e = std::make_unique<Bestandseditor>(golf(n));
            e->open();
          },
          [&] { benchmark::DoNotOptimize(e->t.cast().b->teken_alle_segmenten(Bron, doel)); });
      (n == Miljoen ? groot : klein) = ms;
    }
  }
  zetExponent(state, klein, groot);
}
BENCHMARK(KetenRechthoekZoekenExponent)->Iterations(1)->Unit(benchmark::kMillisecond);

// The document's check after an event on a chain of n pieces, as the
// title shows it after every command, press and release: whether the curve
// differs from the one opened. Argument 2: 0 when the event changed nothing
// (a press that starts a drag; the fingerprint kept), 1 when it moved a
// point of the middle piece (the fingerprint formed again, as the history
// entry that such an event writes reads the whole chain too).
void KetenDocumentafdruk(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool veranderd = state.range(1) != 0;
  Bestandseditor e(golf(n));
  e.open();
  e.t.k->document.begin(e.bron);
  Coord& c = e.t.c();
  const Punt p = c.segmenten(1, n / 2);
  int i = 0;
  for (auto _ : state) {
    if (veranderd)
      c.bewaar_spline(Punt(p.X, p.Y + static_cast<float>(++i % 2)), 1, n / 2);
    benchmark::DoNotOptimize(e.t.k->document.gewijzigd());
  }
  state.SetLabel(veranderd ? "changed: formed again, no target (information)"
                           : "unchanged: target independent of n (exponent ~0)");
}
BENCHMARK(KetenDocumentafdruk)->ArgsProduct({{Zestienduizend, Miljoen}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Opening the 1,001-point curve file.
void GraadDuizendOpenen(benchmark::State& state) {
  Bestandseditor e(graadDuizend());
  for (auto _ : state)
    e.open();
  state.SetLabel("target <= 100 ms");
}
BENCHMARK(GraadDuizendOpenen)->Unit(benchmark::kMillisecond);

// Lowering the degree of the 1,001-point curve to 999 (F5), the deviation
// measured; the curve read again before every round.
void GraadDuizendVerlagen(benchmark::State& state) {
  Bestandseditor e(graadDuizend());
  for (auto _ : state) {
    state.PauseTiming();
    e.open();
    state.ResumeTiming();
    benchmark::DoNotOptimize(e.t.c().verlaag());
  }
  state.counters["graad_na"] = e.t.c().grd();
  state.SetLabel("target <= 100 ms");
}
BENCHMARK(GraadDuizendVerlagen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kurvel
