#!/usr/bin/env python3
"""Renders a labelled contact sheet of every screen and window of the game, for each screen shape and language.

    screens.py [--playtest PATH] [--jobs N] [--only TEXT] OUT_DIR

It plays the shipped game with playtest, as a player would, from profiles that place the player where each screen can
be reached, and saves one picture a screen: OUT_DIR/WxH-LANGUAGE/NAME.png. Each shape and language then gets its sheet,
OUT_DIR/screens-WxH-LANGUAGE.png, a grid of the pictures with their names. Needs rsvg-convert.
"""

import argparse
import concurrent.futures
import json
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from html import escape
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SHAPES = [(540, 960), (450, 1000), (768, 1024)]
LANGUAGES = ["English", "Russian"]

COLUMNS = 6
THUMB_WIDTH = 300
MARGIN = 16
LABEL_HEIGHT = 34
TITLE_HEIGHT = 56

# Saves of a profile carry the moment of the save, in ticks; playtest's clock starts at 2030-01-01.
PROFILE_TIME = 640290960000000000
ALL_TAGS = ["TutorialComplete", "TutorialReward", "MapButton", "OpenNoteButton", "CatStoreButton", "DailyBonus",
            "StarterPack"]
# Enemies whose cards have been seen: no card stops the menus of the planets.
ALL_ENEMIES = ["ZombieHand", "KindGhost", "Pumpkin", "AngryGhost", "ChristmasStick", "Snowball", "SmallBomb", "IceRift",
               "Rocket", "ThinIce", "Trampoline", "GiftBag", "ColdFish", "Obelisk", "Cactus", "Tumbleweed"]
# The preference that the consent window writes when it is accepted.
CONSENT_KEY = "GDPRModule.WasSown"
LANGUAGE_KEY = "Localization.Language"
# After a window opens or closes, its tween has run out by then.
SETTLE = "wait 0.8"


def planet(planet_id, level=1, is_open=True, passed=False):
    """A planet's row of the run's profile, with its checkpoint at its current level."""
    return {"id": planet_id, "progress": level, "progressCheckpoint": level, "isOpen": is_open, "passed": passed}


def profile(planets, current, fish=3000, tags=ALL_TAGS, notes=("part0", "part1"), enemies=()):
    """A plain profile that places the player on a planet, past the tutorial unless the tags say otherwise."""
    return {
        "version": 1,
        "time": PROFILE_TIME,
        "segments": [
            {"$type": "Quorvel.Client.Finance.Model.Storage.PlayerFinanceStorage, Quorvel.Client",
             "resources": [{"key": "Soft", "value": fish}], "purchaseTime": [], "displayTime": []},
            {"$type": "Quorvel.Client.Core.Model.Storage.CoreStorage, Quorvel.Client", "displayTagsList": list(tags),
             "appWasFirstTimeStarted": True},
            {"$type": "Client.Core.Model.Storage.CatsStorage, GameModule",
             "catsList": [{"id": "Marcus"}, {"id": "Comet", "state": "Visible", "adsViewed": 4}],
             "currentCat": "Marcus"},
            {"$type": "Client.Core.Model.Storage.HistoryStorage, GameModule", "historyList": list(notes),
             "enemyInfoList": list(enemies)},
            {"$type": "Client.RunGame.Model.Storage.RunGameStorage, GameModule", "currentPlanet": current,
             "planets": planets},
        ],
    }


@dataclass
class Visit:
    """One run of the game: where it starts, and the script that takes its pictures with `shot NAME`."""

    name: str
    script: str
    profile: dict = None
    options: list = field(default_factory=list)
    consented: bool = True


def shots(visit):
    """The names of its pictures, in order."""
    return [line.split()[1] for line in visit.script.splitlines() if line.startswith("shot ")]


VISITS = [
    Visit("loading", script="""
wait 0.05
shot loading
"""),
    Visit("first start", consented=False, script="""
until timeScale 0
wait 0.5
shot consent
click btConfirm
until gameState RunGameState
until runState Menu
wait 1
shot menu-first-start
"""),
    Visit("windows of the menu", options=["--no-mail-client"],
          profile=profile([planet("One", 6), planet("Dark", is_open=False)], "One"), script=f"""
until gameState RunGameState
until runState Menu
wait 1
shot menu-One
click btSettings
until topScreen SettingsScreen 2
{SETTLE}
shot settings
click btContact
until topScreen CommonWindowScreen 2
{SETTLE}
shot message
click btOk
until topScreen SettingsScreen 2
click btRateUs
until topScreen RateUsScreen 2
{SETTLE}
shot rate-us
click btStar2
wait 1.5
shot rate-us-dislike
click btCloseDislikeWindow
until topScreen SettingsScreen 2
click btClose
until topScreen MainScreen 2
click btOpenBank
until topScreen BankScreen 2
{SETTLE}
shot bank
click BankGiftTile/btBuy
until topScreen IAPPurchaseStatusScreen 2
{SETTLE}
shot bank-purchase
click btPurchaseOk
until topScreen BankScreen 2
click btClose
until topScreen MainScreen 2
{SETTLE}
click btBetterOffer
until topScreen BankOfferScreen 2
{SETTLE}
shot better-offer
back
until topScreen MainScreen 2
{SETTLE}
click btOpenNote
until topScreen NoteScreen 2
wait 1
shot notes
click btPicture
{SETTLE}
shot notes-zoomed
click btPicture
{SETTLE}
click btClose
until topScreen MainScreen 2
{SETTLE}
click btOpenCatStore
until topScreen CatsStoreScreen 2
wait 1
shot cat-store
click btClose
until topScreen MainScreen 2
{SETTLE}
click DayBonus/btClick
wait 1.5
shot daily-gift
tap 0.5 0.5
wait 2.5
shot daily-gift-opened
until runState Menu 10
{SETTLE}
click rightButton
until planet Dark
wait 1.5
shot planet-tablet
click leftButton
until planet One
wait 1.5
click btPlayGame
until runState Play
wait 1.5
shot run
"""),
    Visit("menus of the planets",
          profile=profile([planet("One", 12), planet("Dark", 7), planet("Winter", 21), planet("Desert", 26),
                           planet("Soon", is_open=False)], "One", enemies=ALL_ENEMIES), script="""
until gameState RunGameState
until runState Menu
wait 1
click rightButton
until planet Dark
wait 2
shot menu-Dark
click rightButton
until planet Winter
wait 2
shot menu-Winter
click rightButton
until planet Desert
wait 2
shot menu-Desert
click rightButton
until planet Soon
wait 2
shot menu-Soon
"""),
    Visit("a revival", profile=profile([planet("One", 6)], "One"), script="""
until gameState RunGameState
until runState Menu
click btPlayGame
until runState Play
autoplay 1
until topScreen CountdownScreen 30
wait 1
shot countdown
"""),
    Visit("a checkpoint", profile=profile([planet("One", 10)], "One"), script="""
until gameState RunGameState
until runState Menu
click btPlayGame
until runState Play
autoplay 1
until topScreen CheckpointScreen 30
wait 1
shot checkpoint
until advert true 10
wait 1
shot advert
"""),
    Visit("an enemy card", profile=profile([planet("One", passed=True), planet("Dark", 1)], "Dark"), script="""
until gameState RunGameState
until runState Menu
click btPlayGame
until runState Play
until topScreen EnemyPopupScreen 30
{settle}
shot enemy-card
""".format(settle=SETTLE)),
    Visit("the home room", options=["--home"], profile=profile([planet("One", 6)], "One", fish=500), script=f"""
until gameState HomeGameState
wait 1
shot home
click btCustomize
{SETTLE}
shot home-tab-bed
click [bowl]
{SETTLE}
shot home-tab-bowl
click [tower]
{SETTLE}
shot home-tab-tower
click [wall]
{SETTLE}
shot home-tab-wall
"""),
]


def play(playtest, visit, shape, language, out_dir):
    """Plays one visit into `out_dir`. Gives the reason when it fails, else None."""
    width, height = shape
    with tempfile.TemporaryDirectory(prefix="purrbit-screens-") as folder:
        data = Path(folder) / "data"
        data.mkdir()
        preferences = {LANGUAGE_KEY: language}
        if visit.consented:
            preferences[CONSENT_KEY] = "1"
        (data / "preferences.json").write_text(json.dumps(preferences))
        options = ["--size", f"{width}x{height}", "--data-dir", str(data), *visit.options]
        if visit.profile:
            profile_path = Path(folder) / "profile.json"
            profile_path.write_text(json.dumps(visit.profile))
            options += ["--profile", str(profile_path)]
        lines = [f"shot {out_dir / (line.split()[1] + '.png')}" if line.startswith("shot ") else line
                 for line in visit.script.strip().splitlines()]
        run = subprocess.run([str(playtest), *options, "-"], input="\n".join(lines) + "\n", text=True,
                             capture_output=True, cwd=folder)
    if run.returncode:
        failure = [line for line in (run.stdout + run.stderr).splitlines() if line.startswith("playtest:")]
        return f"{visit.name} at {width}x{height} in {language}: {' '.join(failure) or run.stderr.strip()[-300:]}"
    return None


def png_size(path):
    header = path.read_bytes()[:24]
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def render_sheet(pictures, title, path):
    """A grid of the pictures, each as wide as the others and with its name under it, as one PNG."""
    heights = [height * THUMB_WIDTH / width for width, height in map(png_size, pictures)]
    thumb_height = max(heights)
    cells = []
    for index, (picture, height) in enumerate(zip(pictures, heights)):
        row, column = divmod(index, COLUMNS)
        x = MARGIN + column * (THUMB_WIDTH + MARGIN)
        y = TITLE_HEIGHT + row * (thumb_height + LABEL_HEIGHT + MARGIN)
        # By a path beside the sheet, not inline: the XML reader refuses a document of more than about 10 MB.
        source = escape(picture.relative_to(path.parent).as_posix())
        box = f'x="{x}" y="{y}" width="{THUMB_WIDTH}" height="{height:.1f}"'
        cells.append(
            f'<image {box} href="{source}"/>'
            f'<rect {box} fill="none" stroke="#3b2540" stroke-width="2"/>'
            f'<text x="{x + THUMB_WIDTH / 2}" y="{y + thumb_height + 24}" text-anchor="middle">'
            f'{escape(picture.stem)}</text>'
        )
    rows = -(-len(pictures) // COLUMNS)
    width = MARGIN + COLUMNS * (THUMB_WIDTH + MARGIN)
    height = TITLE_HEIGHT + rows * (thumb_height + LABEL_HEIGHT + MARGIN)
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height:.0f}">'
        f'<rect width="100%" height="100%" fill="#fff6e3"/>'
        f'<g font-family="Comfortaa, sans-serif" font-weight="bold" fill="#3b2540">'
        f'<text x="{MARGIN}" y="38" font-size="28">{escape(title)}</text>'
        f'<g font-size="18">{"".join(cells)}</g></g></svg>'
    )
    drawing = path.with_suffix(".svg")
    drawing.write_text(document)
    try:
        subprocess.run(["rsvg-convert", "-o", str(path), str(drawing)], check=True)
    finally:
        drawing.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out_dir", type=Path, help="where the pictures and the sheets are written")
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/release/playtest")
    parser.add_argument("--jobs", type=int, default=3, help="games played at once")
    parser.add_argument("--only", default="", help="play only the visits whose name holds this text")
    parser.add_argument("--shape", action="append", help="only this shape, as 540x960; may be given again")
    parser.add_argument("--language", action="append", choices=LANGUAGES, help="only this language")
    arguments = parser.parse_args()
    if not arguments.playtest.exists():
        sys.exit(f"screens: no {arguments.playtest}; build it with scripts/build")

    visits = [visit for visit in VISITS if arguments.only in visit.name]
    shapes = [tuple(map(int, shape.split("x"))) for shape in arguments.shape] if arguments.shape else SHAPES
    combos = [(shape, language) for shape in shapes for language in arguments.language or LANGUAGES]
    folders = {combo: arguments.out_dir / f"{combo[0][0]}x{combo[0][1]}-{combo[1]}" for combo in combos}
    for folder in folders.values():
        folder.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        runs = [pool.submit(play, arguments.playtest.resolve(), visit, *combo, folders[combo].resolve())
                for combo in combos for visit in visits]
        failures = [failure for run in runs if (failure := run.result())]

    order = [name for visit in VISITS for name in shots(visit)]
    for (shape, language), folder in folders.items():
        pictures = [folder / f"{name}.png" for name in order if (folder / f"{name}.png").exists()]
        if not pictures:
            continue
        sheet = arguments.out_dir / f"screens-{shape[0]}x{shape[1]}-{language}.png"
        render_sheet(pictures, f"Purrbit at {shape[0]}x{shape[1]}, {language}", sheet)
        print(sheet)
    for failure in failures:
        print(f"screens: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
