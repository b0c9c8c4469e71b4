#!/usr/bin/env python3
"""End-to-end runs of the real kurvel under xvfb-run about unsaved work and
files that are what their names say.

--deel vraag: a changed curve is asked about before it goes (Ctrl+Q, the
window's close button, Openen): Annuleren keeps the program and the curve,
Niet bewaren ends with the file unchanged, Bewaren writes it (in place,
with no question whether to replace it) and ends; an unchanged curve quits
without a box. The title shows the file and the modified mark.
--deel titel: only a picture of that title in a window manager's title bar.
--deel delete: four clicks, Shift+Del, F8, F8 and two undo steps land on
the three points after Delete, byte for byte as recorded.
--deel export: Exporteren with the SVG filter and each typed extension
writes the format the name says, read back by a real reader of it (pdftoppm,
ImageMagick's PNG decoder, an XML parser); another extension is refused.
"""

import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kurvel_e2e import (WACHTTIJD, Fout, Kurvel, controleer, niet_bewaren, stabiel_bestand,  # noqa: E402
                        voer_uit, wacht_op, xdotool)


def titel(k):
    return xdotool("getwindowname", k.venster)


def wacht_op_titel(k, verwacht):
    wacht_op("de titel %r (nu %r)" % (verwacht, titel(k)), lambda: titel(k) == verwacht, tijd=WACHTTIJD / 2)


def sluitknop(venster):
    """What a window manager sends when the window's close button is
    pressed: a WM_PROTOCOLS message naming WM_DELETE_WINDOW."""
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class Bericht(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Gebeurtenis(ctypes.Union):
        _fields_ = [("xclient", Bericht), ("ruimte", ctypes.c_long * 24)]

    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(Gebeurtenis)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    controleer(d, "geen verbinding met het beeldscherm")
    e = Gebeurtenis()
    e.xclient.type = 33  # ClientMessage
    e.xclient.window = int(venster)
    e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    e.xclient.format = 32
    e.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(d, int(venster), 0, 0, ctypes.byref(e))
    x.XFlush(d)
    x.XCloseDisplay(d)


def vraag_na(k, actie, beschrijving):
    """The question box that actie brings up, once it shows."""
    oud = k.zichtbare_vensters()
    actie()
    return wacht_op("de vraag na " + beschrijving, lambda: sorted(k.zichtbare_vensters() - oud))[0]


def eindigt(k):
    try:
        return k.proces.wait(timeout=WACHTTIJD)
    except subprocess.TimeoutExpired:
        raise Fout("kurvel stopte niet")


def loopt_door(k, oud, beschrijving):
    """Still running, with no window left over but those there before."""
    time.sleep(0.5)
    controleer(k.proces.poll() is None, "kurvel stopte na " + beschrijving)
    wacht_op("alleen het hoofdvenster na " + beschrijving, lambda: k.zichtbare_vensters() <= oud)


def deel_titel(programma, werkmap, uitvoer):
    """Only a picture: the title of a changed file in the title bar of a
    small window manager (twm), started before the window so that it frames
    it."""
    controleer(shutil.which("twm"), "twm ontbreekt (scripts/setup.sh installeert het)")
    rc = os.path.join(werkmap, "twmrc")
    with open(rc, "w") as f:
        # A core font with the en dash of the title; twm reads it in UTF-8.
        f.write("UsePPosition \"on\"\nRandomPlacement\nNoGrabServer\n")
        f.write("TitleFont \"-misc-fixed-medium-r-normal--13-*-*-*-*-*-iso10646-1\"\n")
        for soort in ("Resize", "Menu", "Icon", "IconManager"):
            f.write("%sFont \"fixed\"\n" % soort)
    twm = subprocess.Popen(["twm", "-f", rc], env=dict(os.environ, LC_ALL="C.UTF-8"), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        bestand = os.path.join(werkmap, "kromme.kvl")
        with open(bestand, "wb") as f:
            f.write(struct.pack("<if6f", 0, 2.0, 1500.0, 5000.0, 3500.0, 1500.0, 6500.0, 5000.0))
        k = Kurvel(programma, os.path.join(werkmap, "titel"), uitvoer, [bestand])
        k.wacht_op_entry(2)
        k.sleep((233, 100), (300, 140))
        k.wacht_op_entry(3)
        wacht_op_titel(k, "Kurvel \u2013 kromme.kvl *")
        time.sleep(0.5)
        k.schermafdruk("titel-bestand-gewijzigd.png", heel_scherm=True)
        controleer(k.stop(gewijzigd=True) == 0, "kurvel eindigde niet met 0")
    finally:
        twm.terminate()
        twm.wait()


def deel_vraag(programma, werkmap, uitvoer):
    # Unchanged: Ctrl+Q ends at once, and so does the close button.
    for manier in ("ctrl+q", "sluitknop"):
        k = Kurvel(programma, os.path.join(werkmap, "leeg-" + manier), uitvoer)
        controleer(titel(k) == "Kurvel", "de titel bij de start: %r" % titel(k))
        oud = k.zichtbare_vensters()
        if manier == "ctrl+q":
            k.toets("ctrl+q")
        else:
            sluitknop(k.venster)
        code = eindigt(k)
        controleer(code == 0, "kurvel eindigde met %s" % code)
        k.log.close()
        controleer(oud, "geen vensters")

    k = Kurvel(programma, os.path.join(werkmap, "gewijzigd"), uitvoer)
    bestand = os.path.join(werkmap, "kromme.kvl")
    k.klik(100, 300)
    k.wacht_op_entry(2)
    k.klik(300, 150)
    k.wacht_op_entry(3)
    wacht_op_titel(k, "Kurvel \u2013 naamloos *")

    # Ctrl+Q: the question; Escape is Annuleren: the program and the curve stay.
    oud = k.zichtbare_vensters()
    vraag = vraag_na(k, lambda: k.toets("ctrl+q"), "Ctrl+Q")
    controleer(xdotool("getwindowname", vraag) == "Kurvel", "de vraag heeft een andere titel")
    k.schermafdruk("bewaarvraag.png", heel_scherm=True)
    xdotool("windowfocus", "--sync", vraag, check=False)
    xdotool("key", "Escape")
    loopt_door(k, oud, "Annuleren")
    controleer(not os.path.exists(k.entry(4)), "Annuleren veranderde de kromme")
    wacht_op_titel(k, "Kurvel \u2013 naamloos *")

    # The close button asks the same; Annuleren again.
    vraag = vraag_na(k, lambda: sluitknop(k.venster), "de sluitknop")
    xdotool("windowfocus", "--sync", vraag, check=False)
    xdotool("key", "Escape")
    loopt_door(k, oud, "Annuleren bij de sluitknop")

    # Openen asks first: Annuleren shows no file dialog; Niet bewaren does.
    vraag = vraag_na(k, lambda: k.toets("ctrl+o"), "Ctrl+O")
    xdotool("windowfocus", "--sync", vraag, check=False)
    xdotool("key", "Escape")
    loopt_door(k, oud, "Annuleren bij Openen")
    vraag = vraag_na(k, lambda: k.toets("ctrl+o"), "Ctrl+O")
    niet_bewaren(vraag)
    dialoog = wacht_op("de open-dialoog", lambda: sorted(k.zichtbare_vensters() - oud))[0]
    xdotool("windowfocus", "--sync", dialoog, check=False)
    xdotool("key", "Escape")
    loopt_door(k, oud, "een geannuleerde open-dialoog")
    controleer(not os.path.exists(k.entry(4)), "de geannuleerde open-dialoog veranderde de kromme")

    # Saved: the title names the file; a drag marks it changed.
    dialoog = vraag_na(k, lambda: k.toets("ctrl+s"), "Ctrl+S")
    k.typ(bestand)
    k.bevestig(dialoog, "het bewaarde bestand", lambda: stabiel_bestand(bestand))
    wacht_op_titel(k, "Kurvel \u2013 kromme.kvl")
    with open(bestand, "rb") as f:
        bewaard = f.read()
    controleer(bewaard == open(k.entry(3), "rb").read(), "het bestand is niet de kromme op het scherm")
    k.sleep((300, 150), (400, 250))
    k.wacht_op_entry(4)
    wacht_op_titel(k, "Kurvel \u2013 kromme.kvl *")

    # The close button, Niet bewaren: the program ends, the file as it was.
    vraag = vraag_na(k, lambda: sluitknop(k.venster), "de sluitknop")
    niet_bewaren(vraag)
    controleer(eindigt(k) == 0, "kurvel eindigde niet met 0 na Niet bewaren")
    k.log.close()
    controleer(open(bestand, "rb").read() == bewaard, "Niet bewaren veranderde het bestand")

    # Opened at start and changed; Ctrl+Q, Bewaren: the save dialog opens on
    # the file itself, Enter saves it in place without another question.
    k = Kurvel(programma, os.path.join(werkmap, "bewaren"), uitvoer, [bestand])
    k.wacht_op_entry(2)
    wacht_op_titel(k, "Kurvel \u2013 kromme.kvl")
    k.sleep((100, 300), (150, 350))
    k.wacht_op_entry(3)
    wacht_op_titel(k, "Kurvel \u2013 kromme.kvl *")
    oud = k.zichtbare_vensters()
    vraag = vraag_na(k, lambda: k.toets("ctrl+q"), "Ctrl+Q")
    xdotool("windowfocus", "--sync", vraag, check=False)
    xdotool("key", "Return")
    dialoog = wacht_op("de bewaardialoog", lambda: sorted(k.zichtbare_vensters() - oud))[0]
    time.sleep(0.5)
    k.schermafdruk("bewaardialoog-eigen-bestand.png", heel_scherm=True)
    xdotool("windowfocus", "--sync", dialoog, check=False)
    xdotool("key", "Return")
    controleer(eindigt(k) == 0, "kurvel eindigde niet met 0 na Bewaren")
    k.log.close()
    controleer(open(bestand, "rb").read() == open(k.entry(3), "rb").read(),
               "Bewaren schreef niet de kromme op het scherm")


def deel_delete(programma, werkmap, uitvoer):
    k = Kurvel(programma, os.path.join(werkmap, "delete"), uitvoer)
    for n, (x, y) in enumerate([(80, 420), (200, 160), (400, 160), (520, 420)], start=2):
        k.klik(x, y)
        k.wacht_op_entry(n)
    k.toets("shift+Delete")
    soort, drie = k.wacht_op_entry(6)
    controleer(soort == "gewoon" and len(drie) == 3, "Delete schreef geen entry met drie punten")
    controleer(open(k.entry(6), "rb").read() == open(k.entry(4), "rb").read(),
               "entry 6 is niet de kromme van drie punten van entry 4")
    k.toets("F8")
    k.wacht_op_entry(7)
    k.toets("F8")
    k.wacht_op_entry(8)
    k.toets("F1")
    k.toets("F1")
    time.sleep(0.3)
    # What is shown now, saved: the three points after Delete, as recorded.
    bestand = os.path.join(werkmap, "na-undo.kvl")
    dialoog = vraag_na(k, lambda: k.toets("ctrl+s"), "Ctrl+S")
    k.typ(bestand)
    k.bevestig(dialoog, "het bewaarde bestand", lambda: stabiel_bestand(bestand))
    controleer(open(bestand, "rb").read() == open(k.entry(6), "rb").read(),
               "twee keer undo na F8, F8 gaf niet de drie punten na Delete")
    # Just saved: nothing to ask.
    controleer(k.stop(gewijzigd=False) == 0, "kurvel eindigde niet met 0")


def lees_svg(pad):
    wortel = ET.parse(pad).getroot()
    controleer(wortel.tag == "{http://www.w3.org/2000/svg}svg", "%s: geen svg-element maar %s" % (pad, wortel.tag))


def lees_pdf(pad):
    uit = pad + "-pagina"
    r = subprocess.run(["pdftoppm", "-png", "-r", "20", pad, uit], capture_output=True, text=True, timeout=WACHTTIJD)
    controleer(r.returncode == 0 and os.path.exists(uit + "-1.png"), "pdftoppm leest %s niet: %s" % (pad, r.stderr))


def lees_png(pad):
    # %k counts the colours, so every pixel is decoded.
    r = subprocess.run(["identify", "-regard-warnings", "-format", "%m %w %h %k", pad], capture_output=True, text=True,
                       timeout=WACHTTIJD)
    delen = r.stdout.split()
    controleer(r.returncode == 0 and delen[:3] == ["PNG", "592", "504"] and int(delen[3]) > 1,
               "de PNG-decoder leest %s niet: %s %s" % (pad, r.stdout, r.stderr))


def lees_csv(pad):
    with open(pad, encoding="utf-8") as f:
        regels = f.read().splitlines()
    controleer(regels[0] == "stuk,index,X,Y" and len(regels) == 4, "%s is geen tabel van drie punten" % pad)


def deel_export(programma, werkmap, uitvoer):
    k = Kurvel(programma, os.path.join(werkmap, "export"), uitvoer)
    for n, (x, y) in enumerate([(80, 420), (200, 160), (520, 420)], start=2):
        k.klik(x, y)
        k.wacht_op_entry(n)
    oud = k.zichtbare_vensters()

    def exporteer(naam):
        dialoog = vraag_na(k, lambda: (k.toets("alt+b"), k.toets("x", dialoog=True)), "Exporteren")
        k.typ(os.path.join(werkmap, naam))
        xdotool("windowfocus", "--sync", dialoog, check=False)
        k.toets("Return", dialoog=True)
        return dialoog

    # The dialog opens with the SVG filter, then with the format last
    # written; a typed extension decides whatever it shows, a name without
    # one takes the filter's.
    for naam, geschreven, lezer in [("zonder", "zonder.svg", lees_svg), ("kromme.pdf", "kromme.pdf", lees_pdf),
                                    ("kromme.PNG", "kromme.PNG", lees_png), ("punten.csv", "punten.csv", lees_csv),
                                    ("beeld.Svg", "beeld.Svg", lees_svg), ("tabel", "tabel.svg", lees_svg)]:
        exporteer(naam)
        opties = wacht_op("de exportopties voor " + naam, lambda: sorted(k.zichtbare_vensters() - oud))[0]
        xdotool("windowfocus", "--sync", opties, check=False)
        k.toets("Return", dialoog=True)
        pad = os.path.join(werkmap, geschreven)
        wacht_op(geschreven, lambda: stabiel_bestand(pad))
        loopt_door(k, oud, "de export naar " + naam)
        lezer(pad)
        print("%s: %s gelezen door %s" % (naam, geschreven, lezer.__name__))
    # Another extension: a message, then the dialog again; nothing written.
    exporteer("kromme.txt")
    melding = wacht_op("de melding over .txt", lambda: sorted(k.zichtbare_vensters() - oud))[0]
    k.schermafdruk("export-verkeerde-extensie.png", heel_scherm=True)
    xdotool("windowfocus", "--sync", melding, check=False)
    k.toets("Return", dialoog=True)
    dialoog = wacht_op("de export-dialoog opnieuw", lambda: sorted(k.zichtbare_vensters() - oud))[0]
    xdotool("windowfocus", "--sync", dialoog, check=False)
    k.toets("Escape", dialoog=True)
    loopt_door(k, oud, "de geweigerde extensie")
    controleer(not os.path.exists(os.path.join(werkmap, "kromme.txt")), "kromme.txt geschreven")
    controleer(k.stop(gewijzigd=True) == 0, "kurvel eindigde niet met 0")


def main():
    delen = {"vraag": deel_vraag, "delete": deel_delete, "export": deel_export, "titel": deel_titel}
    return voer_uit(lambda a, werkmap: delen[a.deel](a.kurvel, werkmap, a.uitvoer),
                    lambda p: p.add_argument("--deel", choices=sorted(delen), required=True),
                    "kurvel-bewaarvraag-", lambda a: "fout-%s.png" % a.deel)

if __name__ == "__main__":
    sys.exit(main())
