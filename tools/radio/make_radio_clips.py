#!/usr/bin/env python3
"""Makes the radio clips under data/Audio: spoken lines from espeak-ng, turned into small mono
8-bit WAV files at 11025 Hz with a radio's narrow band and a little hiss. Run once when the lines
change; the game only reads the WAV files.

    python3 tools/radio/make_radio_clips.py [data/Audio]
"""
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 11025

# Clip name -> the line spoken.
LINES = {
    "ok1": "Roger.",
    "ok2": "Copy that.",
    "ok3": "Affirmative.",
    "ok4": "Roger, good job.",
    "flytotarget": "Proceed to the target.",
    "flytarget": "Target ahead. Fly to it.",
    "flycarrier": "Proceed to the carrier.",
    "landcarrier": "Cleared to land on the deck.",
    "flyairbase": "Proceed to the air base.",
    "flytoairbase": "Head for the air base.",
    "landairbase": "Cleared to land, runway in use.",
    "land": "Cleared to land.",
    "takeoffairbase": "Cleared for take off.",
    "takeoffcarrier": "Ready for catapult launch.",
    "flynextwaypoint": "Proceed to the next waypoint.",
    "approachrecord": "Approaching the target. Start recording.",
    "recordingcomplete": "Recording complete. Good work.",
    "approachrefuel": "Approach the tanker for refuelling.",
}

# Distant voices for the background loop.
CHATTER = [
    ("en+m3", 35, "Tower, two one, level at four thousand."),
    ("en+m5", 60, "Two one, copy, continue."),
    ("en+m1", 45, "Deck is clear, ready for recovery."),
    ("en+f2", 55, "Check fuel state and report."),
    ("en+m4", 40, "Holding at the marshal point."),
    ("en+m2", 50, "Roger, traffic in sight."),
]


def speak(text, voice="en+m3", pitch=45, speed=165):
    """Mono samples in -1..1 at RATE for a line."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "line.wav")
        # Arguments go as a list: no shell ever sees the text.
        subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", path, text],
                       check=True)
        with wave.open(path, "rb") as w:
            rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
            raw = w.readframes(w.getnframes())
    assert width == 2 and channels == 1, "espeak-ng writes 16-bit mono"
    samples = [int.from_bytes(raw[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(raw), 2)]
    return resample(samples, rate, RATE)


def resample(samples, src, dst):
    """Linear resampling after a box low-pass of the ratio's width (enough for speech)."""
    ratio = src / dst
    width = max(1, int(round(ratio)))
    out = []
    n = int(len(samples) / ratio)
    for i in range(n):
        j = int(i * ratio)
        window = samples[j:j + width]
        out.append(sum(window) / len(window))
    return out


def radio(samples, rng, hiss=0.02):
    """A radio's band (a high-pass against rumble), a soft clip and hiss."""
    out, prev_in, prev_out = [], 0.0, 0.0
    alpha = 0.92  # high-pass around 140 Hz at 11025 Hz
    for s in samples:
        hp = alpha * (prev_out + s - prev_in)
        prev_in, prev_out = s, hp
        out.append(math.tanh(2.2 * hp) * 0.8 + rng.uniform(-hiss, hiss))
    return out


def write_wav8(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples))


def chatter_loop(rng, seconds=14.0):
    total = int(seconds * RATE)
    mix = [rng.uniform(-0.03, 0.03) for _ in range(total)]
    at = int(0.4 * RATE)
    for voice, pitch, text in CHATTER:
        line = radio(speak(text, voice, pitch, 175), rng, 0)
        for i, s in enumerate(line):
            if at + i < total:
                mix[at + i] += 0.35 * s
        at += len(line) + int(rng.uniform(0.5, 1.2) * RATE)
    # Fade the ends so the loop joins without a click.
    fade = int(0.05 * RATE)
    for i in range(fade):
        mix[i] *= i / fade
        mix[-1 - i] *= i / fade
    return mix


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "Audio")
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(7)  # the same clips on every run
    for name, text in LINES.items():
        pad = [0.0] * int(0.15 * RATE)
        write_wav8(os.path.join(out_dir, name + ".wav"), radio(pad + speak(text) + pad, rng))
    write_wav8(os.path.join(out_dir, "radiochatter.wav"), chatter_loop(rng))


if __name__ == "__main__":
    main()
