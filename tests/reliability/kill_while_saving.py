#!/usr/bin/env python3
"""Kills a game that is saving, again and again, and demands that each start finds the player's progress.

    kill_while_saving.py PLAYTEST [--kills N] [--seed S]

One data folder serves every run. The first run starts from saving_profile.json and accepts the consent window; then
each run plays on by autoplay, which saves at every death and level start, until a SIGKILL at a random moment. Each
start must load a save: no error, deaths never below those of the start before (they only grow, so an older save or a
new profile would show), and no save set aside as unreadable. Then:

- a game that can write no byte to a file (its file size limit is zero): it logs errors, plays on, and the old save is
  still whole;
- on a full or read-only data folder too, where the machine lets a test mount a small file system;
- a gift bought in the bank, then SIGTERM, and then closing at the end of a script: the next start has the fish.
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
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
START = "until gameState RunGameState 60\nstate\n"
PLAY = START + "autoplay 1000\n"
CONSENT = "until timeScale 0\nclick btLicence\nclick btConfirm\n"


class Game:
    """One playtest run on the shared data folder, fed its script on standard input."""

    def __init__(self, playtest, data, script, options=(), preexec=None):
        self.process = subprocess.Popen([playtest, "--data-dir", str(data), "--seed", str(random.randrange(1000)),
                                         *options, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, preexec_fn=preexec)
        self.process.stdin.write(script)
        self.process.stdin.close()
        self.process.stdin = None

    def next_state(self):
        """The next state line, or a failure with what the game said."""
        for line in self.process.stdout:
            if line.startswith("{\"gameState\""):
                return json.loads(line)
        self.process.wait()
        fail(f"the game ended before it printed its state:\n{self.process.stderr.read()[-3000:]}")

    def end(self, signal_number):
        self.process.send_signal(signal_number)
        self.process.communicate(timeout=60)
        return self.process.returncode


def fail(message):
    sys.exit(f"kill_while_saving: {message}")


def saves(data):
    return sorted((data / "Data").glob("Profile-*.save"))


def check_start(state, last_deaths, data, what):
    if state["errors"]:
        fail(f"{what}: the start logged errors: {state}")
    if state["deaths"] < last_deaths:
        fail(f"{what}: started with {state['deaths']} deaths after a start with {last_deaths}: an older save or a new "
             f"profile was loaded: {state}")
    damaged = list((data / "Data").glob("damaged-*"))
    if damaged:
        fail(f"{what}: a save was set aside as unreadable: {damaged}")
    return state["deaths"]


def kills(playtest, data, count):
    """Returns the deaths of the last start."""
    game = Game(playtest, data, CONSENT + PLAY, ["--profile", str(HERE / "saving_profile.json")])
    deaths = check_start(game.next_state(), 0, data, "first start")
    time.sleep(1)
    game.end(signal.SIGTERM)
    for kill in range(1, count + 1):
        game = Game(playtest, data, PLAY)
        deaths = check_start(game.next_state(), deaths, data, f"start after kill {kill - 1}")
        time.sleep(random.uniform(0.02, 2.0))
        game.end(signal.SIGKILL)
        if kill % 50 == 0:
            print(f"{kill} kills, {deaths} deaths", flush=True)
    return deaths


def unwritable(playtest, data, deaths, make, undo, what, preexec=None):
    """Plays while `make` or `preexec` keeps the saves from being written, then starts again once `undo` has run."""
    before = {path.name: path.read_bytes() for path in saves(data)}
    try:
        make()
        game = Game(playtest, data, START + "autoplay 3\nwait 5\nstate\n", preexec=preexec)
        game.next_state()
        state = game.next_state()
        game.process.communicate(timeout=120)
    finally:
        undo()
    if state["errors"] == 0:
        fail(f"{what}: saves failed without an error logged: {state}")
    if state["gameState"] != "RunGameState" or state["quit"]:
        fail(f"{what}: play did not go on: {state}")
    after = {path.name: path.read_bytes() for path in saves(data)}
    if after != before:
        fail(f"{what}: the old save was changed")
    game = Game(playtest, data, START)
    deaths = check_start(game.next_state(), deaths, data, f"start after {what}")
    game.process.communicate(timeout=120)
    return deaths


def no_bytes_written():
    """In the game's process: every write to a file fails, as on a full disk, for any user. A signal that is ignored
    stays ignored in the program that follows, which then sees EFBIG instead of being killed."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


def nothing():
    pass


def mounted(data, options, fill):
    """Moves the data folder onto a small file system, full or read-only; None where nothing can be mounted."""
    kept = data.with_name(data.name + "-kept")

    def make():
        data.rename(kept)
        data.mkdir()
        # Room for what the folder holds, and a little more that the filler takes.
        held = sum(path.stat().st_size for path in kept.rglob("*") if path.is_file())
        size = held + 64 * 4096 * (1 + len(list(kept.rglob("*"))))
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", str(data)], check=True)
        shutil.copytree(kept, data, dirs_exist_ok=True)
        if fill:
            filler = os.open(data / "filler", os.O_WRONLY | os.O_CREAT)
            try:
                while os.write(filler, b"\0" * 4096):
                    pass
            except OSError:
                pass
            os.close(filler)
        else:
            subprocess.run(["mount", "-o", "remount,ro", str(data)], check=True)

    def undo():
        if os.path.ismount(data):
            subprocess.run(["umount", str(data)], check=True)
        if kept.exists():
            shutil.rmtree(data)
            kept.rename(data)

    return make, undo


def can_mount(folder):
    probe = folder / "probe"
    probe.mkdir()
    done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", str(probe)],
                          stderr=subprocess.DEVNULL).returncode == 0
    if done:
        subprocess.run(["umount", str(probe)], check=True)
    probe.rmdir()
    return done


def purchase_kept(playtest, data, deaths, ending, day, what):
    """On that day of January, buys the bank's free gift, then ends the game by `ending`; the next start must have its
    fish."""
    options = ["--utc", f"2030-01-{day:02}T12:00:00Z"]
    game = Game(playtest, data, START + "click btOpenBank\nwait 1\nclick BankGiftTile/btBuy\nwait 1\n"
                "click btPurchaseOk\nwait 0.5\nstate\n" + ("wait 600\n" if ending else ""), options)
    before = game.next_state()
    bought = game.next_state()
    if bought["fish"] <= before["fish"]:
        fail(f"{what}: the gift brought no fish: {before} then {bought}")
    if ending:
        game.end(ending)
    else:
        game.process.communicate(timeout=120)
    game = Game(playtest, data, START, options)
    state = game.next_state()
    game.process.communicate(timeout=120)
    if state["fish"] != bought["fish"]:
        fail(f"{what}: {bought['fish']} fish after the purchase, {state['fish']} at the next start")
    return check_start(state, deaths, data, f"start after {what}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    random.seed(arguments.seed)
    playtest = arguments.playtest.resolve()

    with tempfile.TemporaryDirectory(prefix="purrbit-kills-") as folder:
        data = Path(folder) / "data"
        started = time.monotonic()
        deaths = kills(playtest, data, arguments.kills)
        deaths = unwritable(playtest, data, deaths, nothing, nothing, "unwritable saves", no_bytes_written)
        if os.geteuid() == 0 and can_mount(Path(folder)):
            deaths = unwritable(playtest, data, deaths, *mounted(data, "", True), "a full data folder")
            deaths = unwritable(playtest, data, deaths, *mounted(data, "", False), "a read-only data folder")
        else:
            print("kill_while_saving: no file system can be mounted here; full and read-only folders are not tried")
        deaths = purchase_kept(playtest, data, deaths, signal.SIGTERM, 2, "SIGTERM after a purchase")
        deaths = purchase_kept(playtest, data, deaths, None, 3, "closing after a purchase")
        print(f"kill_while_saving: {arguments.kills} kills survived, {deaths} deaths kept, "
              f"{time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
