// The rectangle crossing search: four passes of 1000 Horner samples per
// piece, and a rebuild of the coefficients of the pieces each split changes.
#include "engine/Berns.h"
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

struct Stuk {
  int graad;
  std::vector<Punt> punten;
};

// 64 pieces of degree 13 (a wave of 14 control points halved six times),
// crossed by all four edge lines of the rectangle; the table is restored
// before every search, as a split changes it.
void RechthoekZoekenVierenzestigStukken(benchmark::State& state) {
  test::Testeditor t;
  t.maakObjecten();
  t.k->maak_undomap();
  for (int i = 0; i < 14; ++i)
    t.c().voeg_toe(nieuwPunt(static_cast<float>(i) * 1000.0f, i % 2 ? 9000.0f : 1000.0f));
  Coord& c = t.c();
  c.maak_segmententelsel();
  for (int ronde = 0; ronde < 6; ++ronde) {
    const int stukken = c.ord() + 1;
    for (int s = 0; s < stukken; ++s)
      t.cast().splitsspline(0.5, s);
  }
  t.k->segment = true;
  std::vector<Stuk> bewaard;
  for (int s = 0; s <= c.ord(); ++s) {
    Stuk stuk{c.SPGrd(s), {}};
    for (int i = 0; i <= stuk.graad; ++i)
      stuk.punten.push_back(c.segmenten(i, s));
    bewaard.push_back(stuk);
  }
  const int grootte = c.rest + c.grd();
  auto herstel = [&] {
    c.zet_orde(static_cast<int>(bewaard.size()) - 1);
    c.dimensioneer_segmenten(grootte);
    for (int s = 0; s < static_cast<int>(bewaard.size()); ++s) {
      const Stuk& stuk = bewaard[static_cast<std::size_t>(s)];
      c.zet_SPGraad(s, stuk.graad);
      c.zetrecht(s, true);
      for (int i = 0; i <= stuk.graad; ++i)
        c.zet_spline(i, s, stuk.punten[static_cast<std::size_t>(i)]);
    }
  };
  // The wave runs from x 0 to 13000 around y 5000: the lines x = 3000 and
  // x = 10000 cross it once, y = 4990 and y = 5010 wherever it passes.
  const Punt Bron(3000, 4990), doel(10000, 5010);
  int stukkenNa = 0;
  for (auto _ : state) {
    state.PauseTiming();
    herstel();
    state.ResumeTiming();
    benchmark::DoNotOptimize(t.cast().b->teken_alle_segmenten(Bron, doel));
    stukkenNa = c.ord() + 1;
  }
  state.counters["stukken_voor"] = static_cast<double>(bewaard.size());
  state.counters["stukken_na"] = stukkenNa;
  state.SetLabel("target <= 50 ms");
}
BENCHMARK(RechthoekZoekenVierenzestigStukken)->Unit(benchmark::kMillisecond);

// A wave of n cubic pieces, each a half wave from y 1000 to 9000 or back,
// 100 units wide: x 0 .. 100 n, whole numbers a Single holds up to n = 2^17.
// The rectangle spans the whole wave between y 4990 and 5010, so both of its
// horizontal edge lines cross every piece: 2 n splits, growing with n.
struct Golf {
  explicit Golf(int n) {
    t.maakObjecten();
    t.k->maak_undomap();
    Coord& c = t.c();
    t.k->segment = true;
    c.zet_graad(3);
    c.zet_orde(n - 1);
    c.dimensioneer_segmenten(3 + c.rest);
    for (int s = 0; s < n; ++s) {
      const float x = 100.0f * static_cast<float>(s);
      const float y0 = s % 2 ? 9000.0f : 1000.0f, y1 = s % 2 ? 1000.0f : 9000.0f;
      c.zet_SPGraad(s, 3);
      c.zetrecht(s, true);
      const Punt punten[] = {{x, y0}, {x + 33, y0}, {x + 67, y1}, {x + 100, y1}};
      for (int i = 0; i <= 3; ++i)
        c.zet_spline(i, s, punten[i]);
    }
    Bron = Punt(-10, 4990);
    doel = Punt(100.0f * static_cast<float>(n) + 10, 5010);
  }
  test::Testeditor t;
  Punt Bron, doel;
};

// Milliseconds of one search on a fresh wave of n pieces, the median of keer runs.
double msGolf(int n, int keer) {
  std::vector<double> tijden;
  for (int i = 0; i < keer; ++i) {
    Golf g(n);
    const auto begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(g.t.cast().b->teken_alle_segmenten(g.Bron, g.doel));
    tijden.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  std::sort(tijden.begin(), tijden.end());
  return tijden[tijden.size() / 2];
}

void RechthoekZoekenGolf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  int splitsen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Golf>(n);
    state.ResumeTiming();
    benchmark::DoNotOptimize(g->t.cast().b->teken_alle_segmenten(g->Bron, g->doel));
    state.PauseTiming();
    splitsen = g->t.c().ord() + 1 - n;
    g.reset();
    state.ResumeTiming();
  }
  state.counters["pieces"] = n;
  state.counters["splits"] = splitsen;
  state.SetComplexityN(n);
  state.SetLabel(n == 16384 ? "target <= 500 ms" : "no target (see RechthoekZoekenGolfExponent)");
}
BENCHMARK(RechthoekZoekenGolf)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMillisecond)->Complexity();

// The exponent of the search time over 256 .. 16,384 pieces, both ends
// measured in this one run: log(time 16384 / time 256) / log 64.
void RechthoekZoekenGolfExponent(benchmark::State& state) {
  double klein = 0, groot = 0;
  for (auto _ : state) {
    klein = msGolf(256, 21);
    groot = msGolf(16384, 5);
  }
  state.counters["ms_256"] = klein;
  state.counters["ms_16384"] = groot;
  state.counters["exponent"] = std::log(groot / klein) / std::log(64.0);
  state.SetLabel("target exponent <= 1.1");
}
BENCHMARK(RechthoekZoekenGolfExponent)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kurvel
