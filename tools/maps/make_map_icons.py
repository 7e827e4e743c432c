#!/usr/bin/env python3
"""Draws the in-flight map's pictures: the navigation icon atlas (one cell per icon kind, placed
where the icon table of the map's point renderer reads them) and the airport symbol. Plain Python
(zlib for the PNG), so the output is the same bytes on every machine. Run by hand after a change;
the output is committed.

    python3 tools/maps/make_map_icons.py [data/tworld/menu]

Writes navicons.png (256 x 256, "tworld/menu/navicons"), airport.png (64 x 64,
"tworld/menu/airport") and the route roles fp_takeoff.png, fp_takeoffland.png and fp_land.png
(64 x 64, "tworld/menu/fp_...").
"""
import math
import os
import struct
import sys
import zlib


class Canvas:
    """An RGBA float canvas; y grows upward (the bottom row is y = 0, as the game's images have it)."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, colour, cover):
        if cover <= 0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        p = self.px[y * self.w + x]
        a = colour[3] * min(1.0, cover)
        out = a + p[3] * (1 - a)
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * p[3] * (1 - a)) / out if out > 0 else 0
        p[3] = out

    def shape(self, box, inside, colour, samples=4):
        """Paints the pixels of box (x0, y0, x1, y1) whose sub-samples satisfy inside(x, y)."""
        x0, y0, x1, y1 = box
        for y in range(int(y0), int(math.ceil(y1))):
            for x in range(int(x0), int(math.ceil(x1))):
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                            hits += 1
                self.blend(x, y, colour, hits / (samples * samples))

    def png(self, path):
        rows = []
        for y in reversed(range(self.h)):  # files run top-down
            row = bytearray([0])
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                row += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in (r, g, b, a))
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


CYAN = (0.45, 0.9, 1.0, 1.0)
GREEN = (0.45, 1.0, 0.55, 1.0)
AMBER = (1.0, 0.75, 0.3, 1.0)
WHITE = (1.0, 1.0, 1.0, 1.0)
DARK = (0.05, 0.1, 0.15, 0.85)


def polygon(points):
    """A point-in-polygon test (even-odd) for a list of (x, y)."""
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                hit = not hit
        return hit
    return inside


def regular(cx, cy, r, n, turn=0.0):
    return [(cx + r * math.cos(turn + 2 * math.pi * i / n), cy + r * math.sin(turn + 2 * math.pi * i / n)) for i in range(n)]


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def disc(cx, cy, r):
    return ring(cx, cy, 0, r)


def outline(canvas, points, colour, width):
    """Strokes a closed polygon."""
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        quad = [(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)]
        box = (min(p[0] for p in quad) - 1, min(p[1] for p in quad) - 1, max(p[0] for p in quad) + 1, max(p[1] for p in quad) + 1)
        canvas.shape(box, polygon(quad), colour)


def cell(canvas, u0, v0, u1, v1):
    """The pixel box and centre of a cell given in texture fractions."""
    x0, y0, x1, y1 = u0 * canvas.w, v0 * canvas.h, u1 * canvas.w, v1 * canvas.h
    return (x0, y0, x1, y1), ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0) / 2


def vor(canvas, box, c, r):
    hexagon = regular(c[0], c[1], r * 0.62, 6)
    outline(canvas, hexagon, CYAN, r * 0.1)
    canvas.shape(box, disc(c[0], c[1], r * 0.1), CYAN)
    canvas.shape(box, ring(c[0], c[1], r * 0.86, r * 0.94), (0.45, 0.9, 1.0, 0.6))


def draw_atlas(path):
    canvas = Canvas(256, 256)
    # 4: VORTAC, a VOR with the three TACAN lobes.
    box, c, r = cell(canvas, 0, 0, 0.5, 0.5)
    vor(canvas, box, c, r)
    for k in range(3):
        a = math.pi / 2 + k * 2 * math.pi / 3
        lx, ly = c[0] + math.cos(a) * r * 0.62, c[1] + math.sin(a) * r * 0.62
        lobe = [(lx + math.cos(a + s) * r * 0.22, ly + math.sin(a + s) * r * 0.22) for s in (-1.2, 1.2)]
        lobe += [(lx + math.cos(a + s) * r * 0.22 + math.cos(a) * r * 0.2, ly + math.sin(a + s) * r * 0.22 + math.sin(a) * r * 0.2)
                 for s in (1.2, -1.2)]
        canvas.shape(box, polygon(lobe), CYAN)
    # 5: VOR.
    box, c, r = cell(canvas, 0, 0.5, 0.5, 1)
    vor(canvas, box, c, r)
    # 6: NDB, a dotted rose round a dot.
    box, c, r = cell(canvas, 0.75, 0.25, 1, 0.5)
    canvas.shape(box, disc(c[0], c[1], r * 0.2), AMBER)
    for ring_r, n in ((0.45, 12), (0.7, 18), (0.9, 24)):
        for k in range(n):
            a = 2 * math.pi * k / n
            canvas.shape(box, disc(c[0] + math.cos(a) * r * ring_r, c[1] + math.sin(a) * r * ring_r, r * 0.06), AMBER)
    # 7: TACAN.
    box, c, r = cell(canvas, 0.5, 0.25, 0.75, 0.5)
    outline(canvas, regular(c[0], c[1], r * 0.55, 6), CYAN, r * 0.14)
    canvas.shape(box, disc(c[0], c[1], r * 0.12), CYAN)
    # 1: fixes and reporting points, a triangle.
    box, c, r = cell(canvas, 0.75, 0.125, 0.875, 0.25)
    tri = regular(c[0], c[1] - r * 0.1, r * 0.8, 3, math.pi / 2)
    canvas.shape(box, polygon(tri), DARK)
    outline(canvas, tri, GREEN, r * 0.22)
    # 2: waypoints, a four-pointed star.
    box, c, r = cell(canvas, 0.875, 0, 1, 0.125)
    star = []
    for k in range(8):
        a = math.pi / 2 + k * math.pi / 4
        rr = r * (0.9 if k % 2 == 0 else 0.3)
        star.append((c[0] + math.cos(a) * rr, c[1] + math.sin(a) * rr))
    canvas.shape(box, polygon(star), WHITE)
    # 3: a spare small ring.
    box, c, r = cell(canvas, 0.875, 0.125, 1, 0.25)
    canvas.shape(box, ring(c[0], c[1], r * 0.5, r * 0.75), GREEN)
    canvas.png(path)


def draw_airport(path):
    canvas = Canvas(64, 64)
    box = (0, 0, 64, 64)
    canvas.shape(box, disc(32, 32, 30), (0.1, 0.15, 0.35, 0.85))
    canvas.shape(box, ring(32, 32, 26, 30), (0.55, 0.75, 1.0, 1.0))
    canvas.shape(box, polygon([(26, 12), (38, 12), (38, 52), (26, 52)]), WHITE)
    canvas.png(path)


def draw_route_role(path, colour, climbs):
    """A route role badge: a disc with a runway and the arrows of a climb out, a descent in, or both."""
    canvas = Canvas(64, 64)
    box = (0, 0, 64, 64)
    canvas.shape(box, disc(32, 32, 30), DARK)
    canvas.shape(box, ring(32, 32, 26, 30), colour)
    canvas.shape(box, polygon([(12, 14), (52, 14), (52, 19), (12, 19)]), WHITE)
    for up in climbs:
        # An arrow from the runway up to the right (a climb) or down onto it from the left (a descent).
        a, b = ((18, 24), (46, 48)) if up else ((18, 48), (46, 24))
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        shaft = [(a[0] - uy * 2.5, a[1] + ux * 2.5), (b[0] - ux * 8 - uy * 2.5, b[1] - uy * 8 + ux * 2.5),
                 (b[0] - ux * 8 + uy * 2.5, b[1] - uy * 8 - ux * 2.5), (a[0] + uy * 2.5, a[1] - ux * 2.5)]
        head = [b, (b[0] - ux * 10 - uy * 7, b[1] - uy * 10 + ux * 7), (b[0] - ux * 10 + uy * 7, b[1] - uy * 10 - ux * 7)]
        canvas.shape(box, polygon(shaft), colour)
        canvas.shape(box, polygon(head), colour)
    canvas.png(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "tworld", "menu")
    os.makedirs(out, exist_ok=True)
    draw_atlas(os.path.join(out, "navicons.png"))
    draw_airport(os.path.join(out, "airport.png"))
    # The airport card's role in the route: where it is left, passed or reached.
    draw_route_role(os.path.join(out, "fp_takeoff.png"), GREEN, [True])
    draw_route_role(os.path.join(out, "fp_takeoffland.png"), AMBER, [False, True])
    draw_route_role(os.path.join(out, "fp_land.png"), (1.0, 0.4, 0.35, 1.0), [False])


if __name__ == "__main__":
    main()
