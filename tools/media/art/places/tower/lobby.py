"""The lobby: marble, gilt, glass lifts, and a model of the city with most of its lights out."""

from places.facade import railing
from places.folk import bystander
from places.paint import fade, glow, linear
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import DARK, around, chequers, ring, slab, tube
from places.sheet import Sheet
from places.signs import board, lettering, neon
from places.tower import CREAM, GILT, GOLD, LEAF, NIGHT, PLUM, VELVET, key
from svg import circle, ellipse, group, light, line, path, rect, shade, text

piece = Sheet("tower")
draw = piece.draw
WALL = "#94787c"
JADE = "#2c5858"


def veins(rng, x, y, width, height, count, colour):
    return line("".join(f"M{rng.randint(x + 2, x + width - 56)} {rng.randint(y + 2, y + height - 70)}"
                        + "".join(f"l{rng.randint(2, 18)} {rng.randint(4, 22)}" for _ in range(3))
                        for _ in range(count)),
                colour, 1.5, opacity=0.35)


@piece(0, -648, 288, 648)
def marble_wall(rng):
    yield rect(0, -648, 288, 648, linear(shade(WALL, 0.7), shade(WALL, 0.15), WALL))
    yield veins(rng, 0, -400, 288, 310, 16, CREAM)
    yield line("M24 -110V-330l24 -24H240l24 24V-110Z", GOLD, 3, opacity=0.7) + rect(0, -90, 288, 90, JADE)
    yield veins(rng, 0, -90, 288, 90, 9, "#90c0b0") + rect(0, -94, 288, 6, GOLD) + rect(0, -10, 288, 10, NIGHT)
    yield rect(0, -424, 288, 44, JADE) + line("M0 -388" + "l18 -28l18 28" * 8, GOLD, 3)
    yield from (path(f"M{x} -440V-560a48 48 0 0 1 96 0V-440Z", NIGHT, stroke=GOLD, stroke_width=3, opacity=0.6)
                for x in (24, 168))
    yield rect(0, -428, 288, 5, GOLD) + rect(0, -382, 288, 5, GOLD)


@piece(0, -648, 360, 648)
def atrium(rng):
    yield rect(0, -648, 360, 648, linear("#34284c", "#6a4858", "#b88868"))
    for floor in range(0, -640, -128):
        yield from (rect(x, floor - 92, 40, 92, rng.choice(("#e0b478", "#584058", "#c89868")), opacity=0.6)
                    for x in range(16, 360, 72))
        yield bystander(rng, rng.randint(30, 330), floor, "#54384c", 0.42) + railing(0, floor, 360, 28, "#a88058", 12)
        yield rect(0, floor - 128, 360, 20, "#7c5c60") + rect(0, floor - 110, 360, 3, "#c8a060")
    yield rect(0, -648, 360, 400, fade(NIGHT, 0.7, 0))


@piece(-50, -648, 100, 650)
def column(rng):
    yield tube(-36, -648, 72, 648, JADE) + line("M-18 -648V-50M0 -648V-50M18 -648V-50", shade(JADE), 3)
    yield from (rect(-half, y, half * 2, 14, GILT)
                for half, y in ((48, -14), (44, -28), (40, -42), (40, -380), (44, -394), (48, -408)))


@piece(-70, -648, 140, 648)
def lift_shaft(rng):
    yield rect(-60, -648, 120, 648, "#90c8d0", opacity=0.16) + line("M-60 -648V0M60 -648V0", GOLD, 5)
    yield line("M-6 -648V0M6 -648V0", NIGHT)


@piece(-56, -190, 112, 216)
def lift_car(rng):
    yield rect(-48, -150, 96, 150, linear("#fff0c0", "#e0a868")) + bystander(rng, 4, 0, "#8a5850", 0.8)
    yield path("M-54 -148q54 -76 108 0ZM-54 -4q54 56 108 0Z", GILT)
    yield line("M-48 -148V-4M48 -148V-4M-48 -56H48", GOLD, 4)


@piece(-130, -340, 260, 450)
def chandelier(rng):
    yield line("M0 -336V-40", GOLD, 4) + glow(0, 20, 130, 90, "#ffe8b0", 0.8)
    for half, y in ((92, -24), (64, 8), (34, 38)):
        yield line(f"M0 -70L{-half} {y}M0 -70L{half} {y}", GOLD, 1.5) + rect(-half, y, half * 2, 6, GILT, radius=3)
        yield from (key(x, y + 22, 0.32, CREAM, 180) for x in range(6 - half, half, 14))


@piece(-260, -390, 520, 394)
def reception(rng):
    rays = "".join(group(path("M0 0L-13 -250H13Z", GOLD, opacity=0.75 if i % 2 else 0.4), rotate=i * 10)
                   for i in range(-8, 9))
    yield group(rays + circle(0, -70, 70, NIGHT) + ring(0, -70, 66, GOLD, 4) + key(0, -74, 1), 0, -126)
    yield slab(-236, -104, 472, 106, NIGHT, 8) + slab(-250, -118, 500, 18, light(WALL, 0.5), 6)
    yield rect(-236, -14, 472, 6, GOLD)
    yield lettering(0, -98, 420, 80, GOLD, ("RECEPTION", 36), ("expect a cold one", 20))
    yield path("M150 -118a18 18 0 0 1 36 0Z", GILT)
    yield circle(168, -139, 4, GOLD) + board(-160, -166, 130, 46, CREAM, VELVET, ("BACK IN", 15), ("5 YEARS", 17))


@piece(-150, -70, 300, 140)
def now_serving(rng):
    yield slab(-146, -66, 292, 132, GOLD, 10) + rect(-138, -58, 276, 116, "#1c1630", radius=6)
    yield text(0, -30, "REPAIRS: NOW SERVING", 20, CREAM) + neon(0, 20, "0003", 52, "#ff6858")
    yield text(0, 46, "your number is 88,412", 18, GOLD)


@piece(-170, -150, 340, 152)
def waiting_seats(rng):
    yield from (slab(x, -104, 74, 62, VELVET, 14) + slab(x - 2, -52, 78, 18, light(VELVET, 0.1), 6)
                for x in range(-160, 100, 82))
    yield line("M-140 -32V0M0 -32V0M140 -32V0", GOLD, 6)
    # A tenant who has waited a little too long.
    yield line("M42 -108V-54h-22v48M30 -96h24M29 -86h26M31 -76h22M56 -98l8 30l-20 8M42 -54h-6l2 48", CREAM, 5)
    yield circle(40, -122, 15, CREAM) + circle(34, -122, 4, DARK) + circle(45, -122, 4, DARK)
    yield path("M20 -132h40v-4h-9v-12h-22v12h-9Z", NIGHT)
    yield line("M56 -124L120 -104L62 -70ZM78 -117l2 36M100 -110v18", CREAM, 1, opacity=0.6)


@piece(-290, -310, 580, 314)
def city_model(rng):
    yield rect(-270, -290, 540, 210, NIGHT, opacity=0.8, radius=8) + glow(0, -180, 130, 110, "#ffd080")
    for x in range(-256, 240, 27):
        tall, last = rng.randint(26, 84), x == 176
        yield slab(x, -80 - tall, 24, tall, "#e8a058" if last else "#4c5484")
        yield line(f"M{x + 12} {-80 - tall}v-16", CREAM, 1)
        yield glow(x + 12, -110, 46, 56, "#ffb060", 0.7) if last else rect(x + 12, -98 - tall, 12, 8, "#d84858")
    yield path("M-26 -80V-220h8v-26h10l8 -36l8 36h10v26h8V-80Z", GILT)
    yield board(196, -250, 124, 34, CREAM, VELVET, ("NEXT: THE ROW", 14))
    yield line("M190 -216v44", CREAM) + rect(-270, -290, 540, 210, "none", radius=8, stroke=GOLD, stroke_width=4)
    yield path("M-220 -84l90 -202h44l-90 202Z", "#ffffff", opacity=0.08) + slab(-284, -82, 568, 84, JADE, 6)
    yield lettering(0, -78, 500, 72, GOLD, ("MY CITY", 30), ("collect the whole set", 18))


@piece(-100, -290, 200, 290)
def lift_doors(rng):
    yield slab(-92, -232, 184, 232, NIGHT) + rect(-78, -218, 77, 218, GILT) + rect(1, -218, 77, 218, GILT)
    yield line("".join(f"M-66 {y}L0 {y - 44}L66 {y}" for y in (-40, -70, -100)), shade(GOLD), 3)
    yield key(0, -178, 0.55, shade(GOLD))
    yield path("M-52 -232a52 52 0 0 1 104 0Z", NIGHT, stroke=GOLD, stroke_width=4)
    yield from (group(circle(0, -40, 3, CREAM), 0, -234, angle) for angle in range(-75, 76, 25))


@piece(-5, -40, 10, 46)
def needle(rng):
    yield path("M0 -38L4 0H-4Z", "#ff8060") + circle(0, 0, 4, GOLD)


@piece(-90, -116, 184, 236, variants={"first": "MY FIRST PENNY", "deposit": "YOUR DEPOSIT", "key": "MY TRUE LOVE"})
def painting(rng, title):
    yield slab(-84, -112, 168, 190, GOLD, 4) + rect(-70, -98, 140, 162, linear(PLUM, NIGHT))
    yield glow(0, -20, 66, 70, "#ffd080")
    if title == "YOUR DEPOSIT":
        yield path("M-52 10H56L36 34H-40ZM0 4V-70L42 4ZM-6 4V-50L-40 4Z", CREAM) + rect(-70, 32, 140, 32, "#3c78a0")
    elif title == "MY TRUE LOVE":
        yield path("M0 50C-110 -20 -40 -120 0 -56C40 -120 110 -20 0 50Z", VELVET) + key(0, -12, 0.8)
    else:
        yield group(around(path("M0 -58l5 18h-10Z", GOLD), 12) + circle(0, 0, 32, "#d08858")
                    + text(0, 13, "1", 38, CREAM), 0, -18)
    yield board(0, 86, 150, 28, NIGHT, GOLD, (title, 14))


@piece(-120, -260, 240, 262, variants={"lit": LEAF, "near": "#16202e"})
def palm(rng, colour):
    frond = "M0 0Q-34 -90 0 -190Q26 -90 0 0Z"
    yield from (group(path(frond, light(colour, i % 2 * 0.1)), 0, -56, i * 17, 1 - abs(i) * 0.11)
                for i in (-3, 3, -2, 2, -1, 1, 0))
    yield path("M-40 -64H40Q44 -14 18 0H-18Q-44 -14 -40 -64Z", GILT if colour == LEAF else colour)


@piece(-168, -84, 336, 88)
def rope(rng):
    yield line("M-144 -64q72 56 144 0q72 56 144 0", VELVET, 6)
    yield from (tube(x - 4, -70, 8, 70, GOLD) + circle(x, -74, 8, light(GOLD)) + ellipse(x, -2, 20, 4, GOLD)
                for x in (-144, 0, 144))


@piece(0, 0, 576, GROUND_DEPTH)
def polished_floor(rng):
    yield stone_tile(rng, 576, ["#8a7478", "#5c5c68"], "#a88858") + veins(rng, 0, 30, 576, 300, 22, CREAM)
    yield rect(0, 0, 576, 30, JADE) + chequers(0, 8, 72, 2, 8, shade(GOLD, 0.2))
    yield from (rect(x, 30, 60, 170, fade(CREAM, 0.13, 0)) for x in (110, 398))
    yield ground_shade(576, 0.6)
