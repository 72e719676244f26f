#!/usr/bin/env python3
"""Lets the monkey loose on many seeds, from several starts, and demands that the player keeps everything.

    monkey_runs.py PLAYTEST [--seeds N] [--first-seed S] [--seconds T] [--starts new,middle,late,home] [--jobs J]
                   [--checked PLAYTEST --checked-seeds M] [--logs DIR]

Seed S, S+1, ... each play `monkey T` from one start in turn:

- new: an empty data folder;
- middle, late: the saves profiles/middle.json and profiles/late.json, written by autoplay from a new player;
- home: the home room (`--home`), with fish to spend there.

The monkey itself fails on an error line, on fish below zero, on a cat, a room item or an open planet gone, and when
play cannot be found again within its bound. Then the game closes, and a second start on the same data folder must
find all that the monkey's last state held. The last M seeds run under the second PLAYTEST (the sanitizers' build)
instead; the table names each build by its folder. Up to J games run at once; a table sums up the runs, each failure is printed with its seed and state, and
the exit status is 1 when any run failed.
"""
import argparse
import json
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROFILES = HERE.parent / "scenarios" / "profiles"
STARTS = {
    "new": [],
    "middle": ["--profile", str(PROFILES / "middle.json")],
    "late": ["--profile", str(PROFILES / "late.json")],
    "home": ["--home", "--profile", str(HERE.parent / "scenarios" / "home_profile.json")],
}
# The second start only has to load the save; it may take a while under the sanitizers.
RESTART = "until gameState RunGameState 120\nwait 1\nstate\n"
HELD = ("ownedCats", "openPlanets")


@dataclass
class Run:
    seed: int
    start: str
    build: str
    playtest: str
    failure: str = ""
    state: dict = field(default_factory=dict)
    seconds: float = 0


def last_state(text):
    states = [json.loads(line) for line in text.splitlines() if line.startswith('{"gameState"')]
    return states[-1] if states else {}


def ids(value):
    if isinstance(value, list):
        return set(value)
    return set(filter(None, (value or "").split(",")))


def lost_at_restart(before, after):
    """What the save lost between closing and the next start."""
    lost = [f"{key} {', '.join(sorted(ids(before.get(key)) - ids(after.get(key))))}" for key in (*HELD, "roomOwned")
            if ids(before.get(key)) - ids(after.get(key))]
    return "; ".join(lost)


def play(run, seconds, logs):
    began = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="purrbit-monkey-") as folder:
        data = Path(folder) / "data"
        common = [run.playtest, "--data-dir", str(data), "--seed", str(run.seed)]
        script = f"monkey {seconds}\nstate\nexpect errors 0\n"
        first = subprocess.run([*common, *STARTS[run.start], "-"], input=script, capture_output=True, text=True)
        run.state = last_state(first.stdout)
        log = [first.stdout, first.stderr]
        if first.returncode:
            run.failure = (first.stderr.strip().splitlines() or [f"exit status {first.returncode}"])[-1]
        else:
            second = subprocess.run([*common, "-"], input=RESTART, capture_output=True, text=True)
            log += [second.stdout, second.stderr]
            after = last_state(second.stdout)
            if second.returncode:
                run.failure = "restart: " + (second.stderr.strip().splitlines() or ["failed"])[-1]
            elif after.get("errors"):
                run.failure = f"restart: {after['errors']} error lines"
            elif lost := lost_at_restart(run.state, after):
                run.failure = f"restart lost {lost}"
            if run.failure:
                run.state = after or run.state
    if logs:
        (logs / f"{run.build}-{run.seed}-{run.start}.log").write_text("".join(log))
    run.seconds = time.monotonic() - began
    status = "FAIL " + run.failure if run.failure else "ok"
    print(f"seed {run.seed} {run.start} {run.build}: {status} ({run.seconds:.0f} s)", flush=True)
    return run


def summary(runs, seconds):
    rows = {}
    for run in runs:
        row = rows.setdefault((run.build, run.start), [0, 0, 0.0, 0.0])
        row[0] += 1
        row[1] += bool(run.failure)
        row[2] += run.seconds
        row[3] = max(row[3], run.seconds)
    print(f"\n| build | start | runs | failed | game minutes | mean s | slowest s |")
    print("|---|---|---|---|---|---|---|")
    for (build, start), (count, failed, total, slowest) in sorted(rows.items()):
        print(f"| {build} | {start} | {count} | {failed} | {count * seconds / 60:.0f} | {total / count:.0f} | "
              f"{slowest:.0f} |")
    failures = [run for run in runs if run.failure]
    for run in failures:
        print(f"\nseed {run.seed}, {run.start}, {run.build}: {run.failure}\n  state: {json.dumps(run.state)}")
    print(f"\n{len(runs) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("playtest")
    parser.add_argument("--seeds", type=int, default=200)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--seconds", type=float, default=600)
    parser.add_argument("--starts", default=",".join(STARTS))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--checked", help="the playtest of the sanitizers' build")
    parser.add_argument("--checked-seeds", type=int, default=0)
    parser.add_argument("--logs", type=Path, help="keep each run's output here")
    arguments = parser.parse_args()
    starts = arguments.starts.split(",")
    if unknown := set(starts) - set(STARTS):
        parser.error(f"no such start: {', '.join(sorted(unknown))}")
    if arguments.checked_seeds and not arguments.checked:
        parser.error("--checked-seeds needs --checked")
    if arguments.logs:
        arguments.logs.mkdir(parents=True, exist_ok=True)

    runs = []
    for index in range(arguments.seeds):
        playtest = arguments.checked if index >= arguments.seeds - arguments.checked_seeds else arguments.playtest
        runs.append(Run(seed=arguments.first_seed + index, start=starts[index % len(starts)],
                        build=Path(playtest).resolve().parent.name, playtest=playtest))
    # The slow sanitized runs first, so that they do not trail at the end.
    runs.sort(key=lambda run: run.playtest != arguments.checked)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        done = list(pool.map(lambda run: play(run, arguments.seconds, arguments.logs), runs))
    sys.exit(summary(sorted(done, key=lambda run: run.seed), arguments.seconds))


if __name__ == "__main__":
    main()
