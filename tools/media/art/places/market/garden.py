"""Kim's tea garden on the roof of the market hall."""

from random import Random

from places import horizon, paving
from places.market.square import GOLD, JADE, KIT, NIGHT, RED, lantern, tiled_roof
from places.paint import glow, linear, radial, write
from places.signs import fascia
from svg import circle, ellipse, group, light, line, path, rect, shade

LACQUER = "#8c3040"
STONE = "#6c7890"


def night(rng):
    horizon.sky(KIT + "sky_garden", (0, "#0c1438"), (0.5, "#1c3c68"), (0.85, "#4c7c94"), (1, "#c89888"))
    horizon.moon(KIT + "full_moon", "#fcecc8", 150)
    horizon.skyline(KIT + "skyline_below", rng, "#2c5078", "#8890a0", "#ffd890", (90, 200), 0.3)
    roofs = "".join(
        rect(x - width / 2 + 24, y, width - 48, -y, "#1c3050")
        + rect(x - 14, y + 12, 28, 22, "#d89858")
        + tiled_roof(x, y, width, 40, "#284868")
        for x, y, width in ((130, -110, 200), (400, -70, 240), (690, -130, 170))
    )
    write(KIT + "far_roofs", (0, -186, 864, 186), roofs)
    write(
        KIT + "sky_lantern",
        (-28, -28, 56, 56),
        glow(0, 0, 28, 28, "#ffa050", 0.6) + path("M-6 11l-4 -18q10 -10 20 0l-4 18z", linear("#f08848", "#fff0b0")),
    )
    write(KIT + "petal", (-8, -6, 16, 12), path("M-7 0q6 -9 14 -2q-6 9 -14 2z", "#f8c0d0"))


def terrace(rng):
    slabs = paving.flags(rng, paving.rows(30, 34, 1.14), 216, "#44607c", 0.07, 4)
    fallen = "".join(
        ellipse(rng.randrange(paving.WIDTH), 6 + rng.random() ** 2 * 320, 4.5, 1.8, "#e8a0b8", opacity=0.7)
        for _ in range(90)
    )
    paving.ground(
        KIT + "garden_deck", "#28444c", slabs + paving.flags(rng, (0, 30), 108, "#60688a"), fallen, dusk="#0c1430"
    )
    fret = line("M12 -62h84v44H12zM34 -50h40v20H34zM12 -40h22M74 -40h22M54 -62v12M54 -30v12", LACQUER, 4)
    rail = fret + rect(0, -80, 108, 9, light(LACQUER, 0.12)) + rect(0, -10, 108, 10, shade(LACQUER))
    write(KIT + "fretwork", (0, -100, 108, 100), rail + rect(0, -90, 10, 90, LACQUER) + circle(5, -93, 5, GOLD))


def pavilion():
    art = ""
    for x in (-270, 150):
        art += rect(x, -250, 120, 220, linear("#f0c888", "#d08858"))
        art += line(
            "".join(f"M{x} {y}h120" for y in range(-220, -30, 38)) + f"M{x + 40} -250v220M{x + 80} -250v220",
            shade(LACQUER),
            3,
        )
    art += path("M-150 -260h300v230h-300zM0 -250a118 118 0 1 0 0.1 0z", "#b09c98", fill_rule="evenodd")
    art += circle(0, -132, 118, "none", stroke=LACQUER, stroke_width=10)
    art += "".join(rect(x - 10, -270, 20, 244, LACQUER) for x in (-272, -150, 150, 272))
    art += rect(-290, -280, 580, 26, shade(LACQUER, 0.2)) + tiled_roof(0, -278, 660, 70, JADE)
    art += fascia(-120, -322, 240, 56, "ONE LUMP OR TWO", "#2c1c2c", GOLD, "KIM'S TEA HOUSE")
    art += rect(-300, -30, 600, 16, light(STONE, 0.1)) + rect(-320, -15, 640, 15, STONE)
    art += rect(-52, -58, 104, 7, NIGHT) + line("M-40 -52v20M40 -52v20", NIGHT, 6) + ellipse(0, -73, 19, 15, NIGHT)
    art += line("M16 -70q12 0 14 -14M-16 -80q-16 4 -2 14M0 -88v-3", NIGHT, 4)
    write(KIT + "pavilion", (-352, -366, 704, 366), art)
    frame = line("M-80 0v-200M80 0v-200", LACQUER, 13) + line("M-104 -212q104 22 208 0", shade(LACQUER, 0.15), 15)
    write(KIT + "gong_frame", (-114, -222, 228, 222), frame)
    gong = line("M-24 0l8 34M24 0l-8 34", NIGHT, 3) + circle(0, 88, 60, radial("#f0cc78", "#b07838", "#d8a050"))
    write(
        KIT + "gong",
        (-62, -2, 124, 152),
        gong + circle(0, 88, 38, "none", stroke="#8c5c30", stroke_width=3) + circle(0, 88, 14, "#f0cc78"),
    )
    stone = path("M-26 0l12 -14v-44l-16 -10h60l-16 10v44l12 14z", STONE) + rect(-20, -100, 40, 32, shade(STONE))
    stone += (
        rect(-11, -95, 22, 22, "#ffd890")
        + path("M-42 -98q32 -8 42 -32q10 24 42 32z", light(STONE, 0.1))
        + circle(0, -133, 6, STONE)
    )
    write(KIT + "stone_lantern", (-50, -140, 100, 140), stone + glow(0, -84, 50, 50, "#ffb860", 0.5))


def plants(rng):
    tree = line("M0 0q30 -90 -10 -170q-10 -50 40 -110M-8 -160q-60 -30 -110 -100M10 -230q80 -10 150 -70", "#3c2840", 20)
    tree += line("M-70 -204q0 -70 30 -110M90 -254q40 10 90 0", "#3c2840", 9)
    for tone, lift, radius in (("#7c4878", 0, 36), ("#b86890", 12, 27), ("#e898b0", 24, 17), ("#fcd0d8", 26, 6)):
        for x, y in ((-120, -270), (-40, -330), (50, -310), (150, -310), (180, -250), (20, -370)):
            tree += "".join(
                circle(x + rng.uniform(-48, 48), y - lift + rng.uniform(-20, 24), radius * rng.uniform(0.7, 1.1), tone)
                for _ in range(6)
            )
    tree += group(lantern(RED, 0.8), -84, -216) + group(lantern("#f0a030", 0.8), 110, -246)
    write(
        KIT + "blossom",
        (-210, -440, 480, 440),
        tree + rect(-70, -34, 140, 34, STONE, radius=4) + rect(-76, -40, 152, 9, light(STONE, 0.15)),
    )
    canes = ""
    for i, x in enumerate(range(40, 200, 22)):
        tone, height, lean = ("#1c4c58", "#2c6c68")[i % 2], rng.randint(250, 380), rng.uniform(-22, 22)
        canes += line(f"M{x} 0l{lean} {-height}", tone, 8, stroke_dasharray="44 3", stroke_linecap="butt")
        for _ in range(9):
            share = rng.uniform(0.45, 1)
            canes += group(
                path("M0 0q20 -10 42 0q-20 6 -42 0z", light(tone, 0.08)),
                x + lean * share,
                -height * share,
                rng.choice((0, 180)) + rng.uniform(-40, 40),
            )
    write(KIT + "bamboo", (-26, -414, 290, 414), canes + rect(24, -40, 188, 40, shade(LACQUER, 0.3)))
    bush = "".join(group(ellipse(0, -44, 13, 44, NIGHT), 90, 8, turn) for turn in range(-66, 67, 22))
    write(KIT + "near_fern", (0, -84, 180, 84), bush)


def draw():
    for part in (night, terrace, plants):
        part(Random(part.__name__))
    pavilion()
