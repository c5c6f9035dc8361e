"""Draws the pictures of the menus."""

from screens import cards, controls, logo, widgets


def make(_names):
    for part in (widgets, logo, cards, controls):
        part.draw()
