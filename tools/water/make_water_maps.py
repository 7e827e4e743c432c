#!/usr/bin/env python3
"""Makes the sea's wave maps: data/water/wave_normal.png, a seamless normal map of small wind
waves (red and green tilt the surface along x and z, blue is up), and data/water/wave_bump.png,
the same waves as heights (grey). Both are sums of sine waves whose whole numbers of crests fit
the tile, so the maps repeat without seams. Seeded: the same files every run.

    python3 tools/water/make_water_maps.py [data/water]
"""
import math
import os
import random
import struct
import sys
import zlib

SIZE = 256


def write_png(path, width, height, rows, channels):
    """rows: list of bytes objects, one per row, `channels` bytes a pixel."""
    kind = {1: 0, 3: 2, 4: 6}[channels]
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def waves(seed=17, count=48):
    """(kx, kz, amplitude, phase): crests mostly across the wind (along x), shorter ones weaker."""
    rnd = random.Random(seed)
    out = []
    while len(out) < count:
        kx, kz = rnd.randint(-12, 12), rnd.randint(-7, 7)
        k = math.hypot(kx, kz)
        if k < 2:
            continue
        spread = abs(math.atan2(kz, kx)) % math.pi
        along = abs(math.cos(spread))  # the wind blows along x
        out.append((kx, kz, (0.35 + 0.65 * along) / k ** 1.4, rnd.uniform(0, 2 * math.pi)))
    return out


def sample(ws, u, v):
    """Height and its slopes at (u, v) in tile units."""
    h = dx = dz = 0.0
    for kx, kz, a, ph in ws:
        t = 2 * math.pi * (kx * u + kz * v) + ph
        h += a * math.sin(t)
        c = a * math.cos(t) * 2 * math.pi
        dx += c * kx
        dz += c * kz
    return h, dx, dz


def main(out):
    os.makedirs(out, exist_ok=True)
    ws = waves()
    heights, slopes = [], []
    for y in range(SIZE):
        for x in range(SIZE):
            h, dx, dz = sample(ws, x / SIZE, y / SIZE)
            heights.append(h)
            slopes.append((dx, dz))
    lo, hi = min(heights), max(heights)
    steep = max(max(abs(a), abs(b)) for a, b in slopes)
    normal_rows, bump_rows = [], []
    for y in range(SIZE):
        nrow, brow = bytearray(), bytearray()
        for x in range(SIZE):
            i = y * SIZE + x
            dx, dz = slopes[i]
            # Slopes scaled so the steepest tilts about 40 degrees.
            sx, sz = -dx / steep * 0.85, -dz / steep * 0.85
            n = math.sqrt(sx * sx + sz * sz + 1)
            nrow += bytes(int(round((c / n * 0.5 + 0.5) * 255)) for c in (sx, sz, 1))
            brow.append(int(round((heights[i] - lo) / (hi - lo) * 255)))
        normal_rows.append(bytes(nrow))
        bump_rows.append(bytes(brow))
    write_png(os.path.join(out, "wave_normal.png"), SIZE, SIZE, normal_rows, 3)
    write_png(os.path.join(out, "wave_bump.png"), SIZE, SIZE, bump_rows, 1)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "water"))
