"""Checks of the sound generator: seeded and reproducible, loops that join, nothing clipped, and
the committed clips being the generator's own output."""
import os
import struct
import sys
import tempfile
import unittest
import wave

sys.path.insert(0, os.path.dirname(__file__))
import make_sounds  # noqa: E402

AUDIO = os.path.join(os.path.dirname(__file__), "..", "..", "data", "Audio")


def read(path):
    with wave.open(path, "rb") as w:
        assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, make_sounds.RATE), path
        raw = w.readframes(w.getnframes())
    return [v / 32767 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]


def bytes_of(directory, name):
    with open(os.path.join(directory, name + ".wav"), "rb") as f:
        return f.read()


class Generator(unittest.TestCase):
    def generate(self, directory, seed, names):
        self.assertEqual(make_sounds.main([directory, "--seed", str(seed), "--only", ",".join(names)]), 0)

    def test_a_seed_gives_the_same_bytes_and_another_seed_others(self):
        names = ["HAR_engine", "explosion"]
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b, \
                tempfile.TemporaryDirectory() as c:
            self.generate(a, 7, names)
            self.generate(b, 7, names)
            self.generate(c, 8, names)
            for n in names:
                self.assertEqual(bytes_of(a, n), bytes_of(b, n), n)
                self.assertNotEqual(bytes_of(a, n), bytes_of(c, n), n)

    def test_an_unknown_clip_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            self.assertEqual(make_sounds.main([d, "--only", "nothing"]), 2)
            self.assertEqual(os.listdir(d), [])

    def test_committed_clips_are_the_default_output_loop_cleanly_and_never_clip(self):
        with tempfile.TemporaryDirectory() as d:
            make_sounds.main([d])
            for name, (_, loops) in make_sounds.CLIPS.items():
                with self.subTest(clip=name):
                    self.assertEqual(bytes_of(d, name), bytes_of(AUDIO, name),
                                     "data/Audio is stale: run tools/sounds/make_sounds.py")
                    s = read(os.path.join(d, name + ".wav"))
                    self.assertGreater(len(s), make_sounds.RATE // 2)
                    self.assertLess(max(abs(v) for v in s), 1.0)
                    if loops:
                        # The join from the last sample to the first is no bigger a step than
                        # the clip takes anywhere inside.
                        inner = max(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
                        self.assertLessEqual(abs(s[0] - s[-1]), inner)
                    else:
                        # One-shots start and end in silence, so they never click.
                        self.assertLess(abs(s[0]), 0.01)
                        self.assertLess(abs(s[-1]), 0.01)


if __name__ == "__main__":
    unittest.main()
