// The full redraws: every mouse move of a drag redraws the whole picture, so
// one redraw must stay far below the time between two mouse events.
#include "engine/Casteljau.h"
#include "support/Testeditor.h"

#include <benchmark/benchmark.h>

namespace kurvel {
namespace {

// One full redraw of a 100-point curve (degree 99) at High detail: 200
// samples of 4950 rounded interpolations each, into the recording surface.
void DrefreshHonderdPuntenHigh(benchmark::State& state) {
  test::Testeditor t;
  t.maakObjecten();
  t.k->maak_undomap();
  for (int i = 0; i < 100; ++i)
    t.c().voeg_toe(nieuwPunt(static_cast<float>(i) * 87.5f, static_cast<float>((i * 37) % 100) * 50.25f));
  t.cast().STAP = 0.005;
  for (auto _ : state) {
    t.venster.doek.wis(); // keeps its storage: the recording costs no allocation either
    t.cast().Drefresh();
    benchmark::DoNotOptimize(t.venster.doek.opdrachten.data());
  }
  state.counters["lijnen"] = static_cast<double>(t.venster.doek.van(Tekenopdracht::Soort::Lijn).size());
  state.SetLabel("recording surface; the Qt canvas figure is in kurvel_bench_qt");
}
BENCHMARK(DrefreshHonderdPuntenHigh)->Unit(benchmark::kMillisecond);

// The piecewise redraw of 1,024 cubic pieces (a cubic halved ten times) at
// the start-up detail.
void SplinerefreshDuizendStukken(benchmark::State& state) {
  test::Testeditor t;
  t.maakObjecten();
  t.k->maak_undomap();
  for (Punt p : {Punt(0, 0), Punt(40000, 60000), Punt(80000, -20000), Punt(120000, 40000)})
    t.c().voeg_toe(nieuwPunt(p.X, p.Y));
  t.c().maak_segmententelsel();
  for (int ronde = 0; ronde < 10; ++ronde) {
    const int stukken = t.c().ord() + 1;
    for (int s = 0; s < stukken; ++s)
      t.cast().splitsspline(0.5, s);
  }
  t.k->segment = true;
  for (auto _ : state) {
    t.venster.doek.wis();
    t.cast().Splinerefresh();
    benchmark::DoNotOptimize(t.venster.doek.opdrachten.data());
  }
  state.counters["stukken"] = t.c().ord() + 1;
  state.SetLabel("target <= 16 ms");
}
BENCHMARK(SplinerefreshDuizendStukken)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kurvel
