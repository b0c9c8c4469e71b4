// Reading SVG drawings: a file of many paths must come in within a couple
// of seconds and a few times its own size in memory. The benchmark reads
// drawings of 1,000 to 100,000 paths (about 100 bytes each, 9 MiB at the
// top) and reports per size the time, the pieces, and the memory the
// reading took at its peak beyond the text (counters "piekMiB" and "maal",
// the peak over the file's size), measured once in a child process from
// its resident size, so that the growth shows. The label names the target:
// the peak at most 4 times the file and 1 MiB.
#include "persistence/Svglezer.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

namespace kurvel {
namespace {

std::string tekening(int paden) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> d(0, 1000);
  std::string t =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\n";
  char buf[160];
  for (int i = 0; i < paden; ++i) {
    std::snprintf(buf, sizeof buf,
                  "<path d=\"M%.3f %.3f c1.5 2.25 3.125 4 5.5 6 s4 4 6 6 l10.25 -3.5 q2 2 4 0z\" fill=\"#123\"/>\n",
                  d(gen), d(gen));
    t += buf;
  }
  return t + "</svg>\n";
}

// The resident memory now and at its peak, in MiB.
double residentMiB() {
  long paginas = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &paginas, &resident) != 2)
      resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The peak the reading of t adds to the resident memory, in a child
// process: its peak starts at the resident size it was forked with.
double piekVanLezen(const std::string& t) {
  int pijp[2];
  if (pipe(pijp) != 0)
    return -1;
  const pid_t kind = fork();
  if (kind == 0) {
    // The heap the benchmark's own rounds freed is given back first, so that
    // the reading cannot reuse it unseen.
    malloc_trim(0);
    const double voor = residentMiB();
    const Svginlezing r = lees_svg(t, "veel.svg");
    benchmark::DoNotOptimize(r);
    struct rusage gebruik {};
    getrusage(RUSAGE_SELF, &gebruik);
    const double piek = static_cast<double>(gebruik.ru_maxrss) / 1024 - voor;
    ssize_t n = write(pijp[1], &piek, sizeof piek);
    _exit(n == sizeof piek ? 0 : 1);
  }
  close(pijp[1]);
  double piek = -1;
  if (read(pijp[0], &piek, sizeof piek) != sizeof piek)
    piek = -1;
  close(pijp[0]);
  waitpid(kind, nullptr, 0);
  return piek;
}

void BM_SvgVanVeelPaden(benchmark::State& state) {
  const std::string t = tekening(static_cast<int>(state.range(0)));
  std::size_t stukken = 0;
  for (auto _ : state) {
    Svginlezing r = lees_svg(t, "veel.svg");
    stukken = r.stukken.size();
    benchmark::DoNotOptimize(r);
  }
  const double piek = piekVanLezen(t);
  state.counters["stukken"] = static_cast<double>(stukken);
  state.counters["MiB"] = static_cast<double>(t.size()) / (1 << 20);
  state.counters["piekMiB"] = piek;
  state.counters["maal"] = piek / (static_cast<double>(t.size()) / (1 << 20));
  // The target: the peak at most 4 times the file, and a constant of 1 MiB.
  state.SetLabel("doel: piekMiB <= 4 x MiB + 1");
}
BENCHMARK(BM_SvgVanVeelPaden)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kurvel
