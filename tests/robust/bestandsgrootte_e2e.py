#!/usr/bin/env python3
"""kurvel under a file size limit (ulimit -f), under an X server (xvfb-run).

A history entry that would pass the limit cannot be written: the editor
says so in a message box and runs on, instead of being ended by SIGXFSZ.
The entries written before the limit stay whole.
"""

import os
import resource
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from twee_editors_e2e import Editor, controleer, omgeving, punten, voer_uit, wacht_op, xdotool  # noqa: E402

# Bytes: entry n holds n - 1 points, 8 + 8 (n - 1) bytes. Entry 5 (four
# points, 40 bytes) fits; entry 6 (48 bytes) does not.
LIMIET = 44


def draai(args, werk):
    env, state = omgeving(werk)
    undomap = os.path.join(state, "kurvel", "undoredo")

    beperk = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIET, LIMIET))
    editor = Editor("kurvel", args.kurvel, env, undomap, os.path.join(werk, "kurvel.log"), 0, beperk)
    for n, x in enumerate((100, 200, 300, 400), start=2):
        editor.klik(x, 300, n)
    vijfde = open(editor.entry(5), "rb").read()

    voor = set(xdotool("search", "--onlyvisible", "--name", ".", check=False).split())
    editor.voor()
    xdotool("mousemove", "--window", editor.venster, 500, 300)
    xdotool("click", 1)
    # The message box of the failed entry; the editor is still running.
    wacht_op("de melding", lambda: set(xdotool("search", "--onlyvisible", "--name", ".", check=False).split()) - voor)
    controleer(editor.proces.poll() is None, "kurvel stopte bij de bestandsgrootte-limiet")
    xdotool("key", "Return")
    time.sleep(0.5)
    controleer(editor.proces.poll() is None, "kurvel stopte na de melding")
    controleer(not os.path.exists(editor.entry(6)), "entry 6 geschreven boven de limiet")
    controleer(open(editor.entry(5), "rb").read() == vijfde and len(punten(editor.entry(5))) == 4,
               "entry 5 veranderd")
    # Besides the entries only the marker of the running editor.
    controleer(sorted(n for n in os.listdir(undomap)) == ["%d.kvl" % i for i in range(1, 6)] + ["lopend"],
               "overblijfsels in de geschiedenismap: %s" % sorted(os.listdir(undomap)))
    editor.stop()
    print("bestandsgrootte-limiet: gemeld, kurvel liep door")


def main():
    return voer_uit(draai, voorvoegsel="kurvel-limiet-", foutbeeld="bestandsgrootte-fout.png")


if __name__ == "__main__":
    sys.exit(main())
