#!/usr/bin/env python3
"""Makes the vehicle sounds under data/Audio by procedural synthesis: engines, rotors, motors,
wind, alarms and impacts built from tones and filtered noise, seeded so that the same seed gives
the same bytes. Looping clips are made periodic (whole numbers of cycles, cross-faded noise) so
they join without a step. Small mono 16-bit WAV files at 16000 Hz; the game only reads them.

    python3 tools/sounds/make_sounds.py [--seed N] [--only a,b] [data/Audio]
"""
import argparse
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 16000
PEAK = 0.89  # every clip is scaled to this peak, safely under full scale
TAU = 2 * math.pi


# ---- building blocks -------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def white(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(x, cutoff):
    """One-pole low-pass."""
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def bandpass(x, centre, q):
    """Biquad band-pass (constant peak gain)."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for v in x:
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out.append(y)
    return out


def mix(*parts):
    """Sum of (gain, signal) pairs; the result is as long as the longest."""
    n = max(len(s) for _, s in parts)
    out = [0.0] * n
    for g, s in parts:
        for i, v in enumerate(s):
            out[i] += g * v
    return out


def normalise(x, peak=PEAK):
    m = max((abs(v) for v in x), default=0.0)
    return [v * peak / m for v in x] if m > 0 else x


def looped(make, seconds, fade=0.25):
    """A loop of `seconds` from a signal maker that takes a length in samples: the tail past the
    loop length is cross-faded into the head, so the last sample leads into the first."""
    n = int(seconds * RATE)
    f = int(fade * RATE)
    raw = make(n + f)
    out = raw[:n]
    for i in range(f):
        w = i / f
        out[i] = raw[i] * w + raw[n + i] * (1 - w)
    return out


def periodic(freq, seconds):
    """The nearest frequency with a whole number of cycles in the loop."""
    return max(1, round(freq * seconds)) / seconds


def tone(freq, n, phase=0.0, shape="sine"):
    out = []
    for i in range(n):
        p = (freq * i / RATE + phase) % 1.0
        if shape == "sine":
            out.append(math.sin(TAU * p))
        elif shape == "saw":
            out.append(2 * p - 1)
        elif shape == "square":
            out.append(1.0 if p < 0.5 else -1.0)
        else:  # a narrow pulse, like a firing cylinder
            out.append(math.exp(-p * 12) * 2 - 0.17)
    # The sharp-edged shapes are softened, so they neither alias nor click at each cycle.
    return out if shape == "sine" else lowpass(out, 2500)


def envelope(x, attack, release):
    n = len(x)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = list(x)
    for i in range(n):
        g = 1.0
        if i < a:
            g = i / a
        if i > n - r:
            g = min(g, (n - i) / r)
        out[i] *= g
    return out


def decay(x, seconds):
    return [v * math.exp(-i / (seconds * RATE)) for i, v in enumerate(x)]


def pulses(rng, n, rate, width, colour):
    """A train of noise bursts at `rate` per second (blade slaps, cylinder firings)."""
    out = [0.0] * n
    period = RATE / rate
    w = int(width * RATE)
    k = 0
    while k * period < n:
        start = int(k * period)
        burst = bandpass(white(rng, w), colour, 1.5)
        for i, v in enumerate(burst):
            if start + i < n:
                out[start + i] += v * math.exp(-i / (w * 0.3))
        k += 1
    return out


def wobble(x, depth, freq, seconds):
    """Amplitude modulation by a slow sine with whole cycles in the loop."""
    f = periodic(freq, seconds)
    return [v * (1 + depth * math.sin(TAU * f * i / RATE)) for i, v in enumerate(x)]


def fade_ends(x, seconds=0.01):
    return envelope(x, seconds, seconds)


# ---- the clips -------------------------------------------------------------------------------

def turbofan(rng, whine, roar, rumble, seconds=2.0):
    def make(n):
        noise = white(rng, n)
        hiss = bandpass(noise, roar, 0.7)
        low = lowpass(white(rng, n), rumble)
        tones = mix((1.0, tone(whine, n)), (0.5, tone(whine * 1.5, n)), (0.25, tone(whine * 2.02, n)))
        return mix((1.0, hiss), (3.0, low), (0.12, tones))
    return looped(make, seconds)


def rotor(rng, blades_per_second, slap, turbine, seconds=2.0):
    rate = periodic(blades_per_second, seconds)
    def make(n):
        slaps = pulses(rng, n, rate, 0.045, slap)
        wash = lowpass(white(rng, n), 300)
        whine = tone(turbine, n)
        return mix((1.0, slaps), (1.5, wash), (0.05, whine))
    # The slaps are whole periods of the loop; a one-slap cross-fade joins the noise floor.
    return looped(make, seconds, fade=1.0 / rate)


def tail_rotor(rng, buzz, seconds=1.0):
    f = periodic(buzz, seconds)
    def make(n):
        return mix((0.6, tone(f, n, shape="saw")), (0.3, tone(f * 2, n)),
                   (0.4, bandpass(white(rng, n), f * 8, 2)))
    return looped(make, seconds, fade=0.1)


def diesel(rng, firing, seconds=2.0):
    f = periodic(firing, seconds)
    def make(n):
        beats = lowpass(tone(f, n, shape="pulse"), 400)
        return mix((1.0, beats), (0.5, lowpass(white(rng, n), 150)), (0.2, tone(f / 2, n)))
    return looped(make, seconds)


def outboard(rng, seconds=1.0):
    f = periodic(95, seconds)
    def make(n):
        buzz = lowpass(tone(f, n, shape="pulse"), 1800)
        return mix((1.0, buzz), (0.25, bandpass(white(rng, n), 1200, 1)), (0.3, tone(f * 2, n, shape="saw")))
    return looped(make, seconds, fade=0.1)


def wind(rng, seconds=3.0):
    def make(n):
        gust = wobble(bandpass(white(rng, n), 500, 0.5), 0.35, 0.7, seconds)
        high = bandpass(white(rng, n), 1800, 2)
        return mix((1.0, gust), (0.3, high))
    return looped(make, seconds, fade=0.5)


def motor_loop(rng, hum, seconds=1.0):
    f = periodic(hum, seconds)
    def make(n):
        return mix((0.5, tone(f, n, shape="saw")), (0.3, tone(f * 3, n)), (0.2, bandpass(white(rng, n), f * 6, 3)))
    return looped(make, seconds, fade=0.1)


def gear(rng):
    n = int(4.5 * RATE)
    whine = []
    for i in range(n):
        t = i / RATE
        # 140 Hz rising by 15 Hz a second: the motor speeds up as the legs unload
        whine.append(math.sin(TAU * (140 * t + 7.5 * t * t)))
    motor = mix((0.5, whine), (0.2, bandpass(white(rng, n), 900, 2)))
    motor = envelope(motor, 0.15, 0.3)
    clunk = silence(4.5)
    thump = decay(lowpass(white(rng, int(0.3 * RATE)), 250), 0.05)
    for i, v in enumerate(thump):
        clunk[int(4.1 * RATE) + i] += 4 * v
    return fade_ends(mix((1.0, motor), (1.0, clunk)))


def skid(rng):
    n = int(0.9 * RATE)
    squeal = bandpass(white(rng, n), 1400, 4)
    chirp = tone(820, n)
    return fade_ends(decay(mix((1.0, squeal), (0.15, chirp)), 0.3), 0.005)


def explosion(rng):
    n = int(3.5 * RATE)
    blast = decay(lowpass(white(rng, n), 500), 0.6)
    crackle = decay(bandpass(white(rng, n), 2500, 1), 0.15)
    thump = decay(tone(45, n), 0.4)
    return fade_ends(mix((1.0, blast), (0.3, crackle), (0.4, thump)), 0.002)


def crash(rng):
    n = int(2.5 * RATE)
    crunch = decay(lowpass(white(rng, n), 1500), 0.35)
    clang = mix(*[(0.2, decay(tone(f, n), 0.5 + 0.2 * k)) for k, f in enumerate((310, 587, 1043, 1690))])
    return fade_ends(mix((1.0, crunch), (1.0, clang)), 0.002)


def beeps(freq, on, period, count):
    n = int(period * count * RATE)
    out = []
    for i in range(n):
        t = (i / RATE) % period
        p = TAU * freq * i / RATE
        out.append(math.sin(p) + 0.3 * math.sin(3 * p) if t < on else 0.0)
    # soften each edge so the beeps click neither on nor off
    return lowpass(out, 4000)


def stall_alarm(rng):
    return fade_ends(beeps(periodic(1000, 0.1), 0.12, 0.25, 4), 0.004)


def warning(rng):
    a = beeps(periodic(880, 0.1), 0.2, 0.25, 1)
    b = beeps(periodic(660, 0.1), 0.2, 0.25, 1)
    return fade_ends((a + b) * 3, 0.004)


def ship_alarm(rng):
    n = int(2.2 * RATE)
    horn = mix((0.6, tone(220, n, shape="saw")), (0.4, tone(277, n, shape="saw")))
    return fade_ends(envelope(lowpass(horn, 2000), 0.05, 0.2))


def sonic_boom(rng):
    n = int(1.8 * RATE)
    out = [0.0] * n
    # the N-wave: a sharp rise, a ramp down through zero and a sharp return, twice (bow and tail)
    for start in (0.05, 0.17):
        s, w = int(start * RATE), int(0.06 * RATE)
        for i in range(w):
            out[s + i] += 1 - 2 * i / w
    out = lowpass(out, 1200)
    rumble = decay(lowpass(white(rng, n), 120), 0.5)
    return fade_ends(mix((1.0, out), (2.5, rumble)), 0.002)


def catapult(rng):
    n = int(2.8 * RATE)
    hiss = []
    noise = highpass(white(rng, n), 1500)
    for i, v in enumerate(noise):
        t = i / RATE
        hiss.append(v * min(1.0, t / 0.3) * math.exp(-max(0.0, t - 2.2) * 8))
    shuttle = decay(lowpass(white(rng, n), 200), 1.2)
    thunk = [0.0] * n
    for i, v in enumerate(decay(lowpass(white(rng, int(0.4 * RATE)), 180), 0.08)):
        thunk[int(2.3 * RATE) + i] += v * 5
    return fade_ends(mix((0.6, hiss), (1.0, shuttle), (1.0, thunk)))


def canopy(rng):
    n = int(1.6 * RATE)
    motor = envelope(mix((0.4, tone(210, n, shape="saw")), (0.2, bandpass(white(rng, n), 1100, 3))), 0.1, 0.2)
    click = [0.0] * n
    for i, v in enumerate(decay(bandpass(white(rng, int(0.05 * RATE)), 3000, 2), 0.008)):
        click[int(1.45 * RATE) + i] += 3 * v
    return fade_ends(mix((1.0, motor), (1.0, click)))


# Clip name -> (maker, loops). The loops must join without a step.
CLIPS = {
    "HAR_engine": (lambda r: turbofan(r, 1850, 900, 70), True),
    "F35_engine": (lambda r: turbofan(r, 1420, 650, 50), True),
    "AB212_rotor": (lambda r: rotor(r, 10.8, 350, 2300), True),
    "AB212_tail": (lambda r: tail_rotor(r, 55), True),
    "EH101_rotor": (lambda r: rotor(r, 17.5, 260, 2900), True),
    "EH101_tail": (lambda r: tail_rotor(r, 72), True),
    "ship_diesel": (lambda r: diesel(r, 24), True),
    "ship_turbine": (lambda r: turbofan(r, 1200, 400, 40, seconds=2.5), True),
    "outboard": (outboard, True),
    "wind": (wind, True),
    "flaps": (lambda r: motor_loop(r, 180), True),
    "stallalarm": (stall_alarm, True),
    "gear": (gear, False),
    "skid": (skid, False),
    "explosion": (explosion, False),
    "crash": (crash, False),
    "warning": (warning, False),
    "shipalarm": (ship_alarm, False),
    "sonicboom": (sonic_boom, False),
    "catapult": (catapult, False),
    "canopy": (canopy, False),
}


def clip_seed(seed, name):
    # A stable per-clip seed: adding or reordering clips does not change the others.
    return (seed * 1000003) ^ zlib.crc32(name.encode())


def render(name, seed):
    maker, _ = CLIPS[name]
    return normalise(maker(random.Random(clip_seed(seed, name))))


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("out", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "..", "data", "Audio"))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--only", default="", help="comma-separated clip names")
    a = p.parse_args(argv)
    names = [n for n in a.only.split(",") if n] or list(CLIPS)
    unknown = [n for n in names if n not in CLIPS]
    if unknown:
        print("unknown clip: " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(a.out, exist_ok=True)
    for name in names:
        write_wav(os.path.join(a.out, name + ".wav"), render(name, a.seed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
