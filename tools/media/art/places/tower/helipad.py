"""The helipad in the storm: the Landlord's getaway, and the master switch with which he put the city out."""

from places.paint import fade, glow, linear
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import DARK, ring, slab, specks, stripes, truss, tube
from places.sheet import Sheet
from places.signs import board, lettering, neon_line
from places.tower import CREAM, GILT, GOLD, NAVY, NIGHT, PLUM, VELVET, key
from svg import circle, ellipse, group, light, line, path, rect, shade, text

piece = Sheet("tower")
draw = piece.draw
SPARK = "#90c8ff"
COPPER = "#c07850"
DISTRICTS = ("THE ROW", "MARKET", "DOCKS", "FLYOVER", "TRAINS", "ME")


@piece(-250, -450, 500, 454)
def master_switch(rng):
    yield from (rect(-half, top, half * 2, -top, linear(NAVY, NIGHT), stroke=GOLD, stroke_width=4)
                for half, top in ((240, -220), (190, -310), (120, -380)))
    yield glow(0, -384, 100, 66, "#ffd080", 0.8) + key(0, -388, 1.15) + slab(-76, -300, 152, 250, "#3c3458", 10)
    yield text(0, -268, "ON", 28, "#68608c") + text(0, -62, "OFF", 30, "#ff6858") + glow(0, -72, 66, 34, "#ff5040", 0.6)
    yield from (slab(x - 9, -252, 18, 34, COPPER) + tube(x - 7, -190, 14, 80, COPPER) + circle(x, -190, 13, GOLD)
                for x in (-40, 40))
    yield tube(-64, -122, 128, 24, VELVET, 12) + board(0, -334, 200, 30, GOLD, NIGHT, ("THE CITY", 20))
    for i, district in enumerate(DISTRICTS):
        x, y = (-156, 156)[i // 3], -196 + i % 3 * 50
        lit = district == "ME"
        yield slab(x - 68, y, 136, 38, "#141430", 5)
        yield lettering(x + 14, y, 96, 40, CREAM if lit else "#8884a8", (district, 17))
        yield circle(x - 50, y + 19, 9, "#80ffa0" if lit else "#803040")
        yield (glow(x - 50, y + 19, 30, 30, "#80ffa0") if lit else "")
    yield stripes(-244, -30, 488, 32, GOLD, NIGHT, 48)


@piece(-70, -370, 140, 372)
def coil(rng):
    yield path("M-54 0L-30 -70H30L54 0Z", NAVY) + rect(-36, -78, 72, 10, GILT) + tube(-16, -290, 32, 212, COPPER)
    yield from (tube(-44 + i * 2, -110 - i * 28, 88 - i * 4, 13, "#7c80b0", 6) for i in range(7))
    yield glow(0, -310, 70, 60, SPARK, 0.8) + circle(0, -310, 28, linear("#e0f0ff", "#6878b8"))


@piece(-12, -70, 300, 140, variants={frame: frame for frame in (0, 1, 2)})
def arc(rng, _frame):
    for width in (3, 1.5):
        yield neon_line("M0 0" + "".join(f"L{x} {rng.randint(-38, 38)}" for x in range(26, 270, 26))
                        + "L276 0", SPARK, width)


@piece(-330, -230, 560, 234)
def helicopter(rng):
    yield path("M-40 -160L-290 -148L-300 -210H-320L-314 -120L-40 -80Z", shade(PLUM, 0.15))
    yield line("M-290 -136L-60 -122", GOLD, 4)
    yield tube(30, -226, 16, 50, NAVY) + slab(-30, -196, 130, 36, NAVY, 14)
    yield line("M-10 -44l-12 40M120 -44l12 40M-60 -3H180q22 0 30 -16", GOLD, 7)
    yield path("M-70 -110Q-66 -172 10 -172H100Q200 -160 222 -84Q222 -40 150 -40H0Q-70 -44 -70 -110Z",
               linear(light(PLUM, 0.25), PLUM, shade(PLUM, 0.5)))
    yield path("M112 -156Q186 -146 206 -92H112Z", linear("#a8c0f0", "#4858a0"))
    yield rect(24, -154, 70, 100, "#f0c880", radius=10)
    yield path("M30 -56q-4 -34 14 -40l-4 -10h18l-4 10q18 6 14 40ZM62 -56q0 -24 12 -28l-3 -8h14l-3 8q12 4 10 28Z",
               "#a07848")
    yield key(-22, -108, 0.72) + line("M112 -76H214", GOLD, 4)


@piece(-300, -12, 600, 24)
def blades(rng):
    yield ellipse(0, 0, 298, 9, "#a8b0e0", opacity=0.25) + path("M-290 -2L0 -5L290 -2V3L0 5L-290 3Z", "#8c90c0")
    yield ellipse(0, 0, 22, 9, GOLD)


@piece(-170, -170, 340, 172)
def strongboxes(rng):
    for x, y, word in ((-84, 0, "DEEDS"), (60, 0, "MORE DEEDS"), (-20, -80, "THE GYM")):
        yield slab(x - 68, y - 80, 136, 80, GOLD if y else "#4c5484", 6)
        yield rect(x - 68, y - 62, 136, 4, DARK, opacity=0.4)
        yield board(x, y - 48, 112, 30, CREAM, NIGHT, (word, 16)) + rect(x - 7, y - 68, 14, 15, NIGHT, radius=3)


@piece(0, -70, 144, 70)
def pad_edge(rng):
    yield truss((0, -22), (144, -22), 36, "#242448") + rect(66, -56, 12, 56, NIGHT)
    yield glow(72, -50, 30, 20, "#ff5858", 0.9)
    yield circle(72, -52, 6, "#ffb0a0")


@piece(0, 0, 576, GROUND_DEPTH)
def pad_deck(rng):
    yield stone_tile(rng, 576, ["#40406c", "#3a3a66"], "#2a2a50", (0, 60, 140, 240, 360), 192)
    yield rect(0, 0, 576, 200, fade("#9890d8", 0.22, 0))
    yield group(stripes(0, 0, 576, 14, GOLD, NIGHT, 48), opacity=0.7)
    yield specks(rng, 0, 24, 576, 300, 40, ["#9898d0"], (36, 1.6), 0.25)
    yield from (rect(x - 7, 14, 14, 70, fade("#ff5858", 0.3, 0)) for x in range(72, 576, 144))
    yield ground_shade(576)


@piece(-560, -126, 1120, 252)
def pad_mark(rng):
    paint = (circle(0, 0, 530, NIGHT, opacity=0.6) + ring(0, 0, 520, GOLD, 26)
             + ring(0, 0, 460, CREAM, 10, stroke_dasharray="70 50.4")
             + path("M-170 -290h110l-30 230h220l30 -230h110l-100 580h-110l32 -240h-220l-32 240h-110Z", CREAM))
    yield group(paint, scale=(1, 0.22), opacity=0.45)
    yield from (glow(x, y, 26, 12, "#80ffc0", 0.9) + ellipse(x, y, 6, 3, "#e0fff0")
                for x, y in ((-530, 0), (530, 0), (-376, -82), (376, -82), (-376, 82), (376, 82), (0, -114), (0, 114)))
