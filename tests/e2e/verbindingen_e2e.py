#!/usr/bin/env python3
"""End-to-end run of the joint kinds of the real kurvel under xvfb-run.

Clicks a cubic, halves it into two pieces joined in the middle (F8), and
drags once at each kind of joint: a corner (H), a smooth joint (G) and a
symmetric one (S), each kind set by its key with the mouse over the joint.
After each drag the history entry must hold the kind in its tail and the
stored points must keep the joint's condition. Screenshots before and after
the smooth and the symmetric drag go to the output directory.
"""

import math
import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kurvel_e2e import Kurvel, controleer, voer_uit  # noqa: E402

# The tail after the records of a split file: the mark, the number of pieces,
# the kind of the joint at the end of each piece.
MERK = b"KVVB"
SOORTEN = {0: "hoek", 1: "glad", 2: "symmetrisch"}


def lees_stukken(pad):
    """The pieces of a split curve file and the kinds of its tail."""
    with open(pad, "rb") as f:
        data = f.read()
    r = [data[i:i + 4] for i in range(0, len(data), 4)]
    single = lambda i: struct.unpack("<f", r[i])[0]
    ord_ = int(single(0))
    controleer(ord_ >= 1, "%s is geen gesplitste kromme" % pad)
    graden = [int(single(2 + s)) for s in range(ord_ + 1)]
    q = 5 + 2 * ord_
    stukken = []
    for g in graden:
        stukken.append([(single(q + 2 * k), single(q + 2 * k + 1)) for k in range(g + 1)])
        q += 2 * (g + 1)
    soorten = ["hoek"] * (ord_ + 1)
    if len(r) >= q + 2 + ord_ + 1 and r[q] == MERK:
        soorten = [SOORTEN[struct.unpack("<H", r[q + 2 + s][:2])[0]] for s in range(ord_ + 1)]
    return stukken, soorten


def hoek_tussen(a, j, b):
    ax, ay = j[0] - a[0], j[1] - a[1]
    bx, by = b[0] - j[0], b[1] - j[1]
    return abs(math.degrees(math.atan2(ax * by - ay * bx, ax * bx + ay * by)))


def verbindingen(k):
    klikken = [(80, 420), (200, 140), (420, 160), (520, 420)]
    for n, (x, y) in enumerate(klikken, start=1):
        k.klik(x, y)
        k.wacht_op_entry(n + 1)
    # Window pixels from canvas units, by the clicks themselves: the window
    # manager may have given the window another size, which stretches the
    # drawing.
    _, punten = k.wacht_op_entry(5)
    sx = (punten[3][0] - punten[0][0]) / (klikken[3][0] - klikken[0][0])
    sy = (punten[0][1] - punten[1][1]) / (klikken[0][1] - klikken[1][1])
    ox, oy = klikken[0][0] - punten[0][0] / sx, klikken[0][1] - punten[0][1] / sy
    pixel = lambda p: (int(round(ox + p[0] / sx)), int(round(oy + p[1] / sy)))

    k.toets("F8")
    k.wacht_op_entry(6)
    stukken, _ = lees_stukken(k.entry(6))
    J = stukken[0][-1]
    controleer(stukken[1][0] == J, "de twee helften zitten niet aan elkaar")
    versie = 6

    def zet(toets, soort):
        nonlocal versie
        k.muis(*pixel(J))
        k.toets(toets)
        versie += 1
        k.wacht_op_entry(versie)
        stukken, soorten = lees_stukken(k.entry(versie))
        controleer(soorten[0] == soort, "na %s is de verbinding %s, verwacht %s" % (toets, soorten[0], soort))
        return stukken

    def sleep(van, naar):
        nonlocal versie
        k.sleep(pixel(van), naar, knop=3)
        versie += 1
        k.wacht_op_entry(versie)
        return lees_stukken(k.entry(versie))

    # A corner: the point on the other side stays.
    stukken = zet("h", "hoek")
    na, _ = sleep(stukken[0][2], (pixel(J)[0] - 60, pixel(J)[1] - 90))
    controleer(na[1][1] == stukken[1][1], "een hoek verplaatste het punt aan de andere kant")

    # Smooth: the two points beside the joint on one line through it.
    stukken = zet("g", "glad")
    time.sleep(0.3)
    k.schermafdruk("verbinding-glad-voor.png")
    na, soorten = sleep(stukken[0][2], (pixel(J)[0] - 100, pixel(J)[1] + 20))
    time.sleep(0.3)
    k.schermafdruk("verbinding-glad-na.png")
    controleer(soorten[0] == "glad", "de soort ging verloren bij het slepen")
    controleer(na[0][2] != stukken[0][2], "het punt naast de verbinding is niet verplaatst")
    h = hoek_tussen(na[0][2], na[0][3], na[1][1])
    controleer(h < 1e-3, "na het slepen bij een gladde verbinding is de raaklijnhoek %g graden" % h)
    afstand = lambda p: math.hypot(p[0] - J[0], p[1] - J[1])
    controleer(abs(afstand(na[1][1]) - afstand(stukken[1][1])) < 0.01, "het punt aan de andere kant hield zijn afstand niet")

    # Symmetric: mirrored in the joint (both pieces are cubics).
    stukken = zet("s", "symmetrisch")
    time.sleep(0.3)
    k.schermafdruk("verbinding-symmetrisch-voor.png")
    na, _ = sleep(stukken[1][1], (pixel(J)[0] + 70, pixel(J)[1] - 110))
    time.sleep(0.3)
    k.schermafdruk("verbinding-symmetrisch-na.png")
    P, Q = na[0][2], na[1][1]
    controleer(abs((J[0] - P[0]) - (Q[0] - J[0])) < 0.01 and abs((J[1] - P[1]) - (Q[1] - J[1])) < 0.01,
               "na het slepen bij een symmetrische verbinding: %s, %s, %s" % (P, J, Q))


def main():
    def draai(a, werkmap):
        k = Kurvel(a.kurvel, werkmap, a.uitvoer)
        verbindingen(k)
        code = k.stop()
        controleer(code == 0, "kurvel eindigde met code %s" % code)
    return voer_uit(draai, foutbeeld="verbinding-fout.png")

if __name__ == "__main__":
    sys.exit(main())
