"""The gym and the shops of the Row that still have their lights on."""

from random import Random

from places.facade import (IRON, LAMPLIGHT, PAPER, aerial, air_conditioner, arch, awning, bricks, chimney, cornice,
                           door, drainpipe, pane, plaster, railing, shelves, windows)
from places.folk import person
from places.paint import clip, fade, glow, linear, write
from places.signs import fascia, fitted, fitted_neon, neon_line, poster
from svg import circle, ellipse, group, light, line, path, rect, shade

KIT = "places/row/"
GOODS = ("#b8594a", "#7d8a5a", "#a5714a", "#8a5a86", "#5a7f96")


def house(rng, width, height, colour, storeys, finish=bricks, arched=False):
    """A wall with its cornice, and above the shop a row of windows for each string in `storeys`."""
    art = finish(rng, 0, -height, width, height, colour) + rect(width - 12, -height, 12, height, "#170f30", opacity=0.3)
    art += rect(0, -height, 4, height, fade("#ffb080", 0.5, 0))
    for i, kinds in enumerate(storeys):
        art += windows(8, -336 - i * 108, width - 24, colour, kinds, 50, 64, arched)
    return art + cornice(0, -height, width, colour) + rect(0, -20, width, 20, shade(colour, 0.4))


def shopfront(width, name, colour, lettering, display, glowing=False, back=LAMPLIGHT):
    """A sign over a window on the left and a door on the right."""
    art = rect(12, -196, width - 32, 196, shade(colour, 0.3)) + rect(12, -196, width - 32, 26, fade("#170f30", 0.5, 0))
    art += pane(28, -164, width - 158, 126, display, colour, back) + door(width - 108, colour, back)
    art += "".join(rect(x, -24, 44, 16, shade(colour, 0.45)) for x in range(28, width - 170, 54))
    if not glowing:
        return art + fascia(14, -246, width - 36, 50, name, colour, lettering)
    return (
        art
        + glow(width / 2, -221, width / 2, 60, lettering, 0.3)
        + rect(14, -246, width - 36, 50, "#241a3e", radius=7)
        + fitted_neon(width / 2 - 4, -221, name, width - 66, 32, lettering)
    )


def save_house(name, width, height, art):
    write(KIT + name, (-10, -height, width + 20, height), art)


def glove(colour):
    """A boxing glove hanging by its cuff from the origin."""
    return (
        path("M-22 26q-26 14 -22 42q2 12 14 10q2 26 32 26q42 0 40 -44q-2 -26 -18 -34z", colour)
        + path("M24 26q16 8 18 34q2 44 -40 44q30 -14 22 -78z", shade(colour, 0.25))
        + line("M-30 76q-2 -14 6 -24", shade(colour, 0.4), 3)
        + ellipse(-4, 52, 7, 14, light(colour, 0.35))
        + rect(-24, 0, 50, 28, PAPER, radius=6)
        + line("M-8 6l18 8l-18 8m18 -16l-18 8l18 8", shade(colour), 2)
    )


def gym(rng):
    brick, trim = "#8c4450", "#2f4a6a"
    art = path("M150 -350v-34h50q88 -66 176 0h50v34z", brick, stroke=light(brick, 0.3), stroke_width=8)
    art += house(rng, 576, 356, brick, ()) + circle(288, -378, 24, "#e0b060") + fitted(288, -378, "KR", 40, 24, brick)
    art += fascia(44, -312, 488, 84, "KNUCKLE ROW GYM", trim, "#ffd98a", "WE HIT IT OFF WITH EVERYONE")
    ring = line("M-70 -34h140M-70 -54h140M-70 -74h140", "#b04a56", 4) + rect(-44, -88, 9, 88, "#5a4a7a")
    bags = "".join(
        line(f"M{x} -170v{drop}", "#6a3c48", 2)
        + rect(x - 15, drop - 170, 30, 72, "#96464c", radius=12)
        + rect(x - 15, drop - 146, 30, 8, "#d8a878")
        for x, drop in ((-26, 62), (28, 50))
    )
    for x, inside in ((40, ring + group(glove("#b04a56"), 22, -136, 0, 0.4)), (396, bags)):
        art += arch(x - 10, -210, 160, 182, light(brick, 0.18)) + arch(x, -200, 140, 166, linear("#c8825c", LAMPLIGHT))
        art += clip(group(inside, x + 70, -34), arch(x, -200, 140, 166, "#000000"))
        art += line(f"M{x} -130h140M{x + 70} -130v-70M{x + 70} -130l-48 -50M{x + 70} -130l48 -50", shade(brick, 0.5), 4)
        art += rect(x - 14, -34, 168, 8, light(brick, 0.28))
    art += rect(202, -204, 172, 204, light(brick, 0.18)) + door(214, trim, "#544478", 72, 182)
    art += door(290, trim, "#544478", 72, 182)
    art += line("M222 -112q66 44 132 0M222 -60q66 -44 132 0", "#a8a0b8", 5, stroke_dasharray="8 6")
    art += line("M280 -84v-8a8 8 0 0 1 16 0v8", "#a8a0b8", 4) + rect(274, -86, 28, 24, "#e0b060", radius=4)
    art += group(fascia(-62, -22, 124, 44, "SEIZED", "#e0c060", "#7a2438", "BY THE LANDLORD"), 288, -146, -7)
    save_house("gym", 576, 424, art)
    write(KIT + "glove", (-50, -2, 100, 134), line("M0 0v26", IRON, 4) + group(glove("#d8505a"), 0, 24))
    write(KIT + "bracket", (-4, -30, 84, 40), line("M0 0h72M0 -26l52 26M0 -26v32", IRON, 5))


def deli(rng):
    hams = "".join(
        line(f"M{x} -126v26", "#6a3c38", 2) + ellipse(x, -86, 7 + x % 3 * 2, 17, "#a84e48") for x in range(-96, 100, 32)
    )
    loaves = "".join(
        ellipse(x, -40, 19, 10, "#b87840") + line(f"M{x - 8} -45l4 6m5 -8l4 6", "#f0cf94", 2)
        for x in range(-84, 100, 43)
    )
    display = hams + group(person(rng, "#c88a5a", 0.3, "hips", "#f0e0d0"), 50, 44, 0, 0.85) + loaves
    display += rect(-120, -32, 240, 32, "#9a6048")
    art = chimney(40, -384, "#4c5684") + house(rng, 396, 384, "#4c5684", ("cdp",))
    art += shopfront(396, "KNUCKLE SANDWICH", "#a83e50", "#ffe6b0", display) + awning(8, -194, 376, "#b8485a")
    save_house("deli", 396, 440, art)


def barber(rng):
    chairs = "".join(
        ellipse(x, -88, 26, 30, "#c8e6e0", stroke="#7a5a58", stroke_width=4)
        + path(f"M{x - 20} -66h40v34h8v10h-24v14h12v8h-32v-8h12v-14h-24v-10h8z", "#a03e50")
        for x in (-44, 44)
    )
    art = aerial(250, -292) + house(rng, 324, 292, "#84645c", (), plaster)
    art += shopfront(324, "UPPER CUTS", "#2f6f78", "#7af0e0", chairs, True, "#9fd0c4")
    stripes = line("".join(f"M304 {y}l26 -16" for y in range(-150, -50, 22)), "#c04a5a", 8)
    art += rect(308, -166, 18, 100, PAPER) + clip(stripes, rect(308, -166, 18, 100, "#000000"))
    art += circle(317, -174, 11, "#ffe9c0") + rect(305, -168, 24, 7, IRON) + rect(305, -68, 24, 8, IRON)
    save_house("barber", 324, 364, art)


def launderette(rng):
    machines = "".join(
        rect(x - 36, -84, 72, 84, "#d8dce6", radius=5)
        + circle(x, -36, 27, "#7a86a8")
        + rect(x - 28, -78, 30, 7, "#7a86a8")
        + circle(x + 22, -74, 4, "#d06a6a")
        for x in (-84, 0, 84)
    )
    art = house(rng, 432, 484, "#6a4478", ("bfdl", "dlcd"), arched=True) + air_conditioner(300, -300)
    art += shopfront(
        432, "SUDS LAW", "#3c5c9a", "#9ad8ff", machines + shelves(rng, 260, (-92,), GOODS), True, "#a8c8e0"
    )
    art += "".join(
        circle(x, y, r, "none", stroke="#9ad8ff", stroke_width=2.5)
        for x, y, r in ((56, -216, 11), (78, -230, 6), (366, -224, 12), (346, -210, 5))
    )
    save_house("launderette", 432, 488, art)
    load = circle(0, 0, 21, "#3c4c80") + path("M-17 4q8 -12 16 -2q10 -6 17 4q-14 22 -33 -2z", "#e08aa0")
    write(KIT + "laundry", (-22, -22, 44, 44), load + ellipse(3, -11, 9, 5, "#f0d890"))


def records(rng):
    discs = "".join(
        rect(x - 20, y - 20, 40, 40, rng.choice(GOODS))
        + circle(x, y, 15, "#33244c")
        + circle(x, y, 5, rng.choice(("#f0cf94", "#e07a7a")))
        for x in (-72, -24, 24, 72)
        for y in (-92, -38)
    )
    art = house(rng, 360, 376, "#3f5a70", ("ld",), plaster) + drainpipe(346, -350, "#2c3a56")
    art += shopfront(360, "B-SIDE MYSELF", "#6d47a8", "#ff8ad0", discs, True, "#d8a0c0")
    save_house("records", 360, 380, art + poster(288, -144, "BIG HITS", "#d8b070", 4, 40))
    disc = circle(0, 0, 42, "#241a3e") + line("M-32 0a32 32 0 0 1 32 -32M32 0a32 32 0 0 1 -32 32", "#8a7ab0", 2.5)
    write(KIT + "disc", (-44, -44, 88, 88), disc + circle(0, 0, 14, "#ff8ad0") + rect(-9, -8, 18, 4, "#241a3e"))


def grocer(rng):
    art = house(rng, 396, 280, "#77604f", ()) + shopfront(
        396, "BRUISED FRUIT", "#3f7458", "#ffe6b0", shelves(rng, 230, (-92, -58), GOODS)
    )
    art += awning(8, -194, 376, "#4a8a64")
    for row, y in enumerate((-62, -26)):
        for i, x in enumerate(range(22 - row * 6, 250, 62)):
            fruit = ("#e08a40", "#c84a4e", "#d8c050", "#7aa850", "#8a4a96")[(i + row * 2) % 5]
            art += "".join(
                circle(x + 9 + n % 4 * 13 + n // 4 * 6, y - 3 - n // 4 * 9, 7.5, shade(fruit, n % 3 * 0.08))
                for n in range(7)
            )
            art += (
                rect(x, y, 58, 26, "#96684c") + rect(x, y + 11, 58, 3, "#6a4440") + rect(x + 20, y + 5, 18, 12, PAPER)
            )
    save_house("grocer", 396, 284, art)


def noodles(rng):
    diners = "".join(group(person(rng, "#b8644e", 0.55), x, 34, 0, 0.8) for x in (-76, -8, 70))
    lanterns = "".join(ellipse(x, -106, 11, 13, "#d8505a") for x in (-100, -40, 34, 100))
    art = chimney(320, -380, "#843f55") + house(rng, 396, 380, "#843f55", ("f",)) + air_conditioner(290, -320)
    art += shopfront(
        396, "USE YOUR NOODLE", "#a8483e", "#ff8a7a", lanterns + diners + rect(-120, -24, 240, 24, "#7a4038"), True
    )
    save_house("noodles", 396, 436, art)
    bowl = neon_line("M-44 0h88q-4 38 -30 44h-28q-26 -6 -30 -44z", "#ffd76a") + neon_line(
        "M6 -6l46 -34M14 -4l46 -24", "#ff8a7a", 3
    )
    write(
        KIT + "neon_bowl",
        (-56, -52, 128, 108),
        bowl + neon_line("M-26 -10q-8 -10 0 -16t0 -14M-8 -10q-8 -10 0 -16", "#ffffff", 2.5),
    )


def tenement(rng):
    stone = "#7a4c56"
    art = house(rng, 324, 604, stone, ("dcb", "pdl", "ldf"), arched=True)
    art += windows(4, -190, 104, stone, "c", 56, 96) + windows(208, -190, 104, stone, "f", 56, 96)
    art += rect(0, -244, 324, 9, light(stone, 0.2)) + arch(110, -230, 96, 190, light(stone, 0.2))
    art += arch(122, -220, 72, 50, LAMPLIGHT) + group(door(126, "#2f5a62", width=64, height=136), 0, -42)
    art += "".join(
        rect(112 - i * 7, -44 + i * 11, 92 + i * 14, 11, shade("#96809c", 0.06 * i))
        + rect(112 - i * 7, -44 + i * 11, 92 + i * 14, 3, "#b49cb4")
        for i in range(4)
    )
    art += railing(2, 0, 86, 62, IRON, 12) + railing(230, 0, 86, 62, IRON, 12)
    save_house("tenement", 324, 608, art)


def dentist(rng):
    tooth = (
        "M-26 -96q13 -10 26 -2q13 -8 26 2q10 16 0 34q-2 30 -12 30q-6 -24 -14 -24t-14 24q-10 0 -12 -30q-10 -18 0 -34z"
    )
    display = path(tooth, "#f4ecdc") + fitted(0, -16, "WE BUY TEETH", 150, 17, "#3c5a6a")
    art = aerial(70, -372) + house(rng, 324, 372, "#566278", ("dbd",), plaster)
    art += shopfront(324, "GLASS JAW DENTAL", "#b8b0b8", "#2f4a6a", display, back="#8ec0c0")
    save_house("dentist", 324, 444, art)


def draw():
    for shop in (gym, deli, barber, launderette, records, grocer, noodles, tenement, dentist):
        shop(Random(shop.__name__))
