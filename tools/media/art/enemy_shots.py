"""Draws what enemies throw, the marker that warns of it, and the words over beaten enemies."""

import math

from choice import call_chosen
from comic import DANGER, PLASMA, glow, star
from svg import INK, circle, ellipse, group, light, line, path, polygon, rect, save, shade, text

GLASS = "#3fb56a"


def airborne(name, height, reach, content):
    """Saves a shot that flies left, `height` pixels above its pivot on the ground."""
    save(f"enemies/shots/{name}", (-reach, -height - reach, reach * 2.6, reach * 2), group(content, y=-height))


def bolt():
    airborne("bolt", 185, 56, glow(PLASMA, 54, 36)
             + path("M-16-15Q20-14 76 0Q20 14-16 15A15 15 0 0 1-16-15Z", PLASMA, 4)
             + path("M-15-7Q8-7 38 0Q8 7-15 7A7 7 0 0 1-15-7Z", "#ffffff"))


def orb():
    colour = "#ff5fd0"
    flames = path("M0-42Q50-44 92-26L62-16L122 0L62 16L92 26Q50 44 0 42Z", shade(colour, 0.15), 4)
    airborne("orb", 175, 84, glow(colour, 82, 82) + flames + circle(0, 0, 44, colour, 5)
             + circle(-5, 0, 30, light(colour, 0.55)) + polygon(star(6, 26, 11), "#ffffff"))


def glove():
    red = "#e5383b"
    trail = line("M52-14H88M58 0H96M52 14H80", "#ffffff", 4, opacity=0.8)
    airborne("glove", 170, 64, trail + rect(18, -17, 24, 34, "#ece6f4", 4, radius=5)
             + path("M22-20Q-4-34-26-24Q-44-12-38 8Q-30 28-4 26Q14 24 22 18Z", red, 4)
             + path("M12 10Q-8 2-16 12Q-16 24-2 26", shade(red), 3) + line("M-28-8Q-24-18-10-20", light(red, 0.6), 4))


def bottle():
    shape = "M-4-32H4V-18Q12-13 12-4V25Q12 30 7 30H-7Q-12 30-12 25V-4Q-12-13-4-18Z"
    whirl = circle(0, 0, 35, "none", stroke="#ffffff", stroke_width=3, opacity=0.45, stroke_dasharray="60 50")
    save("enemies/shots/bottle", (-40, -40, 80, 80), whirl
         + path(shape, GLASS, 4) + rect(-10, 2, 20, 15, "#fff3d0") + line("M-6-9V-1", light(GLASS, 0.7), 3)
         + rect(-6, -35, 12, 6, "#f2c12e", 2))


def smash():
    shards = "".join(group(polygon([(0, -11), (8, 7), (-7, 5)], GLASS, 3), x=84 * math.cos(math.radians(angle)),
                           y=-78 * math.sin(math.radians(angle)) - 6, rotate=angle * 3) for angle in range(10, 180, 26))
    foam = path("M-62 0L-70-34L-40-22L-36-66L-14-36L2-78L16-36L40-62L42-22L72-32L62 0Q0 20-62 0Z", "#fff3d0", 4)
    save("enemies/shots/smash", (-104, -104, 208, 128), foam + ellipse(0, -4, 40, 9, "#f2c12e") + shards)


def marker():
    rings = (ellipse(0, 0, 66, 24, DANGER, opacity=0.28) + ellipse(0, 0, 66, 24, "none", stroke=INK, stroke_width=10)
             + ellipse(0, 0, 66, 24, "none", stroke=DANGER, stroke_width=6)
             + line("M-82 0H-42M42 0H82M0-32V-14M0 14V32", "#fff3d0", 5) + ellipse(0, 0, 12, 5, "#fff3d0"))
    save("enemies/shots/marker", (-88, -38, 176, 76), rings)


def words():
    for name, word, colour, size in (("ko", "K.O.!", "#ff4b3e", 42), ("out", "OUT!", "#2f8fe0", 42),
                                     ("oof", "OOF!", "#8a4fe0", 42), ("zonk", "ZONK!", "#2f9a6a", 36)):
        burst = polygon(star(11, 94, 68, 0.62), colour, 5) + text(0, size * 0.33, word, size, "#fff3d0", 7)
        save(f"enemies/words/{name}", (-102, -72, 204, 144), group(burst, rotate=-7))


def shadow():
    save("enemies/shots/shadow", (-28, -10, 56, 20), ellipse(0, 0, 26, 8, INK, opacity=0.35))


def make(names):
    """Draws the pictures of these names, or all of them."""
    call_chosen((bolt, orb, glove, bottle, smash, marker, shadow, words), names)
