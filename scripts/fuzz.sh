#!/usr/bin/env bash
# Builds the fuzz targets with clang 14 (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for the given
# number of seconds (default 60), one after the other, or all at once with
# -j. New inputs the fuzzer finds go to build/fuzz/korpus/<target>; the seed
# corpus in fuzz/corpus/<target> is only read. A finding stops with a
# non-zero exit status; the input that caused it is in build/fuzz/vondsten.
#
#   scripts/fuzz.sh [-j] [SECONDEN] [DOEL...]
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bron="$(dirname "$hier")"
bouw="${KURVEL_FUZZ_BUILD_DIR:-${bron}/build/fuzz}"

tegelijk=0
if [[ "${1:-}" == "-j" ]]; then
  tegelijk=1
  shift
fi
seconden="${1:-60}"
shift || true
doelen=("$@")
if ((${#doelen[@]} == 0)); then
  doelen=(kurvelbestand instellingen naargetal svglezer)
fi

"${hier}/setup.sh"
cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DKURVEL_QT=OFF -DKURVEL_BENCH=OFF -DKURVEL_TESTS=ON -DKURVEL_SANITIZE=ON -DKURVEL_FUZZ=ON >/dev/null
cmake --build "$bouw" -j "$(nproc)" --target "${doelen[@]/#/fuzz_}"

# Every finding is a failure: no leak or sanitizer report is let through.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

draai() {
  local doel="$1"
  local korpus="${bouw}/korpus/${doel}" vondsten="${bouw}/vondsten/${doel}"
  local status=0
  mkdir -p "$korpus" "$vondsten"
  "${bouw}/fuzz/fuzz_${doel}" -max_total_time="$seconden" -print_final_stats=1 \
    -artifact_prefix="${vondsten}/" "$korpus" "${bron}/fuzz/corpus/${doel}" \
    >"${bouw}/fuzz_${doel}.log" 2>&1 || status=$?
  # The last status line and the final statistics: executions, rate, coverage.
  grep -E '^#[0-9]+' "${bouw}/fuzz_${doel}.log" | tail -n 1 | sed "s/^/${doel}: /" || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "${bouw}/fuzz_${doel}.log" |
    sed "s/^/${doel}: /" || true
  if ((status != 0)); then
    echo "${doel}: VONDST (zie ${bouw}/fuzz_${doel}.log en ${vondsten})" >&2
    tail -n 40 "${bouw}/fuzz_${doel}.log" >&2
  fi
  return "$status"
}

fout=0
if ((tegelijk)); then
  pids=()
  for d in "${doelen[@]}"; do
    draai "$d" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do
    wait "$p" || fout=1
  done
else
  for d in "${doelen[@]}"; do
    draai "$d" || fout=1
  done
fi
exit "$fout"
