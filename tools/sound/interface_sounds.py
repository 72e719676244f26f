"""Buttons, pick-ups and rewards. The pitched ones keep to C, D, E, G and A, so they agree with each other."""

from cat_sounds import meow
from synth import (BELL, GLASS, MARIMBA, WOOD, decay, hertz, mix, notes, reverb, scatter, series, strike, swell,
                   thump, tone, whoosh, wobble)


def _bubble(seconds, note):
    pitch = hertz(note)
    return decay(tone(seconds, (pitch * 0.6, pitch, pitch, pitch, pitch), (1, 0.12)), 0.008)


def _sparkle(seconds, seed):
    return scatter(seconds, 10, (2600, 4600), 0.18, GLASS, seed)


def _fanfare(tune, chord, cheer):
    return reverb(mix(notes(tune, 0.09, 0.4, MARIMBA), (0.38, notes(chord, 0.015, 1.0)),
                      (0.4, 0.15 * _sparkle(0.6, 1)), (0.6, 0.45 * cheer)))


def buttons():
    return {
        "click_button": mix(strike(0.13, hertz("E5"), WOOD), 0.6 * _bubble(0.14, "E5")),
        "click_menu": series(0.07, (_bubble(0.16, "G4"), _bubble(0.24, "D5"))),
        "click_play": reverb(notes("C5 E5 G5 C6", 0.055, 0.3, MARIMBA), 0.25, 0.15),
        "menu_open": mix(notes("A5 E5 C5", 0.08, 0.35, MARIMBA), 0.25 * whoosh(0.4, (1800, 600))),
        "enemy_info_close": mix(0.4 * whoosh(0.16, (2400, 900)), (0.08, _bubble(0.16, "A4"))),
    }


def pick_ups():
    return {
        "fish_take_1": _bubble(0.15, "G5"),
        "fish_take_2": _bubble(0.15, "A5"),
        "fish_take_3": _bubble(0.15, "C6"),
        "fish_take_4": _bubble(0.15, "D6"),
        "fish_arrive": notes("E6 A6", 0.04, 0.18),
        "fish_fly": mix(decay(tone(0.12, (620, 1250, 1500)), 0.015), 0.2 * whoosh(0.12, (1500, 3000))),
        "take_box": reverb(mix(0.7 * thump(0.15, 200), (0.05, notes("G5 C6 E6 G6", 0.06, 0.45)))),
        "take_map": reverb(mix(0.5 * whoosh(0.12, (1800, 3600)), (0.09, 0.4 * whoosh(0.12, (3600, 2000), 1)),
                               (0.16, notes("D5 A5 D6", 0.08, 0.5)))),
    }


def events():
    return {
        "cat_open_1": _fanfare("C5 E5 G5 A5", "E5 G5 C6", meow(0.35, (600, 800, 780, 620), "miaau", 1.7)),
        "cat_open_2": _fanfare("G4 D5 E5 D5", "G5 D6 G6", meow(0.3, (620, 600, 720, 900), "meaai", 1.8)),
        "cat_open_3": _fanfare("E5 D5 G5 D6", "G5 C6 E6", meow(0.28, (800, 1050, 990, 820), "mieu", 2.0)),
        "reward_open": reverb(mix(series(0.09, (0.5 * strike(0.1, pitch, WOOD) for pitch in (330, 392, 440))),
                                  (0.28, notes("C5 E5 G5 C6 D6 E6 G6", 0.06, 0.5)),
                                  (0.76, notes("C5 G5 E6 C7", 0.012, 0.9)), (0.76, 0.2 * _sparkle(0.6, 2)))),
        "planet_next": reverb(mix(0.6 * whoosh(0.8, (350, 1200, 2600)), (0.1, notes("G4 C5 E5 G5", 0.1, 0.4, MARIMBA)),
                                  (0.5, 0.7 * strike(0.8, hertz("C6"), BELL)))),
        "cat_fall": mix(swell(tone(0.85, wobble(0.85, (1150, 900, 560, 280), 8, 0.025), (1, 0.15, 0.05)), 0.04, 0.4),
                        0.12 * whoosh(0.85, (2000, 500))),
    }
