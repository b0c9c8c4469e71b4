#!/usr/bin/env python3
"""Writes the golden files of whole operations from the record layout and the
rounding rules, independently of the editor's own code:

  vier_punten.kvl             the input: an unsplit cubic with fractional points
  vier_punten_helft.kvl       after Bewerken > Spline > Helft (split at t = 0.5)
  vier_punten_helft_2x.kvl    after Helft twice (four pieces)
  vier_punten_graad.kvl       after Bewerken > VerhoogGraad (degree 4)

Python's round() sends an exact half to the even neighbour, and struct's
'<f' rounds a double to the nearest Single, as the editor does.
"""
import os
import struct

HIER = os.path.dirname(os.path.abspath(__file__))
REST = 10
PUNTEN = [(10.25, 20.5), (130.0, 35.75), (170.5, 190.0), (300.0, 77.5)]


def enkel(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def interpoleer(t, a, b):
    # a - (a - b) * t in double precision, rounded to a whole number.
    return (float(round(a[0] - (a[0] - b[0]) * t)), float(round(a[1] - (a[1] - b[1]) * t)))


def halveer(stuk, t=0.5):
    g = len(stuk) - 1
    werk = list(stuk)
    links = [None] * (g + 1)
    rechts = [None] * (g + 1)
    links[0] = stuk[0]
    for r in range(g - 1, -1, -1):
        for j in range(r + 1):
            werk[j] = interpoleer(t, werk[j], werk[j + 1])
        links[g - r] = werk[0]
        rechts[r] = werk[r]
    rechts[g] = stuk[g]
    return links, rechts


def ongesplitst(punten):
    data = struct.pack("<hh", 0, 0) + struct.pack("<f", len(punten) - 1)
    for x, y in punten:
        data += struct.pack("<ff", x, y)
    return data


def gesplitst(stukken, grd):
    m = len(stukken) - 1
    data = struct.pack("<f", m) + struct.pack("<f", REST + grd)
    data += b"".join(struct.pack("<f", len(s) - 1) for s in stukken)
    data += b"\0\0\0\0"
    data += b"".join(struct.pack("<hh", 1, 0) for _ in stukken)  # every mark set
    for s in stukken:
        for x, y in s:
            data += struct.pack("<ff", x, y)
    return data


def verhoog(punten):
    m = len(punten)  # the new degree
    q = [punten[0]]
    for h in range(1, m):
        p, v = punten[h], punten[h - 1]
        q.append(tuple(enkel(((m - h) * p[i]) / m + (h * v[i]) / m) for i in range(2)))
    q.append(punten[-1])
    return q


def schrijf(naam, data):
    with open(os.path.join(HIER, naam), "wb") as f:
        f.write(data)


schrijf("vier_punten.kvl", ongesplitst(PUNTEN))
# Halving keeps the left halves in the old order and appends the right halves.
l, r = halveer(PUNTEN)
schrijf("vier_punten_helft.kvl", gesplitst([l, r], 3))
l0, r0 = halveer(l)
l1, r1 = halveer(r)
schrijf("vier_punten_helft_2x.kvl", gesplitst([l0, l1, r0, r1], 3))
schrijf("vier_punten_graad.kvl", ongesplitst(verhoog(PUNTEN)))
