#!/usr/bin/env python3
"""Two kurvel programs of one user at once, under an X server (xvfb-run).

Both share the settings file and the state directory. The first takes the
history directory undoredo, the second undoredo-2. Points are clicked in
both, interleaved; each then undoes and clicks once more, and the entry that
click writes shows that the undo loaded the editor's own previous state.
Every entry in each directory holds only the points of its own editor.
"""

import os
import struct
import subprocess
import sys
import time

# The helpers for driving the program under Xvfb are those of the editor's
# own end-to-end test.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
import kurvel_e2e  # noqa: E402
from kurvel_e2e import (WACHTTIJD, Fout, controleer, gestart, niet_bewaren, stabiel_bestand,  # noqa: E402,F401
                        voer_uit, wacht_op, xdotool)


def omgeving(werk):
    """Private XDG directories under werk with a settings file, and the
    environment for kurvel on the X server; returns (env, state directory)."""
    env, _, state = kurvel_e2e.omgeving(werk)
    return env, state


def punten(pad):
    """The control points of an unsplit curve file."""
    with open(pad, "rb") as f:
        data = f.read()
    if len(data) < 8 or data[:4] != b"\0\0\0\0":
        raise Fout("%s: geen ongesplitste kromme" % pad)
    n = int(struct.unpack("<f", data[4:8])[0]) + 1
    if len(data) != 8 + 8 * n:
        raise Fout("%s: %d bytes voor %d punten" % (pad, len(data), n))
    return [struct.unpack("<ff", data[8 + 8 * k:16 + 8 * k]) for k in range(n)]


class Editor:
    def __init__(self, naam, programma, env, undomap, log, x, voor_start=None):
        self.naam = naam
        self.undomap = undomap
        self.log = open(log, "w")
        self.proces = gestart(subprocess.Popen([programma], env=env, stdout=self.log, stderr=subprocess.STDOUT,
                                               preexec_fn=voor_start))
        self.venster = wacht_op("het venster van " + naam, self.zoek_venster)
        # Side by side, so that a click meant for one never lands on the other.
        xdotool("windowmove", "--sync", self.venster, x, 0, check=False)
        wacht_op("%s: geschiedenis 1 in %s" % (naam, undomap), lambda: stabiel_bestand(self.entry(1)))
        time.sleep(0.3)

    def zoek_venster(self):
        if self.proces.poll() is not None:
            raise Fout("%s stopte met code %s" % (self.naam, self.proces.returncode))
        r = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.proces.pid), "--onlyvisible", "--name", "^Kurvel$"],
                           capture_output=True, text=True)
        ids = r.stdout.split()
        return ids[0] if ids else None

    def vensters(self):
        r = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.proces.pid), "--onlyvisible", "--name", "."],
                           capture_output=True, text=True)
        return set(r.stdout.split())

    def entry(self, n):
        return os.path.join(self.undomap, "%d.kvl" % n)

    def voor(self):
        xdotool("windowraise", self.venster, check=False)
        xdotool("windowfocus", "--sync", self.venster, check=False)

    def klik(self, x, y, entry):
        self.voor()
        xdotool("mousemove", "--window", self.venster, x, y)
        time.sleep(0.05)
        xdotool("click", 1)
        wacht_op("%s: geschiedenis %d" % (self.naam, entry), lambda: stabiel_bestand(self.entry(entry)))

    def toets(self, toets):
        self.voor()
        xdotool("key", "--clearmodifiers", toets)
        time.sleep(0.3)

    def stop(self):
        voor = self.vensters()
        self.toets("ctrl+c")
        try:
            try:
                code = self.proces.wait(timeout=2)
            except subprocess.TimeoutExpired:
                # The clicked curve was never saved: the question, then Niet bewaren.
                vraag = wacht_op("%s: de vraag of de wijzigingen bewaard moeten worden" % self.naam,
                                 lambda: sorted(self.vensters() - voor))
                niet_bewaren(vraag[0])
                code = self.proces.wait(timeout=WACHTTIJD)
        except subprocess.TimeoutExpired:
            self.proces.kill()
            raise Fout("%s stopte niet na Bestand > Exit" % self.naam)
        finally:
            self.log.close()
        if code != 0:
            raise Fout("%s eindigde met code %d" % (self.naam, code))


def draai(args, werk):
    env, state = omgeving(werk)
    eerste = os.path.join(state, "kurvel", "undoredo")
    tweede = eerste + "-2"

    a = Editor("eerste kurvel", args.kurvel, env, eerste, os.path.join(werk, "a.log"), 0)
    b = Editor("tweede kurvel", args.kurvel, env, tweede, os.path.join(werk, "b.log"), 640)

    # Interleaved: a left in its window, b right in its own.
    a.klik(100, 300, 2)
    b.klik(400, 300, 2)
    a.klik(150, 200, 3)
    b.klik(450, 200, 3)
    b.klik(500, 300, 4)

    # Undo (F1) in each, then one more point: the entry it writes holds the
    # editor's own state from before the undone click, plus the new point.
    a.toets("F1")
    b.toets("F1")
    a.klik(200, 300, 3)
    b.klik(550, 250, 4)

    pa = punten(a.entry(3))
    pb = punten(b.entry(4))
    controleer(len(pa) == 2 and pa[0] == punten(a.entry(2))[0],
               "eerste kurvel: na undo niet de eigen toestand: %s" % pa)
    controleer(len(pb) == 3 and pb[:2] == punten(b.entry(3))[:2],
               "tweede kurvel: na undo niet de eigen toestand: %s" % pb)

    # Each directory holds only its own editor's entries and points, and
    # the marker of the editor running there.
    controleer(sorted(os.listdir(eerste)) == ["1.kvl", "2.kvl", "3.kvl", "lopend"],
               "undoredo: %s" % sorted(os.listdir(eerste)))
    controleer(sorted(os.listdir(tweede)) == ["1.kvl", "2.kvl", "3.kvl", "4.kvl", "lopend"],
               "undoredo-2: %s" % sorted(os.listdir(tweede)))
    controleer(not os.path.exists(eerste + "-3"), "een derde geschiedenismap")
    xa = [p[0] for n in (2, 3) for p in punten(a.entry(n))]
    xb = [p[0] for n in (2, 3, 4) for p in punten(b.entry(n))]
    controleer(max(xa) < min(xb), "punten van de ene kurvel in de map van de andere: %s %s" % (xa, xb))

    b.stop()
    a.stop()
    print("twee editors: elk een eigen geschiedenis, undo in elk")


def main():
    return voer_uit(draai, voorvoegsel="kurvel-twee-", foutbeeld="twee-editors-fout.png")


if __name__ == "__main__":
    sys.exit(main())
