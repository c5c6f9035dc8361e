"""The amusement arcade in the old glass market hall."""

from random import Random

from places import paving
from places.facade import PAPER, arch, bulbs
from places.folk import person
from places.market.square import KIT, NIGHT
from places.paint import glow, linear, write
from places.shapes import star
from places.signs import fascia, fitted, fitted_neon, neon_line
from svg import circle, ellipse, group, light, line, path, rect, shade

YELLOW = "#ffd040"
CYAN = "#40e0e8"
CORAL = "#ff6860"
LIME = "#90e858"
WALL = "#1c3468"
SCREEN = "#0c1430"
# The games' sprites, one string to a row of pixels.
SPRITES = {
    "fist": (".#####.", "#######", "#######", "######.", ".####..", ".####.."),
    "duck": ("..##...", ".####..", "..##..#", ".######", ".#####.", "..#.#.."),
    "key": ("###....", "#.#####", "###.#.#"),
    "car": ("..###..", ".#...#.", "#######", ".#...#."),
}


def pixels(name, x, y, size, colour):
    rows = SPRITES[name]
    cells = (
        (x + (column - 3.5) * size, y + (row - len(rows) / 2) * size)
        for row, marks in enumerate(rows)
        for column, mark in enumerate(marks)
        if mark == "#"
    )
    return path("".join(f"M{left} {top}h{size}v{size}h{-size}z" for left, top in cells), colour)


def hall(rng):
    iron = "#14284c"
    bay = path("M0 -612h432V0H0zM36 -150V-380a180 180 0 0 1 360 0V-150z", iron, fill_rule="evenodd")
    bay += line(
        "M126 -150v-230a90 90 0 0 1 180 0v230M216 -150v-410M36 -380h360M36 -270h360M152 -444l-64 -64M280 -444l64 -64",
        iron,
        6,
    )
    bay += neon_line("M24 -160V-380a192 192 0 0 1 384 0V-160", "#3888d8", 2.5)
    bay += "".join(
        rect(x, -130, 44, 130, "#1c3868") + rect(x + 6, -112, 32, 30, rng.choice(("#3880a0", "#a05878", "#90884c")))
        for x in range(5, 432, 54)
    )
    write(KIT + "hall_bay", (0, -612, 432, 612), bay)
    wall = rect(0, -250, 288, 250, linear(WALL, "#14204c")) + rect(0, -258, 288, 12, "#2c4c88")
    wall += neon_line("M-36 -232" + "l36 22l36 -22" * 5, CORAL, 3) + rect(0, -44, 288, 44, "#101c40")
    write(KIT + "arcade_wall", (0, -258, 288, 258), wall)
    pattern = ""
    for row, y in enumerate(paving.rows(18, 30, 1.1)):
        for x in range(0, paving.WIDTH, 108):
            colour = rng.choice(("#2c7c94", "#94486c", "#94844c", "#4c54a8"))
            shape = rng.choice(
                (
                    line("M-26 0l13 -14l13 14l13 -14l13 14", colour, 6),
                    star(0, 0, 22, colour),
                    circle(0, 0, 16, "none", stroke=colour, stroke_width=6),
                    path("M-18 14h36l-18 -32z", colour),
                )
            )
            pattern += group(
                group(shape, rotate=rng.uniform(0, 180)) + circle(48, 16, 4, colour),
                x + row % 2 * 54,
                y,
                scale=(0.8 + row * 0.06, 0.34 + row * 0.035),
                opacity=0.6,
            )
    paving.ground(KIT + "arcade_carpet", "#202858", pattern, dusk="#080c24")


def cabinets():
    for sprite, title, colour, glare in (
        ("fist", "THUMB WAR", "#b84450", YELLOW),
        ("duck", "DUCK! II", "#2c8c84", LIME),
        ("key", "RENT RUSH", "#b88438", CYAN),
        ("car", "GRIDLOCK", "#5054b0", CORAL),
    ):
        art = rect(-52, -206, 104, 206, shade(colour, 0.35), radius=5) + rect(-45, -172, 90, 172, shade(colour, 0.6))
        art += rect(-48, -202, 96, 28, light(colour, 0.35), radius=3) + fitted(0, -188, title, 88, 17, SCREEN)
        art += rect(-39, -166, 78, 64, SCREEN, radius=8) + glow(0, -134, 50, 42, glare, 0.4)
        art += line("M-32 -109h64", glare, 3, stroke_dasharray="5 6") + line("M-31 -159h14m34 0h14", PAPER, 2.5)
        art += path("M-46 -96h92l10 20h-112z", light(colour, 0.15)) + rect(-56, -77, 112, 9, shade(colour, 0.2))
        art += (
            line("M-24 -86v-12", PAPER, 3)
            + circle(-24, -100, 5, CORAL)
            + line("M6 -86h30", YELLOW, 7, stroke_dasharray="0.1 13")
        )
        art += rect(-45, -68, 90, 62, colour) + path("M-45 -14l90 -46v14l-78 40h-12z", light(colour, 0.25))
        write(
            KIT + "cabinet_" + sprite,
            (-58, -208, 116, 208),
            art + rect(-13, -52, 26, 32, SCREEN) + line("M-5 -44v7M5 -44v7", CORAL, 4),
        )
        write(KIT + "sprite_" + sprite, (-18, -16, 36, 32), pixels(sprite, 0, 0, 5, glare))


def plush(x, y, colour, size=1):
    bear = circle(-10, -30, 6, colour) + circle(10, -30, 6, colour) + ellipse(0, 0, 15, 13, shade(colour, 0.12))
    bear += circle(0, -19, 13, colour) + ellipse(0, -15, 6, 4, light(colour, 0.6)) + line("M-5 -22v1M5 -22v1", NIGHT, 3)
    return group(bear, x, y, scale=size)


def machines(rng):
    furs = ("#e088a0", "#e0b860", "#70b8d0", "#98c878", "#b090d8")
    pink = "#b8508c"
    claw = rect(-80, -270, 160, 270, pink, radius=8) + rect(-70, -222, 140, 136, linear("#88d0e0", "#386898"))
    claw += "".join(
        plush(x, y + rng.uniform(-4, 4), rng.choice(furs), 0.9) for y in (-108, -88) for x in (-50, -18, 16, 50)
    )
    claw += (
        rect(-84, -88, 168, 16, light(pink, 0.25))
        + rect(-70, -72, 140, 66, shade(pink, 0.2))
        + rect(-56, -54, 46, 38, SCREEN, radius=5)
    )
    claw += star(34, -38, 20, YELLOW) + fascia(-74, -266, 148, 40, "NO GRIP", SCREEN, YELLOW)
    write(KIT + "claw_machine", (-86, -272, 172, 272), claw)
    write(
        KIT + "claw",
        (-22, -2, 44, 68),
        line("M0 0v34M0 36q-24 8 -12 26M0 36q24 8 12 26", "#e8e8f0", 3.5) + circle(0, 36, 6, "#c0c0d8"),
    )

    prizes = rect(-200, -290, 400, 290, linear("#2c5c94", "#244078")) + "".join(
        "".join(plush(x, y - 13, rng.choice(furs)) for x in range(-170, 180, 38)) + rect(-192, y, 384, 6, YELLOW)
        for y in (-232, -172)
    )
    prizes += group(person(rng, "#2c5c94", 0.2, "phone", CORAL), 20, 0) + plush(-140, -110, "#e0b860", 2.3)
    prizes += rect(-210, -84, 420, 84, "#b84450") + rect(-216, -90, 432, 10, PAPER)
    prizes += fascia(-150, -68, 300, 54, "ONE PENCIL: 9000 TICKETS", SCREEN, YELLOW, "SHARPENED: 12000")
    prizes += rect(-210, -350, 420, 64, SCREEN, radius=12) + fitted_neon(0, -318, "SECOND PRIZES", 360, 42, LIME)
    write(KIT + "prize_counter", (-218, -352, 436, 352), prizes)

    lane = rect(-56, -230, 112, 230, "#2c5ca0", radius=8) + rect(-48, -190, 96, 104, SCREEN)
    lane += "".join(
        circle(0, -130 - (40 - r) * 0.4, r, "none", stroke=colour, stroke_width=4)
        for r, colour in ((38, CYAN), (24, YELLOW), (10, CORAL))
    )
    lane += path("M-44 -86h88l14 62h-116z", linear("#8a6440", "#d0a060")) + rect(-60, -26, 120, 26, "#b84450")
    lane += (
        line("M-30 -13h60", PAPER, 14, stroke_dasharray="0.1 19")
        + rect(-40, -222, 80, 26, SCREEN)
        + fitted(0, -209, "0 0 1 0", 70, 20, CORAL)
    )
    write(KIT + "roll_lane", (-62, -232, 124, 232), lane)

    booth = (
        rect(0, -250, 190, 250, "#3c8c94", radius=10)
        + rect(84, -196, 92, 196, "#f0dca8")
        + line("M116 -60v56h-8M142 -60v56h10", "#384068", 12)
    )
    booth += rect(84, -196, 92, 140, "#b84450") + line(
        "M100 -192v132M122 -192v132M144 -192v132M164 -192v132", "#8c3048", 5
    )
    booth += rect(24, -186, 38, 124, PAPER) + "".join(
        rect(28, y, 30, 34, "#5c78a0") + circle(43, y + 17, 9, "#d9a078") for y in (-182, -142, -102)
    )
    write(KIT + "photo_booth", (0, -252, 190, 252), booth + fascia(10, -242, 170, 38, "MUG SHOTS", SCREEN, CYAN))
    write(KIT + "player", (-46, -174, 96, 178), person(rng, WALL, 0.35, "cheer"))
    stools = "".join(
        rect(x - 36, -70, 72, 20, SCREEN, radius=10)
        + rect(x - 5, -52, 10, 52, SCREEN)
        + line(f"M{x - 26} -68h52", "#2c5c94", 3)
        for x in (38, 150)
    )
    write(KIT + "near_stools", (0, -72, 190, 72), stools)


def mascot():
    """The tin giant who holds up the arcade's name."""
    tin = "#5c8cb0"
    art = "".join(
        line(f"M{side * 96} -210q{side * 110} 10 {side * 120} -130", shade(tin, 0.3), 34)
        + line(
            f"M{side * 96} -210q{side * 110} 10 {side * 120} -130",
            tin,
            34,
            stroke_dasharray="12 7",
            stroke_linecap="butt",
        )
        + rect(side * 52 - 30, -90, 60, 70, shade(tin, 0.25))
        + rect(side * 58 - 48, -34, 96, 34, "#b84450", radius=12)
        for side in (-1, 1)
    )
    art += rect(-108, -236, 216, 156, linear(light(tin, 0.15), shade(tin, 0.15)), radius=24)
    art += (
        circle(0, -160, 52, shade(YELLOW, 0.25))
        + circle(0, -160, 43, YELLOW)
        + rect(-6, -188, 12, 56, SCREEN, radius=4)
    )
    art += line("M-88 -212v110M88 -212v110", shade(tin, 0.4), 6, stroke_dasharray="0.1 21")
    art += rect(-90, -306, 180, 34, "#b84450", radius=8) + arch(-74, -350, 148, 110, light(tin, 0.12))
    art += (
        rect(-56, -312, 112, 34, SCREEN, radius=17)
        + line("M-34 -258h68", SCREEN, 14)
        + line("M-30 -258h62", PAPER, 9, stroke_dasharray="9 4", stroke_linecap="butt")
    )
    art += rect(-270, -428, 540, 84, SCREEN, radius=18, stroke="#b84450", stroke_width=6) + fitted_neon(
        0, -386, "SMALL CHANGE", 470, 56, YELLOW
    )
    art += "".join(rect(x - 26, -362, 52, 40, "#b84450", radius=14) for x in (-216, 216))
    write(KIT + "mascot", (-276, -434, 552, 434), art)
    write(
        KIT + "mascot_eyes",
        (-44, -20, 88, 40),
        bulbs(((-22, 0), (22, 0)), CYAN, 6) + circle(-22, 0, 10, CYAN) + circle(22, 0, 10, CYAN),
    )
    for name, words, colour in (
        ("sign_coin", "INSERT COIN", CYAN),
        ("sign_tilt", "NO TILTING", CORAL),
        ("sign_roof", "TEA ON THE ROOF", LIME),
    ):
        write(KIT + name, (-140, -34, 280, 68), fitted_neon(0, 0, words, 236, 34, colour))
    write(
        KIT + "sign_back",
        (-140, -330, 280, 364),
        line("M-100 -330v300M100 -330v300", NIGHT, 3) + rect(-136, -30, 272, 60, SCREEN, radius=14),
    )


def draw():
    hall(Random("hall"))
    cabinets()
    machines(Random("machines"))
    mascot()
