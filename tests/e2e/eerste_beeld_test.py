#!/usr/bin/env python3
"""kurvel --stop-na-eerste-beeld, as the start-up benchmark starts it: the
program paints its first frame and ends by itself with exit code 0, and
leaves the first history entry behind. Runs on Qt's offscreen platform."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kurvel_e2e  # noqa: E402


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--kurvel", required=True)
    a = p.parse_args()
    werk = tempfile.mkdtemp(prefix="kurvel-eerste-beeld-")
    try:
        # A settings file, so that no first-run dialog waits for an answer.
        env, _, state = kurvel_e2e.omgeving(werk)
        env["QT_QPA_PLATFORM"] = "offscreen"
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
