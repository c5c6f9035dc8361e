"""Cars, whole and in parts."""

from places.shapes import DARK, slab
from svg import circle, ellipse, light, line, path, rect, shade


def wheel(x, y, radius, hub="#9a94a8"):
    return circle(x, y, radius, "#2b2540") + circle(x, y, radius * 0.55, hub) + circle(x, y, radius * 0.2, shade(hub))


def tyres(x, y, count, colour="#39324c"):
    """A stack that stands on (x, y)."""
    return "".join(slab(x - 34 + i * 7 % 9, y - 21 * (i + 1), 64, 20, colour, 9)
                   + line("".join(f"M{x - 24 + i * 7 % 9 + j * 11} {y - 21 * i - 13}l3 8" for j in range(5)),
                          shade(colour, 0.6)) for i in range(count))


def car_body(colour, glass="#476a86"):
    """A saloon without wheels, 260 px long, facing right."""
    return (path("M-128 -22V-52Q-126 -62 -92 -64L-66 -100Q-10 -108 36 -100L68 -66Q124 -62 128 -46V-22Z", colour)
            + path("M-128 -38H128V-20H-128Z", shade(colour, 0.25))
            + path("M-78 -66L-60 -94H-18V-66ZM-10 -66V-94H32L56 -66Z", glass)
            + path("M2 -66L18 -94H28L12 -66Z", light(glass), opacity=0.6)
            + line("M-14 -62V-24M60 -62V-40M-4 -56h12M-70 -56h12", shade(colour, 0.4))
            + line("M-120 -59L-90 -62M72 -63Q108 -60 120 -54", light(colour, 0.4), 3)
            + rect(117, -52, 11, 10, "#fff0b8", radius=3) + rect(-129, -52, 7, 12, "#e0505a")
            + rect(-132, -28, 264, 8, "#a8a2b4", radius=4)
            + path("M-104 -19a28 28 0 0 1 56 0ZM50 -19a28 28 0 0 1 56 0Z", shade(colour, 0.7)))


def car(colour):
    return ellipse(0, -2, 132, 6, DARK, opacity=0.4) + car_body(colour) + wheel(-76, -21, 21) + wheel(78, -21, 21)
