"""Redraws the flyover kit."""

from places.flyover import rank, road, traffic

for module in (road, traffic, rank):
    module.piece.draw()
