"""Redraws the kit of chapter 3."""

from places.seafront import dock, pier, promenade, quay, warehouses

for module in (promenade, pier, warehouses, quay, dock):
    module.draw()
