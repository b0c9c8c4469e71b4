// Curve evaluation: the canvas samples every curve on every redraw, and a
// 100-point curve costs 4950 rounded interpolations per sample.
#include "engine/Evaluatie.h"
#include "engine/Casteljau.h"
#include "support/Testeditor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace kurvel {
namespace {

constexpr int aantalPunten = 100;

Punt controlepunt(int i) {
  return {static_cast<float>(i) * 87.5f, static_cast<float>((i * 37) % 100) * 50.25f};
}

// The polyline of a 100-point curve at the High step: t = 0, 0.005, ... by
// addition while t <= 1, 200 samples, through the engine as the drawing
// calls it.
void PolylijnHonderdPuntenHigh(benchmark::State& state) {
  test::Testeditor t;
  t.maakObjecten();
  Coord& c = t.c();
  c.zet_graad(aantalPunten - 1);
  c.dimensioneer_punten();
  for (int i = 0; i < aantalPunten; ++i)
    c.zet_punt(controlepunt(i), i);
  Casteljau& cast = t.cast();
  cast.zet_huidige_graad(c.grd());
  std::int64_t monsters = 0;
  for (auto _ : state) {
    float som = 0;
    for (double u = 0; u <= 1; u = u + 0.005) {
      const Punt p = cast.punt_op_kromme(u);
      som += p.X + p.Y;
      ++monsters;
    }
    benchmark::DoNotOptimize(som);
  }
  state.counters["samples"] = benchmark::Counter(static_cast<double>(monsters), benchmark::Counter::kIsRate);
  state.counters["interpolations"] =
      benchmark::Counter(static_cast<double>(monsters) * 4950.0, benchmark::Counter::kIsRate);
}
BENCHMARK(PolylijnHonderdPuntenHigh)->Unit(benchmark::kMicrosecond);

// The same polyline through the free function over plain arrays.
void PolylijnHonderdPuntenHighVrij(benchmark::State& state) {
  std::vector<float> xs, ys, wx(aantalPunten), wy(aantalPunten);
  for (int i = 0; i < aantalPunten; ++i) {
    xs.push_back(controlepunt(i).X);
    ys.push_back(controlepunt(i).Y);
  }
  for (auto _ : state) {
    float som = 0;
    for (double u = 0; u <= 1; u = u + 0.005) {
      const Punt p = casteljau(xs.data(), ys.data(), aantalPunten - 1, u, wx.data(), wy.data());
      som += p.X + p.Y;
    }
    benchmark::DoNotOptimize(som);
  }
}
BENCHMARK(PolylijnHonderdPuntenHighVrij)->Unit(benchmark::kMicrosecond);

// For comparison, the evaluation read literally: a new working array of
// shared point objects per sample, filled with new copies of the control
// points, and a new shared point for every interpolation.
PuntRef interpoleerLetterlijk(double u, const PuntRef& A, const PuntRef& B) {
  auto p = std::make_shared<Punt>();
  const double ax = A->X, bx = B->X, ay = A->Y, by = B->Y;
  p->vulpunt(static_cast<float>(std::nearbyint(ax - (ax - bx) * u)),
             static_cast<float>(std::nearbyint(ay - (ay - by) * u)));
  return p;
}

// One polyline of the curve, read literally; returns a checksum.
float polylijnLetterlijk(const std::vector<PuntRef>& punten) {
  const int g = static_cast<int>(punten.size()) - 1;
  float som = 0;
  for (double u = 0; u <= 1; u = u + 0.005) {
    std::vector<PuntRef> werk(static_cast<std::size_t>(g + 1));
    for (int i = 0; i <= g; ++i)
      werk[static_cast<std::size_t>(i)] = std::make_shared<Punt>(*punten[static_cast<std::size_t>(i)]);
    for (int r = g - 1; r >= 0; --r)
      for (int j = 0; j <= r; ++j)
        werk[static_cast<std::size_t>(j)] =
            interpoleerLetterlijk(u, werk[static_cast<std::size_t>(j)], werk[static_cast<std::size_t>(j + 1)]);
    som += werk[0]->X + werk[0]->Y;
  }
  return som;
}

std::vector<PuntRef> gedeeldePunten() {
  std::vector<PuntRef> punten;
  for (int i = 0; i < aantalPunten; ++i)
    punten.push_back(std::make_shared<Punt>(controlepunt(i)));
  return punten;
}

void PolylijnHonderdPuntenHighLetterlijk(benchmark::State& state) {
  const std::vector<PuntRef> punten = gedeeldePunten();
  for (auto _ : state)
    benchmark::DoNotOptimize(polylijnLetterlijk(punten));
  state.SetLabel("literal baseline (no target)");
}
BENCHMARK(PolylijnHonderdPuntenHighLetterlijk)->Unit(benchmark::kMicrosecond);

// The sampling as the drawing does it: the parameters by addition first,
// then all 200 points through the grouped evaluation. The literal baseline
// is timed in the same run, after the measured loop, for the ratio.
void PolylijnHonderdPuntenHighReeks(benchmark::State& state) {
  std::vector<float> xs, ys;
  for (int i = 0; i < aantalPunten; ++i) {
    xs.push_back(controlepunt(i).X);
    ys.push_back(controlepunt(i).Y);
  }
  std::vector<double> ts;
  ts.reserve(256);
  std::vector<float> ux(256), uy(256);
  Reeksevaluatie ev;
  ev.reserveer(aantalPunten - 1);
  using Klok = std::chrono::steady_clock;
  const Klok::time_point begin = Klok::now();
  for (auto _ : state) {
    ts.clear();
    for (double u = 0; u <= 1; u = u + 0.005)
      ts.push_back(u);
    ev.evalueer(xs.data(), ys.data(), aantalPunten - 1, ts.data(), ts.size(), ux.data(), uy.data());
    benchmark::DoNotOptimize(ux.data());
    benchmark::DoNotOptimize(uy.data());
    benchmark::ClobberMemory();
  }
  const double snel =
      std::chrono::duration<double>(Klok::now() - begin).count() / static_cast<double>(state.iterations());

  const std::vector<PuntRef> punten = gedeeldePunten();
  std::vector<double> letterlijk;
  for (int i = 0; i < 5; ++i) {
    const Klok::time_point b = Klok::now();
    benchmark::DoNotOptimize(polylijnLetterlijk(punten));
    letterlijk.push_back(std::chrono::duration<double>(Klok::now() - b).count());
  }
  std::sort(letterlijk.begin(), letterlijk.end());
  state.counters["literal_ms"] = letterlijk[2] * 1e3;
  state.counters["ratio_to_literal"] = snel / letterlijk[2];
  state.counters["samples"] = static_cast<double>(ts.size());
  state.SetLabel("target <= 0.5 ms and ratio_to_literal <= 0.02");
}
BENCHMARK(PolylijnHonderdPuntenHighReeks)->Unit(benchmark::kMicrosecond);

// Halving every piece of a chain of N cubic pieces: appending a piece must
// stay amortised constant, so the time grows linearly with N.
void AllesHalveren(benchmark::State& state) {
  const int doel = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<test::Testeditor>();
    t->maakObjecten();
    Coord& c = t->c();
    c.zet_graad(3);
    c.dimensioneer_punten();
    for (int i = 0; i <= 3; ++i)
      c.zet_punt(controlepunt(i), i);
    while (c.ord() + 1 < doel / 2) {
      const int n = c.ord();
      for (int j = 0; j <= n; ++j)
        t->cast().splitsspline(0.5, j);
    }
    state.ResumeTiming();
    const int n = c.ord();
    for (int j = 0; j <= n; ++j)
      t->cast().splitsspline(0.5, j);
    benchmark::DoNotOptimize(c.ord());
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(doel);
}
BENCHMARK(AllesHalveren)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
} // namespace kurvel
