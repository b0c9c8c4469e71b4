// History writes and reads: one entry per recorded change, so each must stay
// far below what a click may cost.
#include "persistence/Opslag.h"
#include "persistence/Kurvelbestand.h"
#include "support/Testeditor.h"

#include <benchmark/benchmark.h>

namespace kurvel {
namespace {

Kurvelbestand honderdPunten() {
  Kurvelbestand k;
  k.grd = 99;
  for (int i = 0; i < 100; ++i)
    k.punten.emplace_back(static_cast<float>(i) * 87.5f, static_cast<float>((i * 37) % 100) * 50.25f);
  return k;
}

// A chain of cubic pieces joined end to end, as halving a cubic ten times
// gives.
Kurvelbestand keten(int stukken) {
  Kurvelbestand k;
  k.gesplitst = true;
  k.tabelgrootte = 13;
  for (int s = 0; s < stukken; ++s) {
    k.graden.push_back(3);
    k.merken.push_back(s % 2 == 0);
    std::vector<Punt> stuk;
    for (int p = 0; p <= 3; ++p)
      stuk.emplace_back(static_cast<float>(3 * s + p) * 2.5f, static_cast<float>((s * 7 + p) % 13) * 100.0f);
    k.stukken.push_back(stuk);
  }
  return k;
}

// The editor with the curve loaded through the reader, as undo would.
struct Opgezet {
  explicit Opgezet(const Kurvelbestand& k) {
    t.maakObjecten();
    t.k->maak_undomap();
    bron = t.xdg.state() + "/bron.kvl";
    test::schrijfBytes(bron, codeer(k));
    if (!t.ops().openen(bron))
      throw std::runtime_error("bench curve not readable");
  }
  test::Testeditor t;
  std::string bron;
};

void HistorySave(benchmark::State& state, const Kurvelbestand& k) {
  Opgezet o(k);
  for (auto _ : state) {
    o.t.ops().versie = 1; // every round rewrites entry 2
    o.t.ops().save();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(codeer(k).size()));
  state.SetLabel(k.gesplitst && k.stukken.size() == 1024 ? "target <= 5 ms" : "no target (information)");
}

void HistoryRead(benchmark::State& state, const Kurvelbestand& k) {
  Opgezet o(k);
  for (auto _ : state)
    benchmark::DoNotOptimize(o.t.ops().openen(o.bron));
  state.SetLabel("no target (information)");
}

void Codec(benchmark::State& state, const Kurvelbestand& k) {
  for (auto _ : state) {
    std::vector<std::uint8_t> b = codeer(k);
    Kurveldecodering d = decodeer(b);
    benchmark::DoNotOptimize(d.fout);
  }
  state.SetLabel("no target (information)");
}

// The fingerprint of the model, asked after every event to tell whether the
// document changed: formed record by record, nothing built.
void Fingerprint(benchmark::State& state, const Kurvelbestand& k) {
  Opgezet o(k);
  for (auto _ : state)
    benchmark::DoNotOptimize(o.t.ops().afdruk());
  state.SetLabel("no target (information)");
}

BENCHMARK_CAPTURE(HistorySave, points_100, honderdPunten())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HistorySave, pieces_1024, keten(1024))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HistoryRead, points_100, honderdPunten());
BENCHMARK_CAPTURE(HistoryRead, pieces_1024, keten(1024));
BENCHMARK_CAPTURE(Codec, points_100, honderdPunten());
BENCHMARK_CAPTURE(Codec, pieces_1024, keten(1024));
BENCHMARK_CAPTURE(Fingerprint, points_100, honderdPunten());
BENCHMARK_CAPTURE(Fingerprint, pieces_1024, keten(1024));

} // namespace
} // namespace kurvel
