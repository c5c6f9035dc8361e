"""Redraws the underground kit."""

from places.underground import den, lair, station, tunnels

for module in (station, tunnels, lair, den):
    module.piece.draw()
