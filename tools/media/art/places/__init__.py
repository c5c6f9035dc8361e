"""The scenery kits, one for each chapter. Redraw one with `tools/media/make places row`."""
