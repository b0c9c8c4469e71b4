#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings as errors, the
# benchmarks too, so that they keep building; they are not run) and runs
# every test: the core's tests headless, the Qt tests on the offscreen
# platform, the end-to-end tests under xvfb-run. Arguments go to ctest
# (for instance -R Qt or -L e2e).
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bron="$(dirname "$hier")"
bouw="${KURVEL_BUILD_DIR:-${bron}/build/test}"

"${hier}/setup.sh"
cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVEL_QT=ON -DKURVEL_WERROR=ON \
  -DKURVEL_TESTS=ON -DKURVEL_BENCH=ON
cmake --build "$bouw" -j "$(nproc)"
ctest --test-dir "$bouw" --output-on-failure -j "$(nproc)" "$@"
