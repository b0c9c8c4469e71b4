#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks what lands there:
every file, the desktop entry, the AppStream metainfo, the MIME type, the
icons, --help and --version of the installed program, and, under an X server,
that the desktop entry's Exec line opens a .kvl file given to it.
"""

import argparse
import gzip
import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kurvel_e2e  # noqa: E402

VERWACHT = {
    "bin/kurvel",
    "share/applications/nl.kurvel.Kurvel.desktop",
    "share/metainfo/nl.kurvel.Kurvel.metainfo.xml",
    "share/mime/packages/kurvel.xml",
    "share/icons/hicolor/scalable/apps/kurvel.svg",
    "share/icons/hicolor/48x48/apps/kurvel.png",
    "share/doc/kurvel/README.md",
    "share/doc/kurvel/copyright",
    "share/doc/kurvel/changelog.gz",
    "share/man/man1/kurvel.1.gz",
}


class Fout(Exception):
    pass


def controleer(waar, tekst):
    if not waar:
        raise Fout(tekst)


def draai(*cmd, **kw):
    r = subprocess.run(list(cmd), capture_output=True, text=True, timeout=120, **kw)
    return r.returncode, r.stdout + r.stderr


def bestanden(prefix):
    uit = set()
    for map_, _, namen in os.walk(prefix):
        for n in namen:
            uit.add(os.path.relpath(os.path.join(map_, n), prefix))
    return uit


def lees_desktop(pad):
    velden = {}
    with open(pad, encoding="utf-8") as f:
        for regel in f:
            regel = regel.strip()
            if "=" in regel and not regel.startswith("#"):
                k, v = regel.split("=", 1)
                velden[k] = v
    return velden


def schrijf_kromme(pad, punten):
    """An unsplit curve file: record 1 zero, record 2 the degree, then X, Y."""
    data = b"\0\0\0\0" + struct.pack("<f", len(punten) - 1)
    for x, y in punten:
        data += struct.pack("<ff", x, y)
    with open(pad, "wb") as f:
        f.write(data)
    return data


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bouwmap", required=True)
    p.add_argument("--uitvoer", required=True)
    a = p.parse_args()
    os.makedirs(a.uitvoer, exist_ok=True)
    werk = tempfile.mkdtemp(prefix="kurvel-installatie-")
    prefix = os.path.join(werk, "prefix")
    try:
        code, uit = draai("cmake", "--install", a.bouwmap, "--prefix", prefix)
        controleer(code == 0, "cmake --install mislukte:\n" + uit)

        gevonden = bestanden(prefix)
        controleer(gevonden == VERWACHT, "geïnstalleerd: %s\nontbreekt: %s\nteveel: %s"
                   % (sorted(gevonden), sorted(VERWACHT - gevonden), sorted(gevonden - VERWACHT)))
        kurvel = os.path.join(prefix, "bin", "kurvel")
        controleer(os.access(kurvel, os.X_OK), "bin/kurvel is niet uitvoerbaar")

        desktop = os.path.join(prefix, "share/applications/nl.kurvel.Kurvel.desktop")
        code, uit = draai("desktop-file-validate", desktop)
        controleer(code == 0 and not uit.strip(), "desktop-file-validate:\n" + uit)
        velden = lees_desktop(desktop)
        controleer(velden.get("Exec") == "kurvel %f", "Exec is %r" % velden.get("Exec"))
        controleer("Graphics" in velden.get("Categories", "").split(";"), "Categories zonder Graphics")
        controleer("application/x-kurvel" in velden.get("MimeType", "").split(";"), "MimeType ontbreekt")
        controleer("image/svg+xml" in velden.get("MimeType", "").split(";"), "MimeType image/svg+xml ontbreekt")
        controleer(velden.get("Icon") == "kurvel", "Icon is %r" % velden.get("Icon"))

        metainfo = os.path.join(prefix, "share/metainfo/nl.kurvel.Kurvel.metainfo.xml")
        code, uit = draai("appstreamcli", "validate", "--no-net", metainfo)
        controleer(code == 0, "appstreamcli validate:\n" + uit)
        launchable = ET.parse(metainfo).getroot().find("launchable")
        controleer(launchable is not None and launchable.text == "nl.kurvel.Kurvel.desktop",
                   "metainfo noemt het bureaubladbestand niet")
        wortel = ET.parse(metainfo).getroot()
        controleer(wortel.findtext("project_license") == "MIT", "project_license is niet MIT")
        controleer(wortel.findtext("metadata_license") == "CC0-1.0", "metadata_license is niet CC0-1.0")
        controleer((wortel.findtext("url") or "").startswith("https://"), "metainfo zonder homepage")
        controleer(len(wortel.findall("screenshots/screenshot")) >= 2, "metainfo zonder schermafdrukken")
        release = wortel.find("releases/release")
        versie = draai(os.path.join(prefix, "bin", "kurvel"), "--version")[1].split()[-1]
        controleer(release is not None and release.get("version") == versie,
                   "de release in de metainfo is niet versie %s" % versie)

        # The manual page and the licence in Debian's copyright form.
        with gzip.open(os.path.join(prefix, "share/man/man1/kurvel.1.gz"), "rt", encoding="utf-8") as f:
            man = f.read()
        controleer(man.startswith('.TH KURVEL 1 "') and "@" not in man and "Standaardwaarden" in man,
                   "kurvel.1 is geen ingevulde handleiding:\n" + man[:200])
        with gzip.open(os.path.join(prefix, "share/doc/kurvel/changelog.gz"), "rt", encoding="utf-8") as f:
            controleer(f.readline().startswith("kurvel (%s) " % versie), "changelog begint niet bij versie " + versie)
        with open(os.path.join(prefix, "share/doc/kurvel/copyright"), encoding="utf-8") as f:
            copyright = f.read()
        controleer(copyright.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
                   and "License: Expat" in copyright, "copyright is niet in Debians vorm met de MIT-licentie")

        # The MIME database built from the installed package file knows *.kvl.
        mime = os.path.join(prefix, "share/mime")
        code, uit = draai("update-mime-database", mime)
        controleer(code == 0, "update-mime-database:\n" + uit)
        with open(os.path.join(mime, "globs2"), encoding="utf-8") as f:
            controleer(any(r.strip().endswith(":application/x-kurvel:*.kvl") for r in f), "*.kvl niet in globs2")
        controleer(os.path.isfile(os.path.join(mime, "application", "x-kurvel.xml")), "x-kurvel.xml ontbreekt")

        with open(os.path.join(prefix, "share/icons/hicolor/48x48/apps/kurvel.png"), "rb") as f:
            kop = f.read(24)
        controleer(kop[:8] == b"\x89PNG\r\n\x1a\n", "kurvel.png is geen PNG")
        controleer(struct.unpack(">II", kop[16:24]) == (48, 48), "kurvel.png is niet 48 x 48")
        svg = ET.parse(os.path.join(prefix, "share/icons/hicolor/scalable/apps/kurvel.svg")).getroot()
        controleer(svg.tag.endswith("svg"), "kurvel.svg is geen SVG")

        code, uit = draai(kurvel, "--version")
        controleer(code == 0 and uit.startswith("kurvel "), "--version: %d %r" % (code, uit))
        code, uit = draai(kurvel, "--help", env=dict(os.environ, DISPLAY="", QT_QPA_PLATFORM=""))
        controleer(code == 0 and uit.startswith("Gebruik: kurvel"), "--help: %d %r" % (code, uit))
        # Usage errors and --version need no display; without one the program
        # says so instead of aborting.
        zonder = dict(os.environ, DISPLAY="", WAYLAND_DISPLAY="", QT_QPA_PLATFORM="")
        for args, verwacht, tekst in [(["--onbekend", "-platform", "offscreen"], 2, "onbekende optie"),
                                      (["--onbekend"], 2, "onbekende optie"),
                                      (["a.kvl", "b.kvl"], 2, "hoogstens een bestand"),
                                      (["--version"], 0, "kurvel "),
                                      ([], 1, "geen beeldscherm")]:
            code, uit = draai(kurvel, *args, env=zonder)
            controleer(code == verwacht and tekst in uit, "kurvel %s: %d %r" % (" ".join(args), code, uit))

        # The menu's Exec line with a curve file: it opens as entry 2.
        kromme = os.path.join(werk, "met spatie.kvl")
        inhoud = schrijf_kromme(kromme, [(1500.0, 3000.0), (4500.0, 1500.0), (7500.0, 3000.0)])
        exec_regel = [kromme if d == "%f" else d for d in shlex.split(velden["Exec"])]
        pad = os.path.join(prefix, "bin") + os.pathsep + os.environ.get("PATH", "")
        programma = shutil.which(exec_regel[0], path=pad)
        k = kurvel_e2e.Kurvel(programma, os.path.join(werk, "run"), a.uitvoer, exec_regel[1:], {"PATH": pad})
        try:
            soort, punten = k.wacht_op_entry(2)
            with open(k.entry(2), "rb") as f:
                controleer(f.read() == inhoud, "entry 2 is niet het geopende bestand")
            k.schermafdruk("geopend-bij-start.png")
        finally:
            controleer(k.stop() == 0, "kurvel eindigde niet met 0")

        # A damaged file on the command line: the reader's message, then an
        # empty curve and no entry for the file.
        kapot = os.path.join(werk, "kapot.kvl")
        with open(kapot, "wb") as f:
            f.write(b"\x01\x02\x03")
        k = kurvel_e2e.Kurvel(programma, os.path.join(werk, "kapot"), a.uitvoer, [kapot], {"PATH": pad})
        try:
            kurvel_e2e.wacht_op("de melding over het bestand", lambda: len(k.vensters_kurvel()) >= 2)
            k.schermafdruk("kapot-bestand.png", heel_scherm=True)
            melding = [v for v in k.vensters_kurvel() if v != k.venster][0]
            kurvel_e2e.xdotool("windowfocus", "--sync", melding, check=False)
            kurvel_e2e.xdotool("key", "Return")
            kurvel_e2e.wacht_op("het sluiten van de melding", lambda: len(k.vensters_kurvel()) == 1)
            controleer(not os.path.exists(k.entry(2)), "een onleesbaar bestand werd entry 2")
            with open(k.entry(1), "rb") as f:
                controleer(len(f.read()) == 8, "entry 1 is niet de lege kromme")
        finally:
            controleer(k.stop() == 0, "kurvel eindigde niet met 0 na een onleesbaar bestand")
        print("ok")
        return 0
    except (Fout, kurvel_e2e.Fout) as e:
        sys.stderr.write("FOUT: %s\n" % e)
        return 1
    finally:
        shutil.rmtree(werk, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
