"""The alley behind the club: tall damp walls in green light."""

from random import Random

from places import horizon, paving
from places.facade import (IRON, PAPER, air_conditioner, bricks, chain_link, door, drainpipe, plaster, railing, ribbed,
                           shutter, windows)
from places.folk import person
from places.paint import glow, linear, write
from places.row.shops import glove
from places.shapes import star
from places.signs import fascia, fitted, fitted_neon, graffiti, neon_line, poster
from svg import circle, ellipse, group, light, line, path, rect, shade

KIT = "places/row/"
BRICK = "#34505c"
PIPE = "#243448"


def backdrop(rng):
    horizon.sky(KIT + "sky_alley", (0, "#0a1430"), (0.55, "#163c58"), (1, "#3c8a84"))
    horizon.skyline(KIT + "skyline_alley", rng, "#1e4660", "#3c8080", "#d8f0a0", (170, 340), 0.12)
    horizon.rooftops(KIT + "rooftops_alley", rng, "#182c48", "#4a9a94", "#ffcf7a", 0.14)
    slab = "#364a5e"
    gutter = rect(0, 168, paving.WIDTH, 26, shade(slab, 0.3)) + rect(0, 177, paving.WIDTH, 7, "#58a0a0", opacity=0.35)
    paving.ground(
        KIT + "alley_floor",
        shade(slab, 0.3),
        paving.flags(rng, (0, 44, 100, 168), 288, slab, 0.05) + paving.flags(rng, (196, 270, 350), 288, slab, 0.05),
        gutter + paving.wear(rng, 20, slab),
    )
    paving.puddle(KIT + "alley_puddle", "#58b8b0", "#24344c")
    fence = chain_link(0, -210, 432, 110, "#4a7480") + ribbed(0, -104, 432, 104, "#3e4c5c", 27)
    coils = line("M0 -214" + "a13 13 0 1 1 18 0" * 24, "#5a8890", 1.5)
    write(KIT + "alley_fence", (0, -240, 432, 240), fence + coils)


def walls(rng):
    """Blank walls that run out of the top of the view; doors and fittings are hung on them by the place."""
    for name, colour, finish, storeys in (
        ("alley_brick", BRICK, bricks, ("dbd", "ldx")),
        ("alley_plaster", "#474a6c", plaster, ("cd", "dp")),
    ):
        art = finish(rng, 0, -612, 432, 612, colour) + rect(0, -44, 432, 44, shade(colour, 0.3))
        art += "".join(windows(0, -380 - i * 140, 410, colour, kinds, 54, 80) for i, kinds in enumerate(storeys))
        write(
            KIT + name,
            (0, -612, 432, 612),
            art + rect(422, -612, 10, 612, shade(colour, 0.4)) + drainpipe(408, -630, PIPE),
        )


def mural(rng):
    """The Row's own champion, painted three storeys high."""
    fur, dark = "#c8884e", "#5a3448"
    art = bricks(rng, 0, -612, 576, 612, "#3c4868") + circle(288, -250, 196, "#8a4468")
    art += "".join(group(path("M0 0l-20 -192h40z", "#b85a68"), 288, -250, turn) for turn in range(0, 360, 30))
    cat = path("M-96 170q0 -100 96 -100t96 100z", "#3c8a8c")
    cat += path("M-100 -20l-8 -104l66 44h84l66 -44l-8 104q14 104 -100 108q-114 -4 -100 -108z", fur)
    cat += path(
        "M-92 -58l-4 -44l32 22zM92 -58l4 -44l-32 22zM-22 -78l6 34l8 -34zM8 -78l8 34l6 -34zM-12 18h24l-12 14z", dark
    )
    cat += path("M-72 -22l52 14q-10 22 -32 16t-20 -30zM72 -22l-52 14q10 22 32 16t20 -30z", "#e8e0a0")
    cat += line(
        "M-44 -12v14M44 -12v14M-34 46q20 14 34 -10q14 24 34 10M-70 26l-56 -8m56 24l-52 10M70 26l56 -8m-56 24l52 10",
        dark,
        5,
    )
    cat += group(rect(-22, -7, 44, 14, PAPER, radius=5), 62, -44, 30)
    cat += group(glove("#b84454"), -132, 176, 190, 1.15) + group(glove("#b84454"), 132, 176, 170, (-1.15, 1.15))
    art += group(cat, 288, -280) + path("M50 -112h476l-20 30l20 30H50l20 -30z", "#d0b890")
    art += fitted(288, -82, "NINE LIVES, ONE STREET", 420, 32, dark)
    art += line("".join(f"M0 {y}h576" for y in range(-456, 0, 12)), "#2a3050", 1.5, opacity=0.3)
    write(KIT + "mural", (0, -612, 576, 612), art + rect(566, -612, 10, 612, "#242c4c"))


def fittings(rng):
    iron = "#1c243c"
    escape = line("M40 -150v-130M66 -150v-130" + "".join(f"M40 {y}h26" for y in range(-270, -150, 18)), iron, 4)
    for y in (-280, -430):
        escape += (
            rect(0, y, 280, 9, iron)
            + railing(0, y, 280, 58, iron)
            + line(f"M20 {y + 6}l30 36M260 {y + 6}l-30 36", iron, 4)
        )
        escape += line(f"M240 {y}L80 {y - 150}M240 {y - 44}L80 {y - 194}", iron, 5)
        escape += line("".join(f"M{240 - i * 20} {y - i * 18.75}h-24" for i in range(8)), iron, 4)
    write(KIT + "fire_escape", (-2, -630, 284, 484), escape)
    green = "#3f7460"
    bags = "".join(
        ellipse(x, -104, 30, 22, "#26284a") + line(f"M{x} -124l-6 -10m6 10l8 -9", "#26284a", 5) for x in (46, 96, 150)
    )
    skip = bags + path("M0 -100h200l-10 88H10z", green) + rect(-4, -106, 208, 12, light(green, 0.15), radius=3)
    skip += line("M30 -88v68M170 -88v68", shade(green), 5) + fitted(100, -56, "BIN THERE", 120, 20, light(green, 0.45))
    write(KIT + "dumpster", (-6, -140, 212, 142), skip + circle(34, -8, 9, iron) + circle(166, -8, 9, iron))
    crates = ""
    for x, y, colour in (
        (0, -38, "#8a4858"),
        (62, -38, "#4a6c94"),
        (124, -38, "#8a4858"),
        (28, -76, "#9a8450"),
        (90, -76, "#4a6c94"),
    ):
        crates += line("".join(f"M{x + n} {y}v-12" for n in range(10, 56, 13)), "#4a9070", 6) + rect(
            x, y, 60, 38, colour, radius=3
        )
        crates += line(f"M{x + 20} {y + 10}h20M{x + 10} {y + 26}h40", shade(colour, 0.45), 6)
    write(KIT + "empties", (0, -94, 186, 94), crates)
    kitchen = rect(-6, -186, 104, 186, IRON) + rect(0, -180, 92, 180, linear("#f6dca0", "#d89858"))
    kitchen += line("M6 -150h80M20 -150v14m26 -14v20m24 -20v12", "#9a6848", 3) + circle(20, -128, 10, "#9a6848")
    kitchen += path("M92 -180l44 -10V8l-44 -8z", "#4a6a78") + group(
        person(rng, "#a87858", 0.25, "phone", "#f0ece0"), 44, 0
    )
    kitchen += path("M30 -148v-12q-12 -18 6 -18q8 -10 16 0q18 0 6 18v12z", "#f4ecdc")
    write(
        KIT + "kitchen_door",
        (-40, -244, 180, 254),
        kitchen + fascia(-34, -240, 160, 46, "KITCHEN", "#28384c", PAPER, "DO NOT ASK"),
    )
    stage = door(0, "#6a2c50", "#3c2450", 92, 180) + star(46, -128, 24, "#d8a858")
    stage += glow(46, -222, 120, 50, "#ff5fb0", 0.35) + fitted_neon(46, -222, "STAGE DOOR", 190, 28, "#ff5fb0")
    write(KIT + "stage_door", (-76, -274, 244, 274), stage)
    write(KIT + "neon_arrow", (-60, -36, 120, 72), neon_line("M-48 -9h56v-15l40 24l-40 24v-15h-56z", "#50e0ff", 3))
    bay = shutter(0, -190, 250, 150, "#5a6470") + rect(-14, -40, 278, 40, "#4a5468") + rect(-14, -42, 278, 6, "#a89850")
    bay += graffiti(124, -92, "PAY YOUR BILL", 28, "#c8d860") + fascia(
        44, -258, 162, 44, "DELIVERIES", "#28384c", PAPER, "AND THREATS"
    )
    write(KIT + "loading_bay", (-16, -260, 282, 260), bay)
    bills = "".join(
        poster(34 + i * 56, -84 + i % 2 * 8, words, colour, rng.uniform(-4, 4), 56)
        for i, (words, colour) in enumerate(
            (("LIVE BILL", "#8a5a8a"), ("LIVE BILL", "#8a5a8a"), ("DJ ARREARS", "#5a8a94"), ("LOST TOOTH", "#9a9478"))
        )
    )
    write(KIT + "fly_posters", (0, -90, 240, 94), bills)
    duct = line("M0 0v-70q0 -30 30 -30h170q30 0 30 -30v-300", "#56707c", 36, stroke_linecap="butt")
    duct += line("M70 -120v40M150 -120v40M210 -190h40M210 -290h40", PIPE, 4) + air_conditioner(90, -60, "#607884")
    write(
        KIT + "duct",
        (-48, -432, 302, 480),
        duct + rect(-46, -46, 92, 92, "#607884", radius=6) + circle(0, 0, 38, "#141c30"),
    )
    blades = "".join(group(ellipse(0, -19, 10, 16, "#7a98a0"), rotate=turn) for turn in (0, 90, 180, 270))
    write(KIT + "fan", (-36, -36, 72, 72), blades + circle(0, 0, 7, PIPE))
    write(
        KIT + "wall_lamp",
        (-24, -26, 48, 36),
        line("M0 -24v10", iron, 5) + ellipse(0, 1, 11, 7, "#e0ffe0") + path("M-22 0q22 -30 44 0z", iron),
    )
    rat = (
        path("M-16 0q0 -18 18 -16q10 0 20 14z", "#1a1c30")
        + circle(9, -16, 4, "#1a1c30")
        + circle(14, -7, 1.3, "#ff9a9a")
    )
    write(KIT + "rat", (-44, -22, 68, 24), rat + line("M-16 -3q-12 -12 -26 -4", "#8a6478", 2))


def draw():
    for part in (backdrop, walls, mural, fittings):
        part(Random(part.__name__))
