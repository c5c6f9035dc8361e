"""Redraws the kit of chapter 2."""

from places.market import arcade, back_streets, garden, roadblock, square, stalls

for module in (square, stalls, arcade, garden, back_streets, roadblock):
    module.draw()
