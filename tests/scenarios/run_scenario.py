#!/usr/bin/env python3
"""Runs one scenario: run_scenario.py PLAYTEST SCENARIO.txt

A scenario is a playtest script. It runs in a fresh working folder, with "data" there as its data folder. Two comments
have a meaning:

    # options: --user ann --seed 7     on the first line: playtest's options
    # restart: --user ann              anywhere: close the game, and play the rest in a new run with these options

The runs share the working folder, so a run with "--data-dir other --cloud-dir cloud" is a second device. In options,
{scenarios} stands for the folder of this file. The game does not see the machine's locale, so that a new player speaks
English wherever the scenario runs.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

DIRECTIVE = re.compile(r"#\s*(options|restart):(.*)")
LOCALE_VARIABLES = ("LC_ALL", "LC_MESSAGES", "LANG")


def split_runs(lines):
    """Each run's options and lines. Blank lines stand for those before it, so that failures name the file's line."""
    runs = [("", [])]
    for number, line in enumerate(lines):
        directive = DIRECTIVE.match(line)
        if directive and directive[1] == "restart":
            runs.append((directive[2], [""] * number))
        elif directive and number == 0:
            runs[0] = (directive[2], [])
        elif directive:
            sys.exit(f"line {number + 1}: options belong on the first line")
        runs[-1][1].append(line)
    return runs


def main(playtest, scenario):
    environment = {name: value for name, value in os.environ.items() if name not in LOCALE_VARIABLES}
    with tempfile.TemporaryDirectory(prefix="purrbit-scenario-") as folder:
        for options, lines in split_runs(scenario.read_text().splitlines()):
            words = [word.replace("{scenarios}", str(Path(__file__).resolve().parent)) for word in shlex.split(options)]
            if not any(word.startswith("--data-dir") for word in words):
                words += ["--data-dir", "data"]
            if subprocess.run([playtest, *words, "-"], input="\n".join(lines), text=True, cwd=folder,
                              env=environment).returncode:
                sys.exit(f"{scenario.name} failed")


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]))
