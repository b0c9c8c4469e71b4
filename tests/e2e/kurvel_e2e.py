#!/usr/bin/env python3
"""End-to-end run of the real kurvel program under an X server (xvfb-run).

Starts kurvel with its own temporary XDG directories and a settings file,
clicks four control points on the canvas, drags one with the right button and
checks the history files the program wrote. With --bestanden it also halves
the curve, saves it through the real save dialog, starts a new curve, opens the
file again through the real open dialog and compares. Screenshots go to the
output directory.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

WACHTTIJD = 20.0
# The main window's title: "Kurvel", or "Kurvel – naam.kvl" with " *" while changed.
HOOFDVENSTER = "^Kurvel( .*)?$"


class Fout(Exception):
    pass


def omgeving(werkmap):
    """Private XDG directories under werkmap with a settings file, and the
    environment for kurvel on the X server: (env, config, state)."""
    config = os.path.join(werkmap, "config")
    state = os.path.join(werkmap, "state")
    os.makedirs(os.path.join(config, "kurvel"))
    os.makedirs(state)
    # Colours (0x00BBGGRR) and sizes: data points red, curve blue, inner
    # points green, background light yellow, polygon grey, radius 60,
    # panel 2000, pieces magenta.
    records = [0x0000FF, 0xFF0000, 0x00A000, 0xE0FFFF, 0x808080, 60, 2000, 0xFF00FF]
    with open(os.path.join(config, "kurvel", "kurvel"), "wb") as f:
        f.write(b"".join(struct.pack("<i", r) for r in records))
    env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_STATE_HOME=state, LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    return env, config, state


# The editors this run started, so that a failing run ends those still running.
processen = []


def gestart(proces):
    """Registers a started kurvel process with the runner; returns it."""
    processen.append(proces)
    return proces


def schermafdruk(pad, venster="root"):
    """A window (the whole screen, dialogs included, by default) as a PNG."""
    subprocess.run(["import", "-window", venster, pad], timeout=WACHTTIJD, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return pad


def voer_uit(stap, opties=None, voorvoegsel="kurvel-e2e-", foutbeeld="e2e-fout.png"):
    """The main() of every end-to-end script. Reads --kurvel and --uitvoer
    (and the script's own options, which opties(parser) adds), runs
    stap(args, werkmap) in a fresh working directory and prints "ok". On a
    failure (Fout) it takes a screenshot of the whole screen, dialogs
    included, as foutbeeld (a name, or a function of the arguments giving
    one) in the output directory, ends every editor still running, prints
    the editors' logs found in the working directory and says what failed.
    The working directory goes at the end unless --bewaar-werkmap is given.
    Returns the exit code."""
    p = argparse.ArgumentParser()
    p.add_argument("--kurvel", required=True)
    p.add_argument("--uitvoer", required=True, help="map voor schermafdrukken")
    p.add_argument("--bewaar-werkmap", action="store_true")
    if opties:
        opties(p)
    a = p.parse_args()
    os.makedirs(a.uitvoer, exist_ok=True)
    werkmap = tempfile.mkdtemp(prefix=voorvoegsel)
    try:
        stap(a, werkmap)
        print("ok")
        return 0
    except Fout as e:
        schermafdruk(os.path.join(a.uitvoer, foutbeeld(a) if callable(foutbeeld) else foutbeeld))
        for proces in processen:
            if proces.poll() is None:
                proces.kill()
                proces.wait()
        for wortel, _, namen in sorted(os.walk(werkmap)):
            for log in sorted(n for n in namen if n.endswith(".log")):
                pad = os.path.join(wortel, log)
                with open(pad, errors="replace") as f:
                    sys.stderr.write("--- %s\n%s" % (os.path.relpath(pad, werkmap), f.read()))
        sys.stderr.write("FOUT: %s\n" % e)
        return 1
    finally:
        if not a.bewaar_werkmap:
            shutil.rmtree(werkmap, ignore_errors=True)


def xdotool(*args, check=True):
    r = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=WACHTTIJD)
    if check and r.returncode != 0:
        raise Fout("xdotool %s: %s" % (" ".join(map(str, args)), r.stderr.strip()))
    return r.stdout.strip()


def wacht_op(beschrijving, conditie, tijd=WACHTTIJD):
    eind = time.monotonic() + tijd
    while time.monotonic() < eind:
        waarde = conditie()
        if waarde:
            return waarde
        time.sleep(0.05)
    raise Fout("gewacht op " + beschrijving)


def lees_kromme(pad):
    """A curve file as ('gewoon', [(x, y), ...]) or ('gesplitst', bytes)."""
    with open(pad, "rb") as f:
        data = f.read()
    if len(data) % 4:
        raise Fout("%s: %d bytes, geen veelvoud van 4" % (pad, len(data)))
    records = [data[i:i + 4] for i in range(0, len(data), 4)]
    if records[0] != b"\0\0\0\0":
        return "gesplitst", data
    grd = struct.unpack("<f", records[1])[0]
    n = int(grd) + 1
    if len(records) != 2 + 2 * n:
        raise Fout("%s: %d records voor graad %g" % (pad, len(records), grd))
    punten = [struct.unpack("<ff", records[2 + 2 * k] + records[3 + 2 * k]) for k in range(n)]
    return "gewoon", punten


def stabiel_bestand(pad):
    """The file once it exists and its size has settled (written whole)."""
    if not os.path.isfile(pad):
        return None
    grootte = os.path.getsize(pad)
    time.sleep(0.05)
    return os.path.getsize(pad) == grootte and grootte > 0


def oppervlakte(venster):
    uit = xdotool("getwindowgeometry", "--shell", venster, check=False)
    maten = dict(r.split("=", 1) for r in uit.splitlines() if "=" in r)
    return int(maten.get("WIDTH", 0)) * int(maten.get("HEIGHT", 0))


class Kurvel:
    def __init__(self, programma, werkmap, uitvoer, argumenten=(), env_extra=None):
        self.uitvoer = uitvoer
        env, self.config, self.state = omgeving(werkmap)
        self.undomap = os.path.join(self.state, "kurvel", "undoredo")
        env.update(env_extra or {})
        self.log = open(os.path.join(werkmap, "kurvel.log"), "w")
        self.proces = gestart(subprocess.Popen([programma, *argumenten], env=env, stdout=self.log,
                                               stderr=subprocess.STDOUT))
        self.venster = wacht_op("het venster Kurvel", self.zoek_venster)
        xdotool("windowfocus", "--sync", self.venster, check=False)
        wacht_op("geschiedenis 1", lambda: stabiel_bestand(self.entry(1)))
        time.sleep(0.5)

    def zoek_venster(self):
        if self.proces.poll() is not None:
            raise Fout("kurvel stopte met code %s" % self.proces.returncode)
        ids = self.vensters_kurvel()
        if not ids:
            return None
        # A message box carries the same title: the main window is the largest.
        return max(ids, key=lambda i: oppervlakte(i))

    def vensters_kurvel(self):
        # The title names the document once there is one or it changed.
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", HOOFDVENSTER],
                           capture_output=True, text=True)
        return r.stdout.split()

    def entry(self, n):
        return os.path.join(self.undomap, "%d.kvl" % n)

    def wacht_op_entry(self, n):
        wacht_op("geschiedenis %d" % n, lambda: stabiel_bestand(self.entry(n)))
        return lees_kromme(self.entry(n))

    def muis(self, x, y):
        xdotool("mousemove", "--window", self.venster, x, y)
        time.sleep(0.05)

    def klik(self, x, y, knop=1):
        self.muis(x, y)
        xdotool("click", knop)

    def sleep(self, van, naar, knop=3, stappen=8):
        self.muis(*van)
        xdotool("mousedown", knop)
        for i in range(1, stappen + 1):
            self.muis(van[0] + (naar[0] - van[0]) * i // stappen, van[1] + (naar[1] - van[1]) * i // stappen)
        xdotool("mouseup", knop)

    def toets(self, *toetsen, dialoog=False):
        # Without a window manager the focus does not return to the main
        # window by itself when a dialog closes.
        if not dialoog:
            xdotool("windowfocus", "--sync", self.venster, check=False)
        xdotool("key", "--clearmodifiers", *toetsen)
        time.sleep(0.2)

    def typ(self, tekst):
        xdotool("type", "--delay", "5", tekst)
        time.sleep(0.1)

    def schermafdruk(self, naam, heel_scherm=False):
        """The main window (or the whole screen, dialogs included) as a PNG."""
        return schermafdruk(os.path.join(self.uitvoer, naam), "root" if heel_scherm else self.venster)

    def wacht_op_dialoog(self, oud):
        def nieuw():
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                               capture_output=True, text=True)
            ids = [i for i in r.stdout.split() if i not in oud]
            return ids[0] if ids else None
        dialoog = wacht_op("een dialoogvenster", nieuw)
        xdotool("windowfocus", "--sync", dialoog, check=False)
        time.sleep(0.5)
        return dialoog

    def bevestig(self, dialoog, beschrijving, conditie):
        """Return in the dialog until `conditie` holds. On a loaded machine a
        key sent while the dialog is still busy (its completer, a directory
        listing) can be lost; Return is sent again only while the dialog is
        still open, so it never reaches the main window."""
        eind = time.monotonic() + 3 * WACHTTIJD
        while True:
            xdotool("windowfocus", "--sync", dialoog, check=False)
            self.toets("Return", dialoog=True)
            try:
                return wacht_op(beschrijving, conditie, tijd=WACHTTIJD / 4)
            except Fout:
                if dialoog not in self.zichtbare_vensters():
                    return wacht_op(beschrijving, conditie)
                if time.monotonic() > eind:
                    raise

    def zichtbare_vensters(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True, text=True)
        return set(r.stdout.split())

    def stop(self, gewijzigd=None):
        """Bestand > Exit (Ctrl+C). Over a changed curve the editor asks
        whether to save: the run ends without saving (Niet bewaren, the
        second button). gewijzigd True or False makes the question required
        or forbidden; None takes whichever comes."""
        oud = self.zichtbare_vensters()
        self.toets("ctrl+c")
        try:
            try:
                code = self.proces.wait(timeout=2 if gewijzigd is not False else WACHTTIJD)
                controleer(not gewijzigd, "kurvel stopte zonder te vragen of de wijzigingen bewaard moeten worden")
                return code
            except subprocess.TimeoutExpired:
                controleer(gewijzigd is not False, "kurvel stopte niet na Bestand > Exit (Ctrl+C)")
            vraag = self.wacht_op_dialoog(oud)
            niet_bewaren(vraag)
            return self.proces.wait(timeout=WACHTTIJD)
        except subprocess.TimeoutExpired:
            self.proces.kill()
            raise Fout("kurvel stopte niet na Bestand > Exit (Ctrl+C) en Niet bewaren")
        finally:
            self.log.close()


def niet_bewaren(vraag):
    """Answers the question whether to save with its second button: the
    first, Bewaren, has the focus, and Tab moves it on."""
    xdotool("windowfocus", "--sync", vraag, check=False)
    xdotool("key", "Tab")
    time.sleep(0.1)
    xdotool("key", "space")
    time.sleep(0.2)


def controleer(waar, tekst):
    if not waar:
        raise Fout(tekst)


def dicht_bij(a, b, marge):
    return abs(a[0] - b[0]) <= marge and abs(a[1] - b[1]) <= marge


def klikken_en_slepen(k):
    soort, punten = k.wacht_op_entry(1)
    controleer(soort == "gewoon" and punten == [], "entry 1 is niet de lege kromme")
    controleer(os.path.getsize(k.entry(1)) == 8, "entry 1 is geen 8 bytes")

    # Four points, well below the toolbar, in window pixels.
    klikken = [(80, 420), (200, 160), (400, 160), (520, 420)]
    for n, (x, y) in enumerate(klikken, start=1):
        k.klik(x, y)
        soort, punten = k.wacht_op_entry(n + 1)
        controleer(soort == "gewoon" and len(punten) == n,
                   "entry %d: %s met %d punten, verwacht %d" % (n + 1, soort, len(punten), n))
    soort, punten = lees_kromme(k.entry(5))
    # Canvas units per window pixel, from the clicks themselves.
    schaal_x = (punten[3][0] - punten[0][0]) / (klikken[3][0] - klikken[0][0])
    schaal_y = (punten[0][1] - punten[1][1]) / (klikken[0][1] - klikken[1][1])
    controleer(schaal_x > 1 and schaal_y > 1, "geen logische eenheden: schaal %g, %g" % (schaal_x, schaal_y))
    for i in range(4):
        for j in range(4):
            dx = (klikken[j][0] - klikken[i][0]) * schaal_x
            dy = (klikken[j][1] - klikken[i][1]) * schaal_y
            controleer(dicht_bij((punten[j][0] - punten[i][0], punten[j][1] - punten[i][1]), (dx, dy), 2 * schaal_x),
                       "punten %d en %d liggen niet zoals geklikt" % (i, j))
    for n in range(2, 5):
        _, eerder = lees_kromme(k.entry(n))
        controleer(eerder == punten[:len(eerder)], "entry %d verschilt van de punten van entry 5" % n)

    # Drag point 1 with the right button.
    doel = (260, 300)
    k.sleep(klikken[1], doel)
    soort, na = k.wacht_op_entry(6)
    controleer(soort == "gewoon" and len(na) == 4, "entry 6 heeft niet vier punten")
    verwacht = (punten[1][0] + (doel[0] - klikken[1][0]) * schaal_x, punten[1][1] + (doel[1] - klikken[1][1]) * schaal_y)
    controleer(dicht_bij(na[1], verwacht, 2 * schaal_x), "punt 1 staat op %s, verwacht %s" % (na[1], verwacht))
    controleer(na[0] == punten[0] and na[2:] == punten[2:], "het slepen verplaatste ook andere punten")
    controleer(not os.path.exists(k.entry(7)), "het slepen schreef meer dan een entry")
    k.schermafdruk("e2e-kromme.png")

    # The blending panel on (F3) for a picture, and off again.
    k.toets("F3")
    time.sleep(0.5)
    k.schermafdruk("e2e-mengfuncties.png")
    k.toets("F3")
    time.sleep(0.3)


def bewaren_nieuw_openen(k, werkmap):
    # Halve every piece (F8): a split curve, entry 7.
    k.toets("F8")
    soort, gesplitst = k.wacht_op_entry(7)
    controleer(soort == "gesplitst", "F8 gaf geen gesplitste kromme")
    time.sleep(0.3)
    k.schermafdruk("e2e-gesplitst.png")

    bestand = os.path.join(werkmap, "mijn kromme")
    oud = k.zichtbare_vensters()
    k.toets("alt+b")
    k.toets("b", dialoog=True)
    dialoog = k.wacht_op_dialoog(oud)
    k.schermafdruk("e2e-bewaardialoog.png", heel_scherm=True)
    k.typ(bestand)
    # The name had no extension: the dialog appends .kvl.
    k.bevestig(dialoog, "het bewaarde bestand", lambda: stabiel_bestand(bestand + ".kvl"))
    with open(bestand + ".kvl", "rb") as f:
        bewaard = f.read()
    controleer(bewaard == gesplitst, "het bewaarde bestand verschilt van de kromme op het scherm")

    # New (Del): an empty curve as entry 8.
    k.toets("Delete")
    soort, leeg = k.wacht_op_entry(8)
    controleer(soort == "gewoon" and leeg == [], "Nieuw gaf geen lege kromme")

    # Open the file again: the history restarts with it as entry 2.
    os.remove(k.entry(2))
    oud = k.zichtbare_vensters()
    k.toets("alt+b")
    k.toets("o", dialoog=True)
    dialoog = k.wacht_op_dialoog(oud)
    k.typ(bestand + ".kvl")
    k.bevestig(dialoog, "geschiedenis 2", lambda: stabiel_bestand(k.entry(2)))
    soort, geopend = k.wacht_op_entry(2)
    controleer(soort == "gesplitst" and geopend == gesplitst, "het geopende bestand verschilt van het bewaarde")
    time.sleep(0.3)
    k.schermafdruk("e2e-geopend.png")


def venstergrootte(venster):
    uit = xdotool("getwindowgeometry", "--shell", venster)
    maten = dict(r.split("=", 1) for r in uit.splitlines() if "=" in r)
    return int(maten["WIDTH"]), int(maten["HEIGHT"])


def gelijke_schaal(k):
    """Three clicks map to canvas units with one scale on both axes (15 to a
    pixel at 96 dpi), before a resize, after it and after the way back."""
    k.wacht_op_entry(1)
    klikken = [(100, 400), (300, 150), (500, 350)]

    def zet(eerste):
        for n, (x, y) in enumerate(klikken):
            k.klik(x, y)
            k.wacht_op_entry(eerste + n)
        return lees_kromme(k.entry(eerste + 2))[1][-3:]

    eerst = zet(2)
    schaal_x = (eerst[2][0] - eerst[0][0]) / (klikken[2][0] - klikken[0][0])
    schaal_y = (eerst[0][1] - eerst[1][1]) / (klikken[0][1] - klikken[1][1])
    controleer(abs(schaal_x - 15) < 0.01 and abs(schaal_y - 15) < 0.01,
               "eenheden per pixel %g en %g, verwacht 15 en 15" % (schaal_x, schaal_y))
    for i in range(3):
        for j in range(3):
            dx, dy = eerst[j][0] - eerst[i][0], eerst[j][1] - eerst[i][1]
            px, py = klikken[j][0] - klikken[i][0], klikken[j][1] - klikken[i][1]
            controleer(abs(dx - 15 * px) < 0.01 and abs(dy - 15 * py) < 0.01,
                       "punten %d en %d liggen niet op een schaal" % (i, j))
    breedte, hoogte = venstergrootte(k.venster)
    for b, h, eerste in ((breedte + 300, hoogte + 150, 5), (breedte, hoogte, 8)):
        xdotool("windowsize", k.venster, b, h)
        wacht_op("venstergrootte %dx%d" % (b, h), lambda: venstergrootte(k.venster) == (b, h))
        time.sleep(0.3)
        na = zet(eerste)
        for p, q in zip(eerst, na):
            controleer(dicht_bij(p, q, 0.01), "na het vergroten %dx%d: %s in plaats van %s" % (b, h, q, p))
    k.schermafdruk("e2e-gelijke-schaal.png")


def draai(a, werkmap):
    k = Kurvel(a.kurvel, werkmap, a.uitvoer)
    if a.gelijke_schaal:
        gelijke_schaal(k)
    else:
        klikken_en_slepen(k)
    if a.bestanden:
        bewaren_nieuw_openen(k, werkmap)
    # The clicked curve was never saved; the opened one is unchanged.
    code = k.stop(gewijzigd=not a.bestanden)
    controleer(code == 0, "kurvel eindigde met code %s" % code)


def opties(p):
    p.add_argument("--bestanden", action="store_true", help="ook bewaren, nieuw en openen")
    p.add_argument("--gelijke-schaal", action="store_true", help="alleen de schaal bij klikken en vergroten")


if __name__ == "__main__":
    sys.exit(voer_uit(draai, opties))
