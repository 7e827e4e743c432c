#!/usr/bin/env python3
"""Makes the weather's pictures and sound by procedure, seeded so the same seed gives the same
bytes: the cloud layer (a tiling fractal noise, white with the cover in its alpha), a rain streak
and a snow flake for the precipitation, and a thunder clip (a crack, then a rolling rumble of
low-passed noise). Pictures go to data/tworld/scene, the clip to data/Audio.

    python3 tools/weather/make_weather_assets.py [--seed N] [data]
"""
import argparse
import math
import os
import random
import struct
import wave
import zlib

RATE = 16000
TAU = 2 * math.pi


def png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def byte(v):
    return max(0, min(255, int(round(v * 255))))


# ---- cloud layer -----------------------------------------------------------------------------

def tiling_noise(rng, size, cells):
    """Value noise on a grid of cells x cells that wraps at the edges, smoothly interpolated."""
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]
    out = [[0.0] * size for _ in range(size)]
    for y in range(size):
        fy = y * cells / size
        y0 = int(fy)
        ty = fy - y0
        ty = ty * ty * (3 - 2 * ty)
        for x in range(size):
            fx = x * cells / size
            x0 = int(fx)
            tx = fx - x0
            tx = tx * tx * (3 - 2 * tx)
            a = grid[y0 % cells][x0 % cells]
            b = grid[y0 % cells][(x0 + 1) % cells]
            c = grid[(y0 + 1) % cells][x0 % cells]
            d = grid[(y0 + 1) % cells][(x0 + 1) % cells]
            out[y][x] = (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty
    return out


def cloud_layer(rng, size=256):
    octaves = [(4, 0.5), (8, 0.25), (16, 0.15), (32, 0.1)]
    layers = [(tiling_noise(rng, size, cells), weight) for cells, weight in octaves]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            n = sum(layer[y][x] * weight for layer, weight in layers)
            # Heaps where the noise is high, clear gaps between, soft edges.
            cover = max(0.0, min(1.0, (n - 0.42) / 0.28))
            shade = 0.82 + 0.18 * cover  # the thick middles brighter than the thin edges
            row.append((byte(shade), byte(shade), byte(min(1.0, shade + 0.03)), byte(cover ** 1.2)))
        rows.append(row)
    return rows


def rain_streak(w=8, h=64):
    rows = []
    for y in range(h):
        along = y / (h - 1)
        # Faint at the top (the tail), brightest near the bottom, cut off at the very end.
        body = along ** 1.5 * (1 - max(0.0, along - 0.92) / 0.08)
        row = []
        for x in range(w):
            across = abs((x + 0.5) - w / 2) / (w / 2)
            a = max(0.0, 1 - across * 1.6) * body
            row.append((byte(0.85), byte(0.88), byte(0.95), byte(a * 0.8)))
        rows.append(row)
    return rows


def snow_flake(size=16):
    rows = []
    c = (size - 1) / 2
    for y in range(size):
        row = []
        for x in range(size):
            r = math.hypot(x - c, y - c) / (size / 2)
            a = max(0.0, 1 - r) ** 0.8
            row.append((255, 255, 255, byte(a)))
        rows.append(row)
    return rows


# ---- thunder ---------------------------------------------------------------------------------

def lowpass(x, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def thunder(rng, seconds=5.0):
    n = int(seconds * RATE)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    crack = lowpass(noise, 2500)
    rumble = lowpass(lowpass(noise, 140), 90)
    # A few rolls of the rumble, each a swell and a slow decay, after the crack.
    rolls = [(0.15 + i * rng.uniform(0.5, 1.0), rng.uniform(0.5, 1.0)) for i in range(5)]
    out = []
    for i in range(n):
        t = i / RATE
        env_crack = math.exp(-t / 0.08) * (1 - math.exp(-t / 0.004))
        env_roll = 0.0
        for start, level in rolls:
            if t >= start:
                u = t - start
                env_roll += level * (1 - math.exp(-u / 0.12)) * math.exp(-u / 0.9)
        fade = min(1.0, (seconds - t) / 0.5)
        out.append((crack[i] * env_crack * 2.5 + rumble[i] * env_roll * 9) * fade)
    peak = max(abs(v) for v in out) or 1
    return [v / peak * 0.89 for v in out]


def wav(path, samples):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--seed", type=int, default=1107)
    p.add_argument("data", nargs="?", default=os.path.join(here, "..", "..", "data"))
    args = p.parse_args()
    scene = os.path.join(args.data, "tworld", "scene")
    audio = os.path.join(args.data, "Audio")
    os.makedirs(scene, exist_ok=True)
    os.makedirs(audio, exist_ok=True)
    rng = random.Random(args.seed)
    png(os.path.join(scene, "cloud_layer.png"), cloud_layer(rng))
    png(os.path.join(scene, "rain_streak.png"), rain_streak())
    png(os.path.join(scene, "snow_flake.png"), snow_flake())
    wav(os.path.join(audio, "thunder.wav"), thunder(rng))


if __name__ == "__main__":
    main()
