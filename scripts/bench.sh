#!/usr/bin/env bash
# Builds the benchmarks optimised (Release) and runs them all: the core's
# (kurvel_bench) and those of the Qt canvas and the whole program
# (kurvel_bench_qt, on Qt's offscreen platform). Each case prints its target.
# Medians of five repetitions by default; other arguments go to both
# executables instead (for instance --benchmark_filter=Drefresh).
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bron="$(dirname "$hier")"
bouw="${KURVEL_BUILD_DIR:-${bron}/build/bench}"

"${hier}/setup.sh"
cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=Release -DKURVEL_QT=ON -DKURVEL_TESTS=ON -DKURVEL_BENCH=ON >/dev/null
cmake --build "$bouw" --target kurvel_bench kurvel_bench_qt -j "$(nproc)"

if (($# == 0)); then
  set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
"${bouw}/bench/kurvel_bench" "$@"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "${bouw}/bench/kurvel_bench_qt" "$@"
