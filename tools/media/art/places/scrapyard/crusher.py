"""Pelktello's crusher: a press with an appetite, the belt that feeds it and the furnace that takes the leavings."""

from places.cars import wheel
from places.facade import masonry, ribs, streaks
from places.paint import clip, glow, linear
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.scrapyard import CREAM, EMBER, OCHRE, PAINTS, RUST, SOOT, STEEL
from places.scrapyard.yard import oddment, wreck
from places.shapes import DARK, gear, slab, specks, stripes, truss, tube
from places.sheet import Sheet
from places.signs import board
from svg import circle, group, line, path, rect, shade

piece = Sheet("scrapyard")
draw = piece.draw
CASING = "#7f4038"


def bale(rng):
    """What is left of a car: a cube that stands on the origin."""
    colour = rng.choice(PAINTS)
    bits = "".join(group(oddment(rng, rng.choice((colour, colour, RUST))), rng.randint(-30, 30), rng.randint(-62, -6),
                         rng.randint(0, 180), 0.7) for _ in range(9))
    return clip(rect(-36, -68, 72, 68, shade(colour)) + bits + rect(26, -68, 10, 68, DARK, opacity=0.35),
                rect(-35, -67, 70, 67, DARK, radius=5))


@piece(-230, -280, 460, 280)
def maw(rng):
    yield rect(-230, -280, 460, 280, linear(SOOT, "#a03828", "#ffa040")) + glow(0, -50, 220, 130, "#ffe090", 0.8)
    yield group(wreck(rng, shade(PAINTS[3], 0.4)), 0, -38, scale=(1.05, 0.8))


@piece(-210, -200, 420, 250)
def jaw(rng):
    yield tube(-130, -200, 40, 150, "#a8a8b4") + tube(90, -200, 40, 150, "#a8a8b4")
    yield path("M-200 -2" + "l25 48l25 -48" * 8 + "Z", linear("#c8c0b8", "#8a7c80"))
    yield slab(-206, -60, 412, 60, STEEL) + stripes(-206, -26, 412, 22, step=48)


@piece(-320, -600, 640, 604)
def press(rng):
    yield from (tube(x, -590, 46, 170, shade(STEEL, 0.4)) + slab(x - 6, -598, 58, 16, SOOT) for x in (-230, 184))
    yield path("M-300 -240V-400L-260 -440H260L300 -400V-240Z", linear(CASING, shade(CASING, 0.2)))
    yield streaks(rng, -260, -436, 520, 170, 28, SOOT, 0.4)
    yield line("M-280 -256H280M-250 -426H250", "#b87860", 6, stroke_dasharray="0.1 28")
    for side in (-1, 1):
        eye = (path("M70 -312L200 -362V-300Q190 -280 130 -282Q80 -284 70 -312Z", linear("#fff0a0", EMBER))
               + circle(130, -310, 14, SOOT) + line("M56 -312L214 -374", SOOT, 16))
        leg = (slab(206, -244, 100, 244, shade(CASING, 0.12)) + stripes(206, -244, 18, 244)
               + tube(250, -230, 22, 190, STEEL) + slab(242, -150, 38, 20, OCHRE))
        yield group(eye + leg, scale=(side, 1))
    yield ribs(-34, -330, 68, 60, shade(STEEL)) + board(0, -420, 220, 46, SOOT, OCHRE, ("THE DOWNSIZER", 24))
    yield path("M-175 -40" + "l25 -40l25 40" * 7 + "Z", linear("#c8c0b8", "#8a7c80"))
    yield slab(-316, -44, 632, 48, shade(STEEL, 0.2)) + stripes(-316, -34, 632, 18, step=48)


@piece(-110, -110, 220, 220)
def flywheel(rng):
    yield gear(108, 16, "#7a6058")


@piece(0, -100, 216, 100)
def belt(rng):
    yield truss((0, -56), (216, -56), 27, shade(OCHRE, 0.4)) + rect(100, -44, 14, 44, SOOT)
    yield rect(0, -98, 216, 30, SOOT)
    yield from (wheel(x, -83, 12, STEEL) for x in range(18, 216, 36))
    yield rect(0, -100, 216, 4, STEEL)


@piece(-144, -92, 288, 92)
def feed(rng):
    yield group(wreck(rng, PAINTS[2]), 0, 16, scale=0.85)


@piece(-72, -68, 144, 68)
def cube(rng):
    yield bale(rng)


@piece(-150, -272, 300, 274)
def cubes(rng):
    for row, count in enumerate((4, 4, 3, 1)):
        yield from (group(bale(rng), (i - (count - 1) / 2) * 71 + rng.randint(-4, 4), -row * 67) for i in range(count))


@piece(-190, -648, 380, 650)
def furnace(rng):
    body = "M-180 0V-240L-70 -380V-648H70V-380L180 -240V0Z"
    yield clip(masonry(rng, -180, -648, 360, 648, "#5c3840")
               + rect(40, -648, 140, 648, DARK, opacity=0.2), path(body, DARK))
    yield slab(-186, -250, 372, 16, SOOT) + slab(-78, -390, 156, 16, SOOT) + slab(-78, -520, 156, 12, SOOT)
    mouth = "M-100 -30V-120a100 90 0 0 1 200 0V-30Z"
    yield line(mouth, SOOT, 22) + path(mouth, linear("#e05028", "#ffb040", "#fff0b0"))
    yield line("M-60 -30V-190M-20 -30V-206M20 -30V-206M60 -30V-190", SOOT, 8)
    yield board(0, -330, 170, 66, CREAM, SOOT, ("DAYS SINCE LAST", 14), ("ACCIDENT", 16), ("ha", 22))


@piece(0, 0, 576, GROUND_DEPTH)
def plates(rng):
    yield stone_tile(rng, 576, ["#5a4c58", "#524452"], SOOT, (0, 44, 124, 226, 350), 192)
    yield line("".join(f"M{x + y % 40} {y}l9 -3" for x in range(8, 540, 36) for y in range(56, 330, 20)), "#7a6870", 2,
               opacity=0.4)
    yield specks(rng, 0, 40, 576, 280, 12, [RUST, SOOT], (50, 9), 0.25)
    yield group(stripes(0, 12, 576, 16, step=48), opacity=0.6) + ground_shade(576)


@piece(-170, -24, 340, 48)
def grating(rng):
    yield path("M-136 -22H168L136 22H-168Z", SOOT)
    yield from (path(f"M{x} -16h12l-23 32h-12Z", linear("#c84828", "#ffa040")) for x in range(-128, 150, 22))


@piece(-40, 0, 80, 380)
def hook(rng):
    yield line("M0 0V300", "#1f1626", 9, stroke_dasharray="12 11") + line("M0 0V300", "#1f1626", 3)
    yield rect(-16, 290, 32, 30, "#1f1626", radius=8) + line("M0 320v10a20 20 0 1 1 -22 22", "#1f1626", 10)
