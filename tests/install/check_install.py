#!/usr/bin/env python3
"""Installs a release build into a temporary prefix and checks it as a desktop would see it:

    check_install.py BUILD     (BUILD is build/release, with purrbit, its icons and playtest built)

Only the game's files are installed; the desktop entry and the AppStream metadata are valid; each icon is the size of
its folder; `purrbit --version` gives the build's version, and the metadata's newest release is that version. Then the
installed game starts under an X server of its own, from another working folder, and is played: once the menu is up
a click on its play button starts a level, which the analytics log records. The game logs only warnings and errors
once it has started, so no line of game.log marks the menu; the level's start shows that the menu was reached.
"""
import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
PATIENCE = 60
# The play button sits low in the middle of the menu, at this fraction of the window's height.
PLAY_BUTTON = (0.5, 0.83)
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
# What normal play logs as an error: there is no account to sign in with.
NO_ACCOUNT = "[error] OnAuthentificationFailed(NoAccount)"


def fail(message):
    sys.exit(f"check_install: {message}")


def run(*command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode:
        fail(f"{' '.join(map(str, command))} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def check_files(prefix):
    """The installed files are the game's alone: no playtest, no tool of the build."""
    expected = [
        "bin/purrbit",
        "share/applications/purrbit.desktop",
        "share/metainfo/com.example.purrbit.Purrbit.metainfo.xml",
        "share/doc/purrbit/copyright",
        "share/icons/hicolor/scalable/apps/purrbit.svg",
        *(f"share/icons/hicolor/{size}x{size}/apps/purrbit.png" for size in ICON_SIZES),
    ]
    installed = sorted(path.relative_to(prefix).as_posix() for path in prefix.rglob("*") if not path.is_dir())
    stray = [path for path in installed if path not in expected and not path.startswith("share/purrbit/")]
    missing = [path for path in expected if path not in installed]
    if stray or missing:
        fail(f"installed but not the game's: {stray}; not installed: {missing}")
    for path in ["share/purrbit/version.json", "share/purrbit/fonts/Comfortaa-Bold.ttf", "share/purrbit/icon_app.png"]:
        if path not in installed:
            fail(f"the assets lack {path}")
    for size in ICON_SIZES:
        header = (prefix / f"share/icons/hicolor/{size}x{size}/apps/purrbit.png").read_bytes()[:24]
        if header[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", header[16:24]) != (size, size):
            fail(f"the {size} pixel icon is no {size} by {size} PNG")


def check_metadata(prefix, build):
    run("desktop-file-validate", prefix / "share/applications/purrbit.desktop")
    metainfo = prefix / "share/metainfo/com.example.purrbit.Purrbit.metainfo.xml"
    run("appstreamcli", "validate", "--no-net", metainfo)

    version = json.loads((build / "assets/version.json").read_text())
    expected = f"Purrbit {version['versionString']} ({version['versionCode']})"
    with tempfile.TemporaryDirectory(prefix="purrbit-elsewhere-") as elsewhere:
        printed = run(prefix / "bin/purrbit", "--version", cwd=elsewhere).strip()
    if printed != expected:
        fail(f"the installed purrbit --version printed '{printed}', not '{expected}'")
    newest = ElementTree.parse(metainfo).find("releases/release").get("version")
    if newest != version["versionString"]:
        fail(f"the metadata's newest release is {newest}, but the build is {version['versionString']}: add a release")


def give_consent(build, data):
    """A new player is asked for consent first; playtest of the same build answers it in the data folder."""
    script = "until timeScale 0\nclick btLicence\nclick btConfirm\nuntil uiState WaitToPlay 60\n"
    run(build / "playtest", "--data-dir", data, "-", input=script)
    for log in data.glob("analytics/*.jsonl"):
        log.unlink()


def start_x_server():
    """An X server of its own, and its display's name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as display:
        number = display.readline().strip()
    if not number:
        fail("Xvfb did not start")
    return server, f":{number}"


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.5)
    fail(f"{what} did not happen in {PATIENCE} seconds")


def play(prefix, build, folder):
    data, elsewhere, home = folder / "data", folder / "elsewhere", folder / "home"
    for made in (elsewhere, home):
        made.mkdir()
    give_consent(build, data)
    server, display = start_x_server()
    environment = {**os.environ, "DISPLAY": display, "HOME": str(home), "SDL_VIDEODRIVER": "x11"}
    environment.pop("XDG_DATA_HOME", None)
    game = subprocess.Popen([prefix / "bin/purrbit", "--data-dir", data], cwd=elsewhere, env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        def xdotool(*arguments):
            return subprocess.run(["xdotool", *arguments], env=environment, capture_output=True, text=True).stdout

        def shown():
            return xdotool("search", "--onlyvisible", "--name", "^Purrbit$").split()

        window = wait_for("the game's window", shown)[0]
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
        x, y = (round(int(geometry[side]) * part) for side, part in zip(("WIDTH", "HEIGHT"), PLAY_BUTTON))
        analytics = data / "analytics/engine.jsonl"

        def level_started():
            xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")
            return analytics.exists() and '"name":"level_start"' in analytics.read_text()

        wait_for("a level's start after a click on the menu's play button", level_started)
        game.send_signal(signal.SIGTERM)
        status = game.wait(PATIENCE)
    finally:
        if game.poll() is None:
            game.kill()
        server.terminate()
        server.wait()
    if status:
        fail(f"the game ended with status {status}:\n{game.stderr.read()}")

    log = (data / "game.log").read_text().splitlines()
    errors = [line for line in log if "[error]" in line or "[exception]" in line]
    if not any(line.endswith("starts.") for line in log) or any(not line.endswith(NO_ACCOUNT) for line in errors):
        fail("the game's log shows a fault:\n" + "\n".join(log))
    # The sound library may keep its own settings in the home folder; the game keeps nothing there.
    strays = [*elsewhere.iterdir(), *home.glob(".local/share/*")]
    if strays:
        fail("the game wrote outside its data folder: " + ", ".join(map(str, strays)))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory(prefix="purrbit-install-") as folder:
        folder = Path(folder)
        prefix = folder / "prefix"
        run("cmake", "--install", build, "--prefix", prefix)
        check_files(prefix)
        check_metadata(prefix, build)
        play(prefix, build, folder)
    print("The installed game has only its own files, valid metadata, its version, and plays.")


if __name__ == "__main__":
    main()
