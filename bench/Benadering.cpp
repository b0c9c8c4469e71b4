// Exporting a curve of high degree to SVG or PDF: the cubic approximation
// of a degree-100 curve within 0.01 canvas units, against a uniform split
// measured in the same run; lowering that curve's degree by one; and the
// exact bounding box of the summaries and the export, against the plain
// closed-form box of quadratics and cubics measured in the same run.
#include "geometry/Graadverlaging.h"
#include "geometry/Kubischebenadering.h"
#include "geometry/Overzichtsmaten.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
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

// The timed loop of the approximation within 0.01: its last result's pieces
// and deviation.
std::pair<std::size_t, double> benaderTijdens(benchmark::State& state, const Hornerkromme& k) {
  std::size_t stukken = 0;
  double afwijking = 0;
  for (auto _ : state) {
    const Kubischebenadering b = benader_kubisch(k, 0.01);
    stukken = b.stukken.size();
    afwijking = b.afwijking;
    benchmark::DoNotOptimize(stukken);
  }
  return {stukken, afwijking};
}

void KubischGraad100(benchmark::State& state) {
  const Hornerkromme k = honderdGraden();
  const auto [stukken, afwijking] = benaderTijdens(state, k);
  const Kubischebenadering uniform = benader_kubisch_uniform(k, 0.01);
  state.counters["pieces"] = static_cast<double>(stukken);
  state.counters["uniform_pieces"] = static_cast<double>(uniform.stukken.size());
  state.counters["ratio_to_uniform"] = static_cast<double>(stukken) / static_cast<double>(uniform.stukken.size());
  state.counters["deviation"] = afwijking;
  state.SetLabel("target <= 9 ms (twice the least-squares fit: 4.5 ms) and ratio_to_uniform <= 0.5, deviation <= 0.01");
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

// The number of pieces on the kinds of curve where the fit was measured
// against a greedy fit in the same class of pieces (G1 cubics between curve
// points along the curve's tangents, the two tangent lengths free, each
// piece as long as the tolerance allows, the chain measured as shapes): that
// fit needed 10 pieces on a random quintic at 0.01, 16 at degree 10, 33 at
// degree 30, 16 on a loop of degree 30 and 5 on a curve of very uneven
// speed, where this program's former fit took 24, 39, 78, 64 and 20. These
// curves are of the same kinds (fixed formulas and seeds), not the same
// curves; the former fit's counts on them are in each label.
Hornerkromme soortKromme(int soort) {
  std::vector<double> x, y;
  auto willekeurig = [&](int n, unsigned zaad) {
    std::mt19937 gen(zaad);
    std::uniform_real_distribution<float> a(0, 20000), b(0, 15000);
    for (int i = 0; i <= n; ++i) {
      x.push_back(a(gen));
      y.push_back(b(gen));
    }
  };
  switch (soort) {
  case 0:
    willekeurig(5, 5);
    break;
  case 1:
    willekeurig(10, 10);
    break;
  case 2:
    willekeurig(30, 30);
    break;
  case 3:
    for (int i = 0; i <= 30; ++i) {
      const double h = 2 * 3.141592653589793 * i / 30 * 0.9;
      x.push_back(std::nearbyint(8000 + 6000 * std::cos(h)));
      y.push_back(std::nearbyint(8000 + 6000 * std::sin(h)));
    }
    break;
  default:
    for (int i = 0; i <= 10; ++i) {
      const double s = i / 10.0;
      x.push_back(std::nearbyint(20000 * std::pow(s, 6)));
      y.push_back(std::nearbyint(8000 * s * s));
    }
    break;
  }
  return {x, y};
}

void KubischStukken(benchmark::State& state) {
  const int soort = static_cast<int>(state.range(0));
  const Hornerkromme k = soortKromme(soort);
  const auto [stukken, afwijking] = benaderTijdens(state, k);
  state.counters["pieces"] = static_cast<double>(stukken);
  state.counters["deviation"] = afwijking;
  // The time targets: twice the least-squares fit's time on these curves
  // (0.15, 0.25, 0.83, 0.30 and 0.10 ms on the machine it was measured).
  static const char* const labels[] = {
      "random quintic: target pieces <= 10 (greedy G1 fit; former fit 29 here), time <= 0.30 ms",
      "random degree 10: target pieces <= 16 (greedy G1 fit; former fit 45 here), time <= 0.50 ms",
      "random degree 30: target pieces <= 33 (greedy G1 fit; former fit 82 here), time <= 1.66 ms",
      "loop of degree 30: target pieces <= 16 (greedy G1 fit; former fit 34 here), time <= 0.61 ms",
      "uneven speed, degree 10: target pieces <= 5 (greedy G1 fit; former fit 20 here), time <= 0.20 ms",
  };
  state.SetLabel(labels[soort]);
}
BENCHMARK(KubischStukken)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Quadratics and cubics with interior extremes, coordinate by coordinate.
std::vector<std::vector<double>> kleineKrommen() {
  std::vector<std::vector<double>> k;
  for (int i = 0; i < 64; ++i) {
    k.push_back({0, 7919.0 * (i % 7 + 1), 313.0 * i});
    k.push_back({500, 8000.0 + 37 * i, -9000.0 + 11 * i, 3001});
  }
  return k;
}

void OmvangGraad2en3(benchmark::State& state) {
  const std::vector<std::vector<double>> krommen = kleineKrommen();
  for (auto _ : state)
    for (const std::vector<double>& b : krommen) {
      const Bereik r = waardebereik(b);
      benchmark::DoNotOptimize(&r);
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * krommen.size()));
  // The halving box this replaced took about 1240 ns a coordinate here, some
  // 20 times a well-known geometry library's exact box.
  state.SetLabel("exact to an ulp; target >= 16M coordinates/s, 62 ns each (1/20 of the former halving box)");
}
BENCHMARK(OmvangGraad2en3)->Unit(benchmark::kMicrosecond);

// The usual box of a quadratic or cubic: the derivative's roots by the
// quadratic formula, the curve evaluated there by its Bernstein polynomial in
// plain double (not to an ulp).
void OmvangGraad2en3Gewoon(benchmark::State& state) {
  const std::vector<std::vector<double>> krommen = kleineKrommen();
  auto waarde = [](const std::vector<double>& b, double t) {
    const double u = 1 - t;
    if (b.size() == 3)
      return u * u * b[0] + 2 * u * t * b[1] + t * t * b[2];
    return u * u * u * b[0] + 3 * u * u * t * b[1] + 3 * u * t * t * b[2] + t * t * t * b[3];
  };
  for (auto _ : state)
    for (const std::vector<double>& b : krommen) {
      double lo = std::min(b.front(), b.back()), hi = std::max(b.front(), b.back());
      auto neem = [&](double t) {
        if (t > 0 && t < 1) {
          const double v = waarde(b, t);
          lo = std::min(lo, v);
          hi = std::max(hi, v);
        }
      };
      if (b.size() == 3) {
        neem((b[0] - b[1]) / (b[0] - 2 * b[1] + b[2]));
      } else {
        const double a = -b[0] + 3 * b[1] - 3 * b[2] + b[3], c = b[1] - b[0], bb = 2 * (b[2] - 2 * b[1] + b[0]);
        const double D = bb * bb - 4 * a * c;
        if (a != 0 && D >= 0) {
          neem((-bb + std::sqrt(D)) / (2 * a));
          neem((-bb - std::sqrt(D)) / (2 * a));
        }
      }
      benchmark::DoNotOptimize(lo);
      benchmark::DoNotOptimize(hi);
    }
  state.SetLabel("baseline: the closed-form box in plain double (no target)");
}
BENCHMARK(OmvangGraad2en3Gewoon)->Unit(benchmark::kMicrosecond);

// One coordinate of degree n with many interior extremes (points on nine
// tenths of a circle): the exact range by the derivative's roots.
void OmvangGraadN(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> b;
  for (int i = 0; i <= n; ++i)
    b.push_back(std::nearbyint(10000 * std::cos(2 * 3.141592653589793 * i / n * 0.9)));
  for (auto _ : state) {
    const Bereik r = waardebereik(b);
    benchmark::DoNotOptimize(&r);
  }
  state.SetComplexityN(n);
  state.SetLabel("exact range of one coordinate of degree n (growth reported below)");
}
BENCHMARK(OmvangGraadN)->Arg(4)->Arg(16)->Arg(64)->Arg(256)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kurvel
