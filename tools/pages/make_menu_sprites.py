#!/usr/bin/env python3
"""Makes the menu sprite atlas data/UI/menu.png and its index menu.json: the naval rank badges of
the home page (a shoulder board with one more gold stripe per rank), the medal stars of the
mission pages (earned and not) and the lock of a mission not yet open. Drawn with the page
sprites' canvas, at four times the size and averaged down.

    python3 tools/pages/make_menu_sprites.py [data/UI]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_page_sprites import CELL, SS, Canvas, png  # noqa: E402

NAVY = (20, 32, 64, 255)
GOLD = (232, 186, 60, 255)
RANKS = ["NT_00_cadetto", "NT_00_aspirante_guardiamarina", "NT_01_guardiamarina",
         "NT_02_sottotenente_di_vascello", "NT_03_tenente_di_vascello", "NT_04_primo_tenente_di_vascello"]
MEDALS = {"bronze": (205, 127, 60, 255), "silver": (200, 205, 215, 255), "gold": (240, 192, 48, 255)}


def polygon(c, pts, col):
    pts = [(x * SS, y * SS) for x, y in pts]
    ys = [p[1] for p in pts]
    for y in range(int(min(ys)), int(max(ys)) + 1):
        yc = y + 0.5
        xs = []
        for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(int(a + 0.5), int(b + 0.5)):
                c.put(x, y, col)


def star_points(cx, cy, r_out, r_in):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(col, earned):
    c = Canvas(CELL)
    outline = tuple(max(0, v - 70) for v in col[:3]) + (255,)
    polygon(c, star_points(32, 34, 29, 12), outline)
    fill = col if earned else (60, 66, 78, 255)
    polygon(c, star_points(32, 34, 25, 10), fill)
    return c.down()


def rank(n):
    c = Canvas(CELL)
    # A shoulder board: rounded at the top, the stripes across its lower part.
    c.rect(12, 14, 52, 60, NAVY)
    c.circle(32, 16, 20, NAVY)
    c.circle(32, 16, 4, GOLD)
    for i in range(n):
        y = 54 - i * 7
        c.rect(15, y - 3, 49, y, GOLD)
    if n == 0:
        c.rect(15, 51, 49, 53, (120, 130, 150, 255))
    return c.down()


def lock():
    c = Canvas(CELL)
    c.circle(32, 26, 15, (220, 225, 235, 255), ring=5)
    c.rect(14, 28, 50, 58, (220, 225, 235, 255))
    c.circle(32, 40, 4, (40, 45, 60, 255))
    c.rect(30, 40, 34, 50, (40, 45, 60, 255))
    return c.down()


def sprites():
    s = {}
    for i, name in enumerate(RANKS):
        s[name] = rank(i)
    for medal, col in MEDALS.items():
        s["star_" + medal] = star(col, True)
        s["star_off_" + medal] = star(col, False)
    s["lock"] = lock()
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "UI")
    os.makedirs(out, exist_ok=True)
    s = sprites()
    cols = 4
    rows_n = (len(s) + cols - 1) // cols
    W, H = cols * CELL, rows_n * CELL
    atlas = [[(0, 0, 0, 0)] * W for _ in range(H)]
    index = {}
    for i, (name, img) in enumerate(s.items()):
        x0, y0 = (i % cols) * CELL, (i // cols) * CELL
        for y in range(CELL):
            atlas[y0 + y][x0:x0 + CELL] = img[y]
        index[name] = {"x": x0, "y": y0, "w": CELL, "h": CELL}
    png(os.path.join(out, "menu.png"), atlas)
    with open(os.path.join(out, "menu.json"), "w") as f:
        json.dump({"sprites": index}, f, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
