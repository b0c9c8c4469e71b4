#!/usr/bin/env bash
# Regenerates the screenshots in data/screenshots/ from an end-to-end run of
# the real program under Xvfb: four clicked points and a drag, the blending
# panel, the curve halved into pieces, and the offer to take up the work of
# a run that was killed.
set -euo pipefail

hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bron="$(dirname "$hier")"
bouw="${KURVEL_BUILD_DIR:-${bron}/build/run}"
uit="$(mktemp -d)"
trap 'rm -rf "$uit"' EXIT

"${hier}/setup.sh"
cmake -S "$bron" -B "$bouw" -DCMAKE_BUILD_TYPE=Release -DKURVEL_QT=ON -DKURVEL_WERROR=ON \
  -DKURVEL_TESTS=OFF -DKURVEL_BENCH=OFF
cmake --build "$bouw" --target kurvel -j "$(nproc)"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  python3 "${bron}/tests/e2e/kurvel_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit" --bestanden
mkdir -p "${bron}/data/screenshots"
cp "${uit}/e2e-mengfuncties.png" "${bron}/data/screenshots/kurvel-mengfuncties.png"
cp "${uit}/e2e-gesplitst.png" "${bron}/data/screenshots/kurvel-gesplitst.png"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  python3 "${bron}/tests/robust/herstel_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit"
cp "${uit}/kurvel-herstellen.png" "${bron}/data/screenshots/kurvel-herstellen.png"
echo "data/screenshots/ bijgewerkt"
