"""Hats, helmets, masks and glasses."""

from svg import INK, circle, ellipse, group, light, line, path, rect, shade

from .body import Extra, Wear
from .drawing import GOLD, IRON, STEEL, WHITE, box, cord, disc, patch, seam, solid, star

DOME = "M-25 -33C-29 -72 30 -74 30 -41Q2 -44 -25 -33Z"


def _hat(outline, colour, inside=""):
    return solid(outline, colour, inside, ink=2.7)


def headband(colour, tails=True):
    ends = _hat("M0 0Q-14 -8 -30 2L-24 5L-27 11Q-12 2 0 2Q-12 8 -14 26L-8 22L-4 26Q-4 10 2 2Z", colour)
    return Wear(over=patch("M-24 -39Q2 -50 29 -46L29 -38Q2 -42 -23 -31Z", colour),
                extras=(Extra("band_ends", ends, "head", (-24, -36), "under", "loose"),) if tails else ())


def cap(colour, peak, backwards=False):
    crown = _hat(DOME, colour, seam("M2 -66Q-6 -54 -5 -38", 0.5)) + circle(1, -65, 3, peak, 1.8)
    if backwards:
        return Wear(over=_hat("M-22 -42L-52 -34Q-50 -27 -22 -32Z", peak) + crown
                    + patch("M12 -43Q18 -56 25 -43Z", peak))
    return Wear(over=crown + circle(15, -52, 4.5, WHITE) + _hat("M6 -42Q34 -50 52 -38Q32 -35 6 -39Z", peak))


def beanie(colour, bobble=None):
    ribs = seam("".join(f"M{x} -52L{x} -30" for x in range(-18, 28, 7)), 0.35)
    top = _hat(disc(-6, -77, 8), bobble) if bobble else ""
    return Wear(over=top + _hat("M-24 -40C-30 -80 24 -82 28 -46Z", colour)
                + _hat("M-26 -43Q2 -54 30 -50L30 -39Q2 -43 -25 -31Z", light(colour, 0.15), ribs))


def bucket_hat(colour, band):
    return Wear(over=_hat("M-23 -42L-20 -66Q0 -74 20 -68L28 -46Z", colour,
                          patch("M-30 -48L34 -54L34 -40L-30 -36Z", band))
                + _hat("M-24 -43Q2 -50 28 -47L41 -35Q2 -43 -36 -25Z", colour))


def fedora(colour, band):
    return Wear(over=_hat("M-22 -44L-19 -72Q-8 -76 2 -70Q14 -78 22 -72L27 -46Z", colour,
                          patch(box(-30, -55, 34, -40), band))
                + _hat("M-44 -46Q-20 -44 2 -47Q30 -50 52 -38Q20 -36 0 -39Q-30 -34 -44 -46Z", colour))


def peaked_cap(colour, band, badge=GOLD):
    return Wear(over=_hat("M-23 -38L-32 -58Q0 -68 36 -76L29 -44Z", colour,
                          patch("M-30 -46L34 -55L34 -38L-30 -32Z", band))
                + patch(star(20, -61, 7), badge) + _hat("M2 -42L29 -46Q42 -42 45 -35Q22 -35 2 -42Z", "#2a2238"))


def hard_hat(colour, lamp=None):
    shell = _hat("M-26 -38C-28 -76 30 -78 31 -42Z", colour, cord("M4 -70Q16 -62 17 -42", light(colour, 0.25), 6, 1.2))
    brim = _hat("M-31 -38Q4 -47 42 -44L43 -39Q4 -41 -31 -33Z", colour)
    headlamp = rect(22, -64, 13, 16, IRON, 2.4, 3) + ellipse(36, -56, 5.5, 10, lamp, 2.4) if lamp else ""
    return Wear(over=shell + brim + headlamp)


def scrum_cap(colour):
    pads = "".join(circle(x, y, 5, light(colour, 0.25), 1.3) for x, y in ((-14, -46), (-1, -53), (14, -52), (-17, -22)))
    return Wear(over=cord("M-8 -10Q-2 10 12 13", colour, 3)
                + _hat("M-25 -10C-36 -50 -16 -64 4 -64Q31 -62 31 -40Q12 -44 -2 -38L-4 -10Q-14 -2 -25 -10Z", colour,
                       pads))


def flight_helmet(colour, visor):
    fin = _hat("M-24 -50L-40 -76Q-8 -76 14 -62Z", visor)
    shell = _hat("M-27 -8C-38 -50 -16 -66 4 -66Q34 -64 33 -36L-1 -34L-2 -6Q-14 0 -27 -8Z", colour)
    glass = _hat("M-4 -37L35 -38Q38 -26 33 -18L8 -17Q-4 -20 -4 -37Z", visor,
                 line("M12 -20L20 -35M22 -20L27 -30", WHITE, 2.5))
    return Wear(over=fin + shell + glass + circle(-14, -24, 8, STEEL, 2.2) + circle(-14, -24, 3, IRON))


def hood(colour, trim):
    opening = "M35 -42Q10 -48 -2 -34Q-8 -10 10 12"
    return Wear(behind=path("M0 -50L34 -42Q38 -10 24 12L0 10Z", shade(colour, 0.65), 5),
                over=_hat(opening + "Q-20 14 -28 -2Q-34 -24 -32 -42L-50 -66Q-20 -72 4 -66Q26 -62 35 -42Z", colour,
                          line(opening, trim, 7)))


def face_scarf(colour):
    return Wear(over=_hat("M-14 -19Q8 -15 21 -20L32 -14Q32 6 22 20Q-6 10 -14 -19Z", colour,
                          seam("M4 -6Q16 0 28 -6M10 4Q18 9 25 5", 0.4)))


def wrestling_mask(colour, trim):
    around_eyes = "M-9 -42Q6 -34 16 -33Q24 -35 33 -42L32 -18Q22 -16 16 -21Q6 -12 -4 -19Z"
    return Wear(inside=path("M-30 -62L36 -62L36 -12Q14 -16 3 -9L0 18L-30 18Z", colour, 1.8) + patch(around_eyes, trim)
                + patch(star(12, -47, 7), trim))


def horns(colour, size=1):
    def horn(x, way):
        return _hat(f"M{x} -40Q{x + way * 26 * size} -44 {x + way * 18 * size} {-50 - 28 * size}"
                    f"Q{x + way * 10 * size} -56 {x - way * 7} -52Z", colour)
    return Wear(behind=horn(24, 1), over=horn(-15, -1))


def plumes(colours):
    """A fan of feathers behind the head."""
    feather = "M0 0Q-13 -36 0 -62Q13 -36 0 0Z"
    return Wear(behind="".join(group(_hat(feather, colour, seam("M0 0L0 -50", 0.4)), y=-34, rotate=22 * index - 85)
                               for index, colour in enumerate(colours)))


def crown(colour=GOLD, jewel="#ff4f6d"):
    jewels = "".join(circle(x, y, 3, jewel, 1.3) for x, y in ((-10, -55), (4, -57), (18, -57)))
    return Wear(over=_hat("M-20 -47L-28 -78L-12 -66L-6 -86L5 -68L17 -86L20 -67L33 -78L26 -50Q2 -53 -20 -47Z", colour,
                          jewels))


def headwrap(colour, spots):
    dots = "".join(circle(x, y, 3, spots) for x,
                   y in ((-16, -46), (-4, -58), (8, -49), (18, -60), (-18, -62), (23, -48)))
    return Wear(over=_hat("M6 -68L-4 -88L12 -80L30 -88L22 -66Z", colour)
                + _hat("M-25 -28C-42 -76 36 -88 30 -41Q2 -46 -25 -28Z", colour, dots))


def tower_hat(colour, windows):
    """A top hat built like a block of flats, most of its lights put out."""
    lit = {(0, 1), (1, 3), (2, 0), (2, 2), (3, 1), (3, 3)}
    panes = "".join(rect(-14 + 10 * column, -100 + 11 * row, 6, 7, windows
                         if (row, column) in lit else shade(colour, 0.7))
                    for row in range(4) for column in range(4))
    return Wear(over=cord("M12 -106L12 -120", STEEL, 1.5) + circle(12, -121, 3, "#ff4f5e", 1.6)
                + _hat("M-19 -46L-22 -106L29 -106L26 -46Z", colour, panes + patch(box(-30, -55, 34, -40), "#c22f4a"))
                + _hat("M-36 -48Q2 -44 42 -50Q42 -41 4 -40Q-32 -38 -36 -48Z", colour))


def paint_tin(colour, paint, glow):
    """A tin upended over the whole head, with one lamp of an eye."""
    drips = patch("M-34 -70L38 -70L38 -48Q30 -40 26 -50L6 -50Q4 -30 -4 -36L-6 -46Q-14 -20 -20 -34L-22 -46L-34 -44Z",
                  paint)
    eye = circle(19, -27, 12, INK) + circle(20, -27, 8, glow) + path("M8 -40L32 -40L32 -28L8 -36Z", INK)
    grille = seam("M10 -9L10 -2M17 -8L17 -1M24 -9L24 -2")
    return Wear(over=_hat("M-27 0L-27 -58Q2 -66 33 -58L33 0Q4 8 -27 0Z", colour, drips + eye + grille)
                + cord("M-10 -16Q-36 -6 -40 -30", STEEL, 2) + circle(-10, -16, 3.5, STEEL, 1.8))


def hairpins(colour):
    return Wear(behind=cord("M-30 -82L-4 -50M-44 -64L-6 -52", colour, 3) + circle(-30, -82, 4, colour, 1.8)
                + circle(-44, -64, 4, colour, 1.8))


def shades(lens=INK, frame=INK):
    glass = "M-2 -32L32 -32L30 -21Q24 -18 20 -22L18 -27L15 -22Q8 -16 0 -21Z"
    return Wear(over=line("M-13 -28L-1 -30", frame, 2.6) + path(glass, lens, stroke=frame, stroke_width=2.2)
                + line("M5 -23L9 -29M24 -24L26 -29", "#bdf0ff", 1.8))


def star_shades(lens):
    return Wear(over=line("M-13 -27L0 -28", GOLD, 2.6) + patch(star(26, -26, 11, notch=0.58), GOLD)
                + path(star(26, -26, 7, notch=0.58), lens)
                + patch(star(6, -26, 14, notch=0.58), GOLD) + path(star(6, -26, 9.5, notch=0.58), lens))


def spectacles(lens):
    return Wear(over=seam("M-13 -27L-2 -26M14 -25L19 -25") + rect(-2, -28, 16, 10, lens, 1.8, 2, fill_opacity=0.55)
                + rect(19, -28, 11, 10, lens, 1.8, 2, fill_opacity=0.55))


def goggles(lens):
    y = -27

    def eyepiece(x, radius):
        return (circle(x, y, radius, "#c98b3c", 2.2) + circle(x + 1, y, radius - 3.5, lens, 1.4)
                + circle(x + 3, y - 3, 1.8, WHITE))
    return Wear(over=cord(f"M-23 {y - 1}L0 {y}", "#5a3a2c", 6) + eyepiece(26, 9) + eyepiece(7, 11.5))


def earring():
    return Wear(over=circle(-14, -8, 4.5, "none", 4.4) + circle(-14, -8, 4.5, "none", stroke=GOLD, stroke_width=2))


def earpiece():
    return Wear(over=circle(-14, -20, 3.5, INK) + line("M-15 -17Q-22 -13 -17 -9Q-24 -5 -19 -1Q-25 3 -20 7", WHITE, 1.5))


def plaster():
    return Wear(inside=path("M-3 -15L8 -13L7 -8L-4 -10Z", "#ffe9c9", 1.1))


def cigar():
    return Wear(over=cord("M22 -4L40 -8", "#7a4528", 5) + circle(41, -8, 2.8, "#ff7a3a"))
