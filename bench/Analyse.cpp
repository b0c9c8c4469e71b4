// The analysis of a curve that the status bar and the analysis views
// recompute on mouse moves and drag steps: the nearest point of the curve to
// the mouse, the de Casteljau construction at the cursor's t, the arc length
// and the curvature comb, each on a curve of 100 control points.
#include "geometry/Booglengte.h"
#include "geometry/Constructie.h"
#include "geometry/Krommewaarde.h"
#include "geometry/Krommingskam.h"
#include "geometry/Nabijstepunt.h"
#include "support/Referentiekromme.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace kurvel {
namespace {

// The same zigzag of 100 points as the evaluation benchmarks, in double.
std::vector<Vlakvector> honderdPunten() {
  std::vector<Vlakvector> P;
  for (int i = 0; i < 100; ++i)
    P.push_back({i * 87.5, ((i * 37) % 100) * 50.25});
  return P;
}

// Mouse positions spread over the canvas around the curve, visited in turn.
std::vector<Vlakvector> muisposities() {
  std::vector<Vlakvector> q;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j)
      q.push_back({-500 + i * 640.0, -500 + j * 380.0});
  return q;
}

void NabijstepuntHonderdPunten(benchmark::State& state) {
  const std::vector<Vlakvector> P = honderdPunten();
  const std::vector<Vlakvector> q = muisposities();
  Nabijstepunt zoeker;
  std::size_t k = 0, halveringen = 0, zoektochten = 0;
  for (auto _ : state) {
    const Nabijheid n = zoeker.zoek(P, q[k]);
    benchmark::DoNotOptimize(n);
    halveringen += zoeker.halveringen();
    ++zoektochten;
    k = (k + 1) % q.size();
  }
  state.counters["halvings_per_search"] = static_cast<double>(halveringen) / static_cast<double>(zoektochten);
  state.SetLabel("target <= 0.2 ms per mouse move (the status bar's exact nearest point)");
}
BENCHMARK(NabijstepuntHonderdPunten)->Unit(benchmark::kMicrosecond);

// The same with the mouse on the curve itself, where the minimum is zero and
// the search has to go deepest.
void NabijstepuntHonderdPuntenOpDeKromme(benchmark::State& state) {
  const std::vector<Vlakvector> P = honderdPunten();
  std::vector<Vlakvector> q;
  for (int i = 0; i <= 64; ++i)
    q.push_back(Nabijstepunt().zoek(P, {i * 135.0, 2500}).punt);
  Nabijstepunt zoeker;
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zoeker.zoek(P, q[k]));
    k = (k + 1) % q.size();
  }
  state.SetLabel("target <= 0.2 ms per mouse move (mouse on the curve)");
}
BENCHMARK(NabijstepuntHonderdPuntenOpDeKromme)->Unit(benchmark::kMicrosecond);

// Random 100-point curves (fixed seed), the mouse alternately anywhere
// around the curve and within 50 units of it.
void NabijstepuntWillekeurigeKrommen(benchmark::State& state) {
  std::mt19937 toeval(7);
  std::uniform_real_distribution<double> omgeving(-2000, 17000), naast(-50, 50), t(0, 1);
  std::vector<std::vector<Vlakvector>> krommen(32);
  std::vector<Vlakvector> muis;
  for (auto& P : krommen) {
    P = test::willekeurigeKromme(toeval, 99);
    for (int k = 0; k < 8; ++k)
      muis.push_back(k % 2 ? Vlakvector{omgeving(toeval), omgeving(toeval)}
                           : krommepunt(P, t(toeval)) + Vlakvector{naast(toeval), naast(toeval)});
  }
  Nabijstepunt zoeker;
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zoeker.zoek(krommen[k / 8], muis[k]));
    k = (k + 1) % muis.size();
  }
  state.SetLabel("target <= 0.2 ms per mouse move (random curves)");
}
BENCHMARK(NabijstepuntWillekeurigeKrommen)->Unit(benchmark::kMicrosecond);

// The zigzag of the degree-1000 drag benchmarks (1,001 points), the mouse
// 150 units right of and 90 above one control point after another, as in
// QtStatusbalkGraadDuizend: the search alone, without the window.
std::vector<Vlakvector> duizendPunten() {
  std::vector<Vlakvector> P;
  for (int i = 0; i <= 1000; ++i)
    P.push_back({600.0 + i * 14.0, 600.0 + ((i * 37) % 100) * 80.0});
  return P;
}

void NabijstepuntGraadDuizend(benchmark::State& state) {
  const std::vector<Vlakvector> P = duizendPunten();
  Nabijstepunt zoeker;
  std::size_t k = 0;
  for (auto _ : state) {
    const Vlakvector& p = P[(k * 37) % P.size()];
    benchmark::DoNotOptimize(zoeker.zoek(P, {p.x + 150, p.y - 90}));
    ++k;
  }
  state.SetLabel("target <= 2 ms per mouse move (degree 1000; the weights of the degree formed once)");
}
BENCHMARK(NabijstepuntGraadDuizend)->Unit(benchmark::kMillisecond);

// The first search of that degree, which also forms the weights it keeps.
void NabijstepuntGraadDuizendEersteZoektocht(benchmark::State& state) {
  const std::vector<Vlakvector> P = duizendPunten();
  for (auto _ : state) {
    Nabijstepunt zoeker;
    benchmark::DoNotOptimize(zoeker.zoek(P, {P[500].x + 150, P[500].y - 90}));
  }
  state.SetLabel("the first mouse move over a degree-1000 curve (information, no target)");
}
BENCHMARK(NabijstepuntGraadDuizendEersteZoektocht)->Unit(benchmark::kMillisecond);

void ConstructieGraad100(benchmark::State& state) {
  std::vector<Vlakvector> P = honderdPunten();
  P.push_back({8800, 1234});
  std::vector<Vlakvector> buffer(constructiegrootte(100)), links(101), rechts(101);
  double t = 0.37;
  for (auto _ : state) {
    const Constructie c(P, t, buffer);
    c.linkerdeel(links);
    c.rechterdeel(rechts);
    benchmark::DoNotOptimize(c.punt());
    benchmark::ClobberMemory();
    t = t < 0.9 ? t + 0.001 : 0.1;
  }
  state.SetLabel("all 101 levels and both parts; within the 2 ms drag step (no target of its own)");
}
BENCHMARK(ConstructieGraad100)->Unit(benchmark::kMicrosecond);

void BooglengteGraad100(benchmark::State& state) {
  std::vector<Vlakvector> P = honderdPunten();
  P.push_back({8800, 1234});
  for (auto _ : state)
    benchmark::DoNotOptimize(booglengte(P));
  state.SetLabel("to 1e-12 relative; within the 2 ms drag step (no target of its own)");
}
BENCHMARK(BooglengteGraad100)->Unit(benchmark::kMicrosecond);

// The comb at the High step's 201 parameters.
void KrommingskamHonderdPuntenHigh(benchmark::State& state) {
  const std::vector<Vlakvector> P = honderdPunten();
  std::vector<double> ts;
  for (double u = 0; u <= 1; u = u + 0.005)
    ts.push_back(u);
  std::vector<Kamtand> kam(ts.size());
  Kaminstelling instelling;
  for (auto _ : state) {
    krommingskam(P, ts, instelling, kam);
    benchmark::DoNotOptimize(kam.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel("201 teeth; within the 2 ms drag step (no target of its own)");
}
BENCHMARK(KrommingskamHonderdPuntenHigh)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kurvel
