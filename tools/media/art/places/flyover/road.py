"""The flyover itself, the city behind it and the road below."""

from places.facade import railing, streaks
from places.flyover import CONCRETE, CREAM, RED, STEEL, TARMAC, TEAL, YELLOW
from places.horizon import cloud, tower_row
from places.paint import fade, glow, linear, tiled
from places.paving import GROUND_DEPTH, ground_shade, painted, pool, stone_tile
from places.shapes import DARK, slab, specks, stripes, truss, tube
from places.sheet import Sheet
from places.signs import board, lettering, scrawl
from svg import circle, ellipse, group, light, line, path, rect, shade, text

piece = Sheet("flyover")
draw = piece.draw


@piece(0, -648, 72, 648, variants={"morning": ("#3f86a0", "#7cb8b4", "#f0d8a0", "#f8b878"),
                                   "noon": ("#2c6698", "#4f9cb8", "#a8d4c4", "#f4e4b0")})
def sky(rng, colours):
    yield rect(0, -648, 72, 648, linear(*colours))


@piece(-190, -80, 380, 80)
def smog(rng):
    yield cloud(rng, 380, 80, "#e6dcc0", "#fff4d8")


@piece(0, -340, 864, 340)
def towers(rng):
    yield tower_row(rng, 864, (130, 300), "#b4b4ac", "#fff4d0", 0.25)
    yield rect(0, -200, 864, 200, fade("#f8c890", 0, 0.85))


@piece(0, -290, 1008, 290)
def interchange(rng):
    for colour, deck, height in (("#a39a9c", "M0 -250C250 -250 250 -150 504 -150S760 -250 1008 -250", (250, 200, 150)),
                                 ("#7f8490", "M0 -120C250 -120 250 -215 504 -215S760 -120 1008 -120", (120, 168, 215))):
        tops = (height[0], height[1], height[2], height[1], height[0])
        legs = ((0, tops[0]), (250, tops[1]), (504, tops[2]), (758, tops[3]), (1008, tops[4]))
        yield from (path(f"M{x - 22} {-top}h44l-13 30V0h-18V{30 - top}Z", shade(colour, 0.1)) for x, top in legs)
        yield group(line(deck, shade(colour, 0.3), 9, stroke_dasharray="17 19 26 14", stroke_linecap="butt"), y=-13)
        yield tiled(line(deck, colour, 20) + group(line(deck, light(colour), 4), y=-8), 1008)
    yield tower_row(rng, 1008, (40, 95), "#667488", "#f8dca0", 0.3, (60, 120))


@piece(0, -130, 432, 130)
def deck(rng):
    yield railing(0, -92, 432, 30, TEAL, 27)
    yield rect(0, -34, 432, 34, shade(CONCRETE, 0.55))
    yield from (path(f"M{x} -34h22l-8 34h-14Z", shade(CONCRETE, 0.38)) for x in range(16, 432, 54))
    yield rect(0, -96, 432, 62, linear(CONCRETE, shade(CONCRETE, 0.18))) + rect(0, -98, 432, 10, light(CONCRETE, 0.35))
    yield rect(0, -44, 432, 5, YELLOW, opacity=0.7) + rect(214, -88, 4, 54, shade(CONCRETE))
    yield streaks(rng, 0, -88, 432, 50, 16, DARK)


@piece(-4, -130, 120, 150)
def deck_end(rng):
    yield line("M20 -80h60l24 16M20 -62h50l14 30M10 -44h44l30 -6M10 -20h34l16 32", "#8a5a4a", 4)
    yield path("M-4 -34H40L20 -16L28 0H-4Z", shade(CONCRETE, 0.55))
    yield path("M-4 -98H58L40 -78L62 -62L34 -48L44 -34H-4Z", shade(CONCRETE, 0.08))
    yield line("M0 -122H40Q70 -120 90 -92M20 -122v24", TEAL, 5)


@piece(-130, -324, 260, 324, variants={"bare": ("", ""), "rent": ("RENT IS", "THEFT!"), "late": ("STILL", "LATE")})
def pier(rng, words):
    yield path("M-128 -324H128V-300L50 -250V0H-50V-250L-128 -300Z", linear(shade(CONCRETE, 0.45), CONCRETE, CONCRETE))
    yield path("M128 -324V-300L50 -250V0H26V-256L96 -304V-324Z", DARK, opacity=0.25)
    yield line("M-48 -190h96M-48 -120h96", shade(CONCRETE, 0.2)) + streaks(rng, -48, -290, 96, 170, 8, DARK, 0.25)
    yield stripes(-54, -50, 108, 36) + slab(-60, -16, 120, 16, shade(CONCRETE, 0.15))
    if words[0]:
        yield scrawl(-4, -150, words[0], 19, "#b03f6a") + scrawl(-2, -122, words[1], 21, "#b03f6a")
    else:
        yield group(board(0, 0, 56, 72, CREAM, RED, ("LOST", 15), ("my", 13), ("patience", 13)), -14, -176, -4)
        yield tube(30, -290, 9, 240, STEEL)


@piece(0, -52, 288, 52)
def barrier(rng):
    for x in (0, 144):
        yield path(f"M{x + 1} 0v-14l4 -36h134l4 36v14Z", linear(light(CONCRETE, 0.25), shade(CONCRETE, 0.2)))
        yield rect(x + 30, -38, 84, 10, RED if x else CREAM, opacity=0.7)
        yield rect(x + 52, -7, 40, 7, shade(CONCRETE, 0.6))
    yield specks(rng, 0, -46, 288, 40, 24, [shade(CONCRETE)])


@piece(0, 0, 576, GROUND_DEPTH)
def lanes(rng):
    yield rect(0, 0, 576, GROUND_DEPTH, linear(light(TARMAC, 0.12), TARMAC))
    yield from (rect(0, y, 576, 18, DARK, opacity=0.08) for y in (62, 112, 180, 244))
    yield specks(rng, 0, 40, 576, 290, 190, [light(TARMAC, 0.25), shade(TARMAC, 0.4)], (4, 1.5))
    yield stone_tile(rng, 576, [CONCRETE], shade(CONCRETE), (0, 22), 72)
    yield rect(0, 22, 576, 4, light(CONCRETE, 0.35)) + rect(0, 26, 576, 9, shade(CONCRETE, 0.45))
    yield rect(0, 42, 576, 3, YELLOW, opacity=0.7) + rect(0, 49, 576, 3, YELLOW, opacity=0.7)
    yield from (path(f"M{x} 150h110l-6 8h-110Z", CREAM, opacity=0.6) for x in range(20, 576, 192))
    yield rect(0, 270, 576, 8, CREAM, opacity=0.45) + line("M300 200l40 6l14 12l50 4M354 218l-20 12", DARK, opacity=0.3)
    yield ground_shade(576, 0.35)


@piece(-200, -30, 400, 60, variants={"taxi": "TAXI", "run": "RUN"})
def lane_word(rng, word):
    paint = text(-60, 30, word, 88, YELLOW) + path("M70 -12h60v-26l50 38l-50 38v-26h-60Z", YELLOW)
    yield painted(paint)


@piece(-170, 0, 340, 216)
def zebra(rng):
    yield from (path(f"M{-10 - y * 0.7} {y}h176l-14 20h-176Z", CREAM, opacity=0.42) for y in range(2, 200, 38))


@piece(-120, -22, 240, 44)
def oil(rng):
    yield pool("#343450", "#7fb0b8")


@piece(-230, -380, 460, 380)
def gantry(rng):
    yield truss((-212, 0), (-212, -330), 22, STEEL) + truss((212, 0), (212, -330), 22, STEEL)
    yield truss((-222, -320), (222, -320), 30, STEEL)
    yield board(-100, -372, 190, 96, "#356f68", CREAM, ("CITY CENTRE", 24), ("2 km", 20), ("about 3 days", 20))
    yield board(102, -372, 190, 96, "#3c5c92", CREAM, ("ZOEM'S RANK", 24), ("keep right,", 20), ("keep running", 20))


@piece(-190, -290, 380, 290)
def billboard(rng):
    yield truss((-110, 0), (-110, -130), 20, STEEL) + truss((110, 0), (110, -130), 20, STEEL)
    yield slab(-186, -280, 372, 160, STEEL) + rect(-178, -272, 356, 144, linear("#5a3f7e", "#a0527e"))
    yield circle(-120, -200, 50, YELLOW) + path("M-152 -196l32 -34l32 34h-9v30h-46v-30Z", "#5a3f7e")
    yield lettering(52, -270, 230, 140, CREAM, ("STUCK HERE DAILY?", 22), ("THAT'S LIVING HERE.", 22),
                    ("Rent is due.", 34))
    yield path("M178 -128v-36l-40 36Z", CREAM) + railing(-186, -106, 372, 14, STEEL, 31)


@piece(-30, -270, 80, 270)
def signal(rng):
    yield tube(-5, -200, 10, 200, STEEL) + slab(-11, -26, 22, 26, STEEL) + slab(-21, -266, 42, 100, "#33304a", 8)
    yield from (circle(0, y, 12, colour) for y, colour in ((-246, "#f0605a"), (-216, "#6a5a3a"), (-186, "#35564e")))
    yield glow(0, -246, 26, 22, "#ff7a6a", 0.7)
    yield line("M21 -200L46 -150M5 -166L46 -150L5 -130M14 -163v29M28 -157v14M38 -166l-10 9", CREAM, 1, opacity=0.7)


@piece(-120, -100, 240, 100)
def roadworks(rng):
    yield line("M-50 0l10 -80M60 0l-10 -80", "#252238", 9) + stripes(-70, -88, 150, 26, "#7a4a48", "#2e2a44")
    for x in (-88, 90):
        yield path(f"M{x - 22} 0l17 -72h10l17 72Z", "#7e4638") + path(f"M{x - 13} -36l4 -16h18l4 16Z", "#8a7c84")
    yield ellipse(0, 0, 118, 10, "#252238")
