#!/usr/bin/env python3
"""A split at a clicked point outside the curve's range, in the real kurvel
under an X server (xvfb-run).

The degree-30 zigzag (31 points, x from 200 to 8200 in equal steps, y
alternating 300 and 6800) is opened; Bewerken > Spline > Punt, then clicks
around (2222, 3749), where the parameter search finds t far outside 0 .. 1.
Such a click is refused with a message box and records nothing; every entry
the clicks around it write holds finite coordinates only.
"""

import math
import os
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
from kurvel_e2e import Kurvel, controleer, voer_uit, wacht_op, xdotool  # noqa: E402

TWIPS = 15  # per pixel at 96 dpi


def zigzag(pad):
    with open(pad, "wb") as f:
        f.write(struct.pack("<hh", 0, 0) + struct.pack("<f", 30))
        for i in range(31):
            f.write(struct.pack("<ff", 200 + i * 8000 / 30, 300 if i % 2 == 0 else 6800))


def eindig(pad):
    with open(pad, "rb") as f:
        data = f.read()
    return all(math.isfinite(v) for (v,) in struct.iter_unpack("<f", data[:len(data) // 4 * 4]))


def draai(args, werk):
    bestand = os.path.join(werk, "zigzag.kvl")
    zigzag(bestand)
    k = Kurvel(args.kurvel, werk, args.uitvoer, [bestand])
    soort, punten = k.wacht_op_entry(2)
    controleer(len(punten) == 31, "de zigzag is niet geopend")

    # Where the canvas lies in the window: one click, read back, undone.
    k.klik(300, 300)
    _, metklik = k.wacht_op_entry(3)
    ox, oy = 300 - metklik[-1][0] / TWIPS, 300 - metklik[-1][1] / TWIPS
    k.toets("F1")
    time.sleep(0.3)
    derde = open(k.entry(3), "rb").read()

    k.toets("alt+w")
    k.toets("s", dialoog=True)
    k.toets("p", dialoog=True)
    geweigerd = 0
    volgende = 3
    for dx, dy in [(0, 0), (-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)]:
        oud = k.zichtbare_vensters()
        k.klik(round(ox + 2222 / TWIPS) + dx, round(oy + 3749 / TWIPS) + dy)

        # Either a refusal (a message box) or a split (a history entry);
        # waited for, not guessed after a fixed pause, so that a slow
        # machine does not take a late message box for a split.
        def uitkomst():
            nieuw = k.zichtbare_vensters() - oud
            if nieuw:
                return sorted(nieuw)
            return "entry" if os.path.isfile(k.entry(volgende)) else None

        nieuw = wacht_op("een melding of geschiedenis %d" % volgende, uitkomst)
        if nieuw != "entry":
            geweigerd += 1
            xdotool("windowfocus", "--sync", nieuw[0], check=False)
            time.sleep(0.2)
            k.toets("Return", dialoog=True)
            wacht_op("het sluiten van de melding", lambda: not (k.zichtbare_vensters() - oud))
        else:
            volgende += 1
        controleer(k.proces.poll() is None, "kurvel stopte")
    controleer(geweigerd > 0, "geen enkele splitsing buiten de kromme geweigerd")
    if volgende == 3:
        controleer(open(k.entry(3), "rb").read() == derde, "een geweigerde splitsing schreef geschiedenis")
    for naam in os.listdir(k.undomap):
        controleer(eindig(os.path.join(k.undomap, naam)), "%s bevat een getal dat niet eindig is" % naam)
    k.schermafdruk("na_splitsen.png")
    code = k.stop()
    controleer(code == 0, "kurvel eindigde met code %d" % code)
    print("splitsen buiten de kromme: %d van 9 klikken geweigerd, alle stappen eindig" % geweigerd)


def main():
    return voer_uit(draai, voorvoegsel="kurvel-splits-", foutbeeld="splitsen-fout.png")


if __name__ == "__main__":
    sys.exit(main())
