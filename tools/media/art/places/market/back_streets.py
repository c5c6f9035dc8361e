"""The back streets in the small hours: rain, lock-ups, the gasworks, the canal and a costume shop."""

from random import Random

from places import horizon, paving
from places.facade import (DARK_GLASS, PAPER, aerial, bricks, cable, chimney, door, drainpipe, pane, plaster, railing,
                           ribbed, shelves, shutter, window, windows)
from places.folk import person
from places.market.square import KIT, NIGHT
from places.paint import glow, linear, tiled, write
from places.signs import fascia, fitted, fitted_neon, graffiti, poster
from svg import circle, ellipse, group, light, line, path, rect, shade

SLATE = "#2c3850"
SODIUM = "#ffa848"


def weather(rng):
    horizon.sky(KIT + "sky_rain", (0, "#182440"), (0.45, "#405878"), (0.8, "#8c8c98"), (1, "#c8a080"))
    horizon.cumulus(KIT + "rain_cloud", "#34466a", "#546484")
    horizon.skyline(KIT + "skyline_rain", rng, "#4c5c7c", "#8c8490", "#e8c890", (140, 300), 0.05)
    horizon.rooftops(KIT + "rooftops_rain", rng, "#242e48", "#7c7478", "#e8a858", 0.08)
    # The pattern repeats every 288 px downwards, which is how far the rain's clip moves it.
    drops = [(rng.randrange(288), rng.randrange(288), rng.randint(18, 36)) for _ in range(16)]
    rain = "".join(f"M{x} {y + top}l{-length / 6} {length}" for x, y, length in drops for top in range(-288, 1224, 288))
    write(KIT + "rain", (0, 0, 288, 1224), tiled(line(rain, "#b8d0f0", 1.5, opacity=0.3), 288))
    write(
        KIT + "ripple", (-26, -8, 52, 16), ellipse(0, 0, 24, 6, "none", stroke="#c8d8f0", stroke_width=1.5, opacity=0.6)
    )
    tar = "#323c54"
    sheen = "".join(
        ellipse(rng.randrange(864), rng.randrange(80, 330), rng.randint(30, 90), 2, "#8ca0c0", opacity=0.14)
        for _ in range(34)
    )
    lines = "".join(rect(0, y, 864, 3, "#b89850", opacity=0.45) for y in (76, 84))
    paving.ground(
        KIT + "wet_road",
        tar,
        paving.wear(rng, 70, tar) + sheen + paving.pavement(rng, "#4c5870", 44) + lines,
        dusk="#080e20",
    )
    paving.puddle(KIT + "rain_puddle", "#8890a8", "#283048")
    frame = "#3c4460"
    gas = rect(-190, -250, 380, 250, linear("#4c5068", "#343c58", "#2c3450", across=True)) + path(
        "M-190 -250q190 -44 380 0z", "#4c5068"
    )
    gas += line("M-190 -170h380M-190 -90h380", "#2c3450", 3)
    posts = (-204, -160, -62, 62, 160, 204)
    gas += line(
        "".join(f"M{x} 0v-384" for x in posts) + "".join(f"M-204 {y}h408" for y in (-372, -280, -188)),
        shade(frame, 0.25),
        7,
    )
    gas += line(
        "".join(f"M{a} {y}L{b} {y + 92}M{b} {y}L{a} {y + 92}" for a, b in zip(posts, posts[1:]) for y in (-372, -280)),
        shade(frame, 0.25),
        2.5,
    )
    write(KIT + "gasholder", (-210, -390, 420, 390), gas)


def houses(rng):
    for name, wall, kinds in (("terrace_a", "#54485c", "dbd"), ("terrace_b", "#44506c", "ddc")):
        art = chimney(30, -380, wall) + aerial(300, -380) + bricks(rng, 0, -310, 360, 310, wall)
        art += path("M-8 -306l20 -76h336l20 76z", SLATE) + line(
            "M4 -326h352M10 -346h340M14 -364h332", light(SLATE, 0.1), 2
        )
        art += windows(0, -280, 360, wall, kinds, 50, 66) + window(
            50, -140, wall, "f" if name[-1] == "a" else "d", 96, 84
        )
        art += door(220, rng.choice(("#3c6c68", "#7c3c48")), DARK_GLASS, 66, 150) + drainpipe(346, -306, NIGHT)
        write(KIT + name, (-10, -448, 380, 448), art + path("M204 -160l50 -28l50 28z", SLATE))
    garages = bricks(rng, 0, -214, 648, 214, "#4c4858") + rect(-6, -224, 660, 14, SLATE)
    for i, colour in enumerate(("#44686c", "#74505c", "#5c6080")):
        garages += shutter(24 + i * 210, -164, 180, 164, colour) + fitted(
            114 + i * 210, -196, f"{i + 11}", 40, 18, "#a8a0a8"
        )
    garages += rect(234, -40, 180, 40, linear("#ffc070", "#d88040")) + line(
        "M290 -38v34h-8M320 -38v34h10", "#4c3040", 10
    )
    garages += graffiti(114, -70, "WHO IS RUVEVE?", 22, "#c8c860") + fascia(
        464, -124, 140, 48, "BAND PRACTICE", "#9c9498", NIGHT, "SORRY IN ADVANCE"
    )
    write(KIT + "garages", (-6, -224, 660, 224), garages)
    yard = ribbed(0, -124, 288, 124, "#4a4858", 24) + path("M0 -124" + "l12 -12l12 12" * 12 + "z", "#4a4858")
    write(
        KIT + "yard_fence",
        (0, -138, 288, 138),
        yard + rect(0, -96, 288, 7, "#383850") + rect(0, -34, 288, 7, "#383850"),
    )
    kiosk = plaster(rng, 0, -270, 360, 270, "#4c5868") + rect(-6, -278, 372, 12, SLATE)
    stock = shelves(rng, 200, (-96, -60), ("#c86058", "#58889c", "#c8a850"), "#5c8888") + group(
        person(rng, "#88c0b0", 0.3, "phone"), 40, 52, 0, 0.85
    )
    kiosk += pane(24, -170, 210, 126, stock, "#3c6c68", "#b0e0c8") + door(262, "#3c6c68", "#b0e0c8")
    write(
        KIT + "corner_shop",
        (-6, -278, 372, 278),
        kiosk + fascia(16, -250, 328, 60, "23 HOURS", "#d8e0c8", "#2c5c58", "WE CLOSE WHEN YOU NEED US"),
    )


def canal(rng):
    stone = "#585c74"
    water = rect(0, -96, 720, 96, linear("#5c6478", "#2c3850")) + rect(0, -104, 720, 12, "#242e48")
    write(
        KIT + "canal",
        (0, -104, 720, 104),
        water
        + line(
            "".join(f"M{rng.randrange(680)} {-rng.randrange(10, 88)}h34" for _ in range(24)), "#a89890", 2, opacity=0.4
        ),
    )
    boat = (
        path("M-200 -40h410l-24 40h-370z", "#202840")
        + rect(-160, -104, 300, 66, "#3c6c60", radius=8)
        + rect(-166, -110, 312, 10, "#8c4448", radius=4)
    )
    boat += "".join(
        glow(x, -74, 30, 30, SODIUM, 0.5) + circle(x, -74, 12, "#ffd088", stroke="#a88450", stroke_width=3)
        for x in (-124, -76, 100)
    )
    boat += (
        fitted(12, -72, "NO FIXED ABODE", 130, 16, PAPER)
        + rect(-110, -142, 12, 34, NIGHT)
        + line("M-190 -40v-40h26", "#8c4448", 5)
    )
    write(KIT + "narrowboat", (-202, -144, 414, 144), boat)
    hangers = line(
        "".join(f"M{x} -30V{-30 - 880 * (x / 720) * (1 - x / 720)}" for x in range(60, 720, 60)), "#446c78", 4
    )
    bridge = hangers + line("M14 -24Q360 -470 706 -24", "#446c78", 16) + railing(0, -14, 720, 56, "#34505c", 20)
    bridge += rect(0, -18, 720, 18, stone) + "".join(
        rect(x, -110, 44, 110, stone) + path(f"M{x - 5} -110l27 -22l27 22z", light(stone, 0.12)) for x in (5, 671)
    )
    write(KIT + "bridge", (0, -280, 720, 280), bridge + fascia(280, -272, 160, 40, "LOW BLOW LOCK", NIGHT, PAPER))


def mask(kind, colour):
    features = (
        "M-12 12q12 14 24 0",
        "M-12 18q12 -14 24 0",
        "M-12 14h24",
        "M-4 14a5 6 0 1 0 0.1 0z",
        "M-14 12l7 6l7 -6l7 6l7 -6",
    )[kind]
    crest = (
        "M-24 -24l-8 -26l22 16zM24 -24l8 -26l-22 16z",
        "M-26 -26h52l-26 -34z",
        "M-30 -28h60v-6h-14v-22h-32v22h-14z",
        "M-14 -30q-14 -40 0 -40t8 38zM14 -30q14 -40 0 -40t-8 38z",
        "M-24 -26l-2 -24l14 12l12 -18l12 18l14 -12l-2 24z",
    )[kind]
    return (
        path(crest, shade(colour, 0.25))
        + path("M-26 -24q26 -18 52 0q6 52 -26 58q-32 -6 -26 -58z", colour)
        + path("M-19 -10l14 4q-8 8 -14 -4zM19 -10l-14 4q8 8 14 -4z", NIGHT)
        + line(features, NIGHT, 3)
    )


def costume_shop(rng):
    wall, trim = "#4c3460", "#b89058"
    art = (
        plaster(rng, 0, -400, 648, 400, wall)
        + path("M-10 -396L324 -500L658 -396z", SLATE)
        + rect(-8, -402, 664, 10, trim)
    )
    art += windows(0, -372, 648, wall, "dpddb", 50, 64, True) + rect(14, -280, 620, 72, NIGHT, radius=8)
    art += fitted_neon(324, -252, "NOT MYSELF TODAY", 540, 42, "#d890ff") + fitted(
        324, -221, "COSTUME HIRE. FIVE FOR THE PRICE OF ONE", 480, 15, trim
    )
    dummies = "".join(
        glow(x, -90, 54, 80, colour, 0.7)
        + path(f"M{x - 38} 0q0 -54 38 -54t38 54z", shade(colour, 0.45))
        + group(mask(i, colour), x, -82)
        for i, (x, colour) in enumerate(
            zip(range(-190, 200, 95), ("#e07068", "#78b8e0", "#e8d8c0", "#90d088", "#e8b858"))
        )
    )
    art += pane(26, -190, 490, 156, dummies, trim, "#54387c") + door(548, "#6c3058", "#9868c0", 72, 176)
    write(KIT + "costume_shop", (-12, -502, 672, 502), art)


def furniture():
    pole = rect(-6, -440, 12, 440, "#34303c") + line("M-40 -420h80M-30 -394h60M0 -310q30 -30 66 -22", "#34303c", 6)
    pole += (
        rect(48, -338, 44, 12, "#4c4858", radius=5)
        + ellipse(70, -325, 18, 5, "#ffd898")
        + poster(0, -170, "ROOM TO LET", "#9c9488", 3, 30)
    )
    write(KIT + "telegraph_pole", (-44, -442, 138, 444), pole)
    write(KIT + "wires", (0, -2, 1008, 84), cable(1008, 36, NIGHT, 2) + group(cable(1008, 52, NIGHT, 2), 0, 26))
    shelter = rect(10, -190, 270, 170, "#88a8c0", opacity=0.16) + line("M8 0v-196M196 0v-196M282 0v-196", "#385060", 7)
    shelter += (
        rect(202, -180, 74, 140, "#d8d0b0")
        + poster(239, -166, "SLEEP IS NICE", "#e0b878", 0, 66)
        + rect(24, -56, 156, 8, "#7c5048")
    )
    shelter += rect(-6, -216, 302, 26, "#385060", radius=8) + fitted(145, -203, "NEXT BUS: THURSDAY", 260, 17, SODIUM)
    write(KIT + "bus_shelter", (-8, -218, 306, 222), shelter)


def draw():
    for part in (weather, houses, canal, costume_shop):
        part(Random(part.__name__))
    furniture()
