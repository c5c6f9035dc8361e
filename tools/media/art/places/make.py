"""Draws the scenery kits. A kit is a folder here, and each of its modules has a `draw`."""

import importlib
from pathlib import Path

from choice import chosen

FOLDER = Path(__file__).parent


def make(names):
    for kit in chosen(sorted(file.parent.name for file in FOLDER.glob("*/__init__.py")), names):
        for file in sorted((FOLDER / kit).glob("[!_]*.py")):
            importlib.import_module(f"places.{kit}.{file.stem}").draw()
