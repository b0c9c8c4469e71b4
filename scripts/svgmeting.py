#!/usr/bin/env python3
"""Measures the share of SVG drawings that Kurvel imports whole.

Usage: scripts/svgmeting.py KURVEL MAP_OF_BESTAND... [--toon]

Every .svg file found is imported by the program itself
(kurvel --export UIT.csv FILE.svg). A drawing counts as imported whole when
the import succeeds without a note of what it left out, and the outline of
what it brought in matches the drawing as another renderer paints it
(librsvg's rsvg-convert), both ways, at 512 pixels:

- the reference: the file as rsvg-convert paints it, 512 pixels along its
  longer side, with a style sheet added that paints every element's outline
  (its path, not its stroke's edges) as a line about a pixel wide instead
  of its fill and stroke; an element that paints nothing is drawn too, so
  the measure counts it against the import, which rightly leaves it out;
- the import: its pieces drawn by rsvg-convert as lines one pixel wide in
  the same frame (the viewport at 15 canvas units a pixel);
- every pixel of either has a pixel of the other within 1.5 pixels (its
  3 x 3 neighbourhood).

The line of the reference is about a pixel wide whatever the transforms:
each element's width is divided by the scale of the transforms above it
(for a use, those of the element it places).

Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
"""
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

GROOTTE = 512


def lengte_px(w):
    m = re.match(r'\s*([-+0-9.eE]+)\s*([a-z%]*)', w or '')
    if not m:
        return None
    v, e = float(m.group(1)), m.group(2)
    f = {'': 1, 'px': 1, 'pt': 96 / 72, 'pc': 16, 'mm': 96 / 25.4, 'cm': 96 / 2.54, 'in': 96}.get(e)
    return None if f is None else v * f


def kader(pad):
    """The viewport in canvas units (x, y, width, height), as the import maps it."""
    wortel = ET.parse(pad).getroot()
    vb = wortel.get('viewBox')
    vb = [float(t) for t in re.findall(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?', vb)] if vb else None
    w, h = lengte_px(wortel.get('width')), lengte_px(wortel.get('height'))
    if vb:
        w = w if w else vb[2]
        h = h if h else vb[3]
        s = min(w / vb[2], h / vb[3]) * 15
        # The viewBox's origin keeps its place; the viewport round it.
        ox = vb[0] * s - (w * 15 - vb[2] * s) / 2
        oy = vb[1] * s - (h * 15 - vb[3] * s) / 2
        return ox, oy, w * 15, h * 15
    return 0, 0, (w or 100) * 15, (h or 100) * 15


def kaderschaal(pad):
    """User units of the root to a pixel of the drawing's own size."""
    wortel = ET.parse(pad).getroot()
    vb = wortel.get('viewBox')
    if not vb:
        return 1.0
    vb = [float(t) for t in re.findall(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?', vb)]
    w, h = lengte_px(wortel.get('width')) or vb[2], lengte_px(wortel.get('height')) or vb[3]
    return 1 / min(w / vb[2], h / vb[3])


def schaal_van(transform):
    """The area scale (sqrt of the determinant) of an SVG transform list."""
    a, b, c, d = 1.0, 0.0, 0.0, 1.0
    for naam, waarden in re.findall(r'([a-zA-Z]+)\s*\(([^)]*)\)', transform or ''):
        v = [float(t) for t in re.findall(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?', waarden)]
        if naam == 'matrix' and len(v) == 6:
            m = v[:4]
        elif naam == 'scale' and v:
            m = [v[0], 0, 0, v[1] if len(v) > 1 else v[0]]
        elif naam == 'skewX' and v:
            m = [1, 0, math.tan(math.radians(v[0])), 1]
        elif naam == 'skewY' and v:
            m = [1, math.tan(math.radians(v[0])), 0, 1]
        else:  # translate and rotate keep lengths
            continue
        a, b, c, d = a * m[0] + c * m[1], b * m[0] + d * m[1], a * m[2] + c * m[3], b * m[2] + d * m[3]
    return math.sqrt(abs(a * d - b * c)) or 1.0


def schrijf_omtrek(pad, uit, breedte):
    """The drawing with every element painted as its outline: no fill, a black
    line of about a pixel, whatever transform scales it (librsvg knows no
    non-scaling stroke, so each element's width is divided by its scale)."""
    boom = ET.parse(pad)
    css = ('*{fill:none !important;stroke:#000 !important;stroke-opacity:1 !important;opacity:1 !important;'
           'stroke-dasharray:none !important;stroke-linejoin:round !important;stroke-linecap:round !important;'
           'marker:none !important;filter:none !important}')

    def loop(e, schaal):
        schaal *= schaal_van(e.get('transform'))
        stijl = e.get('style', '')
        e.set('style', stijl + ';stroke-width:%r !important' % (breedte / schaal))
        for k in e:
            loop(k, schaal)

    wortel = boom.getroot()
    loop(wortel, 1.0)
    stijl = ET.SubElement(wortel, '{http://www.w3.org/2000/svg}style')
    stijl.text = css
    wortel.remove(stijl)
    wortel.insert(0, stijl)
    boom.write(uit, encoding='utf-8', xml_declaration=True)


def alfa(png, b, h):
    ruw = subprocess.run(['convert', png, '-alpha', 'extract', '-depth', '8', 'gray:-'], capture_output=True,
                         check=True).stdout
    return [ruw[r * b:(r + 1) * b] for r in range(h)]


def rand(a, b, h):
    uit = set()
    for y in range(h):
        for x in range(b):
            if a[y][x] >= 128:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    u, v = x + dx, y + dy
                    if not (0 <= u < b and 0 <= v < h) or a[v][u] < 128:
                        uit.add((x, y))
                        break
    return uit


def gezet(a, b, h):
    return {(x, y) for y in range(h) for x in range(b) if a[y][x] >= 32}


def binnen(p, q):
    """The points of p without a point of q within 1.5 pixels."""
    return [(x, y) for (x, y) in p if not any((x + dx, y + dy) in q for dx in (-1, 0, 1) for dy in (-1, 0, 1))]


def meet(kurvel, pad, tmp):
    csv = os.path.join(tmp, 'p.csv')
    r = subprocess.run([kurvel, '--export', csv, pad], capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        return 'geweigerd', r.stderr.strip().splitlines()[0] if r.stderr.strip() else ''
    if 'niet ingelezen' in r.stderr:
        return 'deels', r.stderr.strip().splitlines()[0]
    stukken = {}
    with open(csv) as f:
        next(f)
        for regel in f:
            if not regel.strip() or regel.startswith('t'):
                continue
            s, _, x, y = regel.strip().split(',')[:4]
            stukken.setdefault(int(s), []).append((x, y))
    ox, oy, w, h = kader(pad)
    b = GROOTTE if w >= h else max(1, round(GROOTTE * w / h))
    hh = GROOTTE if h >= w else max(1, round(GROOTTE * h / w))
    d = []
    for s in sorted(stukken):
        p = stukken[s]
        d.append('M%s %s %s%s' % (p[0][0], p[0][1], {2: 'L', 3: 'Q', 4: 'C'}[len(p)],
                                  ' '.join('%s %s' % q for q in p[1:])))
    lijn = w / b
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%r %r %r %r">'
           '<path d="%s" fill="none" stroke="#000" stroke-width="%r"/></svg>' % (b, hh, ox, oy, w, h, ' '.join(d), lijn))
    ingelezen = os.path.join(tmp, 'i.svg')
    with open(ingelezen, 'w') as f:
        f.write(svg)
    subprocess.run(['rsvg-convert', '-w', str(b), '-h', str(hh), '-o', os.path.join(tmp, 'i.png'), ingelezen],
                   check=True)
    breedte = lijn / 15 * kaderschaal(pad)
    omtrek = os.path.join(tmp, 'o.svg')
    schrijf_omtrek(pad, omtrek, breedte)
    subprocess.run(['rsvg-convert', '-w', str(b), '-h', str(hh), '-o', os.path.join(tmp, 'o.png'), omtrek], check=True)
    a1 = alfa(os.path.join(tmp, 'o.png'), b, hh)
    a2 = alfa(os.path.join(tmp, 'i.png'), b, hh)
    e1, e2 = gezet(a1, b, hh), gezet(a2, b, hh)
    mis1, mis2 = binnen(e1, e2), binnen(e2, e1)
    if mis1 or mis2:
        return 'anders', '%d randpixels zonder ingelezen lijn, %d lijnpixels zonder rand' % (len(mis1), len(mis2))
    return 'heel', ''


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    toon = '--toon' in sys.argv
    kurvel, bronnen = args[0], args[1:]
    bestanden = []
    for b in bronnen:
        if os.path.isdir(b):
            for wortel, _, namen in os.walk(b):
                bestanden += [os.path.join(wortel, n) for n in namen if n.endswith('.svg')]
        else:
            bestanden.append(b)
    bestanden.sort()
    tellingen = {}
    with tempfile.TemporaryDirectory() as tmp:
        for pad in bestanden:
            try:
                uitslag, waarom = meet(kurvel, pad, tmp)
            except Exception as e:  # a file the reference cannot render either
                uitslag, waarom = 'fout', str(e)[:100]
            tellingen[uitslag] = tellingen.get(uitslag, 0) + 1
            if toon or uitslag != 'heel':
                print('%-8s %s %s' % (uitslag, pad, waarom))
    n = len(bestanden)
    print('bestanden: %d' % n)
    for k in sorted(tellingen):
        print('  %-8s %4d  %5.1f %%' % (k, tellingen[k], 100.0 * tellingen[k] / max(n, 1)))


if __name__ == '__main__':
    main()
