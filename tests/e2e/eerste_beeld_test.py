#!/usr/bin/env python3
"""kurvel --stop-na-eerste-beeld, as the start-up benchmark starts it: the
program paints its first frame and ends by itself with exit code 0, and
leaves the first history entry behind. Runs on Qt's offscreen platform."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--kurvel", required=True)
    a = p.parse_args()
    werk = tempfile.mkdtemp(prefix="kurvel-eerste-beeld-")
    try:
        config = os.path.join(werk, "config")
        state = os.path.join(werk, "state")
        os.makedirs(os.path.join(config, "kurvel"))
        os.makedirs(state)
        # A settings file, so that no first-run dialog waits for an answer.
        records = [0x0000FF, 0xFF0000, 0x00A000, 0xE0FFFF, 0x808080, 60, 2000, 0xFF00FF]
        with open(os.path.join(config, "kurvel", "kurvel"), "wb") as f:
            f.write(b"".join(struct.pack("<i", r) for r in records))
        env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_STATE_HOME=state, QT_QPA_PLATFORM="offscreen")
        try:
            r = subprocess.run([a.kurvel, "--stop-na-eerste-beeld"], env=env, timeout=60,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        except subprocess.TimeoutExpired:
            sys.stderr.write("FOUT: kurvel stopte niet vanzelf na het eerste beeld\n")
            return 1
        if r.returncode != 0:
            sys.stderr.write("FOUT: code %d\n%s" % (r.returncode, r.stdout))
            return 1
        eerste = os.path.join(state, "kurvel", "undoredo", "1.kvl")
        if not os.path.isfile(eerste):
            sys.stderr.write("FOUT: geen eerste geschiedenisbestand %s\n" % eerste)
            return 1
        print("ok")
        return 0
    finally:
        shutil.rmtree(werk, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
