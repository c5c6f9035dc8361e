"""Draws the scenery kits."""

import runpy
import sys
from fnmatch import fnmatch

KITS = ("common", "row", "market", "seafront", "flyover", "underground", "scrapyard", "tower")


def make(names):
    chosen = [kit for kit in KITS if any(fnmatch(kit, pattern) for pattern in names or ["*"])]
    if not chosen:
        sys.exit(f"No such kit. The kits are: {', '.join(KITS)}")
    for kit in chosen:
        runpy.run_module(f"places.{kit}", run_name="__main__")
