"""The last steps of every sound: clean ends, the common loudness, and Ogg encoding."""

import subprocess
import zlib
from pathlib import Path

import numpy as np

import loudness
from loudness import RATE

AUDIO_DIR = Path(__file__).resolve().parents[2] / "content" / "audio"

# Leaves room for the overshoot of the codec.
_CEILING_DB = -2.0
# The codec smears an attack backwards in time; this much silence keeps it off the first sample.
_EDGE_SILENCE = 64
_EDGE_FADE = 96


def at_loudness(sound, db):
    """`sound`, mono or one row per channel, scaled to the loudness `db`."""
    measured = loudness.measure(np.atleast_2d(sound).tolist())
    if not np.isfinite(measured):
        raise ValueError("the sound is silent")
    return sound * loudness.amplitude(db - measured)


def write_ogg(path, sound, quality):
    """Masters `sound` without changing its length, so that a loop stays in time."""
    sound = np.atleast_2d(sound).copy()
    edge = np.concatenate([np.zeros(_EDGE_SILENCE), np.sin(np.linspace(0, np.pi / 2, _EDGE_FADE)) ** 2])
    sound[:, :len(edge)] *= edge
    sound[:, -len(edge):] *= edge[::-1]
    sound = at_loudness(sound, loudness.target_for(path.stem))
    peak = loudness.decibels(np.abs(sound).max())
    if peak > _CEILING_DB:
        raise ValueError(f"{path.stem} would peak at {peak:.1f} dB: soften its attack")

    path.parent.mkdir(parents=True, exist_ok=True)
    serial = zlib.crc32(path.stem.encode()) >> 1  # Random by default, which would change every file on every run.
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={len(sound)}", f"--raw-rate={RATE}",
         f"--quality={quality}", f"--serial={serial}", f"--output={path}", "-"],
        input=np.round(sound.T * 32767).astype("<i2").tobytes(), check=True)
    print(f"{path.name}: {sound.shape[1] / RATE:.2f} s")
