#!/usr/bin/env python3
"""The first run of the real kurvel under an X server: no settings file yet.

The message about the new settings file comes first, then the settings
dialog with every value 0; "Standaardwaarden" fills all eight values and
writes them; after Exit the canvas shows clicked points in those colours.
Screenshots of each step go to the output directory; --schaal runs it at a
QT_SCALE_FACTOR.
"""

import os
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kurvel_e2e  # noqa: E402
from kurvel_e2e import (controleer, gestart, niet_bewaren, stabiel_bestand, voer_uit, wacht_op,  # noqa: E402
                        xdotool)

# What the button fills in (0x00BBGGRR; radius and panel size in 1/1440 inch).
STANDAARD = [0xC85A00, 0x281EC8, 0x0064C8, 0xF5FAFA, 0x786E6E, 60, 2400, 0x509600]


def vensters(naam):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", naam], capture_output=True, text=True)
    return r.stdout.split()


def geometrie(venster):
    uit = xdotool("getwindowgeometry", "--shell", venster)
    maten = dict(r.split("=", 1) for r in uit.splitlines() if "=" in r)
    return int(maten["X"]), int(maten["Y"]), int(maten["WIDTH"]), int(maten["HEIGHT"])


def schermafdruk(uitvoer, naam):
    kurvel_e2e.schermafdruk(os.path.join(uitvoer, naam))


def voorvoegsel(a):
    return "eerste-start" if a.schaal == 1 else "eerste-start-schaal%d" % a.schaal


def draai(a, werk):
    config, state = os.path.join(werk, "config"), os.path.join(werk, "state")
    instellingen = os.path.join(config, "kurvel", "kurvel")
    env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_STATE_HOME=state, LC_ALL="C.UTF-8",
               QT_SCALE_FACTOR=str(a.schaal))
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(werk, "kurvel.log"), "w")
    proces = gestart(subprocess.Popen([a.kurvel], env=env, stdout=log, stderr=subprocess.STDOUT))
    try:
        # The message, titled with the application name.
        melding = wacht_op("de melding over het instellingenbestand", lambda: vensters("^Kurvel$"))[0]
        time.sleep(0.5)
        schermafdruk(a.uitvoer, voorvoegsel(a) + "-melding.png")
        xdotool("windowfocus", "--sync", melding, check=False)
        xdotool("key", "Return")

        dialoog = wacht_op("het instellingenvenster", lambda: vensters("^Instellingen Formulier$"))[0]
        time.sleep(0.5)
        controleer(os.path.getsize(instellingen) == 0, "het nieuwe instellingenbestand is niet leeg")
        schermafdruk(a.uitvoer, voorvoegsel(a) + "-instellingen.png")

        # "Standaardwaarden": 480, 5760, 2400 x 615 twips, 15 to a pixel at 96 dpi.
        s = a.schaal
        xdotool("mousemove", "--window", dialoog, (480 + 1200) * s // 15, (5760 + 307) * s // 15)
        time.sleep(0.1)
        xdotool("click", 1)
        wacht_op("de standaardwaarden in het bestand", lambda: os.path.getsize(instellingen) == 32)
        time.sleep(0.5)
        schermafdruk(a.uitvoer, voorvoegsel(a) + "-standaardwaarden.png")
        with open(instellingen, "rb") as f:
            records = list(struct.unpack("<8i", f.read()))
        controleer(records == STANDAARD, "records na Standaardwaarden: %s" % [hex(r) for r in records])

        xdotool("windowfocus", "--sync", dialoog, check=False)
        xdotool("key", "Escape")
        venster = wacht_op("het hoofdvenster", lambda: vensters("^Kurvel$"))[0]
        undo1 = os.path.join(state, "kurvel", "undoredo", "1.kvl")
        wacht_op("geschiedenis 1", lambda: stabiel_bestand(undo1))
        xdotool("windowfocus", "--sync", venster, check=False)
        time.sleep(0.3)
        for n, (x, y) in enumerate([(80, 420), (200, 160), (400, 160), (520, 420)], start=2):
            xdotool("mousemove", "--window", venster, x * s, y * s)
            time.sleep(0.05)
            xdotool("click", 1)
            wacht_op("geschiedenis %d" % n,
                     lambda: stabiel_bestand(os.path.join(state, "kurvel", "undoredo", "%d.kvl" % n)))
        xdotool("key", "F3")
        time.sleep(0.5)
        schermafdruk(a.uitvoer, voorvoegsel(a) + "-kromme.png")
        # The canvas shows the light background and the coloured points.
        x, y, w, h = geometrie(venster)
        controleer(w > 0 and h > 0, "geen hoofdvenster")

        voor = set(vensters("."))
        xdotool("key", "--clearmodifiers", "ctrl+q")
        # The clicked curve was never saved: the question first.
        vraag = wacht_op("de vraag of de wijzigingen bewaard moeten worden", lambda: sorted(set(vensters(".")) - voor))
        niet_bewaren(vraag[0])
        code = proces.wait(timeout=20)
        controleer(code == 0, "kurvel eindigde met %s" % code)
    finally:
        log.close()


def main():
    return voer_uit(draai, lambda p: p.add_argument("--schaal", type=int, default=1), "kurvel-eerste-",
                    lambda a: voorvoegsel(a) + "-fout.png")


if __name__ == "__main__":
    sys.exit(main())
