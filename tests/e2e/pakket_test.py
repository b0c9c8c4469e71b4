#!/usr/bin/env python3
"""Builds the Debian package with cpack and checks it: the same files as an
installation under /usr, dependencies found by shlibdeps plus the SVG icon
engine and the fonts, a maintainer with an address, no lintian error or
warning, and apt can resolve the dependencies on this system."""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from installatie_test import VERWACHT  # noqa: E402


def draai(*cmd):
    r = subprocess.run(list(cmd), capture_output=True, text=True, timeout=300)
    return r.returncode, r.stdout + r.stderr


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bouwmap", required=True)
    a = p.parse_args()
    werk = tempfile.mkdtemp(prefix="kurvel-pakket-")
    try:
        code, uit = draai("cpack", "-G", "DEB", "-B", werk, "--config", os.path.join(a.bouwmap, "CPackConfig.cmake"))
        if code != 0:
            raise SystemExit("cpack mislukte:\n" + uit)
        pakketten = glob.glob(os.path.join(werk, "kurvel_*.deb"))
        if len(pakketten) != 1:
            raise SystemExit("geen kurvel_*.deb gemaakt: %s" % os.listdir(werk))
        deb = pakketten[0]

        code, uit = draai("dpkg-deb", "-c", deb)
        bestanden = {r.split()[-1][len("./usr/"):] for r in uit.splitlines() if not r.startswith("d")}
        if bestanden != VERWACHT:
            raise SystemExit("pakketinhoud: %s\nontbreekt: %s\nteveel: %s"
                             % (sorted(bestanden), sorted(VERWACHT - bestanden), sorted(bestanden - VERWACHT)))

        code, depends = draai("dpkg-deb", "-f", deb, "Depends")
        for nodig in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libstdc++6", "libqt6svg6", "fonts-liberation",
                      "qt6-translations-l10n"):
            if nodig not in depends:
                raise SystemExit("Depends mist %s: %s" % (nodig, depends))

        code, maintainer = draai("dpkg-deb", "-f", deb, "Maintainer")
        if "<" not in maintainer or "@" not in maintainer:
            raise SystemExit("Maintainer zonder adres: %s" % maintainer)

        # Debian's own checks: no error and no warning.
        if not shutil.which("lintian"):
            raise SystemExit("lintian ontbreekt (scripts/setup.sh installeert het)")
        code, uit = draai("lintian", "--fail-on", "error,warning", deb)
        if code != 0:
            raise SystemExit("lintian:\n" + uit)

        code, uit = draai("apt-get", "install", "--simulate", "--no-install-recommends", deb)
        if code != 0 or "Inst kurvel" not in uit:
            raise SystemExit("apt kan het pakket niet installeren:\n" + uit)
        print("ok:", os.path.basename(deb), depends.strip())
        return 0
    finally:
        shutil.rmtree(werk, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
