"""Redraws the scrapyard kit."""

from places.scrapyard import crusher, office, yard

for module in (yard, crusher, office):
    module.piece.draw()
