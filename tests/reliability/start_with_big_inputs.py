#!/usr/bin/env python3
"""Starts the game on big inputs from outside and demands its menu within a generous time.

    start_with_big_inputs.py PLAYTEST [--limit SECONDS] [--long [--lists NAME,...]]

Each case is a new data folder, and is timed on the machine's clock from the start of the process to the menu:

- a damaged save: a file of the right format whose ciphertext is random, so that its text is no JSON from its first
  bytes on. It must be set aside as unreadable and a new player must start, with the one error that says so;
- a damaged cloud copy, random bytes after a profile's opening, as the only copy of a signed-in player: it must be
  kept aside and a new player must start;
- a save with very many rows in one of its lists: it must load with no error, with the rest of the profile.

By default the damaged files are 2 MB and one list has 40,000 rows, and a start that takes longer than the limit
fails. --long plays 1, 10 and 50 MB and 5,000, 40,000 and 1,000,000 rows in each list, and prints every time, or that
the limit passed. A file larger than the game reads is unreadable, as a damaged one is: the damaged cases demand the
same of it, and a long list that grows beyond the bound is reported as set aside.
"""
import argparse
import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "fuzz"))
import big_inputs  # noqa: E402

CONSENT = "until timeScale 0\nclick btLicence\nclick btConfirm\n"
MENU = "until uiState WaitToPlay 60\nstate\n"
USER = "probe"
MB = 1_000_000
# The list whose rows each start must keep apart from one another, and that held the quadratic load.
LISTS = ["purchaseTime", "displayTime", "resources", "catsList", "historyList", "itemsList"]


def fail(message):
    sys.exit(f"start_with_big_inputs: {message}")


def start(playtest, data, script, options, limit):
    """Plays the script on the data folder; gives the last state and the seconds to it."""
    started = time.monotonic()
    # The log may quote the damaged bytes.
    result = subprocess.run([playtest, "--data-dir", str(data), *options, "-"], input=script, text=True,
                            errors="replace", capture_output=True, timeout=limit)
    seconds = time.monotonic() - started
    if result.returncode:
        fail(f"the game failed with {options}:\n{result.stdout[-2000:]}\n{result.stderr[-2000:]}")
    states = [json.loads(line) for line in result.stdout.splitlines() if line.startswith('{"gameState"')]
    return states[-1], seconds, result.stdout + result.stderr


def damaged_save(playtest, size, limit):
    with tempfile.TemporaryDirectory(prefix="purrbit-big-") as folder:
        data = Path(folder)
        start(playtest, data, CONSENT + MENU, [], limit)
        saves = sorted((data / "Data").glob("Profile-*.save"))
        if len(saves) != 1:
            fail(f"the first start left these saves: {saves}")
        saves[0].write_bytes(big_inputs.damaged_file(size))
        state, seconds, _ = start(playtest, data, MENU, [], limit)
        if state["errors"] != 1 or state["deaths"] != 0:
            fail(f"a damaged save of {size} bytes gave {state}, not one error and a new player")
        if not list((data / "Data").glob("damaged-*.kept")):
            fail(f"a damaged save of {size} bytes was not set aside")
        return seconds


def damaged_cloud_copy(playtest, size, limit):
    with tempfile.TemporaryDirectory(prefix="purrbit-big-") as folder:
        data, cloud = Path(folder) / "data", Path(folder) / "cloud"
        (cloud / "saves").mkdir(parents=True)
        (cloud / "saves" / f"{USER}.json").write_bytes(big_inputs.damaged_text(size))
        state, seconds, _ = start(playtest, data, CONSENT + MENU, ["--user", USER, "--cloud-dir", str(cloud)], limit)
        if state["deaths"] != 0 or state["planet"] != "One":
            fail(f"a damaged cloud copy of {size} bytes gave {state}, not a new player")
        if not list((data / "Data").glob("unreadable-*.Cloud.json.kept")):
            fail(f"a damaged cloud copy of {size} bytes was not kept aside")
        return seconds


def long_list(playtest, name, rows, limit):
    with tempfile.TemporaryDirectory(prefix="purrbit-big-") as folder:
        profile, data = Path(folder) / "profile.json", Path(folder) / "data"
        profile.write_bytes(big_inputs.long_list_profile(name, rows))
        state, seconds, _ = start(playtest, data, CONSENT + MENU, ["--profile", str(profile)], limit)
        # A save larger than the game reads is unreadable, as a damaged one is.
        refused = profile.stat().st_size > big_inputs.BIG and list((data / "Data").glob("damaged-*.kept"))
        if refused and state["errors"] == 1 and state["deaths"] == 0:
            raise TooLarge(profile.stat().st_size)
        if state["errors"] or state["deaths"] != 118 or state["planet"] != "Dark":
            fail(f"a save with {rows} rows in {name} did not load as it was: {state}")
        return seconds


class TooLarge(Exception):
    """The game refused the file for its size, and started a new player."""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--long", action="store_true", help="play every size, and print the table")
    parser.add_argument("--limit", type=float, default=120, help="the seconds that a start may take")
    parser.add_argument("--lists", default=",".join(LISTS), help="the lists to make long, with --long")
    arguments = parser.parse_args()
    playtest, limit = arguments.playtest, arguments.limit
    sizes = [1 * MB, 10 * MB, 50 * MB] if arguments.long else [2 * MB]
    counts = [5_000, 40_000, 1_000_000] if arguments.long else [40_000]
    cases = []
    for size in sizes:
        cases.append((f"damaged save, {size // MB} MB", lambda size=size: damaged_save(playtest, size, limit)))
        cases.append((f"damaged cloud copy, {size // MB} MB",
                      lambda size=size: damaged_cloud_copy(playtest, size, limit)))
    for name in arguments.lists.split(",") if arguments.long else LISTS[:1]:
        for count in counts:
            cases.append((f"{count:,} rows in {name}", lambda name=name, count=count: long_list(playtest, name, count,
                                                                                                limit)))

    for what, case in cases:
        try:
            print(f"| {what} | {case():.2f} s |", flush=True)
        except subprocess.TimeoutExpired:
            if not arguments.long:
                fail(f"{what}: no menu after {limit:g} s")
            print(f"| {what} | no menu after {limit:g} s |", flush=True)
        except TooLarge as error:
            print(f"| {what} | set aside as larger than the game reads ({error.args[0] / MB:.1f} MB) |", flush=True)


if __name__ == "__main__":
    main()
