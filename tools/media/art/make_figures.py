#!/usr/bin/python3
"""Draws the cast: for each body a sheet of pieces, its measures and a portrait. Give names to draw only those."""

import sys

from figures import cast, sheet


def make(names):
    unknown = set(names) - set(cast.BODIES)
    if unknown:
        sys.exit(f"No such body: {', '.join(sorted(unknown))}. The cast is: {', '.join(cast.BODIES)}")
    for name in names or cast.BODIES:
        sheet.save(name, cast.BODIES[name])


if __name__ == "__main__":
    make(sys.argv[1:])
