"""Chapter 7: the Landlord's tower, the only place with the lights still on. Midnight blue, marble and gold."""

from places.paint import linear
from svg import group, light, path, shade

NIGHT = "#1c2248"
NAVY = "#2c3868"
GOLD = "#cfa050"
MARBLE = "#c4bcc4"
PLUM = "#5c3070"
VELVET = "#8f2c48"
CREAM = "#f4e8c8"
LEAF = "#2c6058"
GILT = linear(light(GOLD, 0.55), GOLD, shade(GOLD, 0.3), across=True)


def key(x, y, scale, fill=GILT, rotate=0):
    """The Landlord's mark, a key with a house for its bow: 100 px tall at scale 1, centred on (x, y)."""
    outline = "M0 -50L26 -28H20V-4H5V22H20V30H13V36H20V44H5V50H-5V-4H-20V-28H-26ZM-7 -12H7V-26Q0 -34 -7 -26Z"
    return group(path(outline, fill, fill_rule="evenodd"), x, y, rotate, scale)
