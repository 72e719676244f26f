#!/usr/bin/env python3
"""Proves every level there is, in the real game, by taps alone, and prints the curve of the campaign.

    prove_levels.py PLAYTEST [--content DIR] [--only One:3] [--windows] [--jobs N]

Each level is played from a profile that places the player on it, so that nothing before it matters. For each one:

  * the pilot of autoplay wins it, with deaths on, and its taps are kept by the frame;
  * those taps alone win it again, and still win when any one of them comes 3 frames early or 3 late;
  * with no tap at all the cat dies, on every level after the tutorial, which waits for its taps.

It prints a line a level: its length in seconds, its taps, the fish taken in the win, and with --windows the tightest
window, the fewest frames within which one of its taps may come and still win. It fails when a level cannot be proven.
A level with nothing that scores is one still to be written, and is left out.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

FAIR_SHIFT = 3
# The window is searched this far on either side of each tap.
WINDOW_REACH = 12
# The tutorial's first levels wait for their taps: without them the planet stands, and nobody dies.
TUTORIAL_PLANET = "One"
TUTORIAL_LEVELS = 9
# What a player who came past the tutorial has unlocked.
PAST_TUTORIAL_TAGS = ["TutorialComplete", "MapButton", "CatStoreButton", "OpenNoteButton", "TutorialReward"]
# Kinds that count towards a level's points; a level without one has not been written yet.
NON_SCORING = {"Empty"}


def profile(planet, level):
    in_tutorial = planet == TUTORIAL_PLANET and level <= TUTORIAL_LEVELS
    segments = [
        {"$type": "Quorvel.Client.Finance.Model.Storage.PlayerFinanceStorage, Quorvel.Client",
         "resources": [{"key": "Soft", "value": 0}], "purchaseTime": [], "displayTime": []},
        {"$type": "Client.Core.Model.Storage.CatsStorage, GameModule",
         "catsList": [{"id": "Marcus"}], "currentCat": "Marcus"},
        {"$type": "Client.RunGame.Model.Storage.RunGameStorage, GameModule", "currentPlanet": planet,
         "planets": [{"id": planet, "progress": level, "progressCheckpoint": level, "isOpen": True}]},
    ]
    if not in_tutorial:
        segments.append({"$type": "Quorvel.Client.Core.Model.Storage.CoreStorage, Quorvel.Client",
                         "displayTagsList": PAST_TUTORIAL_TAGS})
    return {"version": 1, "time": 640290960000000000, "segments": segments}


class Level:
    def __init__(self, playtest, planet, number):
        self.playtest = playtest
        self.planet = planet
        self.number = number
        self.folder = Path(tempfile.mkdtemp(prefix=f"purrbit-proof-{planet}-{number}-"))
        (self.folder / "profile.json").write_text(json.dumps(profile(planet, number)))
        self.runs = 0

    def play(self, line):
        """Runs one playtest from the level's profile with one command, and answers its printed result."""
        self.runs += 1
        data = self.folder / f"data{self.runs}"
        result = subprocess.run(
            [self.playtest, "--profile", "profile.json", "--data-dir", str(data), "-"],
            input=line + "\n", text=True, capture_output=True, cwd=self.folder)
        for text in result.stdout.splitlines():
            if text.startswith("{"):
                answer = json.loads(text)
                if "record" in answer or "replay" in answer:
                    return result.returncode, answer.get("record") or answer.get("replay"), result.stderr
        return result.returncode, None, result.stderr

    def replay(self, *change):
        status, answer, errors = self.play(" ".join(["replay", "taps.json", *map(str, change)]))
        if status or answer is None:
            raise Unproven(f"a replay failed: {last_line(errors)}")
        return answer["outcome"]

    def wins_with(self, tap, shift):
        return self.replay(tap, shift) == "won"


class Unproven(Exception):
    pass


def last_line(text):
    lines = [line for line in text.splitlines() if line.strip() and "NoAccount" not in line]
    return lines[-1] if lines else "no output"


def reach(level, tap, direction):
    """How many frames the tap may move that way and still win, up to the search's reach. The frames that win lie
    together around the tap, so the edge is found by halving."""
    wins, beyond = FAIR_SHIFT, WINDOW_REACH + 1
    while beyond - wins > 1:
        middle = (wins + beyond) // 2
        if level.wins_with(tap, direction * middle):
            wins = middle
        else:
            beyond = middle
    return wins


def prove(playtest, planet, number, windows):
    level = Level(playtest, planet, number)
    try:
        return prove_in(level, planet, number, windows)
    finally:
        shutil.rmtree(level.folder, ignore_errors=True)


def prove_in(level, planet, number, windows):
    status, record, errors = level.play("record taps.json")
    if status or record is None:
        raise Unproven(f"autoplay does not win it: {last_line(errors)}")
    taps = len(record["taps"])
    if level.replay() != "won":
        raise Unproven("its own taps do not win it again: the game did not repeat itself")
    if not (planet == TUTORIAL_PLANET and number <= TUTORIAL_LEVELS):
        if level.replay("none") != "lost":
            raise Unproven("it is won, or stands, without a tap")
    for tap in range(taps):
        for shift in (-FAIR_SHIFT, FAIR_SHIFT):
            if not level.wins_with(tap, shift):
                raise Unproven(f"tap {tap} (frame {record['taps'][tap]['frame']}) loses {shift:+} frames off")
    window = None
    if windows and taps:
        window = min(reach(level, tap, -1) + reach(level, tap, 1) + 1 for tap in range(taps))
    return {"seconds": record["frames"] / 60, "taps": taps, "window": window, "fish": record["fish"],
            "runs": level.runs}


def levels_present(content):
    table = json.loads((content / "tables" / "planets.json").read_text())["planets"]
    for planet in table:
        if "levels" not in planet:
            continue
        levels = json.loads((content / "levels" / f"{planet['levels']}.json").read_text())["levels"]
        for number, level in enumerate(levels, 1):
            if any(entry.get("object") not in NON_SCORING for entry in level.get("objects", [])):
                yield planet["id"], number


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content")
    parser.add_argument("--only", action="append", default=[], help="PLANET:LEVEL, as One:3")
    parser.add_argument("--windows", action="store_true", help="Measure each level's tightest window")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    options = parser.parse_args()

    wanted = [(planet, number) for planet, number in levels_present(options.content)
              if not options.only or f"{planet}:{number}" in options.only]
    playtest = str(options.playtest.resolve())
    failures = 0
    print(f"{'planet':<8}{'level':>6}{'seconds':>9}{'taps':>6}{'window':>8}{'fish':>6}  proof")
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = [pool.submit(prove, playtest, planet, number, options.windows) for planet, number in wanted]
        for (planet, number), future in zip(wanted, futures):
            try:
                found = future.result()
            except Unproven as unproven:
                failures += 1
                print(f"{planet:<8}{number:>6}{'':>29}  UNPROVEN: {unproven}", flush=True)
                continue
            window = "-" if found["window"] is None else (
                f">={found['window']}" if found["window"] >= 2 * WINDOW_REACH + 1 else str(found["window"]))
            print(f"{planet:<8}{number:>6}{found['seconds']:>9.1f}{found['taps']:>6}{window:>8}{found['fish']:>6}"
                  f"  fair ({found['runs']} runs)", flush=True)
    if failures:
        sys.exit(f"{failures} of {len(wanted)} levels are not proven")
    if not wanted:
        sys.exit("No level to prove")


if __name__ == "__main__":
    main()
