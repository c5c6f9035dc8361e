"""Redraws the kit of chapter 1."""

from places.row import blackout, shops, street

for module in (street, shops, blackout):
    module.draw()
