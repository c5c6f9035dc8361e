"""The promenade at sunrise."""

from random import Random

from places import horizon, paving
from places.facade import arch, awning, pane, plaster, ribbed, windows
from places.folk import gull, person
from places.paint import clip, linear, write
from places.signs import fascia, fitted
from svg import circle, ellipse, group, light, line, path, polygon, rect, shade

KIT = "places/seafront/"
CREAM = "#f0e0cc"
CORAL = "#e07868"
AQUA = "#58b0b0"
NAVY = "#34507c"
SAND = "#e8c090"
NEAR = "#383c64"


def lighthouse(body, band):
    """A lighthouse 150 px tall, standing on the origin; its lamp is at (0, -122)."""
    tower = path("M-17 0l6 -110h22l6 110z", body)
    return (
        tower
        + clip(rect(-20, -92, 40, 20, band) + rect(-20, -50, 40, 20, band), tower)
        + rect(-16, -114, 32, 5, band)
        + rect(-8, -130, 16, 16, "#fff0b0")
        + path("M-13 -130l13 -16l13 16z", band)
    )


def distance(rng):
    horizon.sky(
        KIT + "sky_sunrise", (0, "#5878c0"), (0.35, "#a8a0d0"), (0.58, "#f8b8b0"), (0.78, "#ffe0a8"), (1, "#ffe0a8")
    )
    horizon.sun(KIT + "sun", "#fffce0", "#ffe098", 60)
    horizon.streaks(KIT + "cloud_pink", rng, "#e8b0c8", "#ffe8d0")
    horizon.sea(KIT + "sea_sunrise", rng, "#e8c0b0", "#50a8b8", "#fff4d8", 170)
    glitter = "".join(
        ellipse(rng.uniform(-20, 20), y, rng.uniform(14, 34) + y * 0.4, 2, "#fffce0", opacity=0.9 - y / 170)
        for y in range(4, 130, 8)
    )
    write(KIT + "glitter", (-110, 0, 220, 132), glitter)
    land = path("M-330 0q60 -50 150 -44q70 -50 170 -30q80 -6 130 40l50 8l30 26z", "#b098b8")
    land += path("M-200 0q70 -44 170 -34q80 -10 130 34z", "#9888b0") + group(
        lighthouse(CREAM, "#c88090"), 60, -56, 0, 0.55
    )
    write(KIT + "headland", (-330, -140, 530, 140), land)
    boat = path("M-30 -8h62l-10 8h-44z", NAVY) + path("M2 -12v-64l30 64z", CREAM) + path("M-2 -12v-52l-24 52z", CORAL)
    write(KIT + "yacht", (-32, -78, 66, 80), boat)
    surf = "M0 -58" + "q54 -14 108 0t108 0" * 4
    beach = line(surf, "#f8f8f0", 16, opacity=0.6) + path(surf + "V0H0z", linear("#c8a888", SAND, SAND))
    for x, colour in ((130, CORAL), (420, AQUA), (690, "#e8b050")):
        beach += group(
            line("M0 0v-64", CREAM, 3) + path("M-42 -56q42 -44 84 0z", colour) + path("M-14 -56q14 -44 28 0z", CREAM),
            x,
            -30,
            rng.uniform(-12, 12),
        )
    write(KIT + "beach", (0, -116, 864, 116), beach)
    write(KIT + "gull", (-30, -46, 62, 48), gull())
    write(
        KIT + "gull_flying",
        (-34, -16, 68, 26),
        path("M-32 -4q16 -18 32 4q16 -22 32 -4q-18 -6 -32 12q-14 -18 -32 -12z", "#fcf8f0"),
    )


def walk(rng):
    waves = "".join(
        line(f"M0 {y}" + f"q54 {-y * 0.07 - 8} 108 0t108 0" * 4, "#8c88a0", 8 + y * 0.055, stroke_linecap="butt")
        for y in (96, 146, 206, 278)
    )
    paving.ground(
        KIT + "promenade",
        "#b89c9c",
        waves,
        paving.wear(rng, 60, "#b89c9c")
        + rect(0, 56, 864, 6, CREAM, opacity=0.6)
        + paving.flags(rng, (0, 28, 58), 72, "#d0a494"),
        dusk="#383060",
    )
    urn = "M-5 -14q-12 -18 -1 -34l2 -10h-4v-4h16v4h-4l2 10q11 16 -1 34z"
    rail = (
        "".join(group(path(urn, "#dcc0b8"), x) for x in range(44, 216, 25))
        + rect(0, -16, 216, 16, "#c8a8a8")
        + rect(0, -72, 216, 11, CREAM)
    )
    write(
        KIT + "balustrade",
        (0, -102, 216, 102),
        rail + rect(0, -80, 26, 80, "#e4ccc0") + rect(18, -80, 8, 80, "#c8a8a8") + circle(13, -90, 11, CREAM),
    )
    trunk = "M0 0q26 -160 -6 -330"
    write(
        KIT + "palm_trunk",
        (-20, -340, 46, 342),
        line(trunk, "#96706c", 19) + line(trunk, "#b8907c", 19, stroke_dasharray="5 13", stroke_linecap="butt"),
    )
    frond = "M0 0q56 -56 136 4l-20 -6l2 14l-22 -16l-2 16l-20 -18l-6 16l-16 -18l-10 14l-12 -14z"
    crown = "".join(
        group(group(path(frond, tone), rotate=turn), scale=(side, 1))
        for turn, tone in ((44, "#3c7478"), (-46, "#4c8c7c"), (14, "#4c8c7c"), (-18, "#70a880"))
        for side in (-1, 1)
    )
    write(
        KIT + "palm_crown", (-140, -104, 280, 208), crown + circle(-8, 8, 10, "#7c5858") + circle(10, 10, 10, "#6c4c54")
    )
    lamp = line("M0 0v-270M-34 -262q0 34 34 34t34 -34", "#4c8088", 7) + rect(-10, -50, 20, 50, "#4c8088", radius=4)
    write(
        KIT + "globe_lamp",
        (-52, -306, 104, 310),
        lamp + "".join(circle(x, y, 15, "#fff4dc") for x, y in ((-34, -272), (0, -288), (34, -272))),
    )
    bench = "".join(rect(0, y, 150, 9, AQUA, radius=2) for y in (-76, -63, -42)) + line("M16 0v-76M134 0v-76", NAVY, 6)
    write(KIT + "bench", (-2, -80, 154, 84), bench)
    scope = line("M0 0v-92m-14 92h28", NAVY, 8) + group(
        path("M-30 -7l60 -6v26l-60 -6z", "#d8a858") + rect(26, -15, 8, 30, NAVY), 0, -102, -16
    )
    write(KIT + "telescope", (-36, -128, 76, 134), scope)
    grass = "".join(
        f"M{x} 0q{rng.randint(-8, 8)} -44 {rng.randint(-34, 34)} {-rng.randint(50, 88)}q2 44 9 90z"
        for x in range(40, 150, 8)
    )
    write(KIT + "near_grass", (0, -92, 200, 92), path(grass, NEAR))


def huts(rng):
    art = ""
    for i, (colour, name) in enumerate(
        ((CORAL, "SEA LEGS"), ("#e0b458", "NO RENT"), (AQUA, "DUNROWIN"), ("#9888c8", "SHORE THING"))
    ):
        hut = (
            ribbed(6, -170, 132, 170, colour, 22)
            + path("M6 -168l66 -54l66 54z", light(colour, 0.2))
            + line("M0 -164l72 -60l72 60", CREAM, 9)
        )
        hut += (
            rect(36, -136, 72, 136, CREAM)
            + rect(42, -130, 60, 130, shade(colour, 0.15))
            + circle(72, -100, 13, "#88c0d0", stroke=CREAM, stroke_width=4)
        )
        art += group(hut + fascia(30, -170, 84, 24, name, CREAM, NAVY), i * 148)
    write(KIT + "beach_huts", (-6, -230, 600, 230), art)
    tubs = "".join(
        circle(x, -16, 13, colour) + rect(x - 16, -14, 32, 14, CREAM)
        for x, colour in ((-76, "#f0a0b0"), (-40, "#a8d8a8"), (76, "#a87058"))
    )
    kiosk = ribbed(-126, -210, 252, 210, "#e8a0a8", 20) + pane(
        -104, -176, 208, 92, group(person(rng, CREAM, 0.15, "wave"), 14, 78, 0, 0.95) + tubs, CORAL, "#f8e0c0"
    )
    kiosk += fascia(-110, -68, 220, 54, "OUT COLD", CREAM, "#c05868", "ICES THAT HIT BACK") + awning(
        -144, -226, 288, AQUA, CREAM
    )
    cone = path("M-34 -60h68L0 40z", "#e0b070") + line(
        "M-26 -44l34 50M-6 -58l24 36M26 -44l-34 50M6 -58l-24 36", "#c08850", 2.5
    )
    cone += circle(0, -76, 38, "#a8dcb8") + circle(0, -122, 32, "#f8b0c0") + circle(4, -160, 9, "#d04858")
    write(KIT + "ice_kiosk", (-146, -420, 292, 420), group(cone, 0, -246, 8) + kiosk)
    tower = line("M-50 0l16 -170M50 0l-16 -170M-46 -40h92M-42 -84h84M-38 -128h76", CREAM, 8) + group(
        person(rng, CREAM, 0.15, "phone", "#e8c048"), 0, -130, 0, 0.9
    )
    tower += (
        rect(-62, -214, 124, 52, CORAL, radius=4)
        + fitted(0, -198, "LIFEGUARD", 110, 18, CREAM)
        + fitted(0, -177, "ON A BREAK", 100, 13, CREAM)
    )
    tower += line("M58 -214v-110", CREAM, 4) + path("M60 -324l56 16l-56 18z", "#d84850")
    write(KIT + "lifeguard", (-66, -328, 186, 334), tower + life_ring(0, -104))
    kite = (
        line("M0 30q-30 130 -150 260", CREAM, 1.2)
        + path("M0 -40l26 30l-26 44l-26 -44z", CORAL)
        + path("M0 -40v74l26 -44zM0 -10h-26l26 -30z", "#f0c860")
    )
    write(KIT + "kite", (-152, -42, 210, 334), kite + line("M0 34q30 14 18 34t30 34", NAVY, 5, stroke_dasharray="3 12"))


def life_ring(x, y):
    return circle(x, y, 20, "none", stroke=CREAM, stroke_width=11) + circle(
        x, y, 20, "none", stroke="#d85850", stroke_width=11, stroke_dasharray="15.7", stroke_linecap="butt"
    )


def hotel(rng):
    wall, dome = "#e4c0b0", "#60a0a0"
    art = (
        plaster(rng, 0, -350, 720, 350, wall)
        + path("M-6 -348l24 -50h684l24 50z", dome)
        + rect(-8, -356, 736, 10, CREAM)
    )
    for x in (0, 600):
        art += (
            rect(x, -400, 120, 400, light(wall, 0.2))
            + path(f"M{x - 6} -400q0 -64 66 -84q66 20 66 84z", dome)
            + rect(x - 8, -406, 136, 10, CREAM)
        )
        art += line(f"M{x + 60} -480v-50", CREAM, 3) + path(f"M{x + 61} -530l34 10l-34 10z", CORAL)
        art += "".join(arch(x + 34, y, 52, 86, "#78a8c0", stroke=CREAM, stroke_width=6) for y in (-370, -256, -140))
    art += windows(124, -326, 472, light(wall, 0.3), "cbpcf", 50, 68, True) + rect(120, -244, 480, 8, CREAM)
    art += "".join(
        arch(x, -150, 76, 150, linear("#587c9c", "#a0c0c8"), stroke=CREAM, stroke_width=8) for x in (146, 498)
    )
    art += rect(280, -160, 160, 160, linear("#8c6870", "#f0c890")) + line(
        "M360 -160v160M320 -160v160M400 -160v160", "#c89850", 4
    )
    art += "".join(rect(x, -170, 18, 170, CREAM) for x in (250, 452)) + awning(236, -180, 248, NAVY, CREAM, 20)
    write(
        KIT + "hotel",
        (-10, -534, 740, 534),
        art + fascia(190, -238, 340, 60, "THE LAST RESORT", NAVY, "#f8dc9c", "SEA VIEW EXTRA. SEA ALSO EXTRA"),
    )


def sandcastle():
    def keep(x, width, height):
        teeth = "".join(
            rect(x - width / 2 + n * width / 5, -height - 14, width / 5, 15, light(SAND, 0.15)) for n in (0, 2, 4)
        )
        body = polygon(
            [(x - width / 2, -height), (x + width / 2, -height), (x + width * 0.6, 0), (x - width * 0.6, 0)],
            linear(light(SAND, 0.2), SAND, "#c09478", across=True),
        )
        return body + teeth + arch(x - 8, 20 - height, 16, 30, "#a07868")

    art = (
        keep(0, 80, 250)
        + keep(-70, 64, 180)
        + keep(74, 64, 196)
        + keep(0, 120, 120)
        + keep(-140, 56, 110)
        + keep(146, 56, 96)
    )
    art += arch(-24, -66, 48, 66, "#8c6860") + line("M0 -262v-50", CREAM, 3) + path("M1 -312l44 12l-44 12z", CORAL)
    art += path("M-220 0q60 -34 140 -16h170q70 -18 130 16z", SAND)
    sign = line("M0 0v-80", "#96706c", 6)
    sign += fascia(-56, -122, 112, 48, "TO LET", "#f0d070", "#7a2438", "UNTIL HIGH TIDE")
    write(KIT + "sandcastle", (-222, -316, 490, 320), art + group(sign, 196, 0, 5))


def draw():
    for part in (distance, walk, huts, hotel):
        part(Random(part.__name__))
    sandcastle()
