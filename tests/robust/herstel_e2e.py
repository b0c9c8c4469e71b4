#!/usr/bin/env python3
"""Taking up the work of a killed kurvel, under an X server (xvfb-run).

Three points are clicked and kurvel is killed (SIGKILL). The next start
finds the history of that run, keeps it aside and asks, in a message box
with "Herstellen" and "Nieuw", whether to go on from its last state; Enter
chooses Herstellen, and the last state becomes entry 2 of the new history,
byte for byte. A run that ends through Exit leaves nothing to offer.
"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
from kurvel_e2e import (HOOFDVENSTER, Fout, Kurvel, controleer, gestart, niet_bewaren, schermafdruk,  # noqa: E402
                        stabiel_bestand, voer_uit, wacht_op, xdotool)


def draai(args, werk):
    k = Kurvel(args.kurvel, werk, args.uitvoer)
    for n, (x, y) in enumerate([(100, 400), (250, 150), (450, 400)], start=2):
        k.klik(x, y)
        k.wacht_op_entry(n)
    laatste = open(k.entry(4), "rb").read()
    k.proces.send_signal(signal.SIGKILL)
    k.proces.wait()
    k.log.close()
    time.sleep(0.5)

    # The second start asks before the window takes the work up.
    env = dict(os.environ, XDG_CONFIG_HOME=k.config, XDG_STATE_HOME=k.state, LC_ALL="C.UTF-8")
    env.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(werk, "tweede.log"), "w")
    tweede = gestart(subprocess.Popen([args.kurvel], env=env, stdout=log, stderr=subprocess.STDOUT))

    def vraag():
        if tweede.poll() is not None:
            raise Fout("kurvel stopte met code %s" % tweede.returncode)
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kurvel$"],
                           capture_output=True, text=True)
        return r.stdout.split() or None
    vensters = wacht_op("de vraag om te herstellen", vraag)
    time.sleep(1.0)
    schermafdruk(os.path.join(args.uitvoer, "kurvel-herstellen.png"))
    controleer(not os.path.exists(os.path.join(k.undomap, "2.kvl")), "entry 2 geschreven voor het antwoord")
    xdotool("windowfocus", "--sync", vensters[-1], check=False)
    xdotool("key", "Return")
    wacht_op("de herstelde toestand als entry 2", lambda: stabiel_bestand(os.path.join(k.undomap, "2.kvl")))
    controleer(open(os.path.join(k.undomap, "2.kvl"), "rb").read() == laatste,
               "entry 2 is niet byte voor byte de laatste toestand van de gedode sessie")
    eerder = os.path.join(k.state, "kurvel", "onderbroken", "1")
    controleer(sorted(os.listdir(eerder)) == ["1.kvl", "2.kvl", "3.kvl", "4.kvl", "lopend"],
               "de geschiedenis van de gedode sessie: %s" % sorted(os.listdir(eerder)))
    time.sleep(0.5)
    # The restored work is unsaved: the title says so.
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", HOOFDVENSTER], capture_output=True, text=True)
    hoofd = r.stdout.split()
    controleer(hoofd, "geen hoofdvenster na Herstellen")
    xdotool("windowfocus", "--sync", hoofd[0], check=False)
    schermafdruk(os.path.join(args.uitvoer, "na_herstellen.png"), hoofd[0])
    voor = set(subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True,
                              text=True).stdout.split())
    xdotool("key", "--clearmodifiers", "ctrl+c")
    vraag = wacht_op("de vraag of de herstelde kromme bewaard moet worden", lambda: sorted(set(subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True, text=True).stdout.split()) - voor))
    niet_bewaren(vraag[0])
    controleer(tweede.wait(timeout=20) == 0, "kurvel eindigde niet netjes na Exit")
    log.close()
    controleer(not os.path.exists(os.path.join(k.undomap, "lopend")), "na Exit staat er nog een sessie open")

    # After Exit, on the same directories: no question, the window at once.
    log3 = open(os.path.join(werk, "derde.log"), "w")
    vierde = gestart(subprocess.Popen([args.kurvel], env=env, stdout=log3, stderr=subprocess.STDOUT))
    wacht_op("entry 1 van de vierde start", lambda: stabiel_bestand(os.path.join(k.undomap, "1.kvl")) and
             os.path.getmtime(os.path.join(k.undomap, "1.kvl")) > time.time() - 10)
    time.sleep(1.0)
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kurvel$"], capture_output=True, text=True)
    controleer(len(r.stdout.split()) == 1, "na Exit toch een vraag: %d vensters" % len(r.stdout.split()))
    controleer(sorted(os.listdir(os.path.join(k.state, "kurvel", "onderbroken"))) == ["1"],
               "een sessie die via Exit eindigde is apart gezet")
    xdotool("windowfocus", "--sync", r.stdout.split()[0], check=False)
    xdotool("key", "--clearmodifiers", "ctrl+c")
    controleer(vierde.wait(timeout=20) == 0, "de vierde kurvel eindigde niet netjes")
    log3.close()
    print("herstellen na kill -9: aangeboden, byte voor byte hersteld; na Exit niets aangeboden")


def main():
    return voer_uit(draai, voorvoegsel="kurvel-herstel-", foutbeeld="herstellen-fout.png")


if __name__ == "__main__":
    sys.exit(main())
