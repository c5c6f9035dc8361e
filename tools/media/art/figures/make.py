"""Draws the cast: for each body a sheet of pieces, its measures and a portrait."""

import sys
from fnmatch import fnmatch

from . import cast, sheet


def make(names):
    chosen = [name for name in cast.BODIES if any(fnmatch(name, pattern) for pattern in names or ["*"])]
    if not chosen:
        sys.exit(f"No such body. The cast is: {', '.join(cast.BODIES)}")
    for name in chosen:
        sheet.save(name, cast.BODIES[name])
