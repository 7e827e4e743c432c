#!/usr/bin/env python3
"""Draws the on-screen controls' atlas and their click: lever tracks and thumbs, switch and gear
faces, lights, highlight frames, the touch hints "finger_up" and "finger", the helicopter's
release button "action", and a short procedural click. Plain Python (zlib for the PNG, wave for
the sound), so the output is the same bytes on every machine. Run by hand after a change; the
output is committed.

    python3 tools/controls/make_controls_atlas.py [data/ui]

Writes controls.png and controls.json (the atlas the layouts load as "ui/controls") and
control_click.wav.
"""
import json
import math
import os
import struct
import sys
import wave
import zlib

WIDTH, HEIGHT = 512, 512
PAD = 2  # clear pixels around every sprite, so bilinear filtering never bleeds between them


class Canvas:
    """An RGBA float canvas, painted over with coverage-weighted colours."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, rgba, cover):
        if cover <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        a = rgba[3] * min(cover, 1.0)
        d = self.px[y * self.w + x]
        out_a = a + d[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            d[i] = (rgba[i] * a + d[i] * d[3] * (1 - a)) / out_a
        d[3] = out_a

    def png(self):
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                for v in self.px[y * self.w + x]:
                    rows.append(max(0, min(255, int(round(v * 255)))))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        head = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                + chunk(b"IEND", b""))


# ---- shapes: signed distances in sprite pixels, negative inside ------------------------------

def rounded_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def triangle(px, py, pts):
    # Exact distance to a convex triangle (counter-clockwise or not): max of the edge distances
    # is close enough for antialiasing at these sizes.
    d = -1e9
    n = len(pts)
    area = sum(pts[i][0] * pts[(i + 1) % n][1] - pts[(i + 1) % n][0] * pts[i][1] for i in range(n))
    sign = 1 if area > 0 else -1
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        d = max(d, sign * ((px - ax) * ey - (py - ay) * ex) / length)
    return d


def segment(px, py, ax, ay, bx, by, r):
    ex, ey = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey)))
    return math.hypot(px - ax - t * ex, py - ay - t * ey) - r


def ring(d, width):
    return abs(d + width / 2) - width / 2


class Sprite:
    """A rectangle of the canvas painted layer by layer with distance functions."""

    def __init__(self, canvas, x, y, w, h):
        self.c, self.x, self.y, self.w, self.h = canvas, x, y, w, h

    def paint(self, dist, rgba):
        for j in range(self.h):
            for i in range(self.w):
                d = dist(i + 0.5, j + 0.5)
                if d < 0.5:
                    self.c.blend(self.x + i, self.y + j, rgba, 0.5 - d)


WHITE = (1, 1, 1, 1)
DARK = (0.09, 0.11, 0.14, 0.85)
EDGE = (0.75, 0.8, 0.86, 1)
STEEL = (0.55, 0.6, 0.66, 1)
AMBER = (1.0, 0.72, 0.15, 1)
GREEN = (0.3, 0.95, 0.4, 1)
RED = (0.9, 0.2, 0.15, 1)
CYAN = (0.45, 0.85, 1.0, 1)


# ---- the sprites --------------------------------------------------------------------------

def track(s):
    w, h = s.w, s.h
    s.paint(lambda x, y: rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 12), DARK)
    s.paint(lambda x, y: ring(rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 12), 2), EDGE)
    s.paint(lambda x, y: rounded_box(x, y, w / 2, h / 2, 3, h / 2 - 14, 3), (0, 0, 0, 0.9))
    for k in range(1, 8):  # graduations
        yy = 14 + k * (h - 28) / 8
        s.paint(lambda x, y, yy=yy: rounded_box(x, y, w / 2, yy, w / 2 - 10, 1, 1), (0.6, 0.65, 0.7, 0.6))


def track_fill(s):
    w, h = s.w, s.h
    s.paint(lambda x, y: rounded_box(x, y, w / 2, h / 2, w / 2 - 6, h / 2 - 6, 8), (0.3, 0.75, 1.0, 0.55))


def thumb(s):
    w, h = s.w, s.h
    s.paint(lambda x, y: rounded_box(x, y, w / 2, h / 2 + 1, w / 2 - 2, h / 2 - 3, 9), (0, 0, 0, 0.5))
    s.paint(lambda x, y: rounded_box(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 4, 8), (0.86, 0.88, 0.9, 1))
    s.paint(lambda x, y: ring(rounded_box(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 4, 8), 2), STEEL)
    for k in (-1, 0, 1):  # grip ridges
        yy = h / 2 + k * 7
        s.paint(lambda x, y, yy=yy: segment(x, y, 18, yy, w - 18, yy, 1.3), (0.4, 0.44, 0.5, 1))


def arrow(up):
    def draw(s):
        w, h = s.w, s.h
        tip, base = (6, h - 8) if up else (h - 6, 8)  # image rows run downwards
        pts = [(w / 2, tip), (6, base), (w - 6, base)]
        s.paint(lambda x, y: triangle(x, y, pts) - 2, (0, 0, 0, 0.6))
        s.paint(lambda x, y: triangle(x, y, pts), AMBER)
    return draw


def face(s, lit):
    w, h = s.w, s.h
    s.paint(lambda x, y: circle(x, y, w / 2, h / 2, w / 2 - 2), DARK)
    s.paint(lambda x, y: ring(circle(x, y, w / 2, h / 2, w / 2 - 2), 3), lit)


def wheel(s, cx, cy, r, col):
    s.paint(lambda x, y: ring(circle(x, y, cx, cy, r), 5), col)
    s.paint(lambda x, y: circle(x, y, cx, cy, r * 0.3), col)


def gear(down):
    def draw(s):
        w, h = s.w, s.h
        col = GREEN if down else STEEL
        face(s, col)
        # The leg and the wheel: out and below when down, folded up when up.
        if down:
            s.paint(lambda x, y: segment(x, y, w / 2, h * 0.2, w / 2, h * 0.52, 3.5), col)
            wheel(s, w / 2, h * 0.64, 14, col)
        else:
            s.paint(lambda x, y: segment(x, y, w * 0.3, h * 0.32, w * 0.62, h * 0.32, 3.5), col)
            wheel(s, w * 0.62, h * 0.32, 11, col)
            s.paint(lambda x, y: segment(x, y, w * 0.22, h * 0.62, w * 0.78, h * 0.62, 2), (0.5, 0.55, 0.6, 1))
    return draw


def frame(s):
    w, h = s.w, s.h
    s.paint(lambda x, y: ring(rounded_box(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 16), 5), AMBER)


def warning(s):
    w, h = s.w, s.h
    s.paint(lambda x, y: rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 7), RED)
    s.paint(lambda x, y: ring(rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 7), 2), (1, 0.85, 0.8, 1))
    for cx in (w * 0.2, w * 0.5, w * 0.8):  # three exclamation marks
        s.paint(lambda x, y, cx=cx: segment(x, y, cx, 7, cx, h - 13, 2.2), WHITE)
        s.paint(lambda x, y, cx=cx: circle(x, y, cx, h - 7, 2.4), WHITE)


def light(col):
    def draw(s):
        w, h = s.w, s.h
        s.paint(lambda x, y: circle(x, y, w / 2, h / 2, w / 2 - 1), (0, 0, 0, 0.7))
        s.paint(lambda x, y: circle(x, y, w / 2, h / 2, w / 2 - 3), col)
        s.paint(lambda x, y: circle(x, y, w / 2 - 2, h / 2 - 2, w / 6), (1, 1, 1, 0.6))
    return draw


def finger(pressed):
    # A fingertip seen from above pointing up-left at the control, with a touch mark under it:
    # a ring when it hovers ("finger_up"), a filled spot when it presses ("finger").
    def draw(s):
        w, h = s.w, s.h
        tx, ty = w * 0.36, h * 0.36
        if pressed:
            s.paint(lambda x, y: circle(x, y, tx, ty, 20), (1, 1, 1, 0.55))
        else:
            s.paint(lambda x, y: ring(circle(x, y, tx, ty, 24), 4), (1, 1, 1, 0.8))
        lift = 0 if pressed else 10
        ax, ay, bx, by = tx + 6 + lift, ty + 6 + lift, w * 0.84, h * 0.84
        s.paint(lambda x, y: segment(x, y, ax, ay, bx, by, 17), (0, 0, 0, 0.5))
        s.paint(lambda x, y: segment(x, y, ax, ay, bx, by, 15), (0.96, 0.82, 0.7, 1))
        s.paint(lambda x, y: segment(x, y, ax + 2, ay + 2, ax + 9, ay + 9, 7), (1, 0.95, 0.92, 1))  # nail
    return draw


def radar(s):
    w, h = s.w, s.h
    face(s, CYAN)
    for r in (w * 0.14, w * 0.28):
        s.paint(lambda x, y, r=r: ring(circle(x, y, w / 2, h / 2, r), 1.5), (0.45, 0.85, 1.0, 0.6))
    s.paint(lambda x, y: segment(x, y, w / 2, h / 2, w * 0.78, h * 0.24, 2), CYAN)
    s.paint(lambda x, y: circle(x, y, w * 0.64, h * 0.62, 4), GREEN)


def switch(on):
    def draw(s):
        w, h = s.w, s.h
        face(s, GREEN if on else STEEL)
        s.paint(lambda x, y: rounded_box(x, y, w / 2, h / 2, 12, 26, 12), (0, 0, 0, 0.8))
        ky = h / 2 - 12 if on else h / 2 + 12
        s.paint(lambda x, y: circle(x, y, w / 2, ky, 10), GREEN if on else (0.8, 0.82, 0.85, 1))
    return draw


def action(s):
    # The helicopter's release button: a falling drop of water over a downward arrow, for the
    # bucket's water and the dropped store alike.
    w, h = s.w, s.h
    face(s, CYAN)
    s.paint(lambda x, y: circle(x, y, w / 2, h * 0.44, w * 0.18), CYAN)
    s.paint(lambda x, y: triangle(x, y, [(w * 0.335, h * 0.39), (w * 0.665, h * 0.39), (w / 2, h * 0.12)]), CYAN)
    s.paint(lambda x, y: circle(x, y, w * 0.44, h * 0.41, w * 0.05), (1, 1, 1, 0.7))
    s.paint(lambda x, y: triangle(x, y, [(w * 0.35, h * 0.68), (w * 0.65, h * 0.68), (w / 2, h * 0.85)]), WHITE)


# name, size, drawing, nine-slice border (left, bottom, right, top) or None
SPRITES = [
    ("track", (48, 192), track, None),
    ("track_fill", (48, 192), track_fill, None),
    ("thumb", (96, 48), thumb, None),
    ("arrow_up", (40, 40), arrow(True), None),
    ("arrow_down", (40, 40), arrow(False), None),
    ("gear_up", (96, 96), gear(False), None),
    ("gear_down", (96, 96), gear(True), None),
    ("frame", (96, 96), frame, (20, 20, 20, 20)),
    ("warning", (100, 30), warning, None),
    ("light_amber", (24, 24), light(AMBER), None),
    ("light_green", (24, 24), light(GREEN), None),
    ("finger_up", (128, 128), finger(False), None),
    ("finger", (128, 128), finger(True), None),
    ("radar", (96, 96), radar, None),
    ("switch_off", (96, 96), switch(False), None),
    ("switch_on", (96, 96), switch(True), None),
    ("action", (64, 64), action, None),
]


def pack(sizes):
    """Shelf packing in the given order; returns top-left corners."""
    x = y = shelf = 0
    out = []
    for w, h in sizes:
        if x + w + PAD > WIDTH:
            x, y, shelf = 0, y + shelf, 0
        out.append((x + PAD, y + PAD))
        x += w + 2 * PAD
        shelf = max(shelf, h + 2 * PAD)
    if y + shelf > HEIGHT:
        raise SystemExit("the sprites do not fit the atlas")
    return out


def make_atlas():
    canvas = Canvas(WIDTH, HEIGHT)
    spots = pack([size for _, size, _, _ in SPRITES])
    table = {}
    for (name, (w, h), draw, border), (x, y) in zip(SPRITES, spots):
        draw(Sprite(canvas, x, y, w, h))
        entry = {"x": x, "y": y, "w": w, "h": h}
        if border:
            entry["border"] = list(border)
        table[name] = entry
    return canvas.png(), json.dumps({"sprites": table}, indent=1, sort_keys=True) + "\n"


def make_click(rate=22050):
    """A 25 ms click: a decaying 2.2 kHz tick over a short burst of seeded noise."""
    n = int(rate * 0.025)
    seed = 12345
    frames = bytearray()
    for i in range(n):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = seed / 0x3FFFFFFF - 1
        t = i / rate
        v = 0.6 * math.sin(2 * math.pi * 2200 * t) * math.exp(-t / 0.004) + 0.3 * noise * math.exp(-t / 0.0015)
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32000))
    return rate, bytes(frames)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "ui")
    os.makedirs(out, exist_ok=True)
    png, table = make_atlas()
    with open(os.path.join(out, "controls.png"), "wb") as f:
        f.write(png)
    with open(os.path.join(out, "controls.json"), "w") as f:
        f.write(table)
    rate, frames = make_click()
    with wave.open(os.path.join(out, "control_click.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


if __name__ == "__main__":
    main()
