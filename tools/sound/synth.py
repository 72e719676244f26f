"""A small synthesiser. A sound is a mono array; times are in seconds and pitches in hertz.

A contour is a number, a tuple of values spread evenly over the sound, or an array of one value
per sample. Noise is seeded, so the same call always gives the same samples.
"""

import numpy as np

from loudness import RATE

_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# Partials of struck things: (frequency ratio, strength, share of the ringing time).
WOOD = ((1, 1, 1), (2.6, 0.45, 0.5), (4.3, 0.2, 0.3))
MARIMBA = ((1, 1, 1), (4, 0.25, 0.3), (9.2, 0.04, 0.12))
BELL = ((1, 1, 1), (2, 0.3, 0.7), (3, 0.12, 0.45), (4.2, 0.06, 0.25))
GLASS = ((1, 1, 1), (2.32, 0.4, 0.6), (3.9, 0.15, 0.4))
METAL = ((1, 1, 1), (1.47, 0.8, 0.8), (2.09, 0.7, 0.7), (2.83, 0.5, 0.5), (4.11, 0.3, 0.35))

# The first two formants of each vowel, for a human-sized throat.
_VOWELS = {"m": (250, 1100), "i": (330, 2300), "e": (550, 1900), "a": (850, 1350), "o": (520, 900), "u": (330, 750)}


def hertz(note):
    """The pitch of a note such as "A4" or "F#5"."""
    return 440 * 2 ** ((_SEMITONES[note[0]] + ("#" in note)) / 12 + int(note[-1]) - 4)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, contour):
    """One value per sample, easing from each value of the contour to the next."""
    if isinstance(contour, np.ndarray):
        return contour
    values = np.atleast_1d(contour)
    share, index = np.modf(np.linspace(0, len(values) - 1, round(seconds * RATE)))
    return np.interp(index + (share + np.sin(share * np.pi / 2) ** 2) / 2, range(len(values)), values)


def wobble(seconds, contour, rate, depth):
    return curve(seconds, contour) * (1 + curve(seconds, depth) * np.sin(_phase(seconds, rate)))


def _phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(curve(seconds, pitch)) / RATE


def _unit(sound):
    return sound / np.abs(sound).max()


def swell(sound, attack=0.02, release=0.08):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(np.minimum(time / attack, time[::-1] / release), 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def decay(sound, attack=0.003):
    return swell(sound * np.exp(-np.linspace(0, 5, len(sound))), attack, len(sound) / RATE / 5)


def flutter(sound, rate, depth=0.8):
    seconds = len(sound) / RATE
    return sound * (1 - curve(seconds, depth) * np.sin(_phase(seconds, rate) / 2) ** 2)


def tone(seconds, pitch, harmonics=(1,)):
    phase = _phase(seconds, pitch)
    return _unit(sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1)))


def noise(seconds, centre, octaves=0.6, seed=0):
    """A band of noise whose centre follows a contour."""
    white = np.random.RandomState(seed).standard_normal(round(seconds * RATE))
    spectrum = np.fft.rfft(white)
    bins = np.log2(np.fft.rfftfreq(len(white), 1 / RATE) + 1)
    path = np.log2(curve(seconds, centre))
    step = 0.25
    sound = np.zeros(len(white))
    for band in np.arange(path.min(), path.max() + step, step):
        filtered = np.fft.irfft(spectrum * np.exp(-0.5 * ((bins - band) / octaves) ** 2), len(white))
        sound += _unit(filtered) * np.maximum(1 - np.abs(path - band) / step, 0)
    return _unit(sound)


def voice(seconds, pitch, vowels, throat=1.0, brightness=1.0):
    """A sung glide through `vowels`; a `throat` above 1 belongs to a smaller creature."""
    pitch = curve(seconds, pitch)
    phase = _phase(seconds, pitch)
    first, second = (curve(seconds, track) * throat for track in zip(*(_VOWELS[vowel] for vowel in vowels)))
    mouth = curve(seconds, [0.15 if vowel == "m" else 1 for vowel in vowels])
    sound = 0.3 * np.sin(phase)
    for number in range(1, int(7000 / pitch.max()) + 1):
        partial = number * pitch
        resonance = (1 / (1 + ((partial - first) / (170 * throat)) ** 2)
                     + 0.8 * brightness / (1 + ((partial - second) / (240 * throat)) ** 2))
        sound += mouth * resonance / number ** 0.6 * np.sin(number * phase)
    return _unit(sound)


def mix(*layers):
    """Adds layers: each a sound, or (start time, sound)."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    delayed = [np.pad(sound, (round(start * RATE), 0)) for start, sound in placed]
    total = np.zeros(max(map(len, delayed)))
    for sound in delayed:
        total[:len(sound)] += sound
    return total


def series(gap, sounds):
    return mix(*((index * gap, sound) for index, sound in enumerate(sounds)))


def strike(seconds, pitch, material):
    return _unit(mix(*(strength * decay(tone(seconds * ring, pitch * ratio)) for ratio, strength, ring in material)))


def notes(names, gap, ring, material=BELL):
    return _unit(series(gap, (strike(ring, hertz(name), material) for name in names.split())))


def scatter(seconds, count, pitches, ring, material, seed=0):
    """Small pieces landing at random, ever more quietly."""
    random = np.random.RandomState(seed)
    shares = (np.arange(count) + random.uniform(0, 0.8, count)) / count
    return _unit(mix(*((share * seconds, (1 - 0.75 * share) * strike(ring, random.uniform(*pitches), material))
                       for share in shares)))


def thump(seconds, pitch):
    # The overtones carry it on speakers too small for the fundamental.
    return decay(tone(seconds, (pitch * 1.8, pitch, pitch * 0.8, pitch * 0.7), (1, 0.4, 0.15)))


def whoosh(seconds, centre, seed=0):
    return swell(noise(seconds, centre, seed=seed), seconds * 0.35, seconds * 0.6)


def reverb(sound, seconds=0.4, amount=0.25):
    room = decay(noise(seconds, 1800, 1.5), 0.02)
    size = len(sound) + len(room)
    wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room, size), size)
    return mix(_unit(sound), amount * _unit(wet))


def trim(sound, floor=0.003):
    """Drops the inaudible tail, which would keep an audio source busy for nothing."""
    return swell(sound[:np.flatnonzero(np.abs(_unit(sound)) > floor)[-1]], 0.001, 0.01)
