#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in
# build/asan and runs them all: the core's tests, the corpus runs, the soak,
# the Qt tests on the offscreen platform and the end-to-end tests. Any
# sanitizer report fails the test it appears in. Arguments go to ctest.
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bron="$(dirname "$hier")"
bouw="${KURVEL_ASAN_BUILD_DIR:-${bron}/build/asan}"

"${hier}/setup.sh"
cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVEL_QT=ON -DKURVEL_WERROR=ON \
  -DKURVEL_TESTS=ON -DKURVEL_BENCH=OFF -DKURVEL_SANITIZE=ON >/dev/null
cmake --build "$bouw" -j "$(nproc)"

# Leaks are findings too. The only suppressions are in
# scripts/lsan-suppressions.txt, each with its reason.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
if [[ -s "${hier}/lsan-suppressions.txt" ]]; then
  export LSAN_OPTIONS="suppressions=${hier}/lsan-suppressions.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
fi
ctest --test-dir "$bouw" --output-on-failure -j "$(nproc)" "$@"
