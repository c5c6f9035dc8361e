"""The end of the Row that the Landlord has already switched off, under the elevated railway."""

from random import Random

from places import horizon, paving
from places.facade import (DARK_GLASS, IRON, PAPER, arch, bricks, bulbs, door, drainpipe, plaster, ribbed, shutter,
                           windows)
from places.folk import person
from places.paint import clip, glow, linear, write
from places.row.shops import house, save_house
from places.shapes import star, stripes
from places.signs import fascia, fitted, fitted_neon, graffiti, poster
from svg import circle, ellipse, group, light, line, path, rect, shade

KIT = "places/row/"
STEEL = "#2c4458"


def distance(rng):
    horizon.sky(
        KIT + "sky_dusk", (0, "#12143c"), (0.4, "#2c2c6c"), (0.66, "#6a468c"), (0.85, "#d06a7a"), (1, "#f09a70")
    )
    horizon.stars(KIT + "stars", rng)
    horizon.moon(KIT + "moon", "#f4e6c8", 40)
    horizon.skyline(KIT + "skyline_dusk", rng, "#463c80", "#a05a88", "#ffd98a", (120, 270), 0.1)
    horizon.rooftops(KIT + "rooftops_dark", rng, "#2a2658", "#8a5a96", "#ffcf7a", 0.05)
    stone = "#46426a"
    rails = "".join(rect(0, y, paving.WIDTH, 8, "#262444") + rect(0, y, paving.WIDTH, 3, "#8a86b0") for y in (160, 236))
    paving.ground(
        KIT + "cobbles", shade(stone, 0.25), paving.cobbles(rng, 70, stone), rails + paving.pavement(rng, "#5e5a84", 52)
    )


def sold(x, y, turn):
    return group(fascia(-58, -22, 116, 44, "SOLD", "#c8a850", "#5a2038", "LANDLORD HOLDINGS"), x, y, turn)


def dead_shops(rng):
    for name, width, height, wall, storeys, title, tag in (
        ("pawnshop", 360, 380, "#54466a", ("xdx",), "SECOND WIND PAWN", "GIVE IT BACK"),
        ("florist", 324, 284, "#3c5068", (), "BLACK-EYED SUSAN", "NOT MOVING"),
        ("bakery", 396, 484, "#5c3c5c", ("dxdl", "xddx"), "ROLL WITH IT", "RENT IS A PUNCHLINE"),
    ):
        art = house(rng, width, height, wall, storeys, plaster if name == "florist" else bricks)
        art += fascia(18, -246, width - 44, 48, title, shade(wall, 0.45), light(wall, 0.3))
        art += shutter(28, -170, width - 150, 170, "#625e84") + door(width - 102, shade(wall, 0.2), DARK_GLASS, 66)
        art += graffiti(width / 2 - 46, -52, tag, (width - 160) / len(tag) / 0.6, rng.choice(("#58c0b8", "#d878a8")))
        save_house(name, width, height + 4, art + sold(width / 2 - 50, -124, rng.uniform(-9, 9)))


def cinema(rng):
    wall, trim = "#5a4478", "#c89a5a"
    art = plaster(rng, 0, -340, 648, 340, wall)
    for half, top in ((230, -372), (150, -404), (70, -432)):
        art += rect(324 - half, top, half * 2, -top - 300, light(wall, (230 - half) / 1400))
        art += rect(320 - half, top, half * 2 + 8, 6, trim)
    art += line("".join(f"M{x} -330v110" for x in (24, 40, 56, 592, 608, 624)), light(wall, 0.2), 5)
    art += rect(120, -200, 408, 200, linear("#c8865c", "#5a3450"))
    art += "".join(door(x, "#7a2f48", "#e8b070", 62, 150) for x in (140, 206, 380, 446))
    art += rect(284, -150, 80, 150, "#8a3a50") + arch(294, -140, 60, 72, "#f0c888")
    art += clip(group(person(rng, "#a86850", 0.4, "rest"), 324, -6, 0, 0.75), arch(294, -140, 60, 72, "#000000"))
    art += fitted(324, -50, "TICKETS", 70, 14, trim)
    for x, title, colour in ((60, "RENT DUE", "#b87868"), (588, "LONG COUNT", "#6a9aa8")):
        art += rect(x - 42, -168, 84, 112, trim) + poster(x, -161, title, colour, 0, 72)
    art += path("M70 -292h508l-14 100H84z", "#7a2f48") + rect(104, -276, 440, 68, "#f0dcb8")
    art += fitted(324, -256, "TONIGHT: THE FINAL REEL", 420, 26, "#4a2440")
    art += fitted(324, -225, "TOMORROW: A CAR PARK", 400, 22, "#a03a4e")
    art += rect(130, -366, 388, 66, "#241a3e", radius=33) + star(324, -400, 22, trim)
    save_house("cinema", 648, 436, art)
    write(KIT + "cinema_name", (-200, -44, 400, 88), fitted_neon(0, 0, "THE HAYMAKER", 350, 44, "#ff9a5c"))
    write(KIT + "cinema_bulbs", (-256, -58, 512, 116), bulbs((x, y) for x in range(-230, 240, 40) for y in (-42, 42)))


def ruin(rng):
    """A house cut open, its wallpaper still up."""
    outline = "M0 0v-440h150l14 36h44l10 50l50 14l8 60l62 12l16 84l52 20l26 164z"
    rooms = bricks(rng, 0, -440, 432, 440, "#54405e")
    for x, y, width, paper in (
        (18, -410, 170, "#5a7486"),
        (18, -280, 140, "#8a5a72"),
        (170, -280, 170, "#6a7a68"),
        (18, -150, 200, "#86705e"),
        (230, -150, 170, "#5c5a8c"),
    ):
        rooms += ribbed(x, y, width, 116, paper, 22) + rect(x - 6, y + 116, width + 12, 10, "#33284a")
    rooms += group(rect(-20, -15, 40, 30, "#b89a68") + rect(-15, -10, 30, 20, "#4a6a8a"), 84, -236, 12)
    rooms += path("M186 -196h92q0 26 -20 28h-52q-20 -2 -20 -28z", "#b8b4cc") + line(
        "M196 -196v-42q14 -10 18 6", "#8a86a8", 4
    )
    rooms += rect(50, -392, 50, 98, "#3c3458") + arch(80, -100, 60, 66, "#2a2040") + rect(70, -108, 80, 8, "#a8927a")
    write(KIT + "ruin", (0, -444, 436, 444), clip(rooms, path(outline, "#000000")) + line(outline[:-1], "#7a5c7a", 5))
    heap = path("M0 0l50 -50l60 -22l50 -44l70 16l60 44l70 20l40 36z", "#3e3458")
    for _ in range(46):
        x = rng.uniform(40, 360)
        heap += group(
            rect(-11, -5, 22, 10, rng.choice(("#6a4a68", "#54466a", "#7a6484"))),
            x,
            -rng.uniform(6, 104 - abs(x - 180) * 0.52),
            rng.uniform(-50, 50),
        )
    write(KIT + "rubble", (0, -150, 400, 150), line("M150 -90l-30 -54M240 -80l50 -50", "#6a5460", 8) + heap)
    fence = ribbed(0, -112, 432, 112, "#3c5a7c", 36) + stripes(0, -122, 432, 12, "#a88c48")
    fence += fascia(96, -96, 240, 62, "COMING SOON: LESS", "#2c2454", "#d8b868", "ANOTHER LANDLORD IMPROVEMENT")
    write(KIT + "hoarding", (0, -122, 432, 122), fence + poster(44, -92, "SAVE THE ROW", "#a8909c", -4, 48))


def wrecker():
    paint = "#a8843e"
    lattice = "".join(f"L{step * 30 + 15} {9 if step % 2 else -9}" for step in range(14))
    art = group(line(f"M0 -9h420M0 9h420M0 0{lattice}", paint, 4), -30, -110, -132) + line(
        "M70 -160L-311 -422", IRON, 2
    )
    art += rect(-90, -46, 220, 46, IRON, radius=23) + rect(-70, -136, 190, 86, paint, radius=8)
    art += rect(-70, -186, 84, 60, paint, radius=8) + rect(-60, -176, 54, 46, "#7a9ab8", radius=4)
    art += line("M70 -136v-26", IRON, 7) + fitted(46, -112, "WRECK & SON", 130, 18, IRON)
    write(KIT + "wrecker", (-326, -436, 460, 436), art)
    ball = line("M0 0v170", "#8a80a8", 5, stroke_dasharray="8 5") + circle(0, 206, 40, "#24203e")
    write(KIT + "wrecking_ball", (-42, -4, 84, 252), ball + line("M-28 196a30 30 0 0 1 24 -20", "#7a6a9c", 5))


def railway(rng):
    """One span of the viaduct, the train, and the station stairs."""
    truss = "".join(f"M{x} -262l27 -38l27 38" for x in range(0, 432, 54))
    span = line(truss, STEEL, 6) + rect(0, -308, 432, 12, light(STEEL, 0.1)) + rect(0, -266, 432, 14, STEEL)
    span += (
        rect(202, -256, 28, 256, STEEL)
        + rect(202, -256, 5, 256, light(STEEL, 0.14))
        + rect(192, -26, 48, 26, "#4a486a")
    )
    span += line("M204 -170q-10 -76 -90 -84M228 -170q10 -76 90 -84", STEEL, 9)
    span += line("M218 -240v210M6 -259h426", light(STEEL, 0.25), 3, stroke_dasharray="0.1 17.9")
    write(KIT + "viaduct", (0, -308, 432, 308), span)
    car = "".join(circle(x, -9, 9, IRON) for x in (44, 72, 288, 316)) + rect(0, -50, 360, 10, IRON)
    car += rect(5, -96, 350, 84, linear("#8a90b0", "#585c84"), radius=14) + rect(5, -36, 350, 8, "#c05a5e")
    for x in range(24, 330, 54):
        car += rect(x, -80, 42, 34, "#ffdf9a", radius=5)
        if rng.random() < 0.6:
            car += circle(x + 20, -63, 7, "#8a5a58") + path(f"M{x + 8} -46q12 -18 24 0z", "#8a5a58")
    write(KIT + "carriage", (0, -98, 360, 98), car)
    steps = "M0 0" + "v-18h22" * 14
    stairs = path(steps + "h70v22h-62L30 0z", "#3c5468") + line("M2 -64L308 -314h68", "#5a7c8c", 5)
    stairs += line("".join(f"M{x} {-x * 0.818 - 10}v-52" for x in range(2, 310, 22)), STEEL, 3) + rect(
        340, -240, 14, 240, STEEL
    )
    stairs += fascia(196, -128, 146, 50, "ROW'S END", "#2f6f72", PAPER, "NO TRAINS STOP HERE")
    write(KIT + "stairs", (-4, -320, 384, 320), stairs)
    arches = bricks(rng, 0, -150, 432, 150, "#40385e") + rect(0, -156, 432, 10, "#5e5480") + drainpipe(410, -146, IRON)
    arches += windows(0, -116, 200, "#40385e", "xd", 44, 60, True)
    write(KIT + "depot_wall", (0, -156, 432, 156), arches)
    write(
        KIT + "lost_posters",
        (-30, -124, 134, 84),
        poster(0, -120, "LOST CAT", "#9a8ca0", 3, 50) + poster(70, -112, "LOST FLAT", "#a89078", -4, 50),
    )
    write(KIT + "depot_scrawl", (-100, -50, 200, 80), graffiti(0, 0, "LIGHTS ON!", 32, "#e0b050"))


def car(colour, length=320):
    """A parked saloon facing right, its wheels on the origin's line."""
    half = length / 2
    art = ellipse(0, -2, half + 6, 8, "#120a28", opacity=0.45)
    art += path(
        f"M{-half} -24v-34q2 -10 16 -12l36 -3l30 -40H{half - 122}l40 40l66 7q16 3 16 18v24z",
        linear(light(colour, 0.18), colour, shade(colour, 0.3)),
    )
    art += path(f"M{66 - half} -74l22 -31H{half - 126}l30 31z", linear("#5a6a9c", DARK_GLASS))
    art += line("".join(f"M{x} -106v74" for x in range(int(136 - half), int(half - 120), 76)), shade(colour, 0.3), 4)
    art += line(f"M{4 - half} -54H{half - 6}", light(colour, 0.35), 2) + rect(
        -half - 4, -32, length + 8, 9, "#8a86a8", radius=4
    )
    art += rect(half - 12, -56, 12, 12, "#f0dca0", radius=3) + rect(-half, -58, 8, 14, "#c04a56")
    for x in (62 - half, half - 64):
        art += circle(x, -24, 29, shade(colour, 0.7)) + circle(x, -23, 23, "#1e1834") + circle(x, -23, 11, "#8a86a8")
    return art


def characters(rng):
    write(KIT + "car", (-170, -118, 340, 126), car("#4f7f86"))
    guard = (
        person(rng, "#463c80", 0.2, "none", "#c8c848")
        + rect(-20, -92, 40, 6, "#e8e8e0")
        + rect(-20, -76, 40, 6, "#e8e8e0")
    )
    guard += line("M-19 -108l-14 22l15 14", "#8a6a5c", 10) + path("M-16 -143q2 -22 18 -20q14 2 14 16l14 5z", "#b8504e")
    write(KIT + "guard", (-44, -174, 88, 178), guard)
    arm = line("M0 0v44", "#8a6a5c", 10) + glow(0, 68, 18, 30, "#ff8a4a", 0.6) + line("M0 48v38", "#ff9a5a", 7)
    write(KIT + "guard_arm", (-20, -8, 40, 108), arm)
    write(KIT + "snore", (-20, -34, 44, 40), fitted(-6, -8, "Z", 30, 24, PAPER) + fitted(12, -22, "Z", 30, 16, PAPER))
    blue = "#3f78a8"
    loo = rect(-48, -176, 96, 176, blue, radius=4) + rect(30, -176, 18, 176, shade(blue, 0.25))
    loo += path("M-54 -174q54 -34 108 0z", "#b8bcd0") + rect(-36, -162, 62, 154, light(blue, 0.1), radius=4)
    loo += line("M-24 -150h38m-38 8h38", shade(blue, 0.4), 3) + fascia(-32, -126, 54, 34, "LOO", PAPER, blue, "TENANT")
    write(KIT + "loo", (-56, -196, 112, 198), loo + rect(6, -82, 16, 8, "#d8505a", radius=3))
    write(KIT + "loo_leg", (-10, -6, 36, 42), line("M0 0v24", "#b88a70", 9) + path("M-7 22h14l16 6v7h-30z", "#4a3440"))
    drum = rect(-26, -66, 52, 66, "#5a3c48", radius=4) + line("M-26 -46h52M-26 -22h52", "#3a2840", 4)
    write(KIT + "brazier", (-30, -68, 60, 70), drum + line("M-12 -34h1m11 0h1m11 0h1", "#ffb050", 6))
    flame = path("M-22 0q-8 -22 6 -36q2 12 8 12q-4 -22 10 -36q0 20 12 28q14 14 6 32z", linear("#ff7a40", "#ffc860"))
    write(KIT + "flame", (-28, -62, 56, 62), flame + path("M-10 0q-2 -14 10 -26q12 14 8 26z", "#fff0b0"))


def draw():
    for part in (distance, dead_shops, cinema, ruin, railway, characters):
        part(Random(part.__name__))
    wrecker()
