#!/usr/bin/env python3
"""Makes the glow sprite of the night lights, data/lights/halo.png: a white disc whose opacity
falls from a hot core through a soft glow to nothing at the edge, with four faint rays.

    python3 tools/lights/make_halo.py [data/lights]
"""
import math
import os
import struct
import sys
import zlib

SIZE = 64


def write_png(path, size, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def alpha(x, y):
    r = math.hypot(x, y)  # 0 at the centre, 1 at the edge
    if r >= 1:
        return 0.0
    core = math.exp(-(r / 0.12) ** 2)
    glow = math.exp(-(r / 0.38) ** 2) * 0.55
    rays = 0.18 * (math.exp(-(x / 0.03) ** 2) + math.exp(-(y / 0.03) ** 2)) * (1 - r)
    edge = 1 - r ** 4  # nothing left at the border
    return min(1.0, (core + glow + rays) * edge)


def main(out):
    os.makedirs(out, exist_ok=True)
    rows = []
    for j in range(SIZE):
        row = bytearray()
        for i in range(SIZE):
            a = alpha((i + 0.5) / SIZE * 2 - 1, (j + 0.5) / SIZE * 2 - 1)
            row += bytes((255, 255, 255, int(round(a * 255))))
        rows.append(bytes(row))
    write_png(os.path.join(out, "halo.png"), SIZE, rows)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "lights"))
