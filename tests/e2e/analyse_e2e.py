#!/usr/bin/env python3
"""End-to-end run of the analysis views of the real kurvel under xvfb-run.

Opens a curve of degree 3 and one of degree 40 from the command line, and
halves the first into pieces; on each it switches every view of the Analyse
menu on and off by its mnemonic. A view that is on must change the picture;
switched off again, the picture must be the one from before. Screenshots of
every view go to the output directory.
"""

import math
import os
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kurvel_e2e import Fout, Kurvel, controleer, voer_uit, xdotool  # noqa: E402

# The views by their mnemonic in the Analyse menu.
VIEWS = [("constructie", "c"), ("gewichten", "g"), ("krommingskam", "k"), ("hodograaf", "h")]


def schrijf_kromme(pad, punten):
    """A curve file: a zero record, the degree, then x and y of each point."""
    with open(pad, "wb") as f:
        f.write(struct.pack("<i", 0))
        f.write(struct.pack("<f", float(len(punten) - 1)))
        for x, y in punten:
            f.write(struct.pack("<ff", x, y))


def kubisch():
    return [(1200.0, 5800.0), (2400.0, 1200.0), (6000.0, 1400.0), (7400.0, 5600.0)]


def graad40():
    # A wave around an ellipse, so that the comb and the hodograph have shape.
    uit = []
    for i in range(41):
        a = math.pi * 1.6 * i / 40
        r = 1.0 + 0.25 * math.sin(5 * a)
        uit.append((4300.0 + 3200.0 * r * math.cos(a), 3700.0 + 2600.0 * r * math.sin(a)))
    return uit


def verschil(a, b):
    """The number of pixels in which two screenshots differ."""
    r = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    try:
        return int(float(r.stderr.split()[0]))
    except (IndexError, ValueError):
        raise Fout("compare %s %s: %s" % (a, b, r.stderr.strip()))


def menu(k, *toetsen):
    k.toets("alt+a")
    for t in toetsen:
        k.toets(t, dialoog=True)
    time.sleep(0.3)


def alle_views(k, naam):
    k.muis(300, 300)
    basis = k.schermafdruk("analyse-%s-basis.png" % naam)
    for view, letter in VIEWS:
        menu(k, letter)
        aan = k.schermafdruk("analyse-%s-%s.png" % (naam, view))
        controleer(verschil(basis, aan) > 50, "%s op %s veranderde het beeld niet" % (view, naam))
        menu(k, letter)
        uit = k.schermafdruk("analyse-%s-%s-uit.png" % (naam, view))
        controleer(verschil(basis, uit) == 0, "%s uit op %s gaf het beeld van voor niet terug" % (view, naam))
    # All views at once, the t cursor a few steps on.
    for _, letter in VIEWS:
        menu(k, letter)
    for _ in range(15):
        k.toets("Right")
    k.schermafdruk("analyse-%s-alles.png" % naam)


def draai(programma, werkmap, uitvoer, naam, punten, halveren=False):
    werkmap = os.path.join(werkmap, naam)
    os.makedirs(werkmap)
    bestand = os.path.join(werkmap, naam + ".kvl")
    schrijf_kromme(bestand, punten)
    k = Kurvel(programma, werkmap, uitvoer, argumenten=[bestand])
    k.wacht_op_entry(2)
    if halveren:
        k.toets("F8")
        k.toets("F8")
        # The cursor goes to the piece clicked (a split click, off the curve).
        time.sleep(0.3)
    alle_views(k, naam)
    code = k.stop()
    controleer(code == 0, "kurvel eindigde met code %s" % code)


def rondachtig():
    # Degree 5, its control points on five sixths of a circle: a round arc.
    return [(4440.0 + 2600.0 * math.cos(math.pi * 2 * i / 6), 3700.0 + 2600.0 * math.sin(math.pi * 2 * i / 6))
            for i in range(6)]


def wiel(knop, keer, ctrl=False):
    """Turns the wheel (button 4 up, 5 down) over the window, Ctrl held or not."""
    if ctrl:
        xdotool("keydown", "ctrl")
    for _ in range(keer):
        xdotool("click", knop)
        time.sleep(0.1)
    if ctrl:
        xdotool("keyup", "ctrl")
    time.sleep(0.3)


def voorbeelden(programma, werkmap, uitvoer, alleen_eerste=False):
    """The pictures of one scale on both axes: a round curve with its
    osculating circle at t = 0.29 (with and without equal scale), a zoom at
    the mouse, and the weights with the blending panel."""
    bestand = os.path.join(werkmap, "rond.kvl")
    schrijf_kromme(bestand, rondachtig())
    k = Kurvel(programma, werkmap, uitvoer, argumenten=[bestand])
    k.wacht_op_entry(2)
    k.muis(590, 20)
    menu(k, "k")
    for _ in range(21):
        k.toets("Left")
    time.sleep(0.3)
    k.schermafdruk("voorbeeld-kromtecirkel.png")
    if not alleen_eerste:
        k.toets("alt+d")
        k.toets("g", dialoog=True)
        time.sleep(0.3)
        k.schermafdruk("voorbeeld-kromtecirkel-uitgerekt.png")
        k.toets("alt+d")
        k.toets("g", dialoog=True)
        menu(k, "k")
        # Ctrl + wheel at a point off the centre: it stays under the mouse.
        k.muis(440, 160)
        time.sleep(0.2)
        k.schermafdruk("voorbeeld-zoom-voor.png")
        wiel(4, 1, ctrl=True)
        k.muis(440, 160)
        k.schermafdruk("voorbeeld-zoom-na.png")
        k.toets("ctrl+0")
        time.sleep(0.3)
        k.toets("F3")
        menu(k, "t")
        menu(k, "g")
        k.muis(590, 20)
        time.sleep(0.3)
        k.schermafdruk("voorbeeld-gewichten-paneel.png")
    code = k.stop()
    controleer(code == 0, "kurvel eindigde met code %s" % code)


def main():
    def opties(p):
        p.add_argument("--voorbeelden", action="store_true", help="alleen de voorbeelden van gelijke schaal")
        p.add_argument("--alleen-eerste", action="store_true", help="van de voorbeelden alleen de kromtecirkel")

    def alles(a, werkmap):
        if a.voorbeelden:
            voorbeelden(a.kurvel, werkmap, a.uitvoer, a.alleen_eerste)
            return
        draai(a.kurvel, werkmap, a.uitvoer, "graad3", kubisch())
        draai(a.kurvel, werkmap, a.uitvoer, "graad40", graad40())
        draai(a.kurvel, werkmap, a.uitvoer, "stukken", kubisch(), halveren=True)
    return voer_uit(alles, opties, "kurvel-analyse-", "analyse-fout.png")

if __name__ == "__main__":
    sys.exit(main())
