"""Mixes a film's music, effects and voices."""

import numpy as np
from scipy.ndimage import uniform_filter1d
from sound import files
from sound.babble import babble
from sound.dsp import gain, limit, samples
from sound.loudness import integrated

LOUDNESS = -19
CEILING = gain(-5)  # AAC overshoots on blows by up to 3 dB.
MUSIC_LEVEL = gain(-3)
UNDER_SPEECH = gain(-5)


def _add(track, time, sound):
    start = samples(time)
    sound = sound.reshape(len(sound), -1)[: max(len(track) - start, 0)]
    track[start : start + len(sound)] += sound


def _faded(sound, rise, fall):
    count = np.arange(len(sound))
    return sound * np.minimum(np.minimum(count / samples(rise), count[::-1] / samples(fall)), 1)[:, np.newaxis]


def mix(film):
    """The stereo signal, as loud as every other film's."""
    music, rest = np.zeros((2, samples(film.length), 2))
    ends = [time for time, _, _ in film.music[1:]] + [film.length]
    for (time, track, start), end in zip(film.music, ends):
        if track:
            loop = np.roll(files.read(files.path_of(f"music/{track}")), -samples(start), axis=0)
            _add(music, time, _faded(loop[: samples(end - time)], 0.02, 0.12))
    for time, name, decibels in film.sounds:
        _add(rest, time, files.read(files.path_of(name)) * gain(decibels - 2))
    level = np.full(len(music), MUSIC_LEVEL)
    for time, seconds, voice, text in film.lines:
        _add(rest, time, babble(text, voice, seconds) * gain(-2))
        level[samples(time) : samples(time + seconds)] = MUSIC_LEVEL * UNDER_SPEECH
    whole = _faded(rest + music * uniform_filter1d(level, samples(0.25))[:, np.newaxis], 0.01, 0.5)
    return limit(whole * gain(LOUDNESS - integrated(whole)), CEILING)
