"""White shapes that any place tints, stretches and animates: lights, steam and plain blocks."""

from places.paint import fade, glow, write
from svg import circle, polygon, rect

WHITE = "#ffffff"


def draw():
    write("places/common/glow", (-72, -72, 144, 144), glow(0, 0, 72, 72, WHITE, 1))
    write("places/common/block", (0, -72, 72, 72), rect(0, -72, 72, 72, WHITE))
    # Nested wedges give the beam a soft edge.
    wedges = (polygon([(-half / 12, 0), (half / 12, 0), (half, 288), (-half, 288)], fade(WHITE, 0.36, 0))
              for half in (72, 64, 54, 40))
    write("places/common/cone", (-72, 0, 144, 288), "".join(wedges))
    puffs = ((-14, 6, 30), (14, 4, 28), (0, -12, 32))
    write("places/common/puff", (-48, -48, 96, 96), "".join(glow(x, y, r, r, WHITE, 0.8) for x, y, r in puffs))
    write("places/common/bulb", (-24, -24, 48, 48), glow(0, 0, 24, 24, WHITE, 0.7) + circle(0, 0, 5, WHITE))
