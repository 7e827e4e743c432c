#!/usr/bin/env python3
"""Draws the flight instruments' pictures: the fuel gauge's seven images "FUEL_0".."FUEL_6", the
radar-exposure light "RADAR_0".."RADAR_3", the carrier landing lights "IFLOLS_0".."IFLOLS_3", the
stall warning, the target marker symbols, the head-up pieces (ladder rungs, bank pointer and
scale, heading ticks, flight-path marker), the radar scope's pieces, and two repeating textures:
the tapes' graduations and the attitude horizon. Plain Python on the controls atlas's painter,
so the output is the same bytes on every machine. Run by hand after a change; the output is
committed. The weather icons are the pages' own ("day", "night_rain", ...).

    python3 tools/instruments/make_instrument_sprites.py [data/ui]

Writes instruments.png and instruments.json (the atlas "ui/instruments"), tape.png and horizon.png.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "controls"))
from make_controls_atlas import (Canvas, Sprite, circle, ring, rounded_box, segment, triangle, pack,  # noqa: E402
                                 WIDTH, HEIGHT, DARK, EDGE, GREEN, AMBER, RED, CYAN, WHITE)

HUD = (0.35, 1.0, 0.5, 1)
OFF = (0.25, 0.27, 0.3, 0.9)


def box(s, x0, y0, x1, y1, r=0):
    cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    return lambda x, y: rounded_box(x, y, cx, cy, hw, hh, r)


def face(s):
    w, h = s.w, s.h
    s.paint(box(s, 1, 1, w - 1, h - 1, 8), DARK)
    s.paint(lambda x, y: ring(rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 8), 2), EDGE)


# ---- fuel: six bars from the bottom, lit by the fuel left; empty shows a red outline ----------

def fuel(level):
    def draw(s):
        face(s)
        colour = RED if level <= 1 else AMBER if level <= 2 else GREEN
        for k in range(6):
            y1 = s.h - 8 - k * 8
            shape = box(s, 14, y1 - 6, s.w - 14, y1, 1)
            if k < level:
                s.paint(shape, colour)
            else:
                s.paint(lambda x, y, shape=shape: ring(shape(x, y), 1.2), RED if level == 0 else OFF)
    return draw


# ---- radar exposure: a dish with the light of the state ---------------------------------------

def radar_light(state):
    colour = {0: OFF, 1: GREEN, 2: AMBER, 3: RED}[state]

    def draw(s):
        face(s)
        cx, cy = s.w / 2, s.h / 2
        s.paint(lambda x, y: circle(x, y, cx, cy, 18), colour)
        s.paint(lambda x, y: ring(circle(x, y, cx, cy, 24), 2), EDGE)
        s.paint(lambda x, y: segment(x, y, cx, cy, cx + 16, cy - 16, 1.5), DARK)
    return draw


# ---- landing lights: green datum bars and the ball: off, high, on the path, low ---------------

def iflols(state):
    def draw(s):
        face(s)
        cy = s.h / 2
        datum = GREEN if state > 0 else OFF
        s.paint(box(s, 6, cy - 2, 30, cy + 2, 1), datum)
        s.paint(box(s, s.w - 30, cy - 2, s.w - 6, cy + 2, 1), datum)
        if state == 0:
            return
        ball_y = {1: cy - 9, 2: cy, 3: cy + 9}[state]
        s.paint(lambda x, y: circle(x, y, s.w / 2, ball_y, 6), RED if state == 3 else AMBER)
    return draw


def stall(s):
    s.paint(box(s, 1, 1, s.w - 1, s.h - 1, 6), (0.6, 0.05, 0.05, 0.85))
    s.paint(lambda x, y: ring(rounded_box(x, y, s.w / 2, s.h / 2, s.w / 2 - 1, s.h / 2 - 1, 6), 2), RED)
    tri = [(s.w / 2, 6), (s.w / 2 + 14, s.h - 6), (s.w / 2 - 14, s.h - 6)]
    s.paint(lambda x, y: ring(triangle(x, y, tri), 2.5), WHITE)
    s.paint(lambda x, y: segment(x, y, s.w / 2, 13, s.w / 2, s.h - 15, 1.6), WHITE)
    s.paint(lambda x, y: circle(x, y, s.w / 2, s.h - 10, 1.8), WHITE)


# ---- target markers --------------------------------------------------------------------------

def mark_waypoint(s):
    c = s.w / 2
    diamond = lambda x, y: (abs(x - c) + abs(y - c)) / math.sqrt(2) - (c - 4) / math.sqrt(2)
    s.paint(lambda x, y: ring(diamond(x, y), 3), CYAN)
    s.paint(lambda x, y: circle(x, y, c, c, 2.5), CYAN)


def mark_target(s):
    w = s.w
    for (ax, ay, bx, by) in ((3, 3, 14, 3), (3, 3, 3, 14), (w - 3, 3, w - 14, 3), (w - 3, 3, w - 3, 14),
                             (3, w - 3, 14, w - 3), (3, w - 3, 3, w - 14), (w - 3, w - 3, w - 14, w - 3),
                             (w - 3, w - 3, w - 3, w - 14)):
        s.paint(lambda x, y, a=(ax, ay, bx, by): segment(x, y, *a, 1.6), RED)
    s.paint(lambda x, y: ring(circle(x, y, w / 2, w / 2, 6), 2), RED)


def mark_arrow(s):
    # Points to the right: the marker turns it toward the target.
    tri = [(s.w - 4, s.h / 2), (8, 6), (8, s.h - 6)]
    s.paint(lambda x, y: triangle(x, y, tri), (1.0, 0.85, 0.2, 0.95))
    s.paint(lambda x, y: ring(triangle(x, y, tri), 1.5), DARK)


# ---- head-up pieces --------------------------------------------------------------------------

def rung(negative):
    def draw(s):
        cy = s.h / 2
        gap = 34
        for x0, x1 in ((2, s.w / 2 - gap), (s.w / 2 + gap, s.w - 2)):
            if negative:  # dashes below the horizon
                x = x0
                while x < x1:
                    s.paint(lambda px, py, a=x: segment(px, py, a, cy, min(a + 8, x1), cy, 1.3), HUD)
                    x += 14
            else:
                s.paint(lambda px, py, a=x0, b=x1: segment(px, py, a, cy, b, cy, 1.3), HUD)
        tip = cy + 5 if not negative else cy - 5
        s.paint(lambda px, py: segment(px, py, 2, cy, 2, tip, 1.3), HUD)
        s.paint(lambda px, py: segment(px, py, s.w - 2, cy, s.w - 2, tip, 1.3), HUD)
    return draw


def horizon_line(s):
    cy = s.h / 2
    s.paint(lambda x, y: segment(x, y, 2, cy, s.w / 2 - 30, cy, 1.6), HUD)
    s.paint(lambda x, y: segment(x, y, s.w / 2 + 30, cy, s.w - 2, cy, 1.6), HUD)


def bank_pointer(s):
    tri = [(s.w / 2, 2), (s.w - 3, s.h - 2), (3, s.h - 2)]
    s.paint(lambda x, y: triangle(x, y, tri), HUD)


def bank_scale(s):
    # An arc of ticks every 10 degrees from -45 to 45, centred below the sprite.
    cx, cy, r = s.w / 2, s.h + 70, 120
    s.paint(lambda x, y: ring(circle(x, y, cx, cy, r), 1.6) if y < s.h - 2 else 9, HUD)
    for deg in (-45, -30, -20, -10, 0, 10, 20, 30, 45):
        a = math.radians(deg)
        length = 14 if deg in (-45, -30, 0, 30, 45) else 8
        ax, ay = cx + math.sin(a) * r, cy - math.cos(a) * r
        bx, by = cx + math.sin(a) * (r + length), cy - math.cos(a) * (r + length)
        s.paint(lambda x, y, p=(ax, ay, bx, by): segment(x, y, *p, 1.4), HUD)


def heading_tick(major):
    def draw(s):
        top = 2 if major else s.h / 2
        s.paint(lambda x, y: segment(x, y, s.w / 2, top, s.w / 2, s.h - 2, 1.3), HUD)
    return draw


def fpm(s):
    cx, cy = s.w / 2, s.h / 2 + 2
    s.paint(lambda x, y: ring(circle(x, y, cx, cy, 7), 1.8), HUD)
    s.paint(lambda x, y: segment(x, y, 3, cy, cx - 8, cy, 1.3), HUD)
    s.paint(lambda x, y: segment(x, y, cx + 8, cy, s.w - 3, cy, 1.3), HUD)
    s.paint(lambda x, y: segment(x, y, cx, cy - 8, cx, 2, 1.3), HUD)


def boresight(s):
    c = s.w / 2
    s.paint(lambda x, y: segment(x, y, 2, c, c - 5, c + 6, 1.4), HUD)
    s.paint(lambda x, y: segment(x, y, c - 5, c + 6, c, c, 1.4), HUD)
    s.paint(lambda x, y: segment(x, y, c, c, c + 5, c + 6, 1.4), HUD)
    s.paint(lambda x, y: segment(x, y, c + 5, c + 6, s.w - 2, c, 1.4), HUD)


def tape_window(s):
    s.paint(box(s, 1, 1, s.w - 1, s.h - 1, 4), (0.05, 0.07, 0.1, 0.55))
    s.paint(lambda x, y: ring(rounded_box(x, y, s.w / 2, s.h / 2, s.w / 2 - 1, s.h / 2 - 1, 4), 1.5), EDGE)


def pointer_box(left):
    def draw(s):
        tip = [(0 if left else s.w, s.h / 2)]
        body = box(s, 10 if left else 1, 1, s.w - 1 if left else s.w - 10, s.h - 1, 3)
        tri = [(1 if left else s.w - 1, s.h / 2), (12 if left else s.w - 12, 3), (12 if left else s.w - 12, s.h - 3)]
        s.paint(lambda x, y: min(body(x, y), triangle(x, y, tri)), (0.02, 0.03, 0.05, 0.95))
        s.paint(lambda x, y: ring(min(body(x, y), triangle(x, y, tri)), 1.5), WHITE)
        del tip
    return draw


def target_bug(s):
    s.paint(lambda x, y: triangle(x, y, [(1, s.h / 2), (s.w - 1, 1), (s.w - 1, s.h - 1)]), (1.0, 0.35, 0.9, 1))


def vsi_pointer(s):
    s.paint(lambda x, y: triangle(x, y, [(1, s.h / 2), (s.w - 1, 1), (s.w - 1, s.h - 1)]), WHITE)


# ---- radar scope -----------------------------------------------------------------------------

def scope(s):
    c = s.w / 2
    s.paint(lambda x, y: circle(x, y, c, c, c - 1), (0.03, 0.08, 0.05, 0.8))
    s.paint(lambda x, y: ring(circle(x, y, c, c, c - 1), 2), EDGE)
    for r in (c * 0.33, c * 0.66):
        s.paint(lambda x, y, r=r: ring(circle(x, y, c, c, r), 1), (0.3, 0.8, 0.4, 0.5))
    for deg in range(0, 360, 30):
        a = math.radians(deg)
        s.paint(lambda x, y, a=a: segment(x, y, c + math.sin(a) * (c - 10), c - math.cos(a) * (c - 10),
                                          c + math.sin(a) * (c - 3), c - math.cos(a) * (c - 3), 1.2), GREEN)
    s.paint(lambda x, y: triangle(x, y, [(c, c - 9), (c + 6, c + 7), (c - 6, c + 7)]), WHITE)


def blip(s):
    s.paint(lambda x, y: circle(x, y, s.w / 2, s.h / 2, s.w / 2 - 2), AMBER)


def runway(s):
    s.paint(box(s, s.w / 2 - 4, 2, s.w / 2 + 4, s.h - 2, 1), WHITE)
    s.paint(lambda x, y: segment(x, y, s.w / 2, 6, s.w / 2, s.h - 6, 0.6), DARK)


def halign(s):
    s.paint(box(s, s.w / 2 - 1.5, 1, s.w / 2 + 1.5, s.h - 1, 1), (1.0, 0.35, 0.9, 1))


def compass_pointer(s):
    c = s.w / 2
    s.paint(lambda x, y: triangle(x, y, [(c, 1), (c + 7, 16), (c - 7, 16)]), (1.0, 0.35, 0.9, 1))
    s.paint(lambda x, y: segment(x, y, c, 14, c, s.h - 2, 1.5), (1.0, 0.35, 0.9, 1))


SPRITES = [(f"FUEL_{i}", (64, 64), fuel(i)) for i in range(7)]
SPRITES += [(f"RADAR_{i}", (64, 64), radar_light(i)) for i in range(4)]
SPRITES += [(f"IFLOLS_{i}", (96, 40), iflols(i)) for i in range(4)]
SPRITES += [
    ("stall", (64, 48), stall),
    ("mark_waypoint", (48, 48), mark_waypoint),
    ("mark_target", (48, 48), mark_target),
    ("mark_arrow", (40, 40), mark_arrow),
    ("hud_rung", (220, 14), rung(False)),
    ("hud_rung_negative", (220, 14), rung(True)),
    ("hud_horizon", (400, 6), horizon_line),
    ("hud_bank_pointer", (16, 14), bank_pointer),
    ("hud_bank_scale", (260, 60), bank_scale),
    ("hud_tick_major", (4, 18), heading_tick(True)),
    ("hud_tick_minor", (4, 18), heading_tick(False)),
    ("hud_fpm", (44, 24), fpm),
    ("hud_boresight", (40, 12), boresight),
    ("tape_window", (64, 64), tape_window),
    ("pointer_left", (90, 32), pointer_box(True)),
    ("pointer_right", (90, 32), pointer_box(False)),
    ("target_bug", (14, 16), target_bug),
    ("vsi_pointer", (16, 12), vsi_pointer),
    ("radar_scope", (128, 128), scope),
    ("radar_blip", (12, 12), blip),
    ("radar_runway", (14, 40), runway),
    ("radar_halign", (6, 30), halign),
    ("compass_pointer", (24, 60), compass_pointer),
]
BORDERS = {"tape_window": (8, 8, 8, 8)}


def make_atlas():
    canvas = Canvas(WIDTH, HEIGHT)
    spots = pack([size for _, size, _ in SPRITES])
    table = {}
    for (name, (w, h), draw), (x, y) in zip(SPRITES, spots):
        draw(Sprite(canvas, x, y, w, h))
        entry = {"x": x, "y": y, "w": w, "h": h}
        if name in BORDERS:
            entry["border"] = list(BORDERS[name])
        table[name] = entry
    return canvas.png(), json.dumps({"sprites": table}, indent=1, sort_keys=True) + "\n"


def make_tape():
    """One repeat of a tape: a long tick at the seam (split over both ends) and a short one
    half way, at the right edge."""
    w, h = 32, 64
    c = Canvas(w, h)
    s = Sprite(c, 0, 0, w, h)
    for y0 in (0, h):
        s.paint(lambda x, y, y0=y0: segment(x, y, w - 16, y0, w, y0, 1.2), WHITE)
    s.paint(lambda x, y: segment(x, y, w - 8, h / 2, w, h / 2, 1.0), WHITE)
    return c.png()


def make_horizon():
    """The attitude picture over 180 degrees of pitch: sky above the horizon at half height,
    ground below, a white horizon line and a faint line every 10 degrees."""
    w, h = 16, 360
    c = Canvas(w, h)
    for y in range(h):
        sky = y < h / 2
        t = abs(y - h / 2) / (h / 2)
        col = (0.2 + 0.1 * t, 0.45 + 0.1 * t, 0.85, 0.55) if sky else (0.45 - 0.1 * t, 0.3 - 0.05 * t, 0.15, 0.55)
        for x in range(w):
            c.blend(x, y, col, 1)
    s = Sprite(c, 0, 0, w, h)
    s.paint(lambda x, y: abs(y - h / 2) - 1.0, WHITE)
    for k in range(1, 9):
        for yy in (h / 2 - k * 20, h / 2 + k * 20):
            s.paint(lambda x, y, yy=yy: abs(y - yy) - 0.4, (1, 1, 1, 0.45))
    return c.png()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "ui")
    os.makedirs(out, exist_ok=True)
    png, table = make_atlas()
    with open(os.path.join(out, "instruments.png"), "wb") as f:
        f.write(png)
    with open(os.path.join(out, "instruments.json"), "w") as f:
        f.write(table)
    with open(os.path.join(out, "tape.png"), "wb") as f:
        f.write(make_tape())
    with open(os.path.join(out, "horizon.png"), "wb") as f:
        f.write(make_horizon())


if __name__ == "__main__":
    main()
