"""Draws the cast: for each body a sheet of pieces, its measures and a portrait."""

from choice import chosen

from . import cast, sheet


def make(names):
    for name in chosen(cast.BODIES, names):
        sheet.save(name, cast.BODIES[name])
