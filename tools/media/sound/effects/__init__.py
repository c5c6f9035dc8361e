"""The sound effects: effects/<name>_<number>. Importing a module of recipes puts them in the catalogue."""

from .. import files
from ..dsp import repitch, seeded
from ..loudness import finish
from . import fighting, hazards, interface, props, specials  # noqa: F401
from .catalogue import RECIPES, Take

DETUNING = (0, -1.3, 1.2, -0.5)  # In semitones, by variant, so that repeats do not sound like a machine.


def render(name):
    recipe = RECIPES[name]
    for index in range(recipe.variants):
        variant = f"{name}_{index + 1}"
        sound = recipe.build(Take(seeded(variant), index))
        if not recipe.tuned:
            sound = repitch(sound, DETUNING[index])
        files.write(files.path_of(f"effects/{variant}"), finish(sound, recipe.loudness))


def make(patterns):
    files.for_each(render, RECIPES, patterns)
