"""Redraws the tower kit."""

from places.tower import aquarium, bar, helipad, lobby, plaza, roof, weather

for module in (weather, plaza, lobby, bar, aquarium, roof, helipad):
    module.piece.draw()
