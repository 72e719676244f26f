#!/usr/bin/env python3
"""Measures every Ogg file and fails on silence, clipping, a click at an end or a wrong loudness.

Needs only the standard library and oggdec.
"""

import argparse
import array
import itertools
import shutil
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import loudness
from loudness import RATE, decibels

AUDIO_DIR = Path(__file__).resolve().parents[2] / "content" / "audio"

LOUDNESS_TOLERANCE_DB = 1.0
CLIPPING_DB = -1.0
SILENCE_DB = -60.0
LONGEST_SILENCE_SECONDS = 0.5
CLICK_DB = -40.0
EDGE_SAMPLES = 8


def decode(path):
    """One list of samples per channel. Raises ValueError for a file that cannot be measured."""
    with tempfile.TemporaryDirectory() as folder:
        decoded = str(Path(folder) / "decoded.wav")
        if subprocess.run(["oggdec", "-Q", "-o", decoded, path.resolve()], capture_output=True).returncode:
            raise ValueError("not a readable Ogg Vorbis file")
        with wave.open(decoded) as sound:
            if sound.getframerate() != RATE:
                raise ValueError(f"sampled at {sound.getframerate()} Hz, not {RATE} Hz")
            count = sound.getnchannels()
            samples = array.array("h", sound.readframes(sound.getnframes()))
    return [[sample / 32768 for sample in samples[first::count]] for first in range(count)]


def peak_db(channels, span=slice(None)):
    return decibels(max(max(map(abs, channel[span]), default=0) for channel in channels))


def longest_silence(channels):
    step = RATE // 100
    silent = (peak_db(channels, slice(at, at + step)) < SILENCE_DB for at in range(0, len(channels[0]), step))
    runs = (len(list(run)) for is_silent, run in itertools.groupby(silent) if is_silent)
    return max(runs, default=0) * step / RATE


def inspect(path):
    """Returns a line of measurements and the list of the file's faults."""
    try:
        channels = decode(path)
    except ValueError as error:
        return "", [str(error)]
    peak = peak_db(channels)
    if peak < SILENCE_DB:
        return "", ["silent"]

    level, target = loudness.measure(channels), loudness.target_for(path.stem)
    gap = longest_silence(channels)
    faults = []
    if gap > LONGEST_SILENCE_SECONDS:
        faults.append(f"silent for {gap:.2f} s")
    if peak > CLIPPING_DB:
        faults.append(f"clipping: the peak is above {CLIPPING_DB} dB")
    for end, span in (("start", slice(EDGE_SAMPLES)), ("end", slice(-EDGE_SAMPLES, None))):
        if peak_db(channels, span) > CLICK_DB:
            faults.append(f"click at the {end}")
    if abs(level - target) > LOUDNESS_TOLERANCE_DB:
        faults.append(f"loudness is {level - target:+.1f} dB from the target of {target} dB")
    if path.parent.name == "effects" and len(channels) != 1:
        faults.append("an effect must be mono")
    return f"{len(channels[0]) / RATE:6.2f} s  loudness {level:5.1f} dB  peak {peak:5.1f} dB", faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=AUDIO_DIR)
    folder = parser.parse_args().folder
    if not shutil.which("oggdec"):
        sys.exit("oggdec is missing: install vorbis-tools")
    paths = sorted(folder.rglob("*.ogg"))
    if not paths:
        sys.exit(f"no Ogg files in {folder}")

    failed = 0
    with ProcessPoolExecutor(max_workers=4) as pool:
        for path, (figures, faults) in zip(paths, pool.map(inspect, paths)):
            verdict = "FAILED: " + "; ".join(faults) if faults else "ok"
            print(f"{str(path.relative_to(folder)):38}{figures}  {verdict}")
            failed += bool(faults)
    print(f"{len(paths)} files, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
