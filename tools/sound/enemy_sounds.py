"""What the things of a level sound like as the cat passes them, and when they catch it. Comic, never cruel."""

from synth import (GLASS, METAL, WOOD, decay, flutter, mix, noise, notes, reverb, scatter, series, strike, swell,
                   thump, tone, voice, whoosh, wobble)


def _saw(seconds, pitch):
    blade = tone(seconds, wobble(seconds, pitch, 24, 0.015), [1 / number for number in range(1, 13)])
    return swell(blade + 0.5 * flutter(noise(seconds, 2800), 48), 0.06, seconds * 0.4)


def _rustle(seconds, centre, rate):
    return swell(flutter(noise(seconds, centre, 0.7), (rate, rate * 1.5, rate * 0.7)), 0.05, seconds * 0.5)


def _growl(seconds, pitch, vowels, rasp=30):
    return swell(flutter(voice(seconds, pitch, vowels), rasp, 0.6), 0.06, seconds * 0.4)


def _wail(seconds, pitch, vowels):
    sung = voice(seconds, wobble(seconds, pitch, 6, 0.035), vowels, 1.1, 0.4)
    return reverb(swell(sung, seconds * 0.2, seconds * 0.45), 0.45, 0.4)


def _boing(seconds, pitch):
    return decay(tone(seconds, wobble(seconds, pitch, 17, (0.25, 0.12, 0.03)), (1, 0.5, 0.3, 0.12)), 0.008)


def _bonk(pitch):
    return mix(strike(0.28, pitch, WOOD), 0.7 * thump(0.25, 140))


def _snap(pitch):
    return mix(strike(0.3, pitch, METAL), 0.6 * decay(noise(0.06, 2500, 1)))


def _chomp(pitch):
    return mix(thump(0.18, pitch), 0.8 * decay(noise(0.14, (2200, 700), 0.8), 0.008))


def _crackle(seconds, count, seed):
    return scatter(seconds, count, (1400, 3400), 0.035, METAL, seed)


def _boom(seconds):
    return mix(thump(seconds * 0.7, 85), 1.3 * decay(noise(seconds, (900, 250, 120), 1.2), 0.006))


def _prick(pitch):
    return decay(tone(0.13, (pitch * 0.7, pitch, pitch * 1.1), (1, 0.3, 0.3)))


def _dizzy():
    return 0.22 * notes("A6 F6 A6 F6", 0.09, 0.2)


def proximity():
    return {
        "near_wood_stick": mix(0.7 * whoosh(0.3, (700, 1700, 800)),
                               (0.08, series(0.07, (strike(0.12, 620, WOOD), 0.7 * strike(0.14, 500, WOOD))))),
        "near_saw": _saw(0.6, (330, 370, 270)),
        "near_angry_bush": mix(_growl(0.5, (120, 165, 110), "oao"), 0.35 * _rustle(0.5, 3000, 16)),
        "near_trap": series(0.11, (0.6 * _snap(1050), _snap(820))),
        "near_angry_ghost": _wail(0.6, (210, 300, 260, 170), "muoa"),
        "near_zombie_hand": mix(_growl(0.6, (105, 125, 85), "ueo", 19), 0.3 * scatter(0.4, 9, (250, 600), 0.06, WOOD)),
        "near_snowball": mix(_rustle(0.6, (300, 420, 240), 8), 0.4 * _rustle(0.6, 1500, 23)),
        "near_obelisk": mix(_rustle(0.6, (200, 300), 27), 0.35 * swell(tone(0.7, 147, (1, 0.6, 0.5)), 0.15, 0.4)),
        "near_tumbleweed": mix(whoosh(0.65, (500, 1100, 600)), (0.05, 0.5 * scatter(0.5, 18, (1200, 2400), 0.04, WOOD))),
        "near_angry_cactus": series(0.17, (_growl(0.16, (230, 200), "ea", 45), _growl(0.26, (260, 170), "ea", 45))),
        "near_mummy": _growl(0.7, (150, 190, 175, 125), "mmumm", 7),
        "near_skorpion": mix(series(0.07, (strike(0.07, pitch, WOOD) for pitch in (1500, 1250) * 3)),
                             0.4 * _rustle(0.45, 4200, 34)),
        "near_small_bomb": mix(_rustle(0.55, (3000, 4400), 40), 0.6 * _crackle(0.45, 9, 1)),
        "near_bones_fish": scatter(0.3, 8, (750, 1400), 0.1, WOOD, 2),
        "near_bush": _rustle(0.42, (2000, 3200, 2200), 13),
        "near_kind_ghost": _wail(0.5, (520, 660, 590, 790), "uuou"),
        "near_trampoline": _boing(0.6, (170, 330, 400, 430)),
        "near_thin_ice": mix(_crackle(0.35, 11, 3), (0.04, 0.5 * decay(tone(0.4, (1900, 900, 700))))),
        "near_cactus": series(0.09, map(_prick, (900, 1200, 1050))),
        "near_spiderweb": series(0.12, (_boing(0.35, (560, 500)), 0.6 * _boing(0.35, (720, 640)))),
        "near_vase": series(0.12, (level * strike(0.25, pitch, GLASS) for level, pitch in ((1, 560), (0.7, 600), (0.4, 570)))),
        "near_mummy_action": mix(_rustle(0.35, (260, 480), 31), (0.25, 0.7 * _growl(0.45, (130, 150, 220), "mmoa", 12))),
    }


def deaths():
    """The saw, bush, trap, ghost and hand have animations of their own; the rest leave room for the fall's whistle."""
    return {
        "death_wood": mix(_bonk(430), (0.15, _dizzy())),
        "death_christmas_stick": mix(_bonk(620), (0.03, 0.45 * scatter(0.35, 10, (2000, 3200), 0.2, GLASS, 4))),
        "death_saw": mix(0.8 * _snap(700), 0.7 * flutter(_saw(2.3, (300, 520, 560, 480, 330, 160)), 4.4, 0.5)),
        "death_angry_bush": mix(0.5 * _rustle(0.35, 2600, 18), (0.15, series(0.25, map(_chomp, (170, 150, 180)))),
                                (1.0, decay(tone(0.25, (420, 140, 330), (1, 0.3)), 0.02)),
                                (1.3, 0.5 * _growl(0.35, (110, 85), "oau", 24))),
        "death_trap": mix(_snap(560), 0.8 * thump(0.25, 130), (0.1, 0.6 * _boing(0.8, (300, 240))), (0.6, _dizzy())),
        "death_angry_ghost": mix(0.6 * whoosh(0.4, (400, 1800)),
                                 (0.15, series(0.24, (_wail(0.22, (pitch, pitch * 0.85), "oa") for pitch in (330, 300, 270)))),
                                 (0.85, _wail(0.8, (250, 330, 480), "aouu"))),
        "death_zombie_hand": mix(0.7 * _chomp(120), (0.2, 0.7 * _growl(1.3, (120, 150, 110, 70), "uaou", 17)),
                                 (0.7, 0.6 * _rustle(1.3, (420, 150), 11)), (1.8, 0.7 * thump(0.3, 90))),
        "death_pumpkin": mix(_bonk(240), 0.7 * decay(flutter(noise(0.4, (1400, 400)), 28))),
        "death_bones_fish": mix(_bonk(700), (0.06, 0.7 * scatter(0.45, 12, (600, 1600), 0.1, WOOD, 5))),
        "death_snowball": mix(thump(0.35, 120), decay(noise(0.55, (1500, 500), 1), 0.015)),
        "death_thin_ice": mix(_crackle(0.12, 7, 6), (0.1, 0.6 * scatter(0.25, 9, (1500, 3200), 0.16, GLASS, 7)),
                              (0.18, decay(noise(0.6, (700, 2200, 1200), 1), 0.03)),
                              (0.45, series(0.1, (0.4 * decay(tone(0.1, (low, low * 2))) for low in (330, 440, 380, 520))))),
        "death_ice_rift": reverb(mix(_crackle(0.1, 6, 8), 0.6 * thump(0.25, 150),
                                     (0.05, 0.7 * notes("E7 B6 G6 E6 B5", 0.06, 0.25, GLASS)))),
        "death_obelisk": mix(_bonk(210), 0.5 * decay(noise(0.3, 500, 1)), (0.1, 0.35 * scatter(0.45, 10, (400, 1100), 0.06, WOOD, 9))),
        "death_tumbleweed": mix(_chomp(160), 0.6 * _rustle(0.55, 1900, 21), 0.4 * _crackle(0.4, 14, 10)),
        "death_cactus": mix(series(0.04, map(_prick, (1300, 1700, 1500))), (0.1, _boing(0.5, (420, 760, 900)))),
        "death_mummy": mix(thump(0.25, 130), (0.08, 0.6 * _growl(0.7, (190, 220, 160, 110), "maomm", 9))),
        "death_skorpion": mix(series(0.07, (strike(0.08, 1400, WOOD), strike(0.08, 1150, WOOD))),
                              (0.14, decay(tone(0.45, (2100, 700, 420), (1, 0.4, 0.3)), 0.006))),
        "death_spiderweb": mix(_boing(0.8, (480, 260, 200)), 0.3 * _rustle(0.3, 3200, 36)),
        "death_vase": mix(strike(0.2, 540, GLASS), 0.6 * decay(noise(0.2, 2200, 1)),
                          (0.05, 0.7 * scatter(0.45, 14, (900, 2600), 0.12, GLASS, 11))),
        # A firework: the bang, then the stars crackling as they fall.
        "death_small_bomb": mix(_boom(0.9), (0.12, 0.55 * _crackle(0.75, 26, 13))),
        "death_rocket": mix(0.4 * swell(tone(0.16, (1100, 2300))), (0.13, _boom(0.6)), (0.3, 0.5 * _crackle(0.6, 20, 12))),
    }
