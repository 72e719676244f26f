"""The one measure of loudness that mastering aims at and the level check enforces.

It is K-weighted power, as in ITU-R BS.1770, but over blocks short enough for a click. Each block
counts in proportion to its own power, so that a long quiet tail does not make a sound count as quiet.
Standard library only.
"""

import math

RATE = 44100
TARGET_DB = -20.0
# Heard thousands of times and played at full volume, so these are softer in the file itself.
FREQUENT_PREFIXES = ("meow_", "fish_")
FREQUENT_OFFSET_DB = -4.0

_BLOCK = RATE // 10
_K_GAIN_DB = -0.691  # Cancels the filter's gain at 1 kHz.


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude > 0 else -math.inf


def amplitude(db):
    return 10 ** (db / 20)


def target_for(stem):
    return TARGET_DB + (FREQUENT_OFFSET_DB if stem.startswith(FREQUENT_PREFIXES) else 0)


def _block_powers(samples):
    """The mean square of each block after the K filter; the coefficients hold for RATE alone."""
    x1 = x2 = s1 = s2 = y1 = y2 = 0.0
    for start in range(0, len(samples), _BLOCK):
        energy = 0.0
        for x in samples[start:start + _BLOCK]:
            shelf = 1.530841 * x - 2.650980 * x1 + 1.169079 * x2 + 1.663655 * s1 - 0.712595 * s2
            y = shelf - 2 * s1 + s2 + 1.989170 * y1 - 0.989199 * y2
            x2, x1 = x1, x
            s2, s1 = s1, shelf
            y2, y1 = y1, y
            energy += y * y
        yield energy / _BLOCK


def measure(channels):
    """Loudness in dB of one list of samples (-1 to 1) per channel."""
    powers = [sum(block) for block in zip(*map(_block_powers, channels))]
    if not any(powers):
        return -math.inf
    return _K_GAIN_DB + 10 * math.log10(sum(power * power for power in powers) / sum(powers))
