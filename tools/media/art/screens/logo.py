"""The game's logo: KNUCKLE in lights, and ROW across the knuckles of a taped fist."""

import math

from screens.style import CREAM, GOLD, RED, box
from svg import INK, element, group, light, line, linear_gradient, path, polygon, rect, save, shade, text

SKIN = "#dd9460"


def burst():
    def points(scale):
        reaches = [(1, 0.62, 0.9, 0.66, 0.97, 0.6)[corner % 6] * scale for corner in range(36)]
        return [(300 * reach * math.cos(corner * math.tau / 36), 30 + 140 * reach * math.sin(corner * math.tau / 36))
                for corner, reach in enumerate(reaches)]

    return polygon(points(1), "#c9283e", ink=7) + polygon(points(0.8), RED)


def word():
    def layer(fill, ink=0, drop=0):
        return text(drop * 0.5, drop, "KNUCKLE", 116, fill, ink)

    gold = linear_gradient("gold", [(0.2, "#fff7c2"), (0.5, GOLD), (0.51, "#ffb01f"), (0.8, "#ff8a1f")])
    outline = "".join(layer(INK, 20, drop) for drop in range(0, 15, 2))
    side = "".join(layer("#8f1f3f", 0, drop) for drop in range(13, 0, -1))
    return gold + element("g", outline + side + layer(INK, 6) + layer("url(#gold)"), transform="skewX(-9)")


def finger(x, top, letter):
    """Seen from the front, with its letter on the tape."""
    return (rect(x - 33, top, 66, 112 - top, SKIN, ink=7, radius=26)
            + line(f"M{x - 15} {top + 13}Q{x} {top + 6} {x + 15} {top + 13}", light(SKIN, 0.6), 5)
            + rect(x - 33, 22, 66, 66, CREAM, ink=5) + rect(x + 21, 25, 9, 60, shade(CREAM, 0.18))
            + text(x, 75, letter, 58, INK))


def fist():
    palm = rect(-128, 50, 256, 92, shade(SKIN), ink=7, radius=34)
    fingers = "".join(finger(-99 + 66 * place, top, letter)
                      for place, (top, letter) in enumerate(zip((-2, -12, -8, 2), "ROW!")))
    thumb = path("M-132 78Q-160 96 -142 128Q-128 152 -90 152H-6Q18 150 18 129Q18 108 -8 108H-96Q-120 104 -132 78Z",
                 SKIN, ink=7)
    return palm + fingers + thumb + line("M-62 119Q-68 130 -62 141", shade(SKIN), 4)


def draw():
    save("ui/menu/logo", box(660, 380),
         group(burst() + group(word(), x=-4, y=-22) + group(fist(), y=8, scale=0.92, rotate=2), rotate=-4))
