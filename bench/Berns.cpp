// The rectangle crossing search: four passes of 1000 Horner samples per
// piece, and a rebuild of the coefficient table after every split.
#include "engine/Berns.h"
#include "engine/Casteljau.h"
#include "support/Testeditor.h"

#include <benchmark/benchmark.h>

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

} // namespace
} // namespace kurvel
