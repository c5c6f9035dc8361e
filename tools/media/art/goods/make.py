"""Draws the props, the items and the specials."""

from goods import badges, elements, items, props, stars

PARTS = {"props": props, "items": items, "stars": stars, "elements": elements, "badges": badges}


def make(names):
    """Draws the parts of these names, or all of them."""
    for name, part in PARTS.items():
        if not names or name in names:
            part.draw()
