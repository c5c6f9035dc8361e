"""The scenery kits, one for each chapter. Redraw one from `tools/media/art` with `python3 -m places.row`."""
