"""The market's stalls, each with its trader and wares."""

from random import Random

from places.facade import PAPER, awning, bulbs, ribbed, shelves
from places.folk import crowd, person
from places.market.square import GOLD, JADE, KIT, NIGHT, RED, lantern, tiled_roof
from places.paint import fade, glow, linear, write
from places.signs import fascia, fitted, fitted_neon
from svg import circle, ellipse, group, light, line, path, rect, shade

WOOD = "#7a5040"


def stall(rng, name, roof, behind, wares, colour, words, small, lit="#e8a458"):
    """`behind` hangs at the back and `wares` stand on the counter; both are centred on x = 0."""
    art = rect(-146, -230, 292, 230, linear(shade(lit, 0.5), lit, shade(lit, 0.3))) + behind
    art += group(person(rng, lit, 0.2, rng.choice(("wave", "hips"))), rng.choice((-20, 24)), -14)
    art += rect(-152, -236, 10, 236, shade(WOOD)) + rect(142, -236, 10, 236, shade(WOOD))
    art += ribbed(-152, -74, 304, 74, colour, 22) + rect(-160, -82, 320, 10, light(WOOD, 0.2)) + group(wares, 0, -82)
    art += fascia(-122, -64, 244, 52, words, shade(colour, 0.5), "#f8dc9c", small)
    write(KIT + name, (-190, -320, 380, 320), art + roof + bulbs(((-100, -192), (0, -196), (100, -192))))


def canvas(colour, other=PAPER):
    return awning(-172, -272, 344, colour, other, 52)


def tarpaulin(colour):
    return (
        path("M-180 -208L0 -312L180 -208q-45 -14 -90 0q-45 -14 -90 0q-45 -14 -90 0q-45 -14 -90 0z", colour)
        + path("M0 -312L-90 -208q45 -14 90 0zM0 -312L90 -208q45 -14 90 0z", light(colour, 0.18))
        + circle(0, -312, 6, GOLD)
    )


def food(rng):
    def steamers(x, count):
        return "".join(
            rect(x - 28, -16 * (i + 1), 56, 15, "#d0a060", radius=4) + rect(x - 28, -16 * i - 7, 56, 3, "#96683c")
            for i in range(count)
        ) + path(f"M{x - 28} {-16 * count}q28 -22 56 0z", "#b88850")

    menu = "".join(
        rect(x, -186, 24, 56, "#b84438") + line(f"M{x + 7} -176h10m-10 12h10m-10 12h6", GOLD, 2.5)
        for x in (-130, -100, 76, 106)
    )
    stall(
        rng,
        "stall_dumplings",
        tiled_roof(0, -216, 330, 60, JADE),
        menu,
        steamers(-112, 3) + steamers(-54, 1) + steamers(108, 4),
        "#8c3c3c",
        "DIM SUM, LOSE SOME",
        "SIX FOR THE PRICE OF SEVEN",
    )
    skewers = "".join(
        line(f"M{x} -14l8 -40", PAPER, 2) + line(f"M{x + 3} -28l4 -22", "#a84830", 9, stroke_dasharray="0.1 10")
        for x in range(-120, 124, 22)
    )
    grill = (
        glow(0, -20, 150, 30, "#ff7030", 0.8)
        + skewers
        + rect(-134, -18, 268, 18, "#34283c")
        + line("M-122 -9h244", "#ff8040", 4, stroke_dasharray="8 12")
    )
    strings = "".join(
        line(f"M{x} -210v80", colour, 11, stroke_dasharray="4 11")
        for x, colour in ((-124, RED), (-102, PAPER), (-80, RED), (100, "#5a8a48"), (122, RED))
    )
    stall(
        rng,
        "stall_grill",
        canvas("#d07030", "#5a3038"),
        strings,
        grill,
        "#5a4048",
        "GRILLED WITNESS",
        "TELLS YOU EVERYTHING",
    )
    squid = "".join(
        line(f"M{x} -210v24M{x - 6} -146q-4 12 0 22M{x} -146v26M{x + 6} -146q4 12 0 22", "#d88c94", 3)
        + path(f"M{x} -190l15 18l-6 2v26h-18v-26l-6 -2z", "#e8a8a8")
        for x in (-120, -82, 82, 120)
    )
    catch = path("M-140 0l10 -16h260l10 16z", "#c8e4ec") + "".join(
        group(
            path("M-22 0q18 -16 36 -2l12 -8v20l-12 -8q-18 14 -36 -2z", rng.choice(("#6a94b8", "#d87868")))
            + circle(-13, -1, 2, NIGHT),
            x,
            -20,
            20,
        )
        for x in range(-110, 120, 44)
    )
    stall(
        rng,
        "stall_fish",
        tarpaulin("#34688c"),
        squid,
        catch,
        "#345470",
        "RIGHT HOOK",
        "FISH THAT NEVER SAW IT COMING",
        "#78b8bc",
    )
    jars = "".join(
        rect(x - 21, -56, 42, 56, "#e8e0d8", radius=8, opacity=0.5)
        + rect(x - 18, -42, 36, 39, colour, radius=6)
        + circle(x - 4, -26, 7, light(colour, 0.5))
        + rect(x - 15, -62, 30, 7, WOOD)
        for x, colour in ((-118, "#e05878"), (-70, "#f0a038"), (70, "#80b850"), (118, "#9860b8"))
    )
    stall(
        rng,
        "stall_juice",
        canvas("#48986c"),
        shelves(rng, 280, (-150,), ("#e07840", "#c84858", "#a0b048")),
        jars,
        "#3c6c54",
        "SUCKER PUNCH",
        "SERVED WITH A STRAW",
    )


def goods(rng):
    clocks = "".join(
        circle(x, y, r, "#f0e4c8", stroke=rng.choice((WOOD, RED, JADE)), stroke_width=5)
        + line(f"M{x} {y}l{rng.randint(-9, 9)} -10M{x} {y}l{rng.choice((-8, 8))} 4", NIGHT, 2)
        for x, y, r in (
            (-114, -166, 20),
            (-72, -140, 16),
            (-116, -116, 15),
            (80, -168, 15),
            (116, -142, 21),
            (76, -118, 14),
        )
    )
    radios = "".join(
        rect(x, -32, 60, 32, colour, radius=5)
        + circle(x + 17, -16, 10, NIGHT)
        + rect(x + 33, -24, 21, 8, GOLD)
        + line(f"M{x + 50} -32l12 -22", PAPER, 2)
        for x, colour in ((-136, "#5a8c94"), (70, "#b06848"))
    )
    stall(
        rng,
        "stall_clocks",
        tarpaulin("#7a4488"),
        clocks,
        radios,
        "#54406c",
        "NEARLY GENUINE",
        "RIGHT TWICE A DAY",
        "#c890a0",
    )
    hung = "".join(
        group(lantern(rng.choice((RED, "#40b098", "#f0a030", "#e05078")), 0.8), x, y)
        for x, y in ((-118, -196), (-80, -170), (-116, -142), (78, -190), (116, -166), (80, -138))
    )
    fans = "".join(
        path(f"M{x} 0l-26 -26q26 -24 52 0z", colour) + line(f"M{x} 0l-10 -34M{x} 0l10 -34", shade(colour), 1.5)
        for x, colour in ((-60, "#e8c070"), (108, "#e07888"))
    )
    stall(
        rng,
        "stall_lamps",
        tiled_roof(0, -216, 330, 60, "#8c3c44"),
        hung,
        fans,
        "#2c5c60",
        "LIGHTWEIGHT",
        "LAMPS THE LANDLORD CAN'T SWITCH OFF",
        "#8c5c58",
    )


def van(rng):
    paint = "#d09a48"
    art = path("M-200 -30v-170q0 -22 22 -22h270q22 0 34 22l44 76q30 6 30 34v60z", linear(light(paint, 0.15), paint))
    art += (
        rect(-200, -84, 400, 54, "#a84440") + path("M98 -196h14l38 68h-52z", "#2c4c64") + circle(192, -96, 9, "#fff0c0")
    )
    art += rect(-170, -196, 236, 96, linear("#a85c40", "#f8cc88")) + group(
        person(rng, "#e8a458", 0.2, "wave"), -50, -36, 0, 0.92
    )
    art += (
        rect(-180, -102, 256, 72, "#a84440")
        + rect(-182, -106, 260, 9, PAPER)
        + awning(-184, -216, 264, "#a84440", drop=18)
    )
    art += fitted(-50, -76, "HOT, FAST, UNLICENSED", 230, 17, PAPER)
    art += "".join(circle(x, -28, 28, NIGHT) + circle(x, -28, 12, "#9a94a0") for x in (-124, 124))
    art += (
        rect(-176, -282, 270, 54, NIGHT, radius=10)
        + line("M-140 -228v8M60 -228v8", NIGHT, 6)
        + fitted_neon(-41, -255, "WRAP SHEET", 240, 36, "#70f0c0")
    )
    write(KIT + "van", (-202, -284, 406, 286), art)
    table = group(crowd(rng, 200, 2, "#6a4444", 0.35, ("rest", "phone")), -100, 0, 0, (1, 0.9))
    table += line("M0 -250V0m-26 0h52", shade(WOOD), 6) + rect(-54, -76, 108, 8, light(WOOD, 0.2), radius=3)
    table += "".join(path(f"M{x - 13} -90h26q-2 14 -13 14t-13 -14z", PAPER) for x in (-30, 28))
    table += path("M-120 -204q120 -100 240 0z", RED) + path("M-44 -204q44 -100 88 0z", light(RED, 0.3))
    write(
        KIT + "parasol",
        (-122, -258, 244, 262),
        rect(-100, -204, 200, 60, fade(GOLD, 0.2, 0)) + table + ellipse(0, -204, 120, 4, shade(RED)),
    )


def draw():
    for part in (food, goods, van):
        part(Random(part.__name__))
