"""The plaza: clipped hedges, a fountain with a golden fist, and the foot of the tower."""

from places.cars import car_body, wheel
from places.facade import masonry
from places.folk import bystander
from places.paint import fade, glow, linear, tiled
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import around, ring, slab, specks, tube
from places.sheet import Sheet
from places.signs import board, lettering, neon
from places.tower import CREAM, GILT, GOLD, LEAF, MARBLE, NAVY, NIGHT, PLUM, VELVET, key
from svg import circle, ellipse, group, light, line, path, rect, shade

piece = Sheet("tower")
draw = piece.draw
STONE = "#7c80a4"
WATER = "#8fd8f0"


@piece(0, -200, 288, 200)
def railings(rng):
    yield tiled("".join(circle(x, -84 - rng.randint(0, 10), 34, shade(LEAF, 0.2)) for x in range(0, 288, 36)), 288)
    yield rect(0, -84, 288, 50, shade(LEAF, 0.2)) + specks(rng, 0, -110, 288, 70, 50, [LEAF, light(LEAF, 0.15)], (7, 4))
    yield from (rect(x - 2, -164, 4, 130, NIGHT) + path(f"M{x} -184l6 16l-6 8l-6 -8Z", GOLD)
                for x in range(12, 288, 24))
    yield rect(0, -150, 288, 5, NIGHT) + masonry(rng, 0, -44, 288, 44, STONE, (72, 22))
    yield rect(0, -50, 288, 8, light(STONE))
    yield slab(122, -176, 44, 176, STONE) + slab(116, -184, 56, 10, light(STONE, 0.2)) + key(142, -116, 0.6)


@piece(-70, -250, 140, 252, variants={"ball": False, "key": True})
def topiary(rng, as_key):
    fill = linear(light(LEAF, 0.25), LEAF, shade(LEAF), across=True)
    yield rect(-4, -120, 8, 80, "#5a4048")
    yield (key(0, -156, 1.85, fill) if as_key else circle(0, -110, 44, fill) + circle(0, -176, 32, fill)
           + circle(0, -222, 20, fill))
    yield path("M-36 -54H36L28 0H-28Z", GILT) + slab(-42, -60, 84, 10, GOLD)


@piece(-80, -400, 160, 402)
def lamp(rng):
    yield tube(-6, -340, 12, 340, NIGHT) + slab(-16, -50, 32, 50, NAVY, 5)
    yield line("M-40 -326q40 40 80 0M-4 -280h62", GOLD, 4)
    yield from (glow(x, y, 40, 40, "#ffe8b0", 0.8) + circle(x, y, 14, "#fff6d8")
                for x, y in ((-40, -340), (0, -358), (40, -340)))
    yield path("M10 -278h48v120l-24 -16l-24 16Z", PLUM) + key(34, -226, 0.7)


@piece(-300, -440, 600, 444)
def monument(rng):
    yield glow(0, -280, 220, 160, "#ffd080", 0.4)
    yield path("M-80 -50L-62 -170H62L80 -50Z", linear(light(STONE), STONE, shade(STONE), across=True))
    yield slab(-74, -182, 148, 16, light(STONE))
    yield lettering(0, -160, 116, 90, NIGHT, ("THE GIVING", 18), ("HAND", 24), ("(closed)", 16))
    yield path("M-40 -182L-34 -270H38L44 -182Z", GILT) + slab(-48, -226, 100, 26, light(GOLD, 0.3), 5)
    yield circle(28, -213, 6, VELVET)
    yield ring(96, -316, 44, GOLD, 7) + key(96, -232, 0.95, rotate=180) + key(136, -250, 0.85, rotate=150)
    yield path("M-36 -262Q-74 -290 -68 -370H70Q76 -290 40 -262Z", GILT)
    yield from (rect(x, -402 + abs(x + 20) * 0.25, 33, 84, GILT, radius=16, stroke=shade(GOLD), stroke_width=2)
                for x in (-68, -34, 0, 34))
    yield path("M-70 -330Q-40 -338 10 -326Q24 -310 8 -298Q-30 -298 -44 -280Z", light(GOLD, 0.25), stroke=shade(GOLD),
               stroke_width=2)
    yield rect(-280, -62, 560, 14, WATER, opacity=0.7) + masonry(rng, -288, -48, 576, 52, STONE, (72, 26))
    yield slab(-298, -56, 596, 12, light(STONE, 0.35), 5)
    yield board(190, -40, 170, 34, NIGHT, GOLD, ("WISHES: 20 EACH", 16))


@piece(-70, -170, 140, 172)
def jet(rng):
    yield from (line(f"M0 0Q{reach * 0.2} {-tall * 2} {reach} -4", WATER, 4, opacity=0.6, stroke_dasharray="26 7 10 9")
                for reach, tall in ((-62, 110), (62, 110), (-34, 150), (34, 150)))
    yield line("M0 0V-160", "#e0f8ff", 6, opacity=0.7) + glow(0, -8, 66, 12, "#ffffff", 0.8)


@piece(0, -648, 216, 648)
def curtain_wall(rng):
    yield rect(0, -648, 216, 648, linear("#1c2858", "#34548c"))
    for y in range(-648, -300, 84):
        yield from (rect(x, y + 8, 54, 66, rng.choice(("#d8b470", "#3c5c98", "#b89460", "#2c447c")))
                    for x in (44, 102, 160))
    yield rect(40, -280, 176, 280, linear("#d8b078", "#9a6848")) + bystander(rng, 170, -30, "#8a5c48", 0.8)
    yield path("M84 -280v36l-20 20h40l-20 -20", CREAM, stroke=CREAM) + glow(84, -220, 44, 44, CREAM)
    yield path("M60 0L170 -280h30L90 0Z", CREAM, opacity=0.2)
    yield line("M128 -280V0M40 -200H216", NIGHT, 4) + rect(0, -312, 216, 34, NIGHT) + rect(0, -304, 216, 4, GOLD)
    yield rect(0, -290, 216, 4, GOLD) + slab(0, -648, 42, 648, NAVY) + line("M12 -648V-40M24 -648V-40", GOLD, 2)
    yield rect(0, -30, 216, 30, NIGHT)


@piece(-290, -440, 580, 444)
def entrance(rng):
    yield from (rect(-half, top, half * 2, -top, NIGHT, stroke=GOLD, stroke_width=4)
                for half, top in ((130, -434), (190, -404), (240, -374)))
    yield key(0, -384, 0.85) + rect(-170, -250, 340, 250, linear("#ffe8b0", "#d89858"))
    yield line("M-170 -210H170M-100 -250V0M100 -250V0", NIGHT, 6)
    yield rect(-92, -204, 184, 204, fade("#ffffff", 0.5, 0.1, across=True))
    yield line("M0 -204V0M-56 -204V0M56 -204V0", shade(GOLD), 4) + slab(-100, -222, 200, 20, GOLD)
    yield slab(-284, -330, 568, 74, PLUM, 8) + neon(0, -278, "FREEHOLD TOWER", 46, "#ffc860")
    yield line("M-272 -258H274", CREAM, 7, stroke_dasharray="0.1 20") + tube(-264, -254, 14, 254, GOLD)
    yield tube(250, -254, 14, 254, GOLD)


@piece(-330, -112, 660, 116)
def limousine(rng):
    paint = "#c8c4d0"
    yield group(car_body(paint, NIGHT), -196) + group(car_body(paint, NIGHT), 196)
    yield rect(-210, -104, 400, 68, paint) + rect(-210, -38, 400, 18, shade(paint, 0.25))
    yield rect(-210, -28, 400, 8, "#a8a2b4")
    yield from (rect(x, -94, 58, 28, NIGHT, radius=3) + rect(x + 6, -57, 12, 3, GOLD) for x in range(-206, 170, 65))
    yield from (wheel(x, -21, 21, GOLD) for x in (-272, -10, 274))


@piece(-90, -200, 180, 202, variants={"rules": ("PUBLIC SPACE", "no sitting", "no standing", "no public"),
                                      "bench": ("THIS BENCH", "studio flat,", "airy, no roof", "1,400 a month")})
def placard(rng, words):
    yield tube(-5, -90, 10, 90, GOLD) + slab(-26, -8, 52, 10, GOLD)
    yield board(0, -194, 164, 110, NIGHT, GOLD, (words[0], 19), *((small, 18) for small in words[1:]))


@piece(-110, -84, 220, 86)
def spiked_bench(rng):
    yield path("M-96 -52" + "l8 -24l8 24" * 12 + "Z", GILT) + slab(-106, -54, 212, 18, MARBLE, 4)
    yield slab(-86, -36, 26, 38, STONE) + slab(60, -36, 26, 38, STONE)


@piece(0, 0, 576, GROUND_DEPTH)
def flagstones(rng):
    yield stone_tile(rng, 576, ["#565c88", "#4c527e"], "#3c406c") + rect(0, 32, 576, 4, GOLD, opacity=0.55)
    yield rect(0, 280, 576, 6, GOLD, opacity=0.45) + specks(rng, 0, 40, 576, 290, 70, [STONE], (3, 1))
    yield ground_shade(576)


@piece(-370, 0, 540, GROUND_DEPTH)
def carpet(rng):
    yield path("M-110 0H110L-110 336H-366Z", linear(VELVET, shade(VELVET, 0.4)))
    yield line("M-100 2L-352 336M100 2L-124 336", GOLD, 4, opacity=0.7)


@piece(-330, -84, 660, 168)
def inlay(rng):
    point = path("M0 0L-36 -90L0 -262Z", GOLD) + path("M0 0L36 -90L0 -262Z", CREAM)
    rose = group(around(point, 8), rotate=22.5, scale=0.7, opacity=0.6) + around(point, 8)
    seal = (circle(0, 0, 320, NIGHT) + ring(0, 0, 310, GOLD, 12) + ring(0, 0, 270, GOLD, 5) + rose
            + circle(0, 0, 40, VELVET))
    yield group(seal, scale=(1, 0.25), opacity=0.42)


@piece(-170, -90, 340, 92)
def near_hedge(rng):
    yield from (ellipse(x, 0, 54, rng.randint(54, 84), "#14243a") for x in range(-112, 113, 45))
    yield specks(rng, -120, -54, 240, 50, 30, ["#204450"], (8, 4))
