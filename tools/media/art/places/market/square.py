"""The market square: its sky, the flats around it, its gate and its lanterns."""

from random import Random

from places import horizon, paving
from places.facade import air_conditioner, bulbs, cable, railing, sag, shutter
from places.folk import crowd
from places.paint import clip, glow, linear, radial, tiled, write
from places.signs import fascia, fitted, fitted_neon
from svg import circle, ellipse, group, light, line, mix, path, rect, shade

KIT = "places/market/"
RED = "#c83c3c"
GOLD = "#f0b850"
JADE = "#2c7470"
NIGHT = "#0e2034"


def lantern(colour, size=1):
    """A paper lantern hanging from the origin."""
    art = glow(0, 28, 44, 44, colour, 0.45) + line("M0 0v10M0 48v14", GOLD, 2)
    art += ellipse(0, 28, 20, 17, radial(light(colour, 0.7), light(colour, 0.15), colour))
    art += ellipse(0, 28, 10, 17, "none", stroke=shade(colour, 0.2), stroke_width=1.2)
    return group(art + rect(-8, 9, 16, 4, "#5a3030") + rect(-8, 44, 16, 4, "#5a3030"), scale=size)


def tiled_roof(x, y, width, height, colour):
    """A roof with upturned eaves, centred on x, its eaves on y."""
    half = width / 2
    outline = (
        f"M{x - half - 16} {y - 26}q{height * 0.9} 10 {height * 1.1} {26 - height}H{x + half + 16 - height * 1.1}"
        f"q{height * 0.2} {height - 16} {height * 1.1} {height - 26}q-10 26 -40 26H{x - half + 24}q-30 0 -40 -26z"
    )
    ribs = line(
        "".join(f"M{x + rib * 0.8} {y - height}L{x + rib} {y}" for rib in range(-int(half), int(half), 14)),
        shade(colour, 0.3),
        3,
    )
    ridge = line(f"M{x - half + height - 16} {y - height - 8}l8 8H{x + half - height + 8}l8 -8", light(colour, 0.2), 8)
    return (
        path(outline, linear(shade(colour, 0.2), light(colour, 0.08)))
        + clip(ribs, path(outline, "#000000"))
        + ridge
        + line(f"M{x - half - 16} {y - 26}q10 26 40 26H{x + half - 24}q30 0 40 -26", shade(GOLD, 0.2), 4)
    )


def distance(rng):
    horizon.sky(KIT + "sky", (0, "#071428"), (0.45, "#0f3448"), (0.75, "#2c5c60"), (1, "#c08850"))
    horizon.skyline(KIT + "skyline", rng, "#1a4458", "#4a7068", "#ffd890", (220, 420), 0.22)
    flats = ""
    for x, width, height, word, colour in (
        (0, 170, 400, "HOTEL", "#ff6a7a"),
        (176, 130, 300, "", ""),
        (360, 180, 350, "TEA", "#70f0c0"),
        (544, 120, 250, "", ""),
        (690, 150, 440, "OPEN", "#ffc050"),
    ):
        tone = mix("#16344a", "#2c3c50", rng.random())
        flats += rect(x, -height, width, height, tone) + horizon.water_tank(x + 40, -height, tone)
        for y in range(20 - height, -20, 52):
            flats += "".join(
                rect(left, y, 24, 26, rng.choice(("#b88850", "#102438", "#102438", "#4a9490", "#a86448")))
                for left in range(x + 14, x + width - 30, 38)
            )
            flats += railing(x + 4, y + 40, width - 8, 22, shade(tone, 0.3), 9) + rect(
                x - 3, y + 36, width + 6, 5, light(tone, 0.08)
            )
        if word:
            top = 40 - height
            flats += rect(
                x + width - 14, top, 38, len(word) * 32 + 10, NIGHT, radius=5, stroke=shade(colour), stroke_width=2
            )
            flats += "".join(
                fitted_neon(x + width + 5, top + 21 + i * 32, letter, 30, 26, colour) for i, letter in enumerate(word)
            )
    write(
        KIT + "flats",
        (0, -516, 864, 516),
        tiled(flats, 864) + rect(0, -300, 864, 300, linear((0, "#c07848", 0), (1, "#c07848", 0.55))),
    )
    tents = "".join(
        path(f"M{x} -120l30 -40h84l30 40z", tone)
        + rect(x + 8, -120, 128, 120, linear("#d89050", "#6a4040"))
        + bulbs((x + n, -116) for n in (24, 72, 120))
        for x, tone in ((0, "#7a3c44"), (144, "#2c5c64"), (288, "#8a6440"))
    )
    write(KIT + "far_stalls", (0, -162, 432, 162), tents + group(crowd(rng, 560, 10, "#4a3040", 0.72), 14, 0, 0, 0.7))


def ground(rng):
    brick = "#5c4450"
    band = rect(0, 40, paving.WIDTH, 18, "#2c4a54") + line(
        "".join(f"M{x} 49l9 -5l9 5l-9 5z" for x in range(0, 864, 36)), "#a08450", 1.5
    )
    paving.ground(
        KIT + "pavers",
        shade(brick, 0.28),
        paving.flags(rng, (0, 19, 42), 72, "#75545a") + paving.flags(rng, paving.rows(58, 17, 1.07), 72, brick, 0.08),
        band,
        dusk="#081428",
    )
    rings = "".join(
        ellipse(0, 0, 300 * size, 84 * size, "none", stroke=colour, stroke_width=wide)
        for size, colour, wide in ((1, "#2c5c60", 12), (0.9, "#b08c50", 3), (0.4, "#b08c50", 3))
    )
    petals = "".join(
        group(path("M0 -120q50 -60 0 -140q-50 80 0 140z", "#2c6c6c"), rotate=turn) for turn in range(0, 360, 30)
    )
    write(KIT + "mosaic", (-310, -92, 620, 184), group(rings + group(petals, scale=(1, 0.28)), opacity=0.6))


def gate():
    art = ""
    for x in (-210, 210):
        art += rect(x - 18, -330, 36, 330, linear(light(RED, 0.1), RED, shade(RED, 0.4), across=True))
        art += rect(x - 28, -52, 56, 52, "#6a6474", radius=5) + rect(x - 22, -64, 44, 12, GOLD)
    art += rect(-256, -282, 512, 20, shade(RED, 0.15)) + rect(-240, -336, 480, 40, JADE)
    art += "".join(rect(x, -328, 22, 22, "none", stroke=GOLD, stroke_width=2) for x in range(-228, 220, 36))
    art += (
        tiled_roof(0, -336, 560, 54, JADE)
        + rect(-110, -420, 220, 30, shade(RED, 0.2))
        + tiled_roof(0, -414, 300, 48, JADE)
    )
    art += fascia(-150, -322, 300, 70, "OWL MARKET", "#3c1c2c", GOLD, "OPEN FROM LATE UNTIL LATER")
    write(KIT + "gate", (-302, -478, 604, 478), art)


def lanterns(rng):
    for name, colours in (("lanterns_red", (RED, "#f08030")), ("lanterns_mixed", ("#f0a030", "#e05078", "#40b098"))):
        string = "".join(
            group(lantern(colours[i % len(colours)], 0.85), x, y) for i, (x, y) in enumerate(sag(432, 40, 6))
        )
        write(KIT + name, (0, -16, 432, 120), cable(432, 40, NIGHT) + string)
    write(KIT + "lantern", (-46, -18, 92, 92), lantern(RED))
    write(
        KIT + "pole",
        (-10, -420, 20, 422),
        rect(-4, -412, 8, 412, "#3c2c34") + circle(0, -412, 7, GOLD) + rect(-9, -24, 18, 24, "#4a4454"),
    )
    body = "M-170 0q40 -84 170 -80q110 4 176 72q-56 86 -176 86q-130 0 -170 -78z"
    scales = line(
        "".join(f"M{x + row % 2 * 15} {row * 26 - 78}q-24 13 0 26" for x in range(-130, 80, 30) for row in range(6)),
        "#c84030",
        2.5,
    )
    carp = path("M-60 -70q10 -60 90 -56q-10 24 20 54zM-20 70q-10 40 -50 50q70 4 96 -46z", "#e86040")
    carp += path(body, radial("#fff0b0", "#ffb050", "#e85c38")) + clip(scales, path(body, "#000000"))
    carp += (
        line("M92 -54q-26 52 0 110M168 4q26 20 10 52", "#c84030", 4)
        + circle(122, -16, 17, "#fff8e0")
        + circle(125, -16, 9, "#4a2030")
    )
    carp += path("M70 20q-50 0 -70 40q56 4 70 -40z", "#e05038") + line("M-70 -72v-260M70 -68v-264", NIGHT, 2)
    write(KIT + "carp", (-174, -334, 366, 460), carp)
    tail = path(
        "M10 0q-40 -76 -130 -84q34 40 40 84q-6 44 -40 84q90 -8 130 -84z", linear("#d84838", "#ffb050", across=True)
    )
    write(
        KIT + "carp_tail",
        (-122, -86, 134, 172),
        tail + line("M0 0l-86 -56M0 0l-70 -20M0 0l-70 20M0 0l-86 56", "#c84030", 2.5),
    )
    drums = "".join(
        rect(x - 34, -60, 68, 60, RED, radius=16)
        + ellipse(x, -60, 30, 7, "#e8d0a8")
        + line(f"M{x - 26} -46h54", GOLD, 4, stroke_dasharray="0.1 10")
        for x in (-90, 0, 90)
    )
    stand = group(crowd(rng, 270, 3, "#6a3c40", 0.3, ("cheer", "wave")), -135, -20, 0, (1, 0.9)) + group(drums, 0, -30)
    write(
        KIT + "drummers",
        (-170, -190, 340, 190),
        stand + rect(-166, -32, 332, 32, "#4a2c38") + rect(-170, -36, 340, 7, GOLD),
    )
    lockup = (
        rect(0, -612, 288, 612, "#24404c")
        + shutter(30, -180, 228, 180, "#3c5c60")
        + air_conditioner(40, -280, "#4c6870")
    )
    lockup += "".join(
        rect(x, y, 70, 80, tone) + railing(x - 10, y + 92, 90, 50, NIGHT, 12)
        for x, y, tone in ((40, -420, "#c89050"), (170, -420, NIGHT), (40, -570, NIGHT), (170, -570, "#58a098"))
    )
    write(KIT + "corner_block", (0, -612, 288, 612), lockup + fitted(190, -290, "NO STALLING", 150, 20, "#7a9c98"))
    baskets = "".join(
        path(f"M{x - 44} {-tall}h88l-10 {tall}h-68z", NIGHT)
        + line(f"M{x - 36} {12 - tall}h72", "#5a3838", 3)
        + "".join(circle(x + n, -tall, 14, NIGHT) for n in (-26, 0, 26))
        for x, tall in ((46, 60), (130, 42))
    )
    write(KIT + "near_baskets", (0, -76, 176, 76), baskets)


def draw():
    for part in (distance, ground, lanterns):
        part(Random(part.__name__))
    gate()
