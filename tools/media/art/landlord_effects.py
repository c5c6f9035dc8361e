"""Draws the Landlord's door, what he hurls at the fighters, and the bursts of his changes of form."""

import math
import random

from choice import call_chosen
from comic import DANGER, PLASMA, glow, star
from svg import (INK, circle, ellipse, group, light, line, linear_gradient, path, polygon, radial_gradient, rect, save,
                 shade, text)

GOLD = "#f2c12e"
CRIMSON = "#c22f4a"
PAPER = "#fff3d0"
STEEL = "#aab2cc"


def keyhole(colour):
    return circle(0, -6, 9, colour) + polygon([(-4, -2), (4, -2), (8, 18), (-8, 18)], colour)


def coin_face(radius):
    return (circle(0, 0, radius, GOLD, radius / 6) + circle(0, 0, radius * 0.68, light(GOLD, 0.45))
            + group(keyhole(shade(GOLD, 0.45)), y=-radius / 14, scale=radius / 34))


def door():
    """The frame with the void behind it, and the leaf, whose pivot is its hinge."""
    void = linear_gradient("void", [(0, "#2a1458"), (0.6, "#8a3fe0"), (1, "#ffd9ff")])
    swirls = "".join(ellipse(0, -170, 12 * ring, 27 * ring, "none", stroke="#ffffff", stroke_width=3, opacity=0.3,
                             stroke_dasharray=f"{40 * ring} 30") for ring in range(1, 7))
    save("landlord/doorway", (-112, -412, 224, 424), void + path("M-94 0V-300A94 94 0 0 1 94-300V0Z", GOLD, 6)
         + path("M-78 0V-298A78 78 0 0 1 78-298V0Z", "url(#void)", 4) + swirls
         + polygon([(-16, -406), (16, -406), (10, -370), (-10, -370)], light(GOLD), 4)
         + rect(-106, -8, 212, 16, shade(GOLD), 4, radius=4))
    panels = "".join(rect(x, y, 46, height, shade(CRIMSON), 3, radius=5)
                     for x in (-134, -68) for y, height in ((-250, 90), (-120, 96)))
    save("landlord/door", (-162, -382, 168, 388), path("M-156 0V-298A78 78 0 0 1 0-298V0Z", CRIMSON, 4) + panels
         + group(circle(0, 0, 34, GOLD, 4) + keyhole(INK), x=-78, y=-310) + circle(-140, -142, 9, GOLD, 3))


def swipe():
    """The trail of a blow, bulging to the left."""
    fade = linear_gradient("trail", [(0, GOLD, 0), (0.45, GOLD, 0.85), (0.8, "#ffffff"), (1, "#ffffff")])
    save("landlord/swipe", (-104, -136, 150, 262), fade + path("M40-130C-110-120-140 70-20 120C-80 50-70-80 40-130Z",
                                                               "url(#trail)"))


def danger_ring(radius_x, radius_y):
    return (ellipse(0, 0, radius_x, radius_y, DANGER, opacity=0.35)
            + ellipse(0, 0, radius_x, radius_y, "none", stroke=INK, stroke_width=10)
            + ellipse(0, 0, radius_x, radius_y, "none", stroke=DANGER, stroke_width=6))


def warning():
    """Marks the ground where something is about to land."""
    save("landlord/warning", (-84, -38, 168, 76), danger_ring(74, 28) + group(keyhole(PAPER), y=-2, scale=(1.5, 0.9)))
    save("landlord/wide_warning", (-226, -82, 452, 164), danger_ring(216, 72))


def zigzag(height, seed):
    """A bolt from `height` above the origin down to it."""
    draws = random.Random(seed)
    steps = height // 52
    corners = "".join(f"L{draws.randint(10, 30) * (-1) ** step} {-height * step // steps}"
                      for step in range(1, steps + 1))
    return "".join(line("M0 0" + corners, colour, width, opacity=opacity)
                   for colour, width, opacity in ((PLASMA, 46, 0.2), (PLASMA, 22, 0.9), ("#ffffff", 10, 1)))


def lightning():
    save("landlord/lightning", (-60, -930, 120, 960), zigzag(900, 3))
    save("landlord/arc", (-60, -300, 120, 330), zigzag(270, 5))


def blast():
    """Where something has come down."""
    save("landlord/blast", (-130, -100, 260, 160), group(glow(GOLD, 126, 76) + polygon(star(9, 112, 56, 0.62), GOLD, 4)
                                                         + polygon(star(9, 70, 34, 0.62), "#ffffff"), y=-20))


def stamp():
    handle = (path("M-20-96Q-14-150-34-184A46 42 0 1 1 34-184Q14-150 20-96Z", "#a8683c", 5)
              + line("M-24-226Q-16-242 2-242", light("#a8683c", 0.5), 6))
    save("landlord/stamp", (-112, -266, 224, 282), rect(-96, -20, 192, 26, CRIMSON, 5, radius=6) + handle
         + rect(-104, -100, 208, 84, GOLD, 5, radius=12) + rect(-101, -36, 202, 16, shade(GOLD))
         + rect(-86, -86, 172, 44, PAPER, 3, radius=5) + text(0, -52, "EVICTED", 34, CRIMSON))
    save("landlord/evicted", (-112, -40, 224, 80), group(
        rect(-102, -42, 204, 84, "none", radius=10, stroke=DANGER, stroke_width=9) + text(0, 15, "EVICTED", 42, DANGER),
        scale=(1, 0.62), rotate=-4))


def padlock():
    shackle = "M-32-80V-116A32 32 0 0 1 32-116V-80"
    save("landlord/padlock", (-62, -166, 124, 176), line(shackle, INK, 27) + line(shackle, STEEL, 17)
         + rect(-54, -88, 108, 90, GOLD, 5, radius=16) + rect(26, -82, 22, 78, shade(GOLD), radius=10)
         + group(keyhole(INK), y=-48, scale=1.4))


def coin():
    save("landlord/coin", (-56, -56, 112, 112), glow(PLASMA, 54, 54) + coin_face(29))


def billows(puffs, colour):
    """Circles of (x, y, radius) within one outline, lit from above."""
    return ("".join(circle(x, y, radius + 5, INK) for x, y, radius in puffs)
            + "".join(circle(x, y, radius, colour) for x, y, radius in puffs)
            + "".join(circle(x - 5, y - 8, radius * 0.72, light(colour)) for x, y, radius in puffs))


def cloud():
    body = billows(((-70, 6, 40), (-28, -22, 48), (30, -18, 44), (72, 8, 36), (0, 16, 44)), "#6d5fb0")
    eye = polygon([(-39, -8), (-5, 6), (-31, 16)], "#fff06a", 3)
    save("landlord/cloud", (-120, -80, 240, 150), body + group(eye + group(eye, scale=(-1, 1)), x=-9))


def steam():
    side = billows(((60, 10, 36), (108, -12, 52), (166, -30, 50), (150, -96, 44), (196, -124, 30)), "#dfe4f8")
    save("landlord/steam", (-236, -164, 472, 220), side + group(side, scale=(-1, 1)))


def shockwave():
    """A ring along the ground, nine units in radius."""
    wash = radial_gradient("wash", [(0.55, GOLD, 0), (0.95, GOLD, 0.55), (1, "#ffffff", 0.9)])
    save("landlord/shockwave", (-660, -150, 1320, 300), wash + ellipse(0, 0, 640, 130, "url(#wash)")
         + ellipse(0, 0, 640, 130, "none", stroke="#ffffff", stroke_width=12)
         + ellipse(0, 0, 560, 110, "none", stroke=GOLD, stroke_width=6, stroke_dasharray="120 50"))


def rays():
    wedges = "".join(group(polygon([(0, 0), (-20 - 12 * (index % 2), -310), (20, -310)], "url(#ray)"),
                           rotate=index * 30) for index in range(12))
    save("landlord/rays", (-320, -320, 640, 640), linear_gradient("ray", [(0, GOLD, 0), (1, "#ffffff")]) + wedges)


def riches():
    """Coins and deeds flying apart."""
    draws = random.Random(11)
    deed = (rect(-15, -20, 30, 40, PAPER, 3) + line("M-8-11H8M-8-4H8M-8 3H2", shade(PAPER, 0.5), 2)
            + circle(6, 12, 5, CRIMSON))
    pieces = ""
    for index in range(34):
        angle, reach = index * 2.4, 90 + 180 * math.sqrt(draws.random())
        piece = deed if index % 3 == 0 else group(coin_face(14), scale=(draws.uniform(0.45, 1), 1))
        pieces += group(piece, x=reach * math.cos(angle), y=reach * math.sin(angle) * 0.8,
                        rotate=draws.randint(-60, 60))
    save("landlord/riches", (-300, -250, 600, 500), pieces)


def make(names):
    """Draws the pictures of these names, or all of them."""
    call_chosen((door, swipe, warning, lightning, blast, stamp, padlock, coin, cloud, steam, shockwave, rays, riches),
                 names)
