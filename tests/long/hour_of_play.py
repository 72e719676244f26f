#!/usr/bin/env python3
"""Plays an hour of game time and prints the live objects and the memory as it goes, to show that neither grows.

    hour_of_play.py PLAYTEST [--minutes 60] [--seed N]

A new player alternates two minutes of the monkey with two levels won by autoplay, and `measure` follows each
round. The rounds are fed one at a time, so that the hour is counted in frames actually played; the monkey's
sleeps pass without frames and do not count. A table gives the figures of each round; the exit status is 1 when the
game fails.
"""
import argparse
import json
import subprocess
import sys
from pathlib import Path

ROUND = "monkey 120\nautoplay 2\nmeasure\n"
FRAMES_PER_SECOND = 60


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--minutes", type=float, default=60)
    parser.add_argument("--seed", type=int, default=3)
    arguments = parser.parse_args()
    game = subprocess.Popen([arguments.playtest, "--seed", str(arguments.seed), "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)
    print("| minute | objects | rssMb | update p99 ms |\n|---|---|---|---|", flush=True)
    frames = 0
    figures = []
    while frames < arguments.minutes * 60 * FRAMES_PER_SECOND:
        game.stdin.write(ROUND)
        game.stdin.flush()
        said = ""
        for line in game.stdout:
            if line.startswith('{"frames"'):
                measure = json.loads(line)
                break
            said = line
        else:
            sys.exit(f"hour_of_play: the game failed after {frames / FRAMES_PER_SECOND / 60:.1f} minutes: {said}")
        frames += measure["frames"]
        figures.append(measure)
        print(f"| {frames / FRAMES_PER_SECOND / 60:.1f} | {measure['objects']} | {measure['rssMb']} | "
              f"{measure['updateMs']['p99']} |", flush=True)
    game.stdin.close()
    game.wait()
    first, last = figures[0], figures[-1]
    print(f"\nobjects {first['objects']} -> {last['objects']} (most {max(f['objects'] for f in figures)}), "
          f"rssMb {first['rssMb']} -> {last['rssMb']} (most {max(f['rssMb'] for f in figures)})")
    sys.exit(game.returncode)


if __name__ == "__main__":
    main()
