"""A small formant synthesiser: a buzzing throat, shaped by a mouth that moves from one speech sound to the next."""

from dataclasses import dataclass
from typing import NamedTuple

import numpy as np
from scipy import ndimage

from .dsp import (RATE, TAU, curve, drive, fade, highpass, lowpass, resonate, samples, saw, shape, sine, sweep, unit,
                  wander)


@dataclass(frozen=True)
class Voice:
    pitch: float  # Of calm speech, in hertz.
    mouth: float = 1.0  # Scales the formants: below 1 is a bigger head.
    growl: float = 0.1
    breath: float = 0.1
    melody: float = 1.0  # How far the pitch moves.
    pace: float = 1.0
    tremble: float = 0.0  # Vibrato, in semitones.
    metal: float = 0.0  # Ring modulation, for machines.


class Phone(NamedTuple):
    formants: tuple
    seconds: float = 0.0  # Vowels have none of their own: they share what the consonants leave.
    buzz: float = 1.0
    puff: float = 0.0
    hiss: float = 0.0
    hiss_pitch: float = 4000


LIPS, TEETH, PALATE = (260, 850, 2200), (270, 1700, 2650), (280, 1950, 2300)
VOWELS = {
    "a": Phone((780, 1220, 2600)),  # father
    "A": Phone((720, 1680, 2500)),  # cat
    "e": Phone((560, 1850, 2550)),  # bed
    "i": Phone((320, 2200, 2900), buzz=0.8),  # see
    "o": Phone((540, 880, 2500)),  # more
    "u": Phone((350, 800, 2300), buzz=0.8),  # too
    "U": Phone((620, 1200, 2450)),  # cup
}
PHONES = VOWELS | {
    "h": Phone((650, 1400, 2500), 0.055, 0, 0.3),
    "y": Phone((280, 2200, 2950), 0.05, 0.6),
    "w": Phone((310, 650, 2200), 0.055, 0.6),
    "r": Phone((430, 1150, 1600), 0.06, 0.7),
    "l": Phone((360, 1100, 2750), 0.05, 0.55),
    "m": Phone((250, 1000, 2200), 0.06, 0.35),
    "n": Phone((250, 1500, 2600), 0.055, 0.35),
    "b": Phone(LIPS, 0.04, 0.1),
    "d": Phone(TEETH, 0.04, 0.1, hiss=0.03),
    "g": Phone(PALATE, 0.04, 0.12, hiss=0.04, hiss_pitch=2000),
    "p": Phone(LIPS, 0.025, 0, hiss=0.2, hiss_pitch=900),
    "t": Phone(TEETH, 0.03, 0, hiss=0.25, hiss_pitch=4200),
    "k": Phone(PALATE, 0.035, 0, hiss=0.3, hiss_pitch=1900),
    "f": Phone(LIPS, 0.07, 0, 0.05, 0.08, 3000),
    "v": Phone(LIPS, 0.045, 0.25, 0, 0.05, 3000),
    "s": Phone(TEETH, 0.075, 0, 0, 0.16, 6500),
    "z": Phone(TEETH, 0.06, 0.25, 0, 0.1, 6000),
    "S": Phone(PALATE, 0.075, 0, 0, 0.22, 3000),  # shoe
    "-": Phone((400, 1400, 2500), 0.035, 0),  # The mouth shut, as before a stop.
}
UPPER_FORMANTS = (3400, 4300, 5400)
BANDWIDTHS = (110, 130, 180, 260, 340, 500)


def _phones(spelling):
    """The phones of a spelling. An "h" is breathed through the mouth of the vowel next to it."""
    for stop in "ptk":
        spelling = spelling.replace(stop, "-" + stop)
    spelling = spelling.lstrip("-")
    for index, letter in enumerate(spelling):
        vowels = [VOWELS[near] for near in spelling[index:] + spelling[::-1] if near in VOWELS]
        yield PHONES[letter]._replace(formants=vowels[0].formants) if letter == "h" and vowels else PHONES[letter]


def _lengths(phones, seconds):
    """Each phone's samples. In quick speech the consonants give way, so that the vowels still sound."""
    fixed = np.array([phone.seconds for phone in phones])
    vowels = fixed == 0
    if vowels.any():
        fixed *= min(1, 0.55 * seconds / max(fixed.sum(), 1e-6))
        fixed[vowels] = (seconds - fixed.sum()) / vowels.sum()
    return np.diff(np.round(np.cumsum([0, *fixed]) * samples(seconds) / fixed.sum())).astype(int)


def _even(sound):
    """Takes out the loudness changes that the filters cause, so that the phone table alone decides them."""
    power = ndimage.uniform_filter1d(sound**2, samples(0.025))
    return sound / np.sqrt(np.abs(power) + 1e-3 * power.mean())


def utter(rng, voice, spelling, seconds, tune, effort=0.0, levels=1):
    """Says a spelling in the letters of PHONES. `tune` is in semitones; `effort` runs from 0, calm, to 1, a yell."""
    phones = list(_phones(spelling))
    lengths = _lengths(phones, seconds)
    count = lengths.sum()
    seconds = count / RATE

    def track(values, blend):
        steps = np.repeat(np.array(values, float), lengths, axis=0).T
        return ndimage.uniform_filter1d(ndimage.uniform_filter1d(steps, samples(blend)), samples(blend / 2))

    semitones = voice.melody * curve(tune, count) + 8 * effort + voice.tremble * sine(seconds, 6.5)
    semitones += (1 - voice.metal) * (0.15 * wander(rng, count, 25) + voice.growl * 0.8 * wander(rng, count, 220))
    pitch = voice.pitch * 2 ** (semitones / 12)
    throat = lowpass(saw(seconds, pitch), 2500 + 4500 * effort)
    # A strained throat beats unevenly, every other pulse weaker, and that is heard as a growl.
    rasp = np.sin(TAU * np.cumsum(pitch / 2) / RATE) + 0.6 * wander(rng, count, 130)
    throat *= 1 + voice.growl * (0.4 + 0.6 * effort) * rasp
    air = lowpass(rng.standard_normal(count), 2500)

    centres = track([phone.formants + UPPER_FORMANTS for phone in phones], 0.045) * voice.mouth
    centres[0] *= 1 + 0.12 * effort  # The jaw drops in a shout.
    widths = np.outer(BANDWIDTHS, np.full(count, 1 + 0.4 * effort))
    buzz = _even(highpass(resonate(throat, centres, widths), 90))
    puff = _even(highpass(resonate(air, centres, widths * 1.6), 400))
    hiss = _even(sweep(rng.standard_normal(count), track([phone.hiss_pitch for phone in phones], 0.004), 3))

    sound = (buzz + voice.breath * puff) * track([phone.buzz for phone in phones], 0.012)
    sound += puff * track([phone.puff for phone in phones], 0.012)
    sound += hiss * track([phone.hiss for phone in phones], 0.006)
    sound *= 1 - voice.metal + voice.metal * sine(seconds, 67)
    return unit(fade(shape(drive(sound, 1 + 1.5 * effort), levels), 0.006, min(0.05, seconds / 4)))
