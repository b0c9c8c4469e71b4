#!/usr/bin/env python3
"""The PNG of a command-line export against the window on the screen.

Runs `kurvel --export UIT.png IN.kvl` with no display at all (DISPLAY and
WAYLAND_DISPLAY unset), then starts the real window with the same file and
settings under the X server and takes a screenshot: the picture must be the
canvas as the window shows it, pixel for pixel, for a plain curve and a curve
in pieces. At 2x it must be twice the size. ImageMagick's convert reads both
pictures, independently of Qt.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kurvel_e2e import Kurvel, controleer, voer_uit  # noqa: E402


def pixels(pad):
    """Width, height and the RGB bytes of a picture file."""
    maten = subprocess.run(["identify", "-format", "%w %h", pad], capture_output=True, text=True, check=True)
    b, h = (int(v) for v in maten.stdout.split())
    rgb = subprocess.run(["convert", pad, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    controleer(len(rgb) == 3 * b * h, "%s: %d bytes voor %dx%d" % (pad, len(rgb), b, h))
    return b, h, rgb


def zonder_scherm(programma, werkmap, args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(XDG_CONFIG_HOME=os.path.join(werkmap, "config"), XDG_STATE_HOME=os.path.join(werkmap, "leeg"))
    os.makedirs(env["XDG_STATE_HOME"], exist_ok=True)
    r = subprocess.run([programma, *args], env=env, capture_output=True, text=True, timeout=60)
    controleer(r.returncode == 0, "kurvel %s: status %d, %s" % (" ".join(args), r.returncode, r.stderr))
    controleer(r.stderr == "", "kurvel %s schreef op stderr: %r" % (" ".join(args), r.stderr))
    controleer(os.listdir(env["XDG_STATE_HOME"]) == [], "de export schreef in de toestandsmap")


def plaats_in(scherm, beeld):
    """The offsets (x, y) at which the picture lies in the screenshot exactly."""
    sb, sh, s = scherm
    b, h, p = beeld
    regels = [p[3 * b * y:3 * b * (y + 1)] for y in range(h)]
    gevonden = []
    for oy in range(0, sh - h + 1):
        for ox in range(0, sb - b + 1):
            def regel(y):
                begin = 3 * ((oy + y) * sb + ox)
                return s[begin:begin + 3 * b]
            if regel(0) == regels[0] and all(regel(y) == regels[y] for y in range(h)):
                gevonden.append((ox, oy))
    return gevonden


def draai(a, werkmap):
    for naam in ("twaalf_punten.kvl", "kubisch_eenmaal_gesneden.kvl"):
        stam = os.path.splitext(naam)[0]
        map_ = os.path.join(werkmap, stam)
        os.makedirs(map_)
        bestand = os.path.join(a.data, naam)
        k = Kurvel(a.kurvel, map_, a.uitvoer, [bestand])
        try:
            png1 = os.path.join(a.uitvoer, stam + "-1x.png")
            png2 = os.path.join(a.uitvoer, stam + "-2x.png")
            zonder_scherm(a.kurvel, map_, ["--export", png1, bestand])
            zonder_scherm(a.kurvel, map_, ["--export", png2, "--schaal", "2", bestand])
            time.sleep(0.5)
            scherm = pixels(k.schermafdruk(stam + "-venster.png"))
            beeld = pixels(png1)
            controleer(beeld[:2] == (592, 504), "%s: %dx%d in plaats van 592x504" % (png1, beeld[0], beeld[1]))
            controleer(pixels(png2)[:2] == (1184, 1008), "%s: niet tweemaal zo groot" % png2)
            plaatsen = plaats_in(scherm, beeld)
            controleer(len(plaatsen) == 1, "%s: het beeld ligt %d keer in het venster" % (naam, len(plaatsen)))
            print("%s: het PNG is het canvas van het venster op %s" % (naam, plaatsen[0]))
        finally:
            k.stop()


def main():
    return voer_uit(draai, lambda p: p.add_argument("--data", required=True), "kurvel-png-", "png-fout.png")


if __name__ == "__main__":
    sys.exit(main())
