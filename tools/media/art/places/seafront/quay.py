"""The container quay, with the weather closing in."""

from random import Random

from places import horizon, paving
from places.facade import bulbs, railing, ribbed
from places.paint import fade, linear, write
from places.seafront.promenade import CREAM, KIT, NAVY, life_ring
from places.shapes import stripes
from places.signs import fascia, fitted
from svg import circle, ellipse, group, light, line, path, rect, shade

STEEL = "#2c3848"
CARGO = (
    ("rust", "#a85848", "HEAVY GOING"),
    ("blue", "#40709c", "SLOW BOAT CO"),
    ("green", "#4c8870", "ODDS & ENDS"),
    ("ochre", "#c09848", "MOSTLY AIR"),
)


def far_crane(x, colour, size=1):
    outline = "M-40 0v-170M40 0v-170M-40 -60h80l-80 -100M-90 -170h290M0 -170v-70l150 70M0 -240l-80 70"
    return group(
        line(outline, colour, 7) + rect(-60, -192, 50, 24, colour) + line("M120 -170v60", colour, 2), x, scale=size
    )


def weather(rng):
    horizon.sky(
        KIT + "sky_overcast", (0, "#2c4458"), (0.42, "#608490"), (0.68, "#c0ccb0"), (0.8, "#f0e4b0"), (1, "#f0e4b0")
    )
    horizon.cumulus(KIT + "storm_cloud", "#4c6878", "#7c9498")
    horizon.sea(KIT + "sea_grey", rng, "#90b0a4", "#305c68", "#e8ecd0", 130)
    tone = "#7c9898"
    port = (
        far_crane(130, tone, 0.7) + far_crane(330, tone, 0.7) + far_crane(690, tone, 0.5) + rect(0, -10, 864, 10, tone)
    )
    port += "".join(
        rect(x, -rng.choice((18, 27, 36)), 34, 36, rng.choice(("#889c9c", "#98948c", "#7894a0")))
        for x in range(0, 830, 36)
    )
    write(KIT + "far_port", (0, -174, 864, 174), port)
    slab = "#5c6c74"
    edge = stripes(0, 0, 864, 12, "#b8a050", STEEL) + rect(0, 52, 864, 8, STEEL) + rect(0, 52, 864, 3, "#a8b4b8")
    bays = "".join(paving.slab(x, 96, 6, 240, CREAM, opacity=0.22) for x in (0, 432)) + rect(
        0, 94, 864, 4, CREAM, opacity=0.22
    )
    paving.ground(
        KIT + "quayside",
        slab,
        paving.flags(rng, (12, 52), 144, light(slab, 0.1)) + paving.wear(rng, 60, slab),
        edge + bays,
        dusk="#101c30",
    )
    paving.puddle(KIT + "quay_puddle", "#b0c8c0", "#485864")


def containers(rng):
    for name, colour, words in CARGO:
        box = ribbed(0, -130, 324, 130, colour, 14) + rect(
            3, -127, 318, 124, "none", stroke=shade(colour, 0.25), stroke_width=6
        )
        box += "".join(
            rect(rng.randrange(300), -124, rng.randint(8, 20), rng.randint(30, 80), fade("#58302c", 0.45, 0))
            for _ in range(4)
        )
        box += "".join(rect(x, y, 14, 12, STEEL) for x in (0, 310) for y in (-130, -12))
        write(
            KIT + "container_" + name, (0, -130, 324, 130), box + fitted(162, -68, words, 270, 36, CREAM, opacity=0.75)
        )
    paint = "#c07840"
    legs = "".join(
        rect(x - 18, -612, 36, 580, linear(light(paint, 0.15), shade(paint, 0.2), across=True))
        + stripes(x - 56, -52, 112, 30)
        + circle(x - 32, -14, 14, STEEL)
        + circle(x + 32, -14, 14, STEEL)
        for x in (-270, 270)
    )
    gantry = (
        line("M-262 -300l100 -110M262 -300l-100 -110M-262 -440L0 -612L262 -440", shade(paint, 0.2), 14)
        + legs
        + rect(-310, -440, 620, 40, paint)
    )
    gantry += (
        fitted(0, -420, "HEAVY LIFTING DONE HERE", 400, 24, STEEL)
        + rect(170, -400, 76, 64, CREAM, radius=6)
        + rect(176, -392, 48, 34, NAVY)
    )
    write(
        KIT + "gantry_crane",
        (-330, -612, 660, 612),
        gantry
        + line("M-296 -60v-330M-310 -60v-330" + "".join(f"M-310 {y}h14" for y in range(-380, -60, 20)), STEEL, 3),
    )
    write(
        KIT + "spreader",
        (-150, -2, 300, 76),
        line("M-20 0L-90 64M20 0L90 64M-20 0L-30 64M20 0L30 64", STEEL, 3) + stripes(-146, 60, 292, 14),
    )


def freighter(rng):
    hull = "#34485c"
    ship = (
        rect(60, -420, 220, 200, "#d8d8cc")
        + rect(40, -446, 260, 44, CREAM)
        + rect(110, -520, 70, 76, "#a85848")
        + rect(110, -500, 70, 20, "#e0c070")
    )
    ship += line("M54 -426h236", NAVY, 18, stroke_dasharray="24 6", stroke_linecap="butt") + line(
        "M240 -446v-70m-20 20h40", STEEL, 4
    )
    ship += "".join(
        line(f"M84 {y}h180", NAVY, 13, stroke_dasharray="0.1 34") + rect(56, y + 20, 228, 4, "#a8b0b0")
        for y in (-376, -324, -272)
    )
    for x in range(320, 1040, 122):
        ship += "".join(
            ribbed(x, -282 - level * 52, 118, 50, rng.choice(CARGO)[1], 10) for level in range(rng.randint(1, 3))
        )
    ship += railing(10, -228, 1060, 30, "#b8c0c0", 40) + path(
        "M0 -230H1060l40 -44h196q-50 170 -150 300H40q-40 -90 -40 -256z", linear(light(hull, 0.08), shade(hull, 0.2))
    )
    ship += path("M16 -54H1200l-54 80H40z", "#8c4440") + line("M8 -218H1066l40 -44h180", CREAM, 5)
    ship += line("".join(f"M{x} -210v154" for x in range(120, 1100, 120)) + "M12 -136H1230", shade(hull, 0.25), 2)
    ship += "".join(
        rect(rng.randrange(40, 1080), -212, rng.randint(8, 22), rng.randint(40, 130), fade("#a86038", 0.5, 0))
        for _ in range(14)
    )
    ship += fitted(660, -160, "SECURITY DEPOSIT", 700, 62, CREAM) + fitted(
        660, -110, "NEVER RETURNS", 400, 22, "#e0c070"
    )
    ship += circle(1170, -210, 15, "#1c2434") + line("M1170 -206v84m-18 -62h36m-50 36q32 54 64 0", "#8c98a0", 8)
    write(KIT + "freighter", (0, -524, 1298, 552), ship)


def harbour():
    green = "#487c78"
    boat = line("M30 -70v-230M30 -270L170 -130M30 -110L170 -130M30 -300L-190 -92M30 -300L200 -100", STEEL, 4)
    boat += (
        path("M168 -130q26 50 0 74q-40 -24 0 -74z", "#c88858", opacity=0.8)
        + rect(-130, -170, 120, 110, CREAM, radius=6)
        + rect(-138, -178, 136, 12, "#a85848")
    )
    boat += line("M-118 -142h100", NAVY, 28, stroke_dasharray="28 7", stroke_linecap="butt") + path(
        "M-200 -92q200 40 410 -12q-10 80 -60 124h-320z", green
    )
    boat += (
        line("M-196 -84q200 40 402 -12", CREAM, 7)
        + fitted(40, -42, "CATCH YOU LATER", 220, 22, CREAM)
        + life_ring(-70, -100)
    )
    write(KIT + "trawler", (-204, -304, 418, 326), boat)
    write(
        KIT + "bollard",
        (-30, -52, 60, 54),
        path("M-24 0l8 -10v-24q-14 -2 -12 -10q28 -12 56 0q2 8 -12 10v24l8 10z", STEEL)
        + line("M-16 -18h32m-32 -7h32", "#b8a078", 5),
    )
    write(KIT + "hawser", (-4, -204, 250, 210), line("M0 0Q130 -30 240 -200", "#b8a078", 6))
    buoy = path("M-24 0l6 -14h36l6 14z", "#b85848") + line("M-12 -14L0 -62L12 -14M-8 -32h16", "#b85848", 4)
    write(
        KIT + "buoy",
        (-26, -84, 52, 88),
        buoy + bulbs(((0, -68),), "#ffd890") + ellipse(0, 1, 26, 3, CREAM, opacity=0.5),
    )
    pots = "".join(
        path(f"M{x} {y}v-22q34 -44 68 0v22z", "#4c5058")
        + line(f"M{x} {y}v-22q34 -44 68 0v22zM{x + 22} {y}v-40M{x + 46} {y}v-40M{x} {y - 20}h68", "#a89070", 3)
        for x, y in ((2, -2), (74, -2), (38, -48))
    )
    write(KIT + "lobster_pots", (0, -96, 180, 98), pots + circle(160, -15, 15, "#d07848"))
    cabin = (
        ribbed(0, -190, 250, 190, "#b8bcb0", 25)
        + rect(-8, -200, 266, 14, NAVY)
        + rect(20, -130, 120, 66, linear("#f0d090", "#d09860"), stroke=NAVY, stroke_width=6)
    )
    cabin += rect(170, -136, 60, 136, NAVY) + fascia(
        14, -186, 222, 46, "CUSTOMS", NAVY, CREAM, "NOTHING TO DECLARE BUT WAR"
    )
    write(KIT + "customs_hut", (-8, -202, 266, 202), cabin + line("M80 -130v66", NAVY, 4))
    chain = line("M40 -50Q150 6 280 -10", "#182030", 10, stroke_dasharray="14 12") + path(
        "M0 0l12 -14v-40q-16 -4 -12 -16q40 -16 80 0q4 12 -12 16v40l12 14z", "#182030"
    )
    write(KIT + "near_mooring", (-4, -80, 292, 80), chain)


def draw():
    for part in (weather, containers, freighter):
        part(Random(part.__name__))
    harbour()
