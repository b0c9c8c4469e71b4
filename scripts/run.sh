#!/usr/bin/env bash
# Installs what is missing, builds the editor (optimised, warnings as errors)
# and starts it. Arguments go to kurvel (for instance a .kvl file).
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bron="$(dirname "$hier")"
bouw="${KURVEL_BUILD_DIR:-${bron}/build/run}"

"${hier}/setup.sh"
cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=Release -DKURVEL_QT=ON -DKURVEL_WERROR=ON \
  -DKURVEL_TESTS=OFF -DKURVEL_BENCH=OFF
cmake --build "$bouw" --target kurvel -j "$(nproc)"
exec "${bouw}/src/app/kurvel" "$@"
