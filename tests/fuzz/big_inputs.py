#!/usr/bin/env python3
"""Big inputs from outside: profiles with one list of very many rows, and damaged texts and files of many bytes.

    big_inputs.py FOLDER

writes the fuzzers' big seeds, too large to keep with the small ones, into FOLDER/save_file, FOLDER/cloud_json and
FOLDER/preferences. The same call writes the same bytes. tests/reliability/start_with_big_inputs.py builds its
saves here too.
"""
import json
import random
import shutil
import struct
import sys
from pathlib import Path

# What a player in the middle of the game has, as saved by the game; every list below can be made long.
TIME = 640290967200014400
FINANCE = "Quorvel.Client.Finance.Model.Storage.PlayerFinanceStorage, Quorvel.Client"
CORE = "Quorvel.Client.Core.Model.Storage.CoreStorage, Quorvel.Client"
HISTORY = "Client.Core.Model.Storage.HistoryStorage, GameModule"
CATS = "Client.Core.Model.Storage.CatsStorage, GameModule"
RUN = "Client.RunGame.Model.Storage.RunGameStorage, GameModule"
HOME = "Client.Home.Model.Storage.HomeStorage, GameModule"

# Each list of the profile: its segment, and its row number N.
LIST_ROWS = {
    "resources": (FINANCE, lambda n: {"key": f"Resource{n}", "value": n}),
    "purchaseTime": (FINANCE, lambda n: {"key": f"Offer{n}", "value": TIME + n}),
    "displayTime": (FINANCE, lambda n: {"key": f"Offer{n}", "value": TIME + n}),
    "displayTagsList": (CORE, lambda n: f"Tag{n}"),
    "historyList": (HISTORY, lambda n: f"Note{n}"),
    "enemyInfoList": (HISTORY, lambda n: ["Saw", "Bush", "Trap"][n % 3]),
    "catsList": (CATS, lambda n: {"id": f"Cat{n}", "state": 1}),
    "planets": (RUN, lambda n: {"id": f"Planet{n}", "progress": 1, "progressCheckpoint": 1}),
    "itemsList": (HOME, lambda n: {"id": f"item_{n}", "level": 1}),
    "activeItemsList": (HOME, lambda n: {"groupId": f"group_{n}", "itemId": f"item_{n}", "level": 1}),
}

# The four bytes that a save file of format version 1 begins with.
FILE_HEADER = struct.pack("<i", 1)
# Beneath the few MiB that the game reads at most, so that the bytes are read and not only refused.
BIG = 2 << 20
# Under the fuzzers' coverage and sanitizers each row costs about 2 ms, an object, or 0.5 ms, a text, over the reads and
# writes of one input: these lists take some 4 s, well within the 10 s that an input may take, even a doubled one.
SEED_OBJECT_ROWS = 1_500
SEED_TEXT_ROWS = 5_000
SEED_PREFERENCES = 5_000


def middle_profile():
    return {"version": 7, "time": TIME, "segments": [
        {"$type": FINANCE, "resources": [{"key": "Soft", "value": 122.0}], "purchaseTime": [], "displayTime": []},
        {"$type": CORE, "displayTagsList": [], "gameFirstStartTime": TIME, "appWasFirstTimeStarted": True},
        {"$type": HISTORY, "historyList": ["Note1"], "enemyInfoList": ["Saw"]},
        {"$type": CATS, "catsList": [{"id": "Marcus"}], "currentCat": "Marcus"},
        {"$type": RUN, "currentPlanet": "Dark", "deathCount": 118, "planets": [
            {"id": "One", "progress": 40, "progressCheckpoint": 40, "isOpen": True, "passed": True},
            {"id": "Dark", "progress": 13, "progressCheckpoint": 10, "isOpen": True}]},
        {"$type": HOME, "itemsList": [{"id": "bed_basket", "level": 1}],
         "activeItemsList": [{"groupId": "bed", "itemId": "bed_basket", "level": 1}]},
    ]}


def long_list_profile(name, rows):
    """The middle profile's text with `rows` more rows in its list `name`, after those it has."""
    profile = middle_profile()
    tag, row = LIST_ROWS[name]
    segment = next(segment for segment in profile["segments"] if segment["$type"] == tag)
    segment[name] = segment.get(name, []) + [row(n) for n in range(rows)]
    return json.dumps(profile, separators=(",", ":")).encode()


def damaged_text(size, seed=1):
    """A profile's opening and then random bytes, nearly all of which begin no UTF-8 character, `size` in all."""
    opening = b'{"version":7,"segments":['
    return opening + random.Random(seed).randbytes(size - len(opening))


def damaged_file(size, seed=1):
    """A save file of the right format version whose ciphertext is random: it deciphers to random bytes."""
    return FILE_HEADER + random.Random(seed).randbytes(size - len(FILE_HEADER))


def many_preferences(count):
    return json.dumps({f"Probe.key{n}": n for n in range(count)}, indent=2).encode()


def write_seeds(folder):
    # The save fuzzer's first byte: even for the text under the build's cipher, odd for the file itself. The cloud
    # fuzzer's: even alone, odd beside a local save.
    seeds = {
        "save_file": {
            "long_offer_times": b"\0" + long_list_profile("purchaseTime", SEED_OBJECT_ROWS),
            "long_notes": b"\0" + long_list_profile("historyList", SEED_TEXT_ROWS),
            "damaged_text": b"\0" + damaged_text(BIG),
            "damaged_file": b"\1" + damaged_file(BIG),
        },
        "cloud_json": {
            "long_offer_times": b"\0" + long_list_profile("displayTime", SEED_OBJECT_ROWS),
            "long_items": b"\1" + long_list_profile("itemsList", SEED_OBJECT_ROWS),
            "damaged_text": b"\1" + damaged_text(BIG),
        },
        "preferences": {
            "many_keys": many_preferences(SEED_PREFERENCES),
            "damaged_text": b'{"Probe.key": "' + damaged_text(BIG)[1:],
        },
    }
    for fuzzer, inputs in seeds.items():
        shutil.rmtree(folder / fuzzer, ignore_errors=True)
        (folder / fuzzer).mkdir(parents=True)
        for name, data in inputs.items():
            (folder / fuzzer / name).write_bytes(data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_seeds(Path(sys.argv[1]))
