"""The sky and the city as seen from the tower, while the night turns from clear to storm."""

from places.horizon import cloud, tower_row
from places.paint import fade, glow, linear, tiled
from places.shapes import slab, specks
from places.sheet import Sheet
from places.signs import board, neon
from places.tower import CREAM, NAVY, PLUM, VELVET
from svg import circle, ellipse, group, line, mix, path, rect

piece = Sheet("tower")
draw = piece.draw


@piece(0, -648, 72, 648, variants={"clear": ("#0f1434", "#1f3068", "#3c5c98", "#7088b0"),
                                   "violet": ("#160f38", "#34206a", "#7a3888", "#d06890"),
                                   "gale": ("#101c30", "#22405a", "#44707c", "#88a498"),
                                   "storm": ("#0c0c20", "#241f48", "#48407c", "#6c6498")})
def sky(rng, colours):
    yield rect(0, -648, 72, 648, linear(*colours))


@piece(-120, -120, 240, 240)
def moon(rng):
    yield glow(0, 0, 120, 120, "#d8e0ff", 0.7) + circle(0, 0, 60, "#f0ecd8")
    yield from (circle(x, y, radius, "#d4d0c8")
                for x, y, radius in ((-22, -16, 13), (18, 20, 17), (24, -26, 7), (-26, 26, 6)))


@piece(0, -300, 576, 300)
def stars(rng):
    yield specks(rng, 0, -300, 576, 300, 46, [CREAM, "#a8c8f0"], (1.8, 1.8), 0.8)


@piece(0, -400, 864, 400)
def banks(rng):
    yield tower_row(rng, 864, (190, 360), "#38508a", "#a8c8f0", 0.22, (56, 100))
    yield rect(0, -220, 864, 220, fade("#7088b0", 0, 0.7))


@piece(0, -290, 936, 290)
def offices(rng):
    yield tower_row(rng, 936, (90, 250), "#283868", "#f0d088", 0.14, (70, 130))


@piece(0, -210, 864, 210, variants={"dim": 0.16, "dark": 0.012})
def city_below(rng, lit):
    for base, heights, tone, sizes in ((-96, (14, 60), "#4c4c80", (14, 28)), (-48, (24, 84), "#343460", (20, 40)),
                                       (0, (24, 96), "#202044", (30, 58))):
        yield group(tower_row(rng, 864, heights, tone, "#ffd888", lit, sizes), y=base)
        yield rect(0, base - 1, 864, 1 - base, tone) + rect(0, base - 40, 864, 40, fade("#7c74a8", 0, 0.3))


@piece(-90, -400, 180, 400, variants={"stepped": True, "domed": False})
def spire(rng, stepped):
    """The top of a neighbouring tower, bought and switched off."""
    tiers = ((80, -170), (60, -240), (38, -290), (16, -326)) if stepped else ((72, -200), (56, -250))
    yield line("M0 -394V-250", "#2c4460", 4) + ("" if stepped else ellipse(0, -250, 50, 64, "#3c6470"))
    for half, top in reversed(tiers):
        yield slab(-half, top, half * 2, -top, "#344c68")
        yield line("".join(f"M{x} {top + 16}V0" for x in range(12 - half, half - 10, 14)), "#243850", 6,
                   stroke_dasharray="14 8", stroke_linecap="butt")
    yield group(board(0, 0, 120, 44, VELVET, CREAM, ("SOLD", 30)), 0, -166, -6, opacity=0.8)


@piece(-300, -130, 600, 130, variants={"pale": ("#5c7c8c", "#a8c0b8"), "black": ("#2a2850", "#6c68a4")})
def cloud_bank(rng, colours):
    yield cloud(rng, 600, 130, *colours)


@piece(0, 0, 864, 300)
def overcast(rng):
    for depth, tone, rim in ((236, "#38345f", "#7870ac"), (170, "#28254a", "#504a84"), (100, "#191734", "#38345f")):
        lobes = [(x, depth - rng.randint(0, 40), rng.randint(62, 96), rng.randint(36, 56)) for x in range(0, 864, 96)]
        yield from (tiled("".join(ellipse(x, y + drop, wide, tall, colour) for x, y, wide, tall in lobes), 864)
                    for drop, colour in ((5, rim), (0, tone)))
        yield rect(0, 0, 864, depth - 16, tone)


@piece(-150, 0, 300, 470)
def lightning(rng):
    bolt = ("M10 0L-26 90L14 110L-40 220L4 236L-30 340L-4 350L-24 462"
            "M-26 90L-84 150L-70 176L-124 240M4 236L70 290L58 320L110 380")
    yield from (line(bolt, colour, width, opacity=opacity)
                for colour, width, opacity in (("#9088ff", 30, 0.12), ("#b0b0ff", 13, 0.35), ("#ffffff", 4, 1)))


@piece(0, -1296, 288, 1296)
def rain(rng):
    """Repeats every 288 px downwards, so that its fall can loop."""
    drops = [(rng.randint(2, 286), rng.randint(0, 287), rng.randint(22, 50)) for _ in range(20)]
    yield line("".join(f"M{x} {y + top}v{length}" for x, y, length in drops for top in range(-1584, 0, 288)), "#c8d8ff",
               1.6,
               opacity=0.36)


@piece(-30, -10, 60, 20)
def ripple(rng):
    yield ellipse(0, 0, 27, 7, "none", stroke="#c8d8ff", stroke_width=2)


@piece(-200, -76, 400, 164)
def airship(rng):
    yield path("M-120 -20L-186 -70L-170 0L-186 70L-120 20Z", PLUM) + rect(-30, 56, 84, 24, NAVY, radius=10)
    yield ellipse(10, 0, 184, 64, linear(mix(PLUM, CREAM, 0.4), PLUM, NAVY))
    yield rect(-116, -26, 250, 52, "#1c1638", radius=10)
    yield neon(9, 12, "RENT IS UP", 36, "#ffc060") + line("M-18 69h64", CREAM, 5, stroke_dasharray="4 10")
