#!/usr/bin/env python3
"""Makes the page sprite atlas data/UI/pages.png and its index pages.json: weather icons (day
and night, clear, clouds, fog, rain, snow, random), wind strengths, the briefing's check boxes
and the medals. Shapes are drawn at four times the size and averaged down for smooth edges.
Run once when the sprites change; the game reads the PNG and the JSON.

    python3 tools/pages/make_page_sprites.py [data/UI]
"""
import json
import math
import os
import struct
import sys
import zlib

CELL = 64
SS = 4  # supersampling

class Canvas:
    def __init__(self, size):
        self.n = size * SS
        self.px = [[(0, 0, 0, 0)] * self.n for _ in range(self.n)]

    def put(self, x, y, c):
        if 0 <= x < self.n and 0 <= y < self.n:
            self.px[y][x] = c

    def circle(self, cx, cy, r, c, ring=0):
        cx, cy, r, ring = cx * SS, cy * SS, r * SS, ring * SS
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= r and (ring == 0 or d >= r - ring):
                    self.put(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0 * SS), int(y1 * SS)):
            for x in range(int(x0 * SS), int(x1 * SS)):
                self.put(x, y, c)

    def line(self, x0, y0, x1, y1, w, c):
        x0, y0, x1, y1, w = x0 * SS, y0 * SS, x1 * SS, y1 * SS, w * SS / 2
        lx, ly = x1 - x0, y1 - y0
        l2 = lx * lx + ly * ly or 1
        for y in range(int(min(y0, y1) - w) - 1, int(max(y0, y1) + w) + 2):
            for x in range(int(min(x0, x1) - w) - 1, int(max(x0, x1) + w) + 2):
                t = max(0, min(1, ((x + 0.5 - x0) * lx + (y + 0.5 - y0) * ly) / l2))
                if math.hypot(x + 0.5 - x0 - t * lx, y + 0.5 - y0 - t * ly) <= w:
                    self.put(x, y, c)

    def down(self):
        size = self.n // SS
        out = []
        for y in range(size):
            row = []
            for x in range(size):
                acc = [0, 0, 0, 0]
                for j in range(SS):
                    for i in range(SS):
                        r, g, b, a = self.px[y * SS + j][x * SS + i]
                        acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
                a = acc[3]
                row.append((acc[0] // a, acc[1] // a, acc[2] // a, a // (SS * SS)) if a else (0, 0, 0, 0))
            out.append(row)
        return out

SUN = (255, 200, 60, 255)
MOON = (225, 230, 245, 255)
CLOUD = (235, 240, 248, 255)
GREY = (150, 160, 175, 255)
BLUE = (90, 170, 255, 255)
WHITE = (255, 255, 255, 255)

def sky(c, night):
    if night:
        c.circle(24, 22, 13, MOON)
        c.circle(30, 17, 11, (0, 0, 0, 0))
    else:
        c.circle(24, 22, 11, SUN)
        for k in range(8):
            a = k * math.pi / 4
            c.line(24 + 15 * math.cos(a), 22 + 15 * math.sin(a), 24 + 20 * math.cos(a), 22 + 20 * math.sin(a), 3, SUN)

def cloud(c, col=CLOUD, y=36):
    c.circle(26, y, 11, col); c.circle(38, y - 4, 13, col); c.circle(48, y + 2, 9, col)
    c.rect(16, y, 56, y + 10, col)

def icon(kind, night):
    c = Canvas(CELL)
    sky(c, night)
    if kind == "clouds":
        cloud(c)
    elif kind == "fog":
        for k, y in enumerate((34, 42, 50)):
            c.line(10 + 4 * k, y, 54 - 4 * k, y, 4, GREY)
    elif kind == "rain":
        cloud(c, GREY, 30)
        for x in (22, 32, 42):
            c.line(x, 46, x - 4, 58, 3, BLUE)
    elif kind == "snow":
        cloud(c, GREY, 30)
        for x in (22, 32, 42):
            c.circle(x, 52, 3, WHITE)
    return c.down()

def random_icon():
    c = Canvas(CELL)
    c.circle(32, 32, 26, (120, 140, 170, 255), ring=4)
    c.line(22, 22, 32, 16, 5, WHITE); c.line(32, 16, 42, 22, 5, WHITE); c.line(42, 22, 42, 30, 5, WHITE)
    c.line(42, 30, 32, 36, 5, WHITE); c.line(32, 36, 32, 42, 5, WHITE); c.circle(32, 51, 3, WHITE)
    return c.down()

def wind(n):
    c = Canvas(CELL)
    for k in range(n + 1):
        y = 18 + k * 13
        c.line(8, y, 44, y, 4, WHITE)
        c.circle(46, y - 5, 5, WHITE, ring=2)
    return c.down()

def check(on):
    c = Canvas(CELL)
    c.rect(10, 10, 54, 54, (255, 255, 255, 255)); c.rect(14, 14, 50, 50, (30, 45, 70, 255))
    if on:
        c.line(20, 32, 29, 42, 6, (110, 230, 110, 255)); c.line(29, 42, 46, 20, 6, (110, 230, 110, 255))
    return c.down()

def medal(col):
    c = Canvas(CELL)
    c.line(24, 4, 30, 26, 7, (200, 40, 50, 255)); c.line(40, 4, 34, 26, 7, (40, 70, 200, 255))
    c.circle(32, 40, 18, col)
    c.circle(32, 40, 13, tuple(min(255, v + 40) for v in col[:3]) + (255,), ring=2)
    return c.down()

def sprites():
    s = {}
    for night in (False, True):
        base = "night" if night else "day"
        for kind in ("", "clouds", "fog", "rain", "snow"):
            s[base + ("_" + kind if kind else "")] = icon(kind, night)
    s["icon_meteo_random"] = random_icon()
    for n in range(3):
        s["wind%d" % n] = wind(n)
    s["briefing_check_box_on"] = check(True)
    s["briefing_check_box_off"] = check(False)
    s["medal_gold"] = medal((230, 180, 40, 255))
    s["medal_silver"] = medal((190, 195, 205, 255))
    s["medal_bronze"] = medal((190, 115, 60, 255))
    s["medal_none"] = medal((70, 75, 85, 255))
    return s

def png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "UI")
    os.makedirs(out, exist_ok=True)
    s = sprites()
    cols = 6
    rows_n = (len(s) + cols - 1) // cols
    W, H = cols * CELL, rows_n * CELL
    atlas = [[(0, 0, 0, 0)] * W for _ in range(H)]
    index = {}
    for i, (name, img) in enumerate(s.items()):
        x0, y0 = (i % cols) * CELL, (i // cols) * CELL
        for y in range(CELL):
            atlas[y0 + y][x0:x0 + CELL] = img[y]
        index[name] = {"x": x0, "y": y0, "w": CELL, "h": CELL}
    png(os.path.join(out, "pages.png"), atlas)
    with open(os.path.join(out, "pages.json"), "w") as f:
        json.dump({"sprites": index}, f, indent=1, sort_keys=True)

if __name__ == "__main__":
    main()
