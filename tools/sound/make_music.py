#!/usr/bin/env python3
"""Renders each ABC score to a seamless loop, content/audio/music/music_<score>.ogg.

Every voice of every section is rendered alone and set to the level of its role, so the mix does not
depend on how loud an instrument of the sound font happens to be.
"""

import argparse
import re
import struct
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction
from pathlib import Path

import numpy as np

from loudness import RATE, TARGET_DB, amplitude
from mastering import AUDIO_DIR, at_loudness, write_ogg

# The tracks as abc2midi orders them: level against the melody in dB, and pan from -1 to 1.
ROLES = {"melody": (0, 0.0), "drums": (-8, 0.1), "counter": (-7, 0.35), "chords": (-5, -0.35), "bass": (-4, 0.0)}
# In dB against the theme: the second section opens out and the third draws back.
SECTION_LEVELS = {"B": 0.5, "C": -1.5}
OGG_QUALITY = 3
END_OF_TRACK = b"\xff\x2f\x00"
# An empty text event 4096 ticks (over eight beats) later keeps the synthesiser running while notes ring out.
RING_OUT = b"\xff\x01\x00\xa0\x00"


def read_score(score):
    """The order of sections, and for each section a tune of its own and its length in samples."""
    header, *bodies = re.split(r"^P:(?=[A-Z]$)", score.read_text(), flags=re.M)
    fields = dict(re.findall(r"^([MQP]):(.*)$", header, flags=re.M))
    beat, per_minute = map(Fraction, fields["Q"].split("="))
    bar_samples = Fraction(fields["M"]) / beat / per_minute * 60 * RATE
    header = header.replace(f"P:{fields['P']}\n", "")
    sections = {}
    for body in bodies:
        name, voices = body.split("\n", 1)
        bars = voices.split("V:2")[0].count("|")
        sections[name] = (header + voices, round(bars * bar_samples))
    return fields["P"], sections


def solo_midi_files(abc, folder):
    """The bytes of one MIDI file per role."""
    source, midi = folder / "section.abc", folder / "section.mid"
    source.write_text(abc)
    log = subprocess.run(["abc2midi", source, "-o", midi], capture_output=True, text=True, check=True).stdout
    if re.search("Error|Warning", log):
        raise ValueError(f"{log}in\n{abc}")

    data = midi.read_bytes()
    division, rest, tracks = data[12:14], data[14:], []
    while rest:
        end = 8 + int.from_bytes(rest[4:8], "big")
        events = rest[8:end].removesuffix(END_OF_TRACK) + RING_OUT + END_OF_TRACK
        tracks.append(b"MTrk" + struct.pack(">I", len(events)) + events)
        rest = rest[end:]
    tempo, *voices = tracks
    if len(voices) != len(ROLES):
        raise ValueError(f"expected the tracks {', '.join(ROLES)} in\n{abc}")
    return [b"MThd" + struct.pack(">IHH", 6, 1, 2) + division + tempo + voice for voice in voices]


def synthesise(midi_bytes, sound_font, folder):
    midi, raw = folder / "solo.mid", folder / "solo.raw"
    midi.write_bytes(midi_bytes)
    settings = ("dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.6", "reverb.level=0.7")
    subprocess.run(
        ["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
         *(f"-osynth.{setting}" for setting in settings), sound_font, midi],
        check=True, capture_output=True)
    return np.fromfile(raw, np.float32).reshape(-1, 2).T.astype(float)


def render_section(abc, sound_font):
    with tempfile.TemporaryDirectory() as name:
        voices = [synthesise(midi, sound_font, Path(name)) for midi in solo_midi_files(abc, Path(name))]
    mix = np.zeros((2, max(voice.shape[1] for voice in voices)))
    for voice, (level, pan) in zip(voices, ROLES.values()):
        mix[:, :voice.shape[1]] += at_loudness(voice * np.sqrt([[1 - pan], [1 + pan]]), TARGET_DB + level)
    return mix


def make_tune(score, sound_font):
    order, sections = read_score(score)
    sounds = {name: render_section(abc, sound_font) * amplitude(SECTION_LEVELS.get(name, 0))
              for name, (abc, _) in sections.items()}
    lengths = [sections[name][1] for name in order]
    loop = np.zeros((2, sum(lengths)))
    for name, start in zip(order, np.cumsum([0, *lengths])):
        # What rings on after the last bar wraps round to the first, as it would in a repeat.
        loop[:, (start + np.arange(sounds[name].shape[1])) % loop.shape[1]] += sounds[name]
    write_ogg(AUDIO_DIR / "music" / f"music_{score.stem}.ogg", loop, OGG_QUALITY)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scores", nargs="*", type=Path, help="default: every score")
    parser.add_argument("--sound-font", type=Path, default="/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
    arguments = parser.parse_args()
    if not arguments.sound_font.is_file():
        parser.error(f"no sound font at {arguments.sound_font}")
    scores = arguments.scores or sorted((AUDIO_DIR / "scores").glob("*.abc"))
    with ProcessPoolExecutor(max_workers=4) as pool:
        for job in [pool.submit(make_tune, score, arguments.sound_font) for score in scores]:
            job.result()


if __name__ == "__main__":
    main()
