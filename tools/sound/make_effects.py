#!/usr/bin/env python3
"""Synthesises every effect into content/audio/effects/."""

import argparse

import cat_sounds
import enemy_sounds
import interface_sounds
from mastering import AUDIO_DIR, write_ogg
from synth import mix, trim

FAMILIES = (cat_sounds.meows, interface_sounds.buttons, interface_sounds.pick_ups, interface_sounds.events,
            enemy_sounds.proximity, enemy_sounds.deaths)
OGG_QUALITY = 5
# Keeps the attack clear of the fade that mastering puts on the first samples.
LEAD_IN_SECONDS = 0.005


def main():
    argparse.ArgumentParser(description=__doc__).parse_args()
    for family in FAMILIES:
        for stem, sound in family().items():
            write_ogg(AUDIO_DIR / "effects" / f"{stem}.ogg", mix((LEAD_IN_SECONDS, trim(sound))), OGG_QUALITY)


if __name__ == "__main__":
    main()
