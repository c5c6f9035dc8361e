"""The Row's sky, distance, roadway and street furniture."""

from random import Random

from places import horizon, paving
from places.facade import IRON, PAPER, bricks, cable, chain_link, railing, sag
from places.folk import cat
from places.paint import fade, glow, linear, write
from places.signs import fascia, fitted, graffiti, poster
from svg import circle, ellipse, group, light, line, path, polygon, rect, shade

KIT = "places/row/"
NEAR = "#1a1230"


def distance(rng):
    horizon.sky(
        KIT + "sky_sunset", (0, "#2b1b55"), (0.35, "#6a2f78"), (0.58, "#c8507e"), (0.78, "#ff9a62"), (1, "#ffd08a")
    )
    horizon.sun(KIT + "sun", "#fff0b0", "#ffb468", 76)
    horizon.streaks(KIT + "cloud", rng, "#a8488a", "#ffa078")
    horizon.skyline(KIT + "skyline", rng, "#9a4a86", "#f08a74", "#ffe0a0", (100, 240))
    horizon.rooftops(KIT + "rooftops", rng, "#5c2f6c", "#f08a74", "#ffcf7a")
    tone = "#6c3a82"
    tower = path("M-62 0v-250h14v-80h14v-50h16l18 -60l18 60h16v50h14v80h14V0z", linear(tone, tone, "#c8647e"))
    tower += line(
        "M-30 -20v-290M-10 -20v-290M10 -20v-290M30 -20v-290", "#ffd98a", 3, stroke_dasharray="2 9", opacity=0.5
    )
    tower += glow(0, -350, 46, 46, "#ffd76a", 0.6) + path("M-10 -366h8v24h15v8h-23z", "#ffe9a8")
    write(KIT + "tower", (-64, -444, 128, 444), tower)
    wings = "".join(
        line(f"M{x - 9} {y - 3}q5 -3 9 3q4 -6 9 -3", "#3c2258", 2.2)
        for x, y in ((0, 0), (-30, -12), (-38, 14), (-66, -20), (-78, 22), (-100, 4))
    )
    write(KIT + "birds", (-114, -30, 128, 60), wings)


def roadway(rng):
    tar = "#4c3e68"
    dashes = "".join(paving.slab(x, 204, 116, 9, "#b8a070", opacity=0.55) for x in range(0, paving.WIDTH, 216))
    patch = paving.slab(520, 118, 170, 44, shade(tar, 0.12))
    paving.ground(
        KIT + "road",
        tar,
        patch
        + paving.wear(rng, 90, tar)
        + dashes
        + paving.pavement(rng, "#7d6890")
        + rect(0, 96, paving.WIDTH, 3, "#b8a070", opacity=0.35),
    )
    paving.puddle(KIT + "puddle", "#d8708a", "#3a2e54")
    bars = "".join(
        paving.slab(0, top, 210, deep, "#c9b8c8", opacity=0.38)
        for top, deep in ((4, 18), (42, 21), (86, 24), (136, 27), (192, 30))
    )
    write(KIT + "crossing", (-140, 0, 352, 226), bars)
    lid = ellipse(0, 0, 56, 14, "#2a2042") + ellipse(0, -1, 49, 11, "#4a4068")
    write(KIT + "manhole", (-58, -16, 116, 32), lid + line("M-30 -6h60M-40 -1h80M-30 4h60", "#2f254a", 2))
    chalk = "".join(
        paving.slab(x, top, 44, 18, "none", stroke="#e8c8d8", stroke_width=2, opacity=0.55)
        for x, top in ((0, 9), (44, 9), (88, 0), (88, 18), (132, 9), (176, 0), (176, 18))
    )
    write(KIT + "hopscotch", (-24, -2, 250, 42), chalk)


def furniture(rng):
    lamp = (
        path("M-13 0v-12l5 -6v-40l4 -8v-262h8v262l4 8v40l5 6V0z", IRON)
        + rect(-9, -200, 18, 6, IRON, radius=2)
        + line("M0 -326q0 -32 -34 -30q-16 1 -18 14M0 -300q-26 -6 -22 -34", IRON, 5)
        + path("M-76 -326q24 -32 48 0z", IRON)
        + ellipse(-52, -325, 17, 5, "#fff3c4")
        + line("M2 -66v-250", "#7a4a72", 2)
    )
    write(KIT + "lamp", (-80, -364, 100, 368), lamp)
    red = "#b84a58"
    hydrant = (
        rect(-12, -46, 24, 46, red)
        + rect(-20, -34, 40, 11, shade(red, 0.2), radius=3)
        + path("M-13 -48q13 -22 26 0z", light(red, 0.12))
        + rect(-16, -50, 32, 5, shade(red), radius=2)
        + rect(-17, -6, 34, 6, shade(red))
        + circle(0, -28, 6, light(red, 0.25))
    )
    write(KIT + "hydrant", (-22, -64, 44, 66), hydrant)
    tree = line("M0 0q-6 -90 2 -170m-2 60q-30 -30 -40 -70m42 50q30 -20 44 -60", "#3c2848", 11)
    for tone, lift, count in (("#4a3564", 0, 16), ("#70406e", 16, 13), ("#b05a6e", 36, 8), ("#e0846e", 52, 4)):
        tree += "".join(
            circle(
                rng.uniform(-78, 78) * (1 - lift / 130),
                -205 - lift + rng.uniform(-36, 30),
                rng.uniform(24, 38) - lift / 4,
                tone,
            )
            for _ in range(count)
        )
    write(KIT + "tree", (-120, -316, 240, 320), tree + railing(-24, 0, 48, 50, IRON, 12))
    post = rect(-3, -230, 6, 230, IRON) + fascia(-70, -236, 140, 28, "KNUCKLE ROW", "#2f6f72", PAPER)
    write(
        KIT + "street_sign", (-74, -240, 152, 242), post + fascia(-34, -198, 68, 40, "NO", PAPER, "#a03a4e", "BRAWLING")
    )
    write(KIT + "cat", (-20, -64, 40, 66), cat("#241a3c"))
    write(KIT + "cat_tail", (-8, -6, 30, 52), line("M0 0q14 10 4 26q-4 12 10 14", "#241a3c", 6))
    washing = cable(288, 20)
    for i, (x, y) in enumerate(sag(288, 20, 6)):
        garment = (
            "M-20 0h40l5 14l-11 3v28h-28v-28l-11 -3z",
            "M-13 0h26l3 50h-12l-4 -34l-4 34h-12z",
            "M-16 0h32v38h-32z",
        )[i % 3]
        washing += group(path(garment, rng.choice(("#c9a0b0", "#6a8ab0", "#d09a6a", "#a8587a"))), x, y)
    write(KIT + "washing", (-2, -4, 292, 80), washing)


def gaps(rng):
    """What stands between the houses, low enough to show the sunset."""
    wall = bricks(rng, 0, -76, 432, 76, "#5a3a68") + rect(0, -82, 432, 9, "#80588a")
    wall += railing(0, -80, 432, 54, "#33244c", 14)
    write(KIT + "wall", (0, -138, 432, 138), wall)
    write(
        KIT + "wall_scrawl",
        (0, -74, 400, 74),
        poster(50, -70, "FIGHT NIGHT", "#c09a84", -3, 46) + graffiti(270, -24, "ROW 4 EVER", 34, "#d070a8"),
    )
    hoop = (
        line("M500 0v-250q0 -22 -34 -22", IRON, 8)
        + rect(404, -322, 92, 66, "#c9aab4", radius=4)
        + rect(432, -296, 36, 28, "none", stroke="#a8485a", stroke_width=3)
        + line("M434 -266l7 30l9 -30l9 30l7 -30m-25 30h18", PAPER, 1.6)
        + line("M430 -266h40", "#e0703a", 4)
    )
    court = hoop + circle(150, -34, 14, "#c8683a") + chain_link(0, -190, 582, 166, "#3c2856")
    court += rect(0, -26, 582, 26, "#5c4674") + rect(0, -28, 582, 5, "#86689a")
    court += fascia(190, -150, 130, 54, "NO BALL GAMES", PAPER, "#7a3a52", "OR FUN. THE LANDLORD")
    write(KIT + "court", (0, -326, 582, 326), court)


def billboard():
    gold = "#e8c070"
    art = line("M50 0v-170M350 0v-170M50 -20l300 -130M350 -20l-300 -130", IRON, 7)
    art += rect(0, -330, 400, 176, IRON) + rect(7, -323, 386, 162, linear("#3c2c6c", "#6a3478"))
    art += circle(80, -242, 62, gold, opacity=0.16)
    key = line("M0 0h66m-4 0v18m-18 -18v13", gold, 10) + circle(-22, 0, 21, "none", stroke=gold, stroke_width=10)
    art += group(key, 74, -248, 42) + fitted(268, -288, "YOUR STREET.", 230, 32, PAPER)
    art += fitted(268, -246, "MY KEYS.", 230, 46, gold) + fitted(268, -198, "LANDLORD HOLDINGS", 220, 17, PAPER)
    for x in (70, 200, 330):
        art += polygon([(x - 8, -156), (x - 56, -320), (x + 56, -320), (x + 8, -156)], fade("#ffe9a8", 0, 0.2))
        art += rect(x - 11, -158, 22, 10, IRON, radius=3)
    write(KIT + "billboard", (0, -332, 400, 332), art)


def foreground(rng):
    """Dark shapes along the bottom and top edges of the view, clear of the fight."""
    posts = "".join(
        path(f"M{x - 13} 0v-66a13 13 0 0 1 26 0V0z", NEAR) + line(f"M{x + 8} -68v60", "#4a2c58", 2.5) for x in (16, 186)
    )
    write(
        KIT + "near_bollards",
        (0, -82, 204, 82),
        posts + line("M16 -58Q101 -8 186 -58", NEAR, 6, stroke_dasharray="9 7"),
    )
    bags = "".join(
        path(f"M{x - 44} 0q-8 {-tall * 0.7} 36 {-tall}l-8 -14l16 5l14 -7l-6 16q44 {tall * 0.3} 36 {tall}z", NEAR)
        + line(f"M{x + 12} {8 - tall}q20 10 24 30", "#4a2c58", 3)
        for x, tall in ((50, 66), (116, 50))
    )
    write(KIT + "near_bags", (0, -86, 168, 86), bags)
    blades = "".join(
        f"M{x} 0q{rng.randint(-6, 6)} -40 {rng.randint(-26, 26)} {-rng.randint(46, 84)}q4 40 {10} 90z"
        for x in range(30, 130, 9)
    )
    write(KIT + "near_weeds", (0, -88, 176, 88), path(blades, NEAR))


def draw():
    for part in (distance, roadway, furniture, gaps, foreground):
        part(Random(part.__name__))
    billboard()
