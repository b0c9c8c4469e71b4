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
  state.SetLabel("one sample at a time through punt_op_kromme (no target)");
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
  state.SetLabel("one sample at a time over plain arrays (no target)");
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

// SplineHelft on a chain of N cubic pieces: every piece split once at its
// parameter midpoint, the right halves appended to the table. Appending a
// piece must stay amortised constant, so the time per piece stays flat.
struct Keten {
  explicit Keten(int stukken) {
    t.maakObjecten();
    Coord& c = t.c();
    c.zet_graad(3);
    c.dimensioneer_punten();
    for (int i = 0; i <= 3; ++i)
      c.zet_punt(controlepunt(i), i);
    c.maak_segmententelsel();
    t.k->segment = true;
    while (c.ord() + 1 < stukken)
      helft();
  }
  // The loop of the SplineHelft command.
  void helft() {
    Coord& c = t.c();
    const int n = c.ord();
    for (int j = 0; j <= n; ++j) {
      t.cast().splitsspline(0.5, j);
      c.zetrecht(c.ord(), c.inrecht(j));
    }
  }
  test::Testeditor t;
};

// Nanoseconds per piece of one SplineHelft on a fresh chain of N pieces, the
// median of several runs.
double nsPerStuk(int stukken, int keer) {
  std::vector<double> tijden;
  for (int i = 0; i < keer; ++i) {
    Keten k(stukken);
    const auto begin = std::chrono::steady_clock::now();
    k.helft();
    tijden.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count());
    benchmark::DoNotOptimize(k.t.c().ord());
  }
  std::sort(tijden.begin(), tijden.end());
  return tijden[tijden.size() / 2] / stukken;
}

void SplineHelftKeten(benchmark::State& state) {
  const int stukken = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto k = std::make_unique<Keten>(stukken);
    state.ResumeTiming();
    k->helft();
    benchmark::DoNotOptimize(k->t.c().ord());
    state.PauseTiming();
    k.reset();
    state.ResumeTiming();
  }
  state.counters["pieces"] = stukken;
  state.counters["time_per_piece"] = benchmark::Counter(
      static_cast<double>(stukken), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(stukken);
  state.SetLabel("per-piece time flat (see SplineHelftPerStukVerhouding)");
}
BENCHMARK(SplineHelftKeten)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond)->Complexity();

// The ratio of the per-piece times of the largest and the smallest chain,
// both measured in this one run.
void SplineHelftPerStukVerhouding(benchmark::State& state) {
  double klein = 0, groot = 0;
  for (auto _ : state) {
    klein = nsPerStuk(256, 41);
    groot = nsPerStuk(16384, 7);
  }
  state.counters["ns_per_piece_256"] = klein;
  state.counters["ns_per_piece_16384"] = groot;
  state.counters["ratio"] = groot / klein;
  state.SetLabel("target ratio <= 2");
}
BENCHMARK(SplineHelftPerStukVerhouding)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kurvel
