"""Draws the props, the items and the specials."""

from choice import chosen
from goods import badges, elements, items, props, stars

PARTS = {"props": props, "items": items, "stars": stars, "elements": elements, "badges": badges}


def make(names):
    """Draws the parts of these names, or all of them."""
    for name in chosen(PARTS, names):
        PARTS[name].draw()
