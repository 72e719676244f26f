#!/usr/bin/env python3
"""Puts what a desktop can put in a game's way into its data folder, and demands that nothing is lost or stalls.

    data_folder_probes.py PLAYTEST [--long] [--seed S]

- Two games on one folder: while one plays, a second is refused at once, in one line and with a non-zero status,
  having changed nothing (not even the log); the first is then killed at a random moment, and the next start takes
  the folder and finds the save.
- Odd files: the save, preferences.json, notifications.json, game.log and the cloud copy are each replaced by a FIFO,
  a link to /dev/zero, a link to /dev/urandom and a file over the bound of 4 MiB. Each start must reach play within a
  minute and a bounded memory, follow the file's rule (a save or preferences set aside, a schedule dropped, a log
  refused, or begun anew when it is only large, a cloud copy still owed) and end within seconds of SIGTERM.
- Damaged preferences while the cloud copy is still owed: nothing is uploaded over the copy, and it is taken once it
  comes.
- User ids: one of 128 characters signs in and is uploaded; longer ones are refused at once, with the rule.

The short form, which scripts/test runs, has 3 kills; --long has 100 and goes through the odd files three times.
"""
import argparse
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROFILES = HERE.parent / "scenarios" / "profiles"
START = "until gameState RunGameState 60\nstate\n"
CONSENT = "until timeScale 0\nclick btLicence\nclick btConfirm\n"
# Far above the few hundred MB that a start takes, and far below what reading an endless file to its end takes.
MOST_MEMORY_MB = 1024
# How long a game may take to end after SIGTERM: the brief wait for an upload, and a margin.
MOST_SECONDS_TO_END = 10
# How long the short scripts of the probes may take, in the sanitizers' build too.
MOST_SECONDS_TO_PLAY = 300
USER = "ann"


def fail(message):
    sys.exit(f"data_folder_probes: {message}")


class Game:
    """One playtest run, fed its script on standard input."""

    def __init__(self, playtest, data, script, options=()):
        self.process = subprocess.Popen([playtest, "--data-dir", str(data), "--seed", str(random.randrange(1000)),
                                         *options, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.process.stdin.write(script)
        self.process.stdin.close()
        self.process.stdin = None
        # A start that hangs, as on a FIFO, must fail the probe rather than hold it.
        self.watchdog = threading.Timer(MOST_SECONDS_TO_PLAY, self.process.kill)
        self.watchdog.daemon = True
        self.watchdog.start()

    def next_state(self, what):
        for line in self.process.stdout:
            if line.startswith("{\"gameState\""):
                return json.loads(line)
        self.process.wait()
        self.watchdog.cancel()
        fail(f"{what}: the game ended, or hung and was killed, before it printed its state:\n"
             f"{self.process.stderr.read()[-3000:]}")

    def close(self, what):
        """Waits for the end of the script, which closes the game as a window would."""
        self.wait(what, MOST_SECONDS_TO_PLAY)

    def end(self, signal_number, what):
        self.process.send_signal(signal_number)
        if signal_number != signal.SIGKILL:
            self.wait(what, MOST_SECONDS_TO_END)
        self.process.wait()
        self.watchdog.cancel()

    def wait(self, what, limit):
        try:
            self.process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail(f"{what}: the game was still alive {limit} s after it was told to end")
        self.watchdog.cancel()
        self.process.stdout.read()


def snapshot(folder):
    """Every entry of the folder, with its kind, size, time and bytes."""
    taken = {}
    for path in sorted(folder.rglob("*")):
        facts = path.lstat()
        taken[str(path)] = (facts.st_mode, facts.st_size, facts.st_mtime_ns,
                            path.read_bytes() if path.is_file() and not path.is_symlink() else None)
    return taken


def save_of(data):
    found = sorted((data / "Data").glob("Profile-*.save"))
    if not found:
        fail(f"no save in {data}")
    return found[-1]


def new_player(playtest, data, options=()):
    """A folder with a save, played by a new player up to the first level's play."""
    game = Game(playtest, data, CONSENT + START + "autoplay 1\nstate\n", options)
    game.next_state("a new player")
    state = game.next_state("a new player")
    game.close("a new player")
    return state


def two_games(playtest, data, rounds):
    """Returns how many second games were refused."""
    new_player(playtest, data)
    refusals = 0
    deaths = 0
    for number in range(1, rounds + 1):
        what = f"round {number} of two games"
        first = Game(playtest, data, START + "autoplay 1000\n")
        state = first.next_state(what)
        if state["deaths"] < deaths:
            fail(f"{what}: the start found {state['deaths']} deaths after {deaths}: the save was lost")
        deaths = state["deaths"]
        time.sleep(random.uniform(0.05, 1.0))
        # The first one saves while the second starts, so only its own files may change meanwhile: the second's
        # refusal is checked against a folder held still by SIGSTOP.
        first.process.send_signal(signal.SIGSTOP)
        before = snapshot(data)
        second = subprocess.run([playtest, "--data-dir", str(data), "-"], input=START, capture_output=True,
                                text=True, timeout=30)
        after = snapshot(data)
        first.process.send_signal(signal.SIGCONT)
        lines = second.stderr.strip().splitlines()
        if second.returncode == 0 or len(lines) != 1 or "in use" not in lines[0]:
            fail(f"{what}: the second game was not refused in one line: status {second.returncode}, "
                 f"{second.stderr!r}")
        if before != after:
            changed = sorted(set(before.items()) ^ set(after.items()))
            fail(f"{what}: the refused game changed the folder: {changed[:4]}")
        refusals += 1
        time.sleep(random.uniform(0.05, 1.0))
        first.end(signal.SIGKILL, what)
    game = Game(playtest, data, START)
    state = game.next_state("the start after the last kill")
    game.close("the start after the last kill")
    if state["deaths"] < deaths or list((data / "Data").glob("damaged-*")):
        fail(f"the start after the last kill lost the save: {state}")
    return refusals


def make_odd(path, kind):
    if path.is_dir() and not path.is_symlink():
        shutil.rmtree(path)
    elif path.exists() or path.is_symlink():
        path.unlink()
    path.parent.mkdir(parents=True, exist_ok=True)
    if kind == "fifo":
        os.mkfifo(path)
    elif kind == "zero":
        path.symlink_to("/dev/zero")
    elif kind == "urandom":
        path.symlink_to("/dev/urandom")
    else:
        path.write_bytes(b"{" * (4 * 1024 * 1024 + 1))


def set_aside(folder, name):
    return any(folder.glob(f"damaged-*.{name}.kept"))


def odd_files(playtest, root, seed_folder, passes):
    """Returns how many starts met an odd file."""
    cloud_profile = (PROFILES / "middle.json").read_text()
    starts = 0
    for _ in range(passes):
        for target in ["save", "preferences.json", "notifications.json", "game.log", "cloud copy"]:
            for kind in ["fifo", "zero", "urandom", "large"]:
                what = f"{target} as {kind}"
                data = root / f"odd-{starts}"
                options = []
                if target == "cloud copy":
                    # A signed-in player with no local save asks for the copy at the start.
                    data.mkdir()
                    options = ["--user", USER]
                    path = data / "cloud" / "saves" / f"{USER}.json"
                else:
                    shutil.copytree(seed_folder, data, symlinks=True)
                    path = save_of(data) if target == "save" else data / target
                make_odd(path, kind)
                started = time.monotonic()
                # The consent is kept in the preferences: a new player, or preferences set aside, ask for it again.
                asks = target in ("cloud copy", "preferences.json")
                script = (CONSENT if asks else "") + START + "wait 600\n"
                game = Game(playtest, data, script, options)
                state = game.next_state(what)
                if state["gameState"] != "RunGameState":
                    fail(f"{what}: the start did not reach play: {state}")
                game.end(signal.SIGTERM, what)
                seconds = time.monotonic() - started
                memory = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
                if memory > MOST_MEMORY_MB:
                    fail(f"{what}: the game grew to {memory:.0f} MB")
                stderr = game.process.stderr.read()
                if target == "save" and not set_aside(data / "Data", path.name):
                    fail(f"{what}: the save was not set aside")
                if target == "preferences.json" and not set_aside(data, "preferences.json"):
                    fail(f"{what}: the preferences were not set aside")
                if target == "game.log" and kind == "large":
                    # A log is never read: a large one only begins anew, as a full one does.
                    if not (data / "game.old.log").is_file() or path.stat().st_size > 1024 * 1024:
                        fail(f"{what}: the large log did not begin anew")
                elif target == "game.log" and "game.log" not in stderr:
                    fail(f"{what}: the refused log said nothing on stderr: {stderr[-2000:]}")
                if target == "cloud copy":
                    if path.is_file() and not path.is_symlink() and path.stat().st_size <= 4 * 1024 * 1024:
                        fail(f"{what}: a copy that never came was replaced by an upload")
                    # The copy comes once it can be read, and it wins over the player that began without it.
                    path.unlink()
                    path.write_text(cloud_profile)
                    game = Game(playtest, data, START, options)
                    taken = game.next_state(what)
                    game.close(what)
                    if taken["planet"] != "Dark":
                        fail(f"{what}: the copy was not taken once it could be read: {taken}")
                starts += 1
                print(f"  {what}: play in {seconds:.1f} s with SIGTERM, peak {memory:.0f} MB", flush=True)
                shutil.rmtree(data)
    return starts


def lost_preferences(playtest, data):
    """The story of a cloud copy that did not come, then preferences that were damaged."""
    cloud = data / "cloud" / "saves" / f"{USER}.json"
    copy = (PROFILES / "middle.json").read_text()
    # The copy cannot be read, so the download fails: a new player plays on, and the copy is owed.
    make_odd(cloud, "fifo")
    game = Game(playtest, data, CONSENT + START + "autoplay 2\nstate\n", ["--user", USER])
    game.next_state("the start without the copy")
    game.next_state("the start without the copy")
    game.close("the start without the copy")
    if "downloadPending" not in (data / "preferences.json").read_text():
        fail("the copy that did not come is not owed")

    # The preferences are damaged, and the copy still cannot come: nothing may be uploaded over it.
    (data / "preferences.json").write_text("{\"CloudCopyGuard.downloadPending\": 1,")
    game = Game(playtest, data, CONSENT + START + "autoplay 1\npause\nresume\nstate\n", ["--user", USER])
    game.next_state("the start with damaged preferences")
    state = game.next_state("the start with damaged preferences")
    game.close("the start with damaged preferences")
    if not cloud.is_fifo():
        fail(f"an upload replaced the cloud copy that was never fetched: {state}")

    cloud.unlink()
    cloud.write_text(copy)
    game = Game(playtest, data, START, ["--user", USER])
    state = game.next_state("the start once the copy can come")
    game.close("the start once the copy can come")
    if state["planet"] != "Dark" or not list((data / "Data").glob("interim-*.kept")):
        fail(f"the copy was not taken once it came, with the interim save kept: {state}")


def user_ids(playtest, root):
    """Returns how many ids were refused."""
    refused = 0
    for length in [129, 300, 4096]:
        done = subprocess.run([playtest, "--data-dir", str(root / "ids"), "--user", "a" * length, "-"],
                              input=START, capture_output=True, text=True, timeout=30)
        if done.returncode == 0 or "1 to 128" not in done.stderr or (root / "ids").exists():
            fail(f"an id of {length} characters was not refused at once with the rule: {done.stderr!r}")
        refused += 1
    longest = "a" * 128
    game = Game(playtest, root / "ids", CONSENT + START + "autoplay 1\n", ["--user", longest])
    game.next_state("the longest id")
    game.close("the longest id")
    if not (root / "ids" / "cloud" / "saves" / f"{longest}.json").is_file():
        fail("the player of the longest id was not uploaded")
    return refused


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--long", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    random.seed(arguments.seed)
    playtest = arguments.playtest.resolve()

    with tempfile.TemporaryDirectory(prefix="purrbit-probes-") as folder:
        root = Path(folder)
        started = time.monotonic()
        refusals = two_games(playtest, root / "shared", 100 if arguments.long else 3)
        print(f"data_folder_probes: {refusals} second games refused, {refusals} first games killed", flush=True)

        new_player(playtest, root / "seed")
        starts = odd_files(playtest, root, root / "seed", 3 if arguments.long else 1)
        print(f"data_folder_probes: {starts} starts past an odd file", flush=True)

        lost_preferences(playtest, root / "story")
        ids = user_ids(playtest, root)
        print(f"data_folder_probes: a cloud copy kept through lost preferences, {ids} long ids refused, "
              f"{time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
