"""How loud a sound seems, in LUFS (ITU-R BS.1770), and bringing one-shots to a chosen loudness."""

import numpy as np
from scipy import signal

from .dsp import RATE, decibels, fade, gain, highpass, limit, samples

# Vorbis overshoots on sharp attacks, so masters stay this far under full scale.
CEILING = gain(-2.5)

# The standard's ear weighting at 44.1 kHz: a presence shelf, then a rumble filter.
EAR = [[1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543], [1, -2, 1, 1, -1.98916967, 0.98919904]]


def _powers(sound, window, hop):
    weighted = signal.sosfilt(EAR, sound, axis=0).reshape(len(sound), -1)
    size = samples(window)
    energy = np.cumsum(np.pad((weighted**2).sum(axis=1), (1, max(size - len(sound), 0))))
    return (energy[size:] - energy[:-size])[:: samples(hop)] / size


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def integrated(sound):
    """The loudness of a whole piece, leaving out its pauses."""
    powers = _powers(sound, 0.4, 0.1)
    return _lufs(powers[powers >= powers.mean() / 10].mean())


def loudest_moment(sound):
    """The loudness of the loudest tenth of a second, which is what one hears of a blow or a bark."""
    return _lufs(_powers(sound, 0.1, 0.005).max())


def finish(sound, level):
    """A mono one-shot without rumble, trailing silence or clicking ends, whose loudest moment is near `level`."""
    sound = highpass(sound, 35)
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-54))
    sound = fade(sound[: audible[-1] + RATE // 100], 0.0007, 0.012)
    for _ in range(2):  # The second pass makes up for what the limiter took.
        sound = limit(sound * gain(level - loudest_moment(sound)), CEILING)
    return sound
