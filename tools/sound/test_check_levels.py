#!/usr/bin/env python3
"""Shows that the level check passes a sound file and catches each fault. Needs oggenc and oggdec."""

import math
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from check_levels import inspect
from loudness import RATE

# By the definition of the measure, a 1 kHz sine with this peak is at -20 dB.
ON_TARGET = 0.1 * math.sqrt(2)


def beep(peak=ON_TARGET, fade_in=True, fade_out=True):
    length, fade = RATE, RATE // 100
    return [peak * math.cos(2 * math.pi * 1000 * at / RATE)
            * min(1, at / fade if fade_in else 1, (length - at) / fade if fade_out else 1) for at in range(length)]


class LevelCheck(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def faults(self, samples, stem="beep"):
        path = self.folder / f"{stem}.ogg"
        subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--output={path}", "-"], check=True,
                       input=b"".join(struct.pack("<h", round(sample * 32767)) for sample in samples))
        return "; ".join(inspect(path)[1])

    def test_clean_sound_passes(self):
        self.assertEqual(self.faults(beep()), "")

    def test_each_fault_is_named(self):
        for fault, samples in (("silent", [0] * RATE),
                               ("silent for", beep() + [0] * RATE + beep()),
                               ("clipping", beep(1)),
                               ("click at the start", beep(fade_in=False)),
                               ("click at the end", beep(fade_out=False)),
                               ("loudness is +", beep(ON_TARGET * 1.3)),
                               ("loudness is -", beep(ON_TARGET / 1.3))):
            with self.subTest(fault):
                self.assertIn(fault, self.faults(samples))

    def test_meow_at_the_common_level_is_too_loud(self):
        self.assertIn("loudness is +", self.faults(beep(), "meow_01"))

    def test_unreadable_file_is_a_fault(self):
        path = self.folder / "broken.ogg"
        path.write_text("not a sound")
        self.assertEqual(inspect(path)[1], ["not a readable Ogg Vorbis file"])


if __name__ == "__main__":
    unittest.main()
