"""Draws William's beam and glitter, and Eddy's manhole cover, shock wave and warning signs."""

import math

from choice import call_chosen
from comic import DANGER, glow, star
from svg import INK, circle, ellipse, group, light, line, linear_gradient, path, polygon, rect, save, shade, text

DISCO = ("#ff3f9a", "#ffb13f", "#fff36a", "#ffffff", "#6affc8", "#57e0ff", "#b06aff")
IRON = "#7d86a8"
CREAM = "#fff3d0"
BEAM_LENGTH = 1080


def twinkle(x, y, size, colour="#ffffff"):
    """A four-pointed glint."""
    return group(path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), x=x, y=y, scale=size / 10)


def beam():
    """Two frames of a fan of coloured light that leaves its pivot to the left."""
    for frame in (1, 2):
        rays = ""
        for index, colour in enumerate(DISCO):
            near, far = (index - 3.5) * 5, (index - 3.5) * 17
            rays += polygon([(0, near), (-200, far * 0.8), (-BEAM_LENGTH, far), (-BEAM_LENGTH, far + 17.5),
                             (-200, far * 0.8 + 14), (0, near + 5)], colour, opacity=0.92)
        glints = "".join(twinkle(-70 - step * 82 - frame * 37, 58 * math.sin(step * 2.4 + frame * 2), 13 + step % 3 * 7)
                         for step in range(12))
        save(f"bosses/william/beam_{frame}", (-BEAM_LENGTH - 30, -90, BEAM_LENGTH + 40, 180), rays + glints)


def flare():
    spokes = "".join(group(polygon([(0, -4), (86, -12), (86, 12), (0, 4)], colour, opacity=0.85),
                           rotate=index * 360 / 7) for index, colour in enumerate(DISCO))
    save("bosses/william/flare", (-92, -92, 184, 184), spokes + glow("#ffffff", 62, 62) + twinkle(0, 0, 58))


def lane():
    """The strip of floor that the beam is about to cross."""
    fade = linear_gradient("lane", [(0, "#ffffff", 0.35), (1, "#ffffff", 0.6)], (1, 0))
    arrows = "".join(path(f"M{-x} -14l-24 14l24 14h18l-24-14l24-14Z", "#ffffff") for x in range(40, BEAM_LENGTH, 90))
    edges = line(f"M0-25H{-BEAM_LENGTH}M0 25H{-BEAM_LENGTH}", "#ffffff", 4)
    save("bosses/william/lane", (-BEAM_LENGTH - 4, -30, BEAM_LENGTH + 8, 60),
         fade + rect(-BEAM_LENGTH, -25, BEAM_LENGTH, 50, "url(#lane)") + arrows + edges)


def cloud(colour):
    """A puff of smoke that hides a figure standing on the pivot."""
    billows = [(118 * math.cos(step * 0.7) * (0.8 + step % 2 * 0.2), -140 + 112 * math.sin(step * 0.7),
                40 + step % 3 * 9) for step in range(9)]
    wisps = "".join(circle(178 * math.cos(step * 1.05), -140 + 168 * math.sin(step * 1.05), 9 + step % 2 * 6, colour, 3)
                    for step in range(6))
    outline = "".join(circle(x, y, radius, INK, 8) for x, y, radius in billows)
    body = "".join(circle(x, y, radius, colour) for x, y, radius in billows) + circle(0, -140, 112, colour)
    return wisps + outline + body + group(polygon(star(9, 104, 58), light(colour, 0.6)), y=-140)


def smoke():
    glints = "".join(twinkle(140 * math.cos(step * 2.1), -140 + 128 * math.sin(step * 1.3), 14 + step % 3 * 6,
                             DISCO[step % 7]) for step in range(12))
    save("bosses/william/smoke", (-200, -320, 400, 360), cloud("#ff9ad2") + glints)
    save("bosses/eddy/steam", (-200, -320, 400, 360), cloud("#c4f0b4"))


def cover():
    """Three frames of a manhole cover that rolls left on its pivot, and one of it at rest."""
    def disc(turn):
        ribs = "".join(group(line("M16 0H38", shade(IRON, 0.45), 7) + circle(50, 0, 3.5, light(IRON, 0.6)),
                             rotate=turn + rib * 60) for rib in range(6))
        face = circle(0, 0, 44, shade(IRON, 0.12), 3) + ribs + circle(0, 0, 9, "#f2c12e", 3)
        shine = line("M-50-16A52 52 0 0 1-16-50", light(IRON, 0.7), 4)
        return group(circle(9, 0, 58, shade(IRON, 0.4), 5) + circle(0, 0, 58, IRON, 5) + face + shine, y=-60)

    box = (-66, -124, 220, 132)
    save("bosses/eddy/cover", box, disc(0))
    for frame in (1, 2, 3):
        trail = line(f"M80-92h{30 + frame * 9}M86-60h{66 - frame * 8}M80-30h{24 + frame * 12}",
                     "#ffffff", 5, opacity=0.8)
        sparks = "".join(line(f"M{22 + step * 14} {-2 - step * frame}l{20 + step * 4} {-7 - step * 4}", "#ffd34a", 4)
                         for step in range(3))
        save(f"bosses/eddy/cover_{frame}", box, trail + sparks + disc(-20 * frame))


def shock():
    """A ring on the floor, as wide as Eddy's reach."""
    save("bosses/eddy/shock", (-220, -144, 440, 288), ellipse(0, 0, 208, 132, "#ffffff", opacity=0.22)
         + ellipse(0, 0, 208, 132, "none", stroke="#ffffff", stroke_width=9))


def signs():
    """Over a boss's head: a plain blow is coming, a knock-down is coming, and being out on his feet."""
    for name, colour, mark in (("warning", "#ffc22e", "!"), ("danger", DANGER, "!!")):
        burst = polygon(star(9, 46, 31), colour, 5) + text(0, 15, mark, 44, CREAM, 7)
        save(f"bosses/signs/{name}", (-54, -54, 108, 108), burst)
    for frame in (1, 2, 3):
        angles = [math.tau * (index + frame / 3) / 3 for index in range(3)]
        stars = "".join(group(polygon(star(5, 19, 9), "#ffe14a", 3), x=56 * math.cos(angle), y=16 * math.sin(angle))
                        for angle in angles)
        orbit = ellipse(0, 0, 56, 16, "none", stroke=CREAM, stroke_width=3, opacity=0.7)
        save(f"bosses/signs/stars_{frame}", (-80, -40, 160, 80), orbit + stars)


def make(names):
    """Draws the pictures of these names, or all of them."""
    call_chosen((beam, flare, lane, smoke, cover, shock, signs), names)
