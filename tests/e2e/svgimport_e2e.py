#!/usr/bin/env python3
"""End-to-end run of an SVG drawing named on the command line.

Starts the real kurvel with the program's own 48 px icon (a rounded
rectangle, two paths and five circles): the drawing must come in as the
history's entry 2, a curve of 49 pieces in the icon's box at 15 canvas units
a pixel (30 to 690), and the window shows it at its own size. Screenshots go
to the output directory.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kurvel_e2e import Kurvel, controleer, voer_uit  # noqa: E402


def stukken(data):
    """The pieces of a split curve file: lists of (x, y)."""
    r = [struct.unpack("<f", data[i:i + 4])[0] for i in range(0, len(data), 4)]
    orde = int(r[0])
    graden = [int(g) for g in r[2:3 + orde]]
    q = 5 + 2 * orde
    uit = []
    for g in graden:
        uit.append([(r[q + 2 * k], r[q + 2 * k + 1]) for k in range(g + 1)])
        q += 2 * (g + 1)
    return uit


def main():
    def draai(a, werkmap):
        k = Kurvel(a.kurvel, werkmap, a.uitvoer, argumenten=[a.icoon])
        try:
            k.wacht_op_entry(2)
            with open(k.entry(2), "rb") as f:
                data = f.read()
            s = stukken(data)
            controleer(len(s) == 49, "49 stukken, niet %d" % len(s))
            xs = [x for st in s for x, _ in st]
            ys = [y for st in s for _, y in st]
            controleer(min(xs) == 30 and max(xs) == 690 and min(ys) == 30 and max(ys) == 690,
                       "het icoon op zijn eigen grootte: %g..%g, %g..%g" % (min(xs), max(xs), min(ys), max(ys)))
            k.schermafdruk("svg-icoon-ingelezen.png")
        finally:
            k.stop(gewijzigd=True)
    return voer_uit(draai, lambda p: p.add_argument("--icoon", required=True), "kurvel-svg-", "svg-fout.png")

if __name__ == "__main__":
    sys.exit(main())
