"""The bubbles, stamps, gauge and buttons of the quizzes."""

from math import cos, pi, sin

from screens.style import CREAM, GOLD, NIGHT, PLUM, RED, box
from svg import INK, circle, ellipse, group, light, line, path, polygon, rect, save, shade, text

PAPER = "#fffaf0"
STAMPS = {"good": ("NICE!", "#4fdc7b"), "meh": ("HMM...", GOLD), "bad": ("OOF!", RED), "start": ("POP QUIZ!", GOLD),
          "bell": ("DING DING!", "#3ad6ff")}


def _around(angle, across, down):
    return across * cos(angle), down * sin(angle)


def bubble():
    save("ui/quiz/bubble", box(96, 96), rect(-45, -45, 90, 90, PAPER, ink=5, radius=28))
    # The tail's open end covers the rim of the bubble, which begins 30 px above its tip.
    sides = "M-13 -33Q-9 -12 2 -3Q3 -20 13 -33"
    save("ui/quiz/tail", (-20, -40, 40, 40), path(sides + "V-38H-13Z", PAPER) + line(sides, INK, 5))


def stamps():
    for name, (word, colour) in STAMPS.items():
        width = 70 + 16 * len(word)
        points = [_around(step * pi / 12, *((width, 74) if step % 2 else (width - 28, 52))) for step in range(24)]
        star = group(polygon(points, INK, opacity=0.5), x=6, y=7) + polygon(points, colour, ink=6)
        save(f"ui/quiz/{name}", box(2 * width + 24, 176), star + text(0, 17, word, 52, "#ffffff", ink=10))


def rays():
    wedges = [polygon([(0, 0), _around(step * pi / 8, 400, 400), _around((step + 0.5) * pi / 8, 400, 400)], "#ffffff")
              for step in range(16)]
    save("ui/quiz/rays", box(800, 800), "".join(wedges))


def gauge():
    """A fairground striker: three bands of 1.4 units between a spring and a bell. Its pivot is the middle band."""
    tube = rect(-34, -190, 68, 384, NIGHT, ink=7, radius=14)
    bands = "".join(rect(-25, top + 3, 50, 95, colour, radius=8) + rect(-19, top + 9, 9, 83, light(colour), radius=4)
                    for top, colour in ((-151, "#8d6bd8"), (-50, "#7355bd"), (50, "#5b429e")))
    hazard = "".join(polygon([(x, -158), (x + 9, -158), (x + 17, -182), (x + 8, -182)], GOLD) for x in (-26, -9, 8))
    bell = (path("M-38 -190Q-38 -236 0 -236Q38 -236 38 -190Z", GOLD, ink=6) + circle(0, -240, 7, RED, ink=4)
            + line("M-24 -200Q-23 -220 -8 -224", CREAM, 5))
    spring = line("M-20 196L20 202L-20 208L20 214", INK, 11) + line("M-20 196L20 202L-20 208L20 214", "#cfd3e6", 5)
    save("ui/quiz/gauge", (-56, -252, 112, 492), tube + bands + hazard + bell + spring
         + rect(-48, 214, 96, 20, PLUM, ink=6, radius=6))


def glove():
    """The selector, which points at the answers."""
    mitt = path("M-20 -20Q-6 -31 20 -29Q46 -26 46 0Q46 25 20 26Q-6 27 -20 18Z", RED, ink=6)
    thumb = path("M-8 -22Q2 -42 20 -35Q27 -28 14 -20", shade(RED, 0.15), ink=5)
    cuff = rect(-44, -20, 26, 39, CREAM, ink=6, radius=5) + line("M-35 -9h9M-35 0h9M-35 9h9", INK, 3)
    save("ui/quiz/glove", box(108, 88), mitt + thumb + ellipse(29, -9, 7, 9, light(RED, 0.5)) + cuff)


def buttons():
    for name, colour, sign in (("push", RED, "M-17 9L0 -9L17 9"), ("pick", "#2fb866", "M-17 0L-5 12L18 -13")):
        face = rect(-106, -44, 212, 88, colour, ink=7, radius=26)
        face += rect(-94, -37, 188, 22, light(colour, 0.2), radius=11)
        mark = group(line(sign, INK, 17) + line(sign, "#ffffff", 9), x=-66)
        save(f"ui/quiz/{name}", box(232, 116), rect(-106, -35, 212, 88, shade(colour, 0.55), ink=7, radius=26) + face
             + mark + text(28, 14, name.upper(), 42, "#ffffff", ink=8))


def noodle_cart():
    """Scenery, so without an ink line. Its pivot is on the ground."""
    wood, cloth = "#9a5b3c", "#d8484a"
    posts = "".join(rect(x, -250, 9, 140, shade(wood)) for x in (-104, 95))
    awning = "".join(path(f"M{x} -262h31v28a15.5 15.5 0 0 1 -31 0Z", CREAM if stripe % 2 else cloth)
                     for stripe, x in enumerate(range(-124, 124, 31)))
    roof = polygon([(-124, -261), (-98, -296), (98, -296), (124, -261)], shade(cloth, 0.2))
    pot = (rect(22, -166, 64, 46, "#aab0c8", radius=7) + rect(16, -171, 76, 9, "#d3d8ea", radius=4)
           + "".join(path(f"M{x} -141h40a20 15 0 0 1 -40 0Z", CREAM) for x in (-84, -36)))
    counter = (rect(-110, -120, 220, 84, wood, radius=5) + rect(-122, -126, 244, 13, light(wood), radius=5)
               + rect(-94, -106, 188, 38, shade(cloth, 0.2), radius=6) + text(0, -77, "FAST FOOD", 28, CREAM))
    wheels = "".join(circle(x, -30, 30, NIGHT) + circle(x, -30, 19, shade(wood, 0.1)) + circle(x, -30, 6, GOLD)
                     for x in (-68, 68))
    lantern = line("M112 -226v14", NIGHT, 3) + ellipse(112, -194, 15, 20, "#ffb04a")
    save("ui/quiz/noodle_cart", (-132, -300, 264, 312),
         ellipse(0, 0, 120, 10, INK, opacity=0.35) + posts + roof + awning + pot + counter + wheels + lantern)


def draw():
    for part in (bubble, stamps, rays, gauge, glove, buttons, noodle_cart):
        part()
