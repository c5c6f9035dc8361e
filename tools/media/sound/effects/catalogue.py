"""The catalogue of effect recipes, and the layers that recipes are put together from."""

from typing import Callable, NamedTuple

import numpy as np

from .. import dsp, soundfont
from ..dsp import after, decay, drive, mix, noise, sine, unit


class Recipe(NamedTuple):
    build: Callable
    loudness: float
    variants: int
    tuned: bool


RECIPES = {}


def effect(loudness, variants=2, tuned=False):
    """Lists a function of a Take as an effect. `loudness` is in LUFS; a `tuned` one's variants keep their pitch."""

    def register(build):
        RECIPES[build.__name__] = Recipe(build, loudness, variants, tuned)
        return build

    return register


class Take:
    """One variant of an effect in the making. Its layers peak at about 1."""

    def __init__(self, rng, index):
        self.rng, self.index = rng, index

    def choose(self, *options):
        """One option for each variant."""
        return options[self.index % len(options)]

    def hiss(self, seconds, low, high):
        return noise(self.rng, seconds, low, high)

    def burst(self, seconds, low, high):
        """A crack of noise, driven so that it holds its own against a tone of the same peak."""
        return unit(decay(drive(self.hiss(seconds, low, high), 3)))

    def thump(self, seconds, start, end):
        """The body of a blow: a falling tone, driven so that small speakers carry it too."""
        return drive(decay(sine(seconds, end + (start - end) * np.exp(-np.linspace(0, 9, 64))), depth=6), 1.8)

    def whoosh(self, seconds, frequencies, levels=(0, 0.3, 1, 0.4, 0.1, 0), sharpness=2.5):
        return unit(dsp.shape(dsp.sweep(self.hiss(seconds, 60, 9000), frequencies, sharpness), levels))

    def ring(self, seconds, pitch, partials):
        """A struck object; the partials say what it is made of, and the higher die sooner."""
        return unit(mix(*(decay(sine(seconds / (1 + 0.3 * rank), pitch * partial)) / (1 + 0.4 * rank)
                          for rank, partial in enumerate(partials))))

    def wood(self, pitch, seconds=0.12):
        return mix(self.ring(seconds, pitch, (1, 1.58, 2.43, 3.7, 5.1)), 0.8 * self.burst(seconds / 2, pitch, 4000))

    def metal(self, pitch, seconds=0.5):
        partials = np.array((1, 1.47, 2.09, 2.56, 3.39, 4.21, 5.43, 6.8)) * self.rng.uniform(0.97, 1.03, 8)
        return mix(self.ring(seconds, pitch, partials), 0.6 * self.burst(0.05, 1500, 8000))

    def glass(self, pitch, seconds=0.15):
        return self.ring(seconds, pitch, (1, 1.52, 2.32))

    def bubble(self, pitch):
        return decay(sine(0.06, (pitch, pitch * 1.9)), 0.003, 4)

    def scatter(self, count, seconds, piece, low, high):
        """Debris: pieces of random pitch that thin out and grow quieter."""
        times = np.sort(self.rng.random(count)) ** 1.6
        return unit(mix(*(after(time * seconds, piece(self.rng.uniform(low, high)) * (1 - 0.85 * time))
                          for time in times)))

    def repeat(self, count, interval, piece):
        return mix(*(after(index * interval, piece() * self.rng.uniform(0.75, 1)) for index in range(count)))

    def room(self, sound, seconds=0.3, wet=0.2):
        return dsp.room(self.rng, sound, seconds, wet)

    def tune(self, instrument, text, step):
        """Notes on the soundfont, `step` seconds apart: "c4+e4" is a chord, "-" holds and "." rests."""
        notes, held = [], 0
        for index, word in reversed(list(enumerate(text.split()))):
            held += 1
            if word not in "-.":
                notes += [soundfont.Note(index * step, (held - 0.1) * step, soundfont.key_of(name), 110)
                          for name in word.split("+")]
            if word != "-":
                held = 0
        return unit(soundfont.play(instrument, notes).mean(axis=1))
