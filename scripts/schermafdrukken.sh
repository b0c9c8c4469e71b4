#!/usr/bin/env bash
# Regenerates the screenshots in data/screenshots/ from end-to-end runs of
# the real program under Xvfb: four clicked points and a drag, the blending
# panel, the curve halved into pieces; the first run (its message, the
# settings dialog after "Standaardwaarden", the canvas afterwards) and the
# dialog at twice the scale; the offer to take up the work of a run that was
# killed; the analysis views on a cubic, a curve of degree 40 and pieces, and
# the pictures of one scale on both axes; a chain dragged at a smooth and at
# a symmetric joint, before and after; the question before unsaved work goes
# and the title of a changed file; an
# exported SVG of a split curve drawn by librsvg.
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
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  python3 "${bron}/tests/e2e/eerste_start_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit"
xvfb-run -a -s "-screen 0 1400x1200x24 -dpi 96" \
  python3 "${bron}/tests/e2e/eerste_start_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit" --schaal 2
mkdir -p "${bron}/data/screenshots"
# The screen's empty part cut off: the windows lie at its top-left corner.
convert "${uit}/eerste-start-melding.png" -trim +repage "${bron}/data/screenshots/kurvel-eerste-start-melding.png"
convert "${uit}/eerste-start-standaardwaarden.png" -trim +repage "${bron}/data/screenshots/kurvel-standaardwaarden.png"
convert "${uit}/eerste-start-kromme.png" -trim +repage "${bron}/data/screenshots/kurvel-eerste-kromme.png"
convert "${uit}/eerste-start-schaal2-standaardwaarden.png" -trim +repage \
  "${bron}/data/screenshots/kurvel-instellingen-schaal2.png"
cp "${uit}/e2e-mengfuncties.png" "${bron}/data/screenshots/kurvel-mengfuncties.png"
cp "${uit}/e2e-gesplitst.png" "${bron}/data/screenshots/kurvel-gesplitst.png"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  python3 "${bron}/tests/robust/herstel_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit"
convert "${uit}/kurvel-herstellen.png" -trim +repage "${bron}/data/screenshots/kurvel-herstellen.png"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  python3 "${bron}/tests/e2e/analyse_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit"
for naam in graad3-constructie graad40-constructie graad3-gewichten graad40-krommingskam graad3-hodograaf \
  stukken-alles; do
  cp "${uit}/analyse-${naam}.png" "${bron}/data/screenshots/kurvel-analyse-${naam}.png"
done
# One scale on both axes: a round curve and its osculating circle with
# Gelijke schaal and without, a zoom at the mouse (the mouse at the red
# cross), the weights with the blending panel. The picture from before the
# equal scale (kurvel-kromtecirkel-voor.png) came from the program as it was
# then and is kept as it is.
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  python3 "${bron}/tests/e2e/analyse_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit" --voorbeelden
cp "${uit}/voorbeeld-kromtecirkel.png" "${bron}/data/screenshots/kurvel-kromtecirkel-na.png"
cp "${uit}/voorbeeld-kromtecirkel-uitgerekt.png" "${bron}/data/screenshots/kurvel-kromtecirkel-zonder-gelijke-schaal.png"
cp "${uit}/voorbeeld-gewichten-paneel.png" "${bron}/data/screenshots/kurvel-gewichten-met-paneel.png"
for f in voor na; do
  convert "${uit}/voorbeeld-zoom-${f}.png" -stroke red -strokewidth 2 -draw "line 428,160 452,160" \
    -draw "line 440,148 440,172" "${uit}/zoom-${f}-kruis.png"
done
convert "${uit}/zoom-voor-kruis.png" "${uit}/zoom-na-kruis.png" -bordercolor white -border 4 +append \
  "${bron}/data/screenshots/kurvel-zoomen-om-de-muis.png"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  python3 "${bron}/tests/e2e/verbindingen_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit"
for naam in glad-voor glad-na symmetrisch-voor symmetrisch-na; do
  cp "${uit}/verbinding-${naam}.png" "${bron}/data/screenshots/kurvel-verbinding-${naam}.png"
done
# The question before unsaved work goes, the title of a changed file in a
# window manager's title bar, and an export's refused extension.
for deel in vraag titel export; do
  xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    python3 "${bron}/tests/e2e/bewaarvraag_e2e.py" --kurvel "${bouw}/src/app/kurvel" --uitvoer "$uit" --deel "$deel"
done
convert "${uit}/bewaarvraag.png" -trim +repage "${bron}/data/screenshots/kurvel-vraag-wijzigingen-bewaren.png"
convert "${uit}/titel-bestand-gewijzigd.png" -trim +repage "${bron}/data/screenshots/kurvel-titel-bestand-gewijzigd.png"
convert "${uit}/export-verkeerde-extensie.png" -trim +repage \
  "${bron}/data/screenshots/kurvel-export-verkeerde-extensie.png"
# An exported SVG of a split curve as another SVG program draws it: GNOME's
# librsvg (rsvg-convert), not Qt's renderer.
"${bouw}/src/app/kurvel" --export "${uit}/gesplitst.svg" "${bron}/tests/data/kubisch_eenmaal_gesneden.kvl"
rsvg-convert --zoom 2 --background-color white "${uit}/gesplitst.svg" -o "${bron}/data/screenshots/kurvel-export-svg.png"
echo "data/screenshots/ bijgewerkt"
