// Exporting a curve of high degree to SVG or PDF: the cubic approximation
// of a degree-100 curve within 0.01 canvas units, against a uniform split
// measured in the same run; and lowering that curve's degree by one.
#include "geometry/Graadverlaging.h"
#include "geometry/Kubischebenadering.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace kurvel {
namespace {

constexpr int graad = 100;

// The points of the evaluation benchmarks, one more for degree 100.
Hornerkromme honderdGraden() {
  std::vector<double> x, y;
  for (int i = 0; i <= graad; ++i) {
    x.push_back(static_cast<float>(i) * 87.5f);
    y.push_back(static_cast<float>((i * 37) % 100) * 50.25f);
  }
  return {x, y};
}

void KubischGraad100(benchmark::State& state) {
  const Hornerkromme k = honderdGraden();
  std::size_t stukken = 0;
  double afwijking = 0;
  for (auto _ : state) {
    const Kubischebenadering b = benader_kubisch(k, 0.01);
    stukken = b.stukken.size();
    afwijking = b.afwijking;
    benchmark::DoNotOptimize(stukken);
  }
  const Kubischebenadering uniform = benader_kubisch_uniform(k, 0.01);
  state.counters["pieces"] = static_cast<double>(stukken);
  state.counters["uniform_pieces"] = static_cast<double>(uniform.stukken.size());
  state.counters["ratio_to_uniform"] = static_cast<double>(stukken) / static_cast<double>(uniform.stukken.size());
  state.counters["deviation"] = afwijking;
  state.SetLabel("target < 20 ms and ratio_to_uniform <= 0.5, deviation <= 0.01");
}
BENCHMARK(KubischGraad100)->Unit(benchmark::kMillisecond);

void KubischGraad100Uniform(benchmark::State& state) {
  const Hornerkromme k = honderdGraden();
  std::size_t stukken = 0;
  for (auto _ : state) {
    const Kubischebenadering b = benader_kubisch_uniform(k, 0.01);
    stukken = b.stukken.size();
    benchmark::DoNotOptimize(stukken);
  }
  state.counters["pieces"] = static_cast<double>(stukken);
  state.SetLabel("uniform split, smallest number of equal pieces within 0.01 (baseline, no target)");
}
BENCHMARK(KubischGraad100Uniform)->Unit(benchmark::kMillisecond);

void VerlaagGraad100(benchmark::State& state) {
  const Hornerkromme k = honderdGraden();
  double afwijking = 0;
  for (auto _ : state) {
    const Graadverlaging v = verlaag_graad(k.x(), k.y());
    // Kept through the points: DoNotOptimize on a double itself (an asm
    // operand that may be a general register) was seen to garble the value
    // with GCC 12 and Google Benchmark 1.7.
    benchmark::DoNotOptimize(v.x.data());
    afwijking = v.afwijking;
  }
  // In units of 1e-12: for bounded control points the part of degree 100 is
  // of the order of 2^-100, so the deviation is at the level of rounding.
  state.counters["deviation_e-12"] = afwijking * 1e12;
  state.SetLabel("lowering with its measured deviation (no target)");
}
BENCHMARK(VerlaagGraad100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kurvel
