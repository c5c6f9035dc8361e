"""Redraws the kit of chapter 1."""

from places.row import alley, blackout, club, shops, street

for module in (street, shops, blackout, alley, club):
    module.draw()
