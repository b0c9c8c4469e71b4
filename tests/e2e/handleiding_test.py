#!/usr/bin/env python3
"""Runs the README's "Installing" block as a new user would, in a fresh copy
of the source tree: the configure, build and cpack lines exactly as written,
the install into a temporary prefix instead of /usr/local, and apt's
installation of the package simulated. Then the installed program and the
package are there."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile


def blok(readme):
    """The shell lines of the first sh block under '## Installing'."""
    with open(readme, encoding="utf-8") as f:
        tekst = f.read()
    m = re.search(r"^## Installing\n.*?^```sh\n(.*?)^```", tekst, re.S | re.M)
    if not m:
        raise SystemExit("README.md heeft geen sh-blok onder '## Installing'")
    return [r for r in m.group(1).splitlines() if r.strip()]


def kopie(bron, doel):
    """The files a clone has: tracked and new ones, none that git ignores."""
    r = subprocess.run(["git", "-C", bron, "ls-files", "-z", "-co", "--exclude-standard"], capture_output=True)
    if r.returncode != 0:
        shutil.copytree(bron, doel, ignore=shutil.ignore_patterns("build", ".git"))
        return
    for naam in filter(None, r.stdout.decode().split("\0")):
        van = os.path.join(bron, naam)
        if os.path.isfile(van):
            os.makedirs(os.path.dirname(os.path.join(doel, naam)), exist_ok=True)
            shutil.copy2(van, os.path.join(doel, naam))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bron", required=True)
    a = p.parse_args()
    werk = tempfile.mkdtemp(prefix="kurvel-handleiding-")
    try:
        boom = os.path.join(werk, "kurvel")
        kopie(a.bron, boom)
        prefix = os.path.join(werk, "prefix")
        for regel in blok(os.path.join(boom, "README.md")):
            opdracht = regel.split("#", 1)[0].strip()
            if opdracht.startswith("sudo cmake --install "):
                opdracht = opdracht[len("sudo "):] + " --prefix " + prefix
            elif opdracht.startswith("sudo apt-get install "):
                opdracht = "apt-get install --simulate" + opdracht[len("sudo apt-get install"):]
            elif opdracht.startswith("sudo"):
                raise SystemExit("onbekende regel met sudo in README.md: " + regel)
            print("$", opdracht, flush=True)
            r = subprocess.run(["bash", "-euo", "pipefail", "-c", opdracht], cwd=boom, capture_output=True, text=True)
            if r.returncode != 0:
                raise SystemExit("mislukt (%d): %s\n%s%s" % (r.returncode, regel, r.stdout[-4000:], r.stderr[-4000:]))
        kurvel = os.path.join(prefix, "bin", "kurvel")
        r = subprocess.run([kurvel, "--version"], capture_output=True, text=True)
        if r.returncode != 0 or not r.stdout.startswith("kurvel "):
            raise SystemExit("het geïnstalleerde kurvel: %d %r" % (r.returncode, r.stdout + r.stderr))
        pakketten = glob.glob(os.path.join(boom, "build", "rel", "kurvel_*.deb"))
        if len(pakketten) != 1:
            raise SystemExit("geen kurvel_*.deb in build/rel")
        print("ok:", r.stdout.strip(), os.path.basename(pakketten[0]))
        return 0
    finally:
        shutil.rmtree(werk, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
