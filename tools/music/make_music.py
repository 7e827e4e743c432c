#!/usr/bin/env python3
"""Makes the menu music and the page click under data/Audio: four short procedural pieces
(opening, menu loop, briefing loop, game-over loop) from chord progressions with a soft pad, a
bass line and an arpeggio, and a short click. Mono 8-bit WAV at 11025 Hz keeps them small; the
loops end where they begin so they repeat without a seam. Run once when the pieces change.

    python3 tools/music/make_music.py [data/Audio]
"""
import math
import os
import random
import sys
import wave

RATE = 11025

def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)

# Chords as MIDI notes, one per bar.
PIECES = {
    # name: (tempo in beats per minute, chords, arpeggio pattern, brightness)
    "opening": (96, [[57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62], [57, 60, 64], [57, 61, 64]], [0, 1, 2, 1], 1.0),
    "menu": (88, [[50, 53, 57], [46, 50, 53], [48, 52, 55], [45, 49, 52]], [0, 2, 1, 2], 0.8),
    "briefing": (72, [[52, 55, 59], [48, 52, 55], [50, 53, 57], [47, 50, 54]], [0, 1, 2, 0], 0.6),
    "gameover": (60, [[45, 48, 52], [41, 45, 48], [43, 46, 50], [40, 44, 47]], [2, 1, 0, 1], 0.4),
}

def render(tempo, chords, pattern, bright, seed):
    rnd = random.Random(seed)
    beat = 60.0 / tempo
    bar = 4 * beat
    n = int(len(chords) * bar * RATE)
    out = [0.0] * n
    for i, chord in enumerate(chords):
        start = int(i * bar * RATE)
        length = int(bar * RATE)
        # Pad: the chord with a slow swell, two detuned partials per note.
        for note in chord:
            f = midi(note + 12)
            for k in range(length):
                t = k / RATE
                env = math.sin(math.pi * k / length) ** 0.6
                out[start + k] += 0.10 * env * (math.sin(2 * math.pi * f * t) + 0.5 * math.sin(2 * math.pi * f * 1.003 * t))
        # Bass: the root on each beat.
        f = midi(chord[0] - 12)
        for b in range(4):
            s = start + int(b * beat * RATE)
            for k in range(int(beat * RATE * 0.9)):
                t = k / RATE
                env = math.exp(-3.0 * t)
                if s + k < n:
                    out[s + k] += 0.22 * env * math.sin(2 * math.pi * f * t)
        # Arpeggio: eighth notes through the chord, brighter pieces louder.
        for e in range(8):
            note = chord[pattern[e % len(pattern)]] + 24
            f = midi(note)
            s = start + int(e * beat / 2 * RATE)
            for k in range(int(beat / 2 * RATE)):
                t = k / RATE
                env = math.exp(-6.0 * t)
                if s + k < n:
                    out[s + k] += 0.12 * bright * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t))
        # A little air so the pieces are not sterile.
        for k in range(length):
            out[start + k] += 0.004 * (rnd.random() - 0.5)
    # Fades at both ends so a loop joins without a click.
    fade = int(0.05 * RATE)
    for k in range(fade):
        out[k] *= k / fade
        out[n - 1 - k] *= k / fade
    peak = max(abs(v) for v in out) or 1
    return [v / peak * 0.8 for v in out]

def click():
    n = int(0.03 * RATE)
    return [0.7 * math.exp(-k / (0.004 * RATE)) * math.sin(2 * math.pi * 2200 * k / RATE) for k in range(n)]

def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 127 * s))) for s in samples))

def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "Audio")
    music = os.path.join(root, "Music")
    os.makedirs(music, exist_ok=True)
    for i, (name, (tempo, chords, pattern, bright)) in enumerate(PIECES.items()):
        write(os.path.join(music, name + ".wav"), render(tempo, chords, pattern, bright, i))
    write(os.path.join(root, "click.wav"), click())

if __name__ == "__main__":
    main()
