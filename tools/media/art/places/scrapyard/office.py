"""The scrapyard office: a cabin furnished from the stock, with a telephone that will not stop."""

from places.cars import tyres
from places.facade import ribs, streaks
from places.paint import glow, linear
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.scrapyard import CREAM, OCHRE, PAINTS, RUST, SOOT, STEEL
from places.shapes import DARK, around, ring, slab, specks, tube
from places.sheet import Sheet
from places.signs import board, lettering, scrawl
from svg import circle, ellipse, group, light, line, path, rect, shade

piece = Sheet("scrapyard")
draw = piece.draw
PLANK = "#8a6448"
PHONE = "#d84840"


@piece(0, -648, 288, 648)
def cabin_wall(rng):
    yield from (slab(x, -648, 36, 648, shade(PLANK, rng.uniform(0, 0.16))) for x in range(0, 288, 36))
    yield specks(rng, 0, -420, 288, 300, 12, [shade(PLANK, 0.5)], (3, 7)) + ribs(0, -100, 288, 100, "#4f7070")
    yield streaks(rng, 0, -100, 288, 80, 8, RUST, 0.7) + rect(0, -106, 288, 8, SOOT)
    yield ribs(0, -648, 288, 230, shade(STEEL, 0.6), 24) + rect(0, -424, 288, 18, SOOT)


@piece(-216, -648, 432, 648)
def cabin_window(rng):
    """A stretch of wall with the window left open, so the yard shows through."""
    yield path("M-216 0V-420H216V0ZM-190 -130H190V-370H-190Z", shade(PLANK, 0.25), fill_rule="evenodd")
    yield ribs(-216, -100, 432, 100, "#4f7070") + rect(-216, -106, 432, 8, SOOT)
    yield ribs(-216, -648, 432, 230, shade(STEEL, 0.6), 24) + rect(-216, -424, 432, 18, SOOT)
    yield line("M-190 -130H190V-370H-190ZM-64 -130V-370M64 -130V-370", "#b8a890", 9)
    yield slab(-208, -128, 416, 14, "#b8a890")
    yield from (group(rect(-188, 0, 376, 8, "#c8b088"), 0, -372 + i * 11, i * 0.9) for i in range(6))
    yield line("M120 -200l-30 -30m30 30l40 -14m-40 14l-16 44m16 -44l34 40", CREAM, 1.5, opacity=0.6)


@piece(-200, -170, 400, 174)
def desk(rng):
    yield tyres(-140, 0, 5) + tube(96, -106, 84, 106, PAINTS[3], 5) + line("M96 -74h84M96 -32h84", shade(PAINTS[3]), 4)
    yield slab(-194, -122, 388, 20, PAINTS[0], 8) + rect(-40, -114, 40, 5, CREAM, radius=2)
    yield from (rect(-170 + rng.randint(-5, 5), -127 - i * 5, 66, 4, CREAM) for i in range(8))
    yield slab(128, -152, 28, 30, OCHRE, 4) + ring(160, -138, 8, OCHRE, 4)


@piece(-70, -70, 140, 72)
def phone(rng):
    yield path("M-56 0Q-54 -44 -28 -58H28Q54 -44 56 0Z", linear(PHONE, shade(PHONE))) + rect(-26, -68, 52, 12, SOOT)
    yield group(circle(0, 0, 22, CREAM) + around(circle(0, 15, 4, SOOT), 9) + circle(0, 0, 7, PHONE), 0, -28)
    yield line("M-54 -12q-16 -4 -10 -14t-2 -14t6 -16", shade(PHONE), 3)


@piece(-110, -70, 220, 96)
def receiver(rng):
    yield path("M-66 18Q-70 -18 0 -18Q70 -18 66 18H34L30 0H-30L-34 18Z", linear(light(PHONE, 0.2), PHONE))
    yield from (group(line("M78 -8l22 -6M68 -26l18 -18M48 -38l8 -22", CREAM, 4), scale=(side, 1)) for side in (-1, 1))


@piece(-150, -120, 300, 240)
def hubcaps(rng):
    for i, (x, y, radius) in enumerate(((-100, -70, 38), (-10, -78, 30), (80, -66, 42), (-56, 0, 28), (24, -4, 34))):
        cap = (circle(3, 4, radius, DARK, opacity=0.3) + circle(0, 0, radius, linear("#d0c8c0", STEEL))
               + around(ellipse(0, radius * 0.6, 3, radius * 0.2, SOOT), 5 + i * 2)
               + circle(0, 0, radius / 4, PAINTS[i]))
        yield group(cap, x, y)
    yield from (group(board(0, 0, 116, 36, colour, SOOT, (plate, 22)), x, 56, tilt)
                for x, tilt, colour, plate in ((-72, -5, OCHRE, "CRU 5H"), (64, 4, CREAM, "0H N0")))


@piece(-64, -100, 132, 204)
def calendar(rng):
    yield rect(-60, -92, 120, 186, CREAM) + rect(-54, -86, 108, 92, "#d88868") + glow(0, -44, 54, 44, CREAM, 0.8)
    yield group(slab(-26, -26, 52, 52, PAINTS[0], 4) + line("M-16 -10l14 8l-8 14l26 -6", SOOT, 3), 0, -42, -10)
    yield lettering(0, 8, 110, 26, RUST, ("CUBE OF THE MONTH", 12)) + circle(0, -92, 4, SOOT)
    yield from (rect(-52 + i % 7 * 15, 38 + i // 7 * 13, 11, 9, PHONE if i % 7 == 4 else "#b8a488") for i in range(28))


@piece(-90, -260, 180, 262)
def cabin_door(rng):
    yield slab(-84, -256, 168, 256, SOOT) + slab(-74, -246, 148, 246, "#6a7c68")
    yield streaks(rng, -70, -246, 140, 160, 8, RUST, 0.6)
    yield board(0, -216, 120, 70, CREAM, SOOT, ("COMPLAINTS", 16), ("go in the", 16), ("crusher", 16))
    yield circle(52, -116, 8, OCHRE)
    yield path("M-40 0v-50a40 36 0 0 1 80 0V0Z", SOOT) + path("M-22 -52l16 6l-14 4ZM22 -52l-16 6l14 4Z", "#ffe070")
    yield scrawl(0, -94, "Fluffy", 18, CREAM)


@piece(-130, -140, 260, 142)
def back_seat(rng):
    yield from (slab(x, -134, 74, 90, "#94483c", 18) for x in (-112, -37, 38))
    yield slab(-124, -58, 248, 40, "#a85444", 14) + slab(-104, -18, 40, 18, STEEL) + slab(64, -18, 40, 18, STEEL)
    yield line("M50 -58l-10 -6l18 -6l-18 -6l18 -6", "#c8c0b8", 3) + line("M-86 -108l26 22m0 -22l-26 22", "#b0a8a0", 8)


@piece(-40, 0, 80, 330)
def bare_bulb(rng):
    yield line("M0 0V270", SOOT, 3) + glow(0, 294, 40, 36, "#ffe8a0", 0.9) + rect(-7, 266, 14, 16, SOOT)
    yield circle(0, 294, 14, "#fff4d0")


@piece(0, 0, 432, GROUND_DEPTH)
def lino(rng):
    yield stone_tile(rng, 432, ["#7a7060", "#5c605c"], "#4a4448", step=108)
    yield specks(rng, 0, 20, 432, 300, 9, [SOOT, RUST], (40, 8), 0.25) + ground_shade(432)
