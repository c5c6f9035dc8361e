"""The Landlord's mark, which he puts on everything: a key with a house for its bow."""

from places.paint import linear
from places.tower import GOLD
from svg import group, light, path, shade

GILT = linear(light(GOLD, 0.55), GOLD, shade(GOLD, 0.3), across=True)


def key(x, y, scale, fill=GILT, rotate=0):
    """100 px tall at scale 1, centred on (x, y)."""
    outline = "M0 -50L26 -28H20V-4H5V22H20V30H13V36H20V44H5V50H-5V-4H-20V-28H-26ZM-7 -12H7V-26Q0 -34 -7 -26Z"
    return group(path(outline, fill, fill_rule="evenodd"), x, y, rotate, scale)
