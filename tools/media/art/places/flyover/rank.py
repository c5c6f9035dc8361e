"""Zoem's taxi rank: five bays, a dispatch tower and a meter that never stops."""

from places.cars import tyres
from places.facade import masonry, ribs, streaks
from places.flyover import CONCRETE, CREAM, RED, STEEL, TEAL, YELLOW
from places.paint import glow, linear
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import DARK, chequers, ring, slab, specks, stripes, truss, tube
from places.sheet import Sheet
from places.signs import board, lettering, neon
from svg import circle, ellipse, group, light, line, path, rect, shade, text

piece = Sheet("flyover")
draw = piece.draw
BRICK = "#4f7480"


def cab_front():
    return (rect(-60, -24, 22, 24, DARK) + rect(38, -24, 22, 24, DARK) + rect(-16, -122, 32, 13, CREAM, radius=3)
            + path("M-66 -20V-62L-54 -70L-42 -110H42L54 -70L66 -62V-20Z", shade(YELLOW, 0.25))
            + path("M-45 -72L-36 -102H36L45 -72Z", "#35485e") + ribs(-26, -54, 52, 22, "#8a8498", 8)
            + rect(-70, -28, 140, 10, "#8a8498", radius=4)
            + "".join(glow(x, -48, 36, 32, "#fff0b0", 0.7) + circle(x, -48, 10, "#fff6d0") for x in (-46, 46)))


@piece(-144, -290, 288, 290, variants={1: (1, 40), 2: (2, 176), 3: (3, 24), 4: (4, 110), 5: (5, 44)})
def bay(rng, number_and_drop):
    number, drop = number_and_drop
    yield masonry(rng, -144, -276, 288, 276, BRICK) + streaks(rng, -144, -246, 288, 90, 8, DARK)
    yield rect(-144, -276, 288, 32, YELLOW) + chequers(-144, -276, 18, 2, 16, STEEL)
    yield rect(-144, -288, 288, 12, light(CONCRETE)) + slab(-110, -188, 220, 188, CONCRETE)
    yield rect(-98, -176, 196, 176, linear("#241f38", "#473c50")) + cab_front()
    yield ribs(-98, -176, 196, drop, "#93909a", 11, False) + rect(-98, drop - 182, 196, 6, STEEL)
    yield stripes(-110, -70, 12, 70, step=24) + stripes(98, -70, 12, 70, step=24)
    yield circle(0, -214, 25, STEEL) + circle(0, -214, 21, CREAM) + text(0, -202, str(number), 36, RED)


@piece(-216, -450, 432, 450)
def dispatch(rng):
    yield masonry(rng, -216, -300, 432, 300, "#a8735a") + rect(-216, -60, 432, 60, shade(BRICK, 0.2))
    yield rect(-216, -76, 432, 16, YELLOW) + chequers(-216, -76, 54, 2, 8, STEEL)
    yield slab(-216, -312, 432, 14, light(CONCRETE)) + path("M-200 -346H200L186 -312H-186Z", STEEL)
    yield path("M-190 -346Q-190 -420 -120 -424H120Q190 -420 190 -346Z", linear(light(YELLOW), YELLOW))
    yield text(0, -362, "ZOEM CABS", 56, "#43345c")
    yield slab(-150, -286, 300, 116, "#33304a", 18) + rect(-132, -252, 264, 58, "#1f1a2c", radius=6)
    yield text(0, -260, "YOUR FARE SO FAR", 20, CREAM) + text(0, -176, "it started when you looked", 15, YELLOW)
    yield neon(-18, -205, "9,999.9", 50, "#ff6a4a")
    yield slab(-190, -156, 170, 76, STEEL) + rect(-182, -148, 152, 60, linear("#ffe0a0", "#e0a060"))
    yield path("M-136 -88q30 -46 60 0Z", "#8a5a48") + circle(-106, -122, 14, "#8a5a48")
    yield line("M-182 -142h152M-182 -134h152M-182 -126h152M-60 -88v-16l-10 -8", "#8a5a48", 3)
    yield slab(100, -160, 88, 160, RED) + circle(142, -116, 22, STEEL) + circle(142, -116, 17, "#f0c880")
    yield board(40, -152, 100, 66, CREAM, STEEL, ("NO CHANGE", 15), ("NO BRAKES", 15), ("NO REFUNDS", 15))


@piece(-26, -54, 52, 66, variants={digit: str(digit) for digit in (1, 3, 6, 8)})
def fare(rng, digit):
    yield neon(0, 0, digit, 50, "#ff6a4a")


@piece(-40, -300, 80, 300)
def mast(rng):
    yield truss((0, 0), (0, -230), 20, RED) + line("M0 -230V-296M-22 -262h44M-14 -278h28", STEEL, 4)
    yield path("M12 -200q30 10 22 44q-30 -10 -22 -44Z", CREAM)


@piece(-110, -190, 220, 192)
def pumps(rng):
    for x, colour, word in ((-56, RED, "FAST"), (40, TEAL, "FASTER")):
        yield slab(x - 28, -132, 56, 126, colour, 12) + circle(x, -156, 28, CREAM) + ring(x, -156, 26, colour, 4)
        yield lettering(x, -166, 46, 20, colour, (word, 15)) + rect(x - 19, -116, 38, 30, CREAM, radius=3)
        yield line(f"M{x} -90l10 -18", RED) + line(f"M{x + 28} -104q20 10 12 60q-6 20 -14 -24", "#2b2540", 5)
    yield slab(-104, -10, 208, 12, CONCRETE, 4)


@piece(-70, -220, 140, 222)
def queue_sign(rng):
    yield tube(-4, -150, 8, 150, STEEL) + tyres(0, 0, 2)
    yield board(0, -214, 130, 74, YELLOW, "#43345c", ("QUEUE HERE", 20), ("to be hit", 17), ("in order", 17))


@piece(0, -4, 432, 74)
def pennants(rng):
    yield line("M0 0Q216 70 432 0", STEEL)
    for i in range(12):
        share = (i + 0.5) / 12
        yield group(path("M-13 0h26l-13 32Z", (YELLOW, STEEL, CREAM)[i % 3]), 432 * share, 140 * share * (1 - share),
                    18 - 36 * share)


@piece(0, 0, 576, GROUND_DEPTH)
def forecourt(rng):
    yield stone_tile(rng, 576, ["#7f7a88", "#797484"], "#625e74", (0, 60, 150, 270, 400), 288)
    yield specks(rng, 0, 10, 576, 320, 120, ["#9a949c", "#57526a"], (5, 2))
    yield specks(rng, 0, 20, 576, 300, 7, ["#4a4660"], (44, 8), 0.3) + ground_shade(576)


@piece(-440, -112, 880, 224)
def turning_circle(rng):
    paint = (ring(0, 0, 420, YELLOW, 16) + ring(0, 0, 372, STEEL, 44)
             + ring(0, 0, 372, CREAM, 44, stroke_dasharray="48.7 48.7", stroke_linecap="butt")
             + group(text(0, 70, "ZOEM", 190, YELLOW), scale=(1, 1.7)))
    yield group(paint, scale=(1, 0.25), opacity=0.45)
    yield from (ellipse(x, y, 300, 66, "none", stroke=DARK, stroke_width=9, stroke_dasharray="620 240", opacity=0.16)
                for x, y in ((-70, 10), (-50, 26), (110, -20)))


@piece(-110, -90, 220, 90)
def tyre_wall(rng):
    yield tyres(-68, 0, 3, "#28233c") + tyres(0, 0, 4, "#28233c") + tyres(68, 0, 2, "#5a4a38")
