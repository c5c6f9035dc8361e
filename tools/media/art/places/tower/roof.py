"""The roof: the machinery behind the luxury, the great sign, and the stairs to the helipad."""

from places.facade import masonry, railing, ribs, streaks
from places.paint import glow, linear
from places.paving import GROUND_DEPTH, ground_shade, pool, stone_tile
from places.shapes import DARK, around, ring, slab, specks, stripes, truss, tube
from places.sheet import Sheet
from places.signs import board, neon, neon_line
from places.tower import CREAM, GOLD, NIGHT, VELVET, key
from svg import circle, ellipse, group, light, line, path, rect, shade

piece = Sheet("tower")
draw = piece.draw
ZINC = "#6c8494"
FRAME = "#283850"


@piece(0, -110, 288, 110)
def parapet(rng):
    yield railing(0, -44, 288, 56, FRAME, 48) + masonry(rng, 0, -44, 288, 44, "#4c6074", (72, 22))
    yield rect(0, -50, 288, 9, ZINC) + streaks(rng, 0, -42, 288, 40, 6, DARK)


@piece(-130, -240, 260, 242)
def stair_hut(rng):
    yield masonry(rng, -120, -222, 240, 222, "#54647c") + slab(-128, -234, 256, 16, ZINC)
    yield rect(-84, -176, 92, 176, linear("#ffe0a0", "#c88850"))
    yield path("M-84 -176l44 12V0h-44Z", FRAME) + board(-38, -212, 80, 28, "#2c7858", CREAM, ("ROOF", 17))
    yield board(64, -160, 92, 80, CREAM, VELVET, ("FRESH AIR", 14), ("is", 15), ("metered", 15))


@piece(-150, -170, 300, 172)
def chiller(rng):
    yield slab(-140, -160, 280, 144, ZINC, 6) + streaks(rng, -136, -156, 270, 110, 9, "#6a4838")
    yield rect(-120, -16, 20, 18, FRAME)
    yield rect(100, -16, 20, 18, FRAME) + ribs(10, -140, 110, 70, shade(ZINC), 9, False) + circle(-66, -88, 58, NIGHT)
    yield ring(-66, -88, 58, light(ZINC), 5) + board(64, -60, 110, 30, GOLD, NIGHT, ("HOT AIR", 16))


@piece(-54, -54, 108, 108)
def rotor(rng):
    yield around(path("M0 0Q-30 -26 -16 -50Q14 -56 22 -42Z", ZINC), 4) + circle(0, 0, 9, light(ZINC))


@piece(-200, -150, 400, 152)
def ducts(rng):
    yield line("M-160 0V-80q0 -34 34 -34H40q30 0 30 30v20q0 24 30 24h96", shade(ZINC, 0.2), 56, stroke_linecap="butt")
    yield line("M-176 0V-84q0 -46 46 -46H40M104 -58h92", light(ZINC, 0.15), 6, stroke_linecap="butt")
    yield from (slab(x, y, 9, 64, FRAME) for x, y in ((-100, -146), (0, -146), (130, -72), (188, -72)))
    yield line("M-50 -86V0M150 -12V0", FRAME, 7)


@piece(-130, -420, 260, 422)
def cistern(rng):
    yield truss((-70, 0), (-60, -170), 30, FRAME) + truss((70, 0), (60, -170), 30, FRAME)
    yield line("M-60 -20L50 -160M60 -20L-50 -160", FRAME, 4)
    yield tube(-100, -350, 200, 180, "#7c6c70") + line("M-100 -330h200M-100 -190h200", FRAME, 5)
    yield path("M-114 -348L0 -410L114 -348Z", FRAME)
    yield slab(-116, -174, 232, 10, FRAME)
    yield board(0, -304, 170, 88, CREAM, FRAME, ("THE CITY'S", 20), ("HOT WATER", 22), ("all of it", 17))


@piece(-470, -400, 940, 402)
def sign_frame(rng):
    yield from (truss((x, 0), (x, -380), 26, FRAME) + line(f"M{x} -130l110 130", FRAME, 5)
                for x in range(-440, 400, 176))
    yield truss((440, 0), (440, -380), 26, FRAME) + truss((-460, -140), (460, -140), 24, FRAME)
    yield truss((-460, -350), (460, -350), 24, FRAME)


@piece(-460, -180, 920, 230)
def sign_letters(rng):
    yield neon(0, 0, "ALL MINE", 180, "#e88838")


@piece(-120, -230, 240, 232)
def dish(rng):
    bowl = path("M-96 0Q0 84 96 0Z", linear(light(ZINC, 0.3), ZINC)) + ellipse(0, 0, 96, 16, light(ZINC, 0.5))
    yield path("M-40 0L-8 -110H8L40 0Z", FRAME)
    yield group(bowl + line("M-70 0L0 -74L70 0", FRAME, 3) + circle(0, -76, 7, VELVET), 0, -136, 32)


@piece(-80, -600, 160, 602)
def aerial(rng):
    yield line("M-74 0L0 -420L74 0", FRAME, 1.5) + truss((0, 0), (0, -460), 26, "#a05058")
    yield line("M0 -460V-596M-30 -510h60M-20 -540h40", ZINC, 4)
    yield slab(14, -330, 16, 70, light(ZINC), 5) + slab(-30, -390, 16, 70, light(ZINC), 5) + circle(-26, -250, 22, ZINC)


@piece(-4, -30, 140, 60)
def windsock(rng):
    yield from (path(f"M{i * 26} {i * 3 - 24}l26 3V{21 - i * 3}l-26 3Z", ("#d87048", CREAM)[i % 2]) for i in range(5))


@piece(-220, -130, 440, 132)
def skylight(rng):
    yield glow(0, -60, 220, 70, "#60e0e8", 0.5) + path("M-180 -24L-120 -110H120L180 -24Z", linear("#90f0e8", "#2888a8"))
    yield line("M-180 -24L-120 -110H120L180 -24M-90 -24l30 -86M0 -24v-86M90 -24l-30 -86", FRAME, 6)
    yield slab(-192, -26, 384, 28, ZINC)
    yield path("M56 -56q-20 -16 -40 -2l-14 -10v24l14 -10q20 14 40 -2Z", "#20608a")


@piece(-330, -430, 660, 432)
def pad_stairs(rng):
    yield from (truss((x, 0), (x, -300), 30, FRAME, 5) for x in (60, 290))
    yield line("M60 -10L290 -290M290 -10L60 -290", FRAME, 6) + path("M-320 0" + "v-20h23" * 15 + "v40L-270 0Z", ZINC)
    yield line("M-314 -76L20 -366H326" + "".join(f"M{-314 + i * 67} {-76 - i * 58}v60" for i in range(6))
               + "M170 -366v50M320 -366v50", GOLD, 4)
    yield stripes(10, -320, 320, 30) + slab(90, -230, 180, 110, NIGHT, 10) + neon(180, -188, "HELIPAD", 32, "#60f0b0")
    yield neon_line("M130 -152h96m-18 -14l18 14l-18 14", "#60f0b0", 3)


@piece(-110, -130, 190, 132)
def gargoyle(rng):
    """A stone pigeon with a key in its beak."""
    yield slab(-46, -30, 92, 32, ZINC)
    yield path("M-100 -70L-40 -84Q0 -100 14 -116Q40 -134 50 -106L70 -100L50 -94Q56 -40 0 -30Q-50 -34 -100 -70Z",
               light(ZINC, 0.1))
    yield path("M-76 -70Q-10 -100 16 -70Q-10 -36 -76 -70Z", shade(ZINC, 0.2)) + circle(36, -110, 3, NIGHT)
    yield key(62, -78, 0.42)


@piece(-20, -14, 40, 28)
def bill(rng):
    yield path("M-18 -12q18 6 36 0v22q-18 6 -36 0Z", CREAM) + line("M-11 -3h22M-11 4h12", VELVET)


@piece(0, 0, 576, GROUND_DEPTH)
def roofing(rng):
    yield stone_tile(rng, 576, ["#44586c", "#405266"], "#2c3c54", (0, 50, 126, 226, 350), 288)
    yield specks(rng, 0, 6, 576, 324, 300, [ZINC, FRAME], (3, 1.4))
    yield specks(rng, 0, 30, 576, 280, 6, [FRAME], (60, 9), 0.3)
    yield line("M24 30H576", GOLD, 4, stroke_dasharray="48 48", stroke_linecap="butt", opacity=0.5) + ground_shade(576)


@piece(-120, -22, 240, 44)
def rain_pool(rng):
    yield pool(FRAME, "#a8c8d8")


@piece(-110, -110, 220, 112)
def near_vents(rng):
    yield line("M-60 0V-56q0 -30 30 -30t30 30", "#141c30", 34, stroke_linecap="butt") + rect(46, -56, 30, 58, "#141c30")
    yield rect(32, -92, 58, 44, "#141c30", radius=16) + line("M42 -78h38M42 -68h38M42 -58h38", FRAME, 3)
    yield line("M-74 -60q4 -38 40 -40", FRAME, 3)
