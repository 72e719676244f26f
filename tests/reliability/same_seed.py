#!/usr/bin/env python3
"""Plays one script twice with the same seed and demands the same game: every printed line, and the last picture.

    same_seed.py PLAYTEST [--seed N] [--other-seed M]

The script wins levels by autoplay, lets the monkey loose (taps, windows, pauses with long sleeps), wins again, and
prints the state along the way. With --other-seed the second run takes that seed, which must show a difference:
the way to see that the comparison can fail.
"""
import argparse
import difflib
import hashlib
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = """autoplay 2
state
monkey 40
state
autoplay 1
state
shot last.png
"""


def play(playtest, seed, folder):
    folder.mkdir()
    done = subprocess.run([playtest, "--seed", str(seed), "--data-dir", "data", "-"], input=SCRIPT, cwd=folder,
                          capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"same_seed: the run of seed {seed} failed:\n{done.stderr[-3000:]}{done.stdout[-2000:]}")
    picture = hashlib.sha256((folder / "last.png").read_bytes()).hexdigest()
    return done.stdout.splitlines() + [f"picture {picture}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--other-seed", type=int)
    arguments = parser.parse_args()
    other = arguments.seed if arguments.other_seed is None else arguments.other_seed
    with tempfile.TemporaryDirectory(prefix="purrbit-same-seed-") as folder:
        first = play(arguments.playtest.resolve(), arguments.seed, Path(folder) / "first")
        second = play(arguments.playtest.resolve(), other, Path(folder) / "second")
    if first != second:
        diff = difflib.unified_diff(first, second, f"seed {arguments.seed}", f"seed {other}", lineterm="")
        sys.exit("same_seed: the two runs differ:\n" + "\n".join(diff))
    print(f"same_seed: seed {arguments.seed} gave the same {len(first) - 1} lines and picture twice")


if __name__ == "__main__":
    main()
