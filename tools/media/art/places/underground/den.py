"""The loan shark's den: a strongroom done up as an office."""

from places.paint import fade, glow, linear, radial
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import DARK, around, ring, slab, tube
from places.sheet import Sheet
from places.signs import board, lettering, neon, scrawl
from places.underground import AMBER, CREAM, IRON, MAROON
from svg import circle, ellipse, group, light, line, path, rect, shade, text

piece = Sheet("underground")
draw = piece.draw
WOOD = "#6a4038"
BRASS = "#c09850"
NOTE = "#7aa878"


@piece(0, -648, 144, 648)
def panelling(rng):
    yield rect(0, -648, 144, 648, "#285058")
    yield from (path(f"M{x + y % 96 // 48 * 36 - 12} {y}q4 -18 20 -22q-4 12 4 22Z", "#35646a")
                for x in (16, 88) for y in range(-624, -130, 48))
    yield rect(0, -648, 144, 420, fade("#101828", 0.95, 0)) + rect(0, -130, 144, 130, WOOD)
    yield rect(0, -136, 144, 10, light(WOOD, 0.2))
    yield slab(14, -110, 116, 84, shade(WOOD, 0.2)) + rect(0, -12, 144, 12, shade(WOOD, 0.5))


@piece(-180, -360, 360, 360)
def strongroom(rng):
    door = (circle(0, 0, 156, IRON) + circle(0, 0, 144, radial("#94a4ac", "#5c7080"))
            + around(circle(0, 128, 7, IRON), 16)
            + ring(0, 0, 104, "#4c6070", 5) + around(rect(-6, -74, 12, 74, BRASS, radius=6), 6)
            + ring(0, 0, 52, BRASS, 9)
            + circle(0, 0, 20, light(BRASS)))
    yield slab(-176, -356, 352, 356, "#485a6c", 14) + group(door, 0, -170)
    yield slab(-172, -260, 44, 36, BRASS, 6) + slab(-172, -116, 44, 36, BRASS, 6)
    yield board(0, -352, 200, 30, BRASS, IRON, ("YOUR MONEY", 18))


@piece(-220, -90, 440, 180)
def trophy(rng):
    yield ellipse(0, 4, 170, 70, shade(WOOD)) + ellipse(0, 0, 164, 64, WOOD)
    yield path("M-190 4Q-130 -54 -30 -44L10 -86L26 -40Q100 -30 150 -10L206 -60L186 2L204 48"
               "L148 14Q90 40 10 42L0 72L-40 44Q-140 44 -190 4Z", "#6a8ca4")
    yield path("M-180 10Q-60 8 146 10Q90 40 10 42L-40 44Q-130 44 -180 10Z", "#c4d0d0")
    yield path("M-166 12q40 4 68 -4q-20 34 -68 4Z", MAROON)
    yield path("M-160 13l5 9l5 -8l5 10l5 -10l5 10l5 -11l5 9l5 -11Z", CREAM) + path("M-122 12l5 10l5 -11Z", AMBER)
    yield circle(-132, -14, 5, DARK) + line("M-144 -24l22 4M-80 -20q8 14 0 26M-66 -20q8 14 0 26", IRON, 3)
    yield board(70, 50, 130, 30, BRASS, IRON, ("OUR FOUNDER", 15))


@piece(-230, -270, 460, 274)
def desk(rng):
    yield slab(-62, -262, 124, 170, MAROON, 40)
    yield line("M-30 -226h60M-30 -190h60M-30 -154h60", shade(MAROON), 6, stroke_dasharray="0.1 30")
    yield slab(-200, -108, 400, 108, WOOD) + slab(-218, -122, 436, 18, light(WOOD, 0.15), 5)
    yield from (slab(x, -92, 90, 76, shade(WOOD, 0.2)) + circle(x + 45, -54, 5, BRASS) for x in (-186, 96))
    yield board(0, -84, 160, 50, BRASS, IRON, ("EASY TERMS", 18), ("hard collections", 15))
    yield glow(-140, -150, 90, 60, "#ffe8a0", 0.7) + line("M-140 -124v-56M-160 -124h40", BRASS, 6)
    yield path("M-184 -172q4 -28 44 -28t44 28Z", "#3fa070")
    yield from (slab(x + rng.randint(-3, 3), -132 - 10 * i, 46, 9, NOTE) + rect(x + 18, -132 - 10 * i, 9, 9, CREAM)
                for x, count in ((60, 3), (110, 7), (160, 5)) for i in range(count))


@piece(-140, -100, 284, 204)
def debts(rng):
    yield slab(-136, -96, 272, 192, WOOD) + rect(-126, -86, 252, 172, "#a88458")
    notes = ((-84, -44, "IOU"), (-6, -48, "1 kidney"), (78, -40, "LATE"), (-74, 40, "a gym?"), (6, 38, "IOU 2"),
             (84, 44, "RAN"))
    yield from (group(rect(-33, -28, 66, 58, CREAM) + scrawl(0, 10, words, 16, IRON, 0), x, y, rng.randint(-9, 9))
                for x, y, words in notes)
    yield line("M-84 -66L6 16L78 -62L84 22L-6 -70L-74 18", "#c04050")
    yield from (circle(x, y - 22, 4, "#c04050") for x, y, _ in notes)


@piece(-170, -60, 340, 100)
def den_sign(rng):
    yield neon(0, -8, "FIN-ANCE", 54, "#50d8f0") + neon(0, 26, "we take a keen interest", 22, AMBER)


@piece(-90, -250, 180, 252)
def files(rng):
    yield slab(-70, -200, 140, 200, "#587068")
    for i, label in enumerate(("OWING", "HIDING", "SWIMMING")):
        yield slab(-60, -190 + i * 62, 116, 54, "#68847a") + rect(-44, -180 + i * 62, 84, 20, CREAM)
        yield lettering(-2, -180 + i * 62, 80, 20, IRON, (label, 15)) + rect(-18, -152 + i * 62, 32, 6, BRASS)
    yield path("M-50 -200v-40h24v26l22 4v10ZM2 -200v-40h24v26l22 4v10Z", "#9a98a0")
    yield slab(-58, -212, 116, 12, "#8a8890")


@piece(-100, -110, 200, 114)
def money_bags(rng):
    for x, size in ((-40, 1), (42, 0.8)):
        bag = path("M-12 -78L-22 -102H22L12 -78Q56 -40 44 0H-44Q-56 -40 -12 -78Z", linear("#b8a078", "#8a7058"))
        yield group(bag + rect(-15, -82, 30, 6, MAROON) + text(0, -22, "MINE", 22, shade(WOOD)), x, 0, scale=size)
    yield from (ellipse(rng.randint(-86, 86), rng.randint(-4, 0), 8, 3, AMBER) for _ in range(9))


@piece(-120, -300, 240, 350)
def ceiling_lamp(rng):
    yield tube(-3, -300, 6, 290, IRON) + glow(0, 14, 110, 36, "#ffe8a0", 0.8) + circle(0, 10, 14, "#fff4d0")
    yield path("M-56 10Q-46 -26 0 -28Q46 -26 56 10Z", "#2f7858") + rect(-58, 8, 116, 4, BRASS)


@piece(0, 0, 432, GROUND_DEPTH)
def parquet(rng):
    yield stone_tile(rng, 432, ["#6a4844", "#61403f", "#704e46"], "#48303a", tuple(range(0, 360, 22)), 216)
    yield ground_shade(432)


@piece(-420, 0, 840, 190)
def rug(rng):
    yield path("M-290 2H416L290 186H-416Z", "#6f3048") + line("M-276 14H386L278 174H-386Z", BRASS, 4, opacity=0.6)
    yield path("M-200 94L36 40L200 94L-36 148Z", "#285058") + path("M-90 94L16 70L90 94L-16 118Z", BRASS, opacity=0.6)
