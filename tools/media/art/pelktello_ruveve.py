"""Draws Pelktello's scrap and the smoke, confetti and furniture of Ruveve's act."""

import random

from choice import call_chosen
from comic import glow, ring_of, star
from svg import INK, circle, ellipse, group, light, line, path, polygon, rect, save, shade

STEEL = "#c3cde0"
RUST = "#c9622f"
SPARK = "#ffd34d"
CARNIVAL = ("#ff4b6e", "#ffd34d", "#4fe08a", "#57c8ff", "#c07aff")


def blade():
    """Two frames of a saw blade that skims the ground. It flies up its picture, which the game turns on its side."""
    for frame in (0, 1):
        teeth = [corner for pair in zip(ring_of(10, 21, 46, frame / 2), ring_of(10, 15, 33, frame / 2 + 0.2))
                 for corner in pair]
        sparks = line(f"M-9 46L-15 {84 + 14 * frame}M0 52V{112 - 22 * frame}M9 46L15 {96 - 12 * frame}", SPARK, 4)
        save(f"bosses/pelktello/blade_{frame + 1}", (-36, -66, 72, 184), glow("#ff7a30", 34, 64) + sparks
             + polygon(teeth, STEEL, 4) + ellipse(0, 0, 9, 21, "#d8413c") + ellipse(0, 0, 3, 7, INK))


def wreck():
    """A car pressed into a cube."""
    paint = "#3f9fb0"
    top = path("M-66-108L-48-128H78L62-108Z", light(paint, 0.35), 5)
    side = path("M62-108L78-128V-18L62 4Z", shade(paint, 0.4), 5)
    folds = (path("M-66-78L-30-70L4-82L34-68L62-76V-52L20-46L-16-56L-66-48Z", RUST, 3)
             + path("M-66-20L-24-28L10-16L62-24V4H-66Z", shade(paint), 3)
             + line("M-44-108L-36-90L-50-76M24-108L14-94L30-84", INK, 3))
    parts = (circle(28, -24, 23, "#2c2438", 4) + circle(28, -24, 10, STEEL, 3) + circle(-40, -62, 12, "#fff3b0", 4)
             + rect(-56, -18, 46, 13, STEEL, 3, radius=5))
    front = rect(-66, -108, 128, 112, paint, 5)
    save("bosses/pelktello/wreck", (-74, -136, 160, 148), top + side + front + folds + parts)


def shockwave():
    rim = ellipse(0, 0, 150, 46, "none", stroke="#fff3d0", stroke_width=9)
    save("bosses/pelktello/shockwave", (-170, -62, 340, 124),
         polygon(star(16, 166, 118, 0.33), SPARK, opacity=0.4) + rim)


def danger():
    """The reach of the rocket slam, which is as deep as it is wide."""
    red = "#ff4030"
    save("bosses/pelktello/danger", (-172, -156, 344, 312), ellipse(0, 0, 166, 150, red, opacity=0.16)
         + ellipse(0, 0, 166, 150, "none", stroke=red, stroke_width=6, opacity=0.75, stroke_dasharray="30 16"))


def blast():
    flames = (("#e5452f", 128, 84, 5), ("#ff9a30", 98, 60, 0), ("#fff3b0", 58, 34, 0))
    bolts = "".join(group(polygon(ring_of(6, 10, 10), STEEL, 3) + circle(0, 0, 4, INK), x=x, y=y)
                    for x, y in ring_of(7, 138, 132, 0.3))
    save("bosses/pelktello/blast", (-156, -156, 312, 312),
         "".join(polygon(star(11, outer, inner), colour, ink) for colour, outer, inner, ink in flames) + bolts)


def shadow():
    save("bosses/pelktello/shadow", (-70, -18, 140, 36), ellipse(0, 0, 66, 15, INK, opacity=0.4))


def smoke():
    """A white cloud, for tinting, big enough to change clothes in."""
    rim = [(x, y, 42 + 11 * (index % 3)) for index, (x, y) in enumerate(ring_of(9, 92, 102))]
    puffs = [(0, 0, 90), *sorted(rim, key=lambda puff: puff[1]), (-28, -26, 54), (34, 4, 50), (-16, 44, 46)]
    outline = "".join(circle(x, y, radius + 5, INK) for x, y, radius in puffs)
    billows = "".join(circle(x, y, radius, "#b9aed2") + circle(x - 4, y - 6, radius - 8, "#ffffff")
                      for x, y, radius in puffs)
    save("bosses/ruveve/smoke", (-164, -172, 328, 344), outline + billows)


def confetti():
    draw = random.Random(11)
    scraps = ""
    for index, (x, y) in enumerate(ring_of(44, 190, 190)):
        out = draw.uniform(0.45, 1)
        colour = CARNIVAL[index % len(CARNIVAL)]
        shape = polygon(star(5, 13, 6), colour) if index % 4 == 0 else rect(-8, -4, 16, 8, colour)
        scraps += group(shape, x=x * out, y=y * out, rotate=draw.uniform(0, 180))
    save("bosses/ruveve/confetti", (-206, -206, 412, 412), scraps)


def chair():
    frame = "M-30-52L22 52M26 8L-26 52"
    seat = rect(-14, 0, 56, 13, "#d8413c", 4, radius=5) + group(rect(-8, -24, 16, 42, "#d8413c", 4, radius=6),
                                                                x=-20, y=-32, rotate=-26)
    whirl = circle(0, 0, 62, "none", stroke="#ffffff", stroke_width=3, opacity=0.45, stroke_dasharray="110 85")
    save("bosses/ruveve/chair", (-68, -68, 136, 136), whirl + line(frame, INK, 13) + line(frame, STEEL, 6) + seat)


def make(names):
    """Draws the pictures of these names, or all of them."""
    call_chosen((blade, wreck, shockwave, danger, blast, shadow, smoke, confetti, chair), names)
