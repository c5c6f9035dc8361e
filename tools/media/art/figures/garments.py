"""Clothes for the trunk, drawn on the flat pattern that `trunk` describes. List them from the skin outwards."""

from svg import INK, circle, light, line, path, shade

from .body import Extra, Wear
from .drawing import GOLD, IRON, LEATHER, STEEL, WHITE, box, cloud, cord, patch, seam, star

JACKET_BACK = "M-36 6L-36 -82L-6 -82Q3 -60 3 -40L1 6Z"
JACKET_FRONT = "M36 6L36 -82L16 -82Q22 -60 22 -40L22 6Z"


def _trim(outline, colour):
    """A shape that stands out from the trunk and so needs a heavier line."""
    return path(outline, colour, 2.6)


def muscles():
    return Wear(inside=seam("M-14 -48Q-2 -38 11 -46Q20 -39 30 -46M11 -62L11 -16M1 -31L21 -31M2 -21L20 -21", 0.55))


def shirt(colour):
    folds = seam("M-4 -14Q6 -18 16 -15M-10 -45Q0 -39 10 -43", 0.25)
    return Wear(inside=patch("M-36 6L-36 -82L-7 -82Q-4 -66 8 -66Q17 -67 17 -82L36 -82L36 6Z", colour) + folds)


def tank(colour, hem=6):
    return Wear(inside=patch(f"M-36 {hem}L-36 -40Q-12 -42 -16 -82L-7 -82Q-4 -56 10 -56Q20 -58 17 -82"
                             f"L23 -82Q23 -58 36 -52L36 {hem}Z", colour))


def hoops(colour, heights=(-56, -38, -20), width=9):
    return Wear(inside="".join(line(f"M-36 {y - 2}Q4 {y + 4} 36 {y - 2}", colour, width) for y in heights))


def chequers(top):
    """A taxi's band of squares."""
    squares = "".join(box(x, top + 7 * (column % 2), x + 6, top + 7 + 7 * (column % 2))
                      for column, x in enumerate(range(-36, 36, 6)))
    return Wear(inside=patch(box(-36, top, 36, top + 14), WHITE) + path(squares, INK))


def spots(colour):
    places = ((-20, -20), (-6, -34), (-22, -48), (-4, -14), (26, -28), (-8, -56), (27, -50), (27, -12))
    return Wear(inside="".join(circle(x, y, 3.6, colour) for x, y in places))


def emblem(colour):
    return Wear(inside=patch(star(11, -38, 12), colour))


def turtleneck(colour):
    return Wear(inside=path(box(-36, -82, 36, 6), colour), over=_trim("M-9 -84L16 -82L17 -72Q4 -66 -10 -74Z", colour))


def open_jacket(colour, collar=None, studs=False):
    details = seam("M-16 -26L-6 -20") + line("M1 -40L-1 4M24 -40L24 4", light(colour, 0.45), 1.5)
    if studs:
        details += "".join(circle(-4, y, 1.8, STEEL) for y in range(-52, -10, 9))
    collar = collar or light(colour, 0.2)
    return Wear(inside=patch(JACKET_BACK, colour) + patch(JACKET_FRONT, colour) + details,
                behind=_trim("M-12 -87L21 -86L24 -70L-12 -70Z", shade(collar)),
                over=_trim("M-17 -74L-14 -88Q-4 -82 0 -72L4 -58L-7 -64Z", collar)
                + _trim("M18 -76L26 -70L22 -58Z", collar))


def suit(colour, lapel=None, pinstripe=None):
    lapel = lapel or light(colour, 0.14)
    stripes = (line("".join(f"M{x} -78L{x} 4" for x in (-26, -19, -12, -5)) + "M27 -70L27 4", pinstripe, 1)
               if pinstripe else "")
    return Wear(inside=patch("M-36 6L-36 -82L-7 -82L12 -30L19 -82L36 -82L36 6Z", colour) + stripes
                + patch("M-7 -80L12 -30L-9 -54L-5 -60L-14 -66Z", lapel)
                + patch("M19 -80L12 -30L26 -56L23 -61L27 -68Z", lapel)
                + seam("M12 -30L12 4M-14 -16L-2 -15") + circle(8, -23, 2, GOLD, 1) + circle(8, -13, 2, GOLD, 1))


def tie(colour, loose=False):
    blade = "M8 -62L13 -62L24 -30L21 -22L15 -28Z" if loose else "M8 -63L13 -63L15 -40L12 -33L8 -40Z"
    return Wear(inside=patch(blade, colour) + patch("M7 -68L14 -68L13 -61L8 -61Z", colour))


def double_breasted(colour, trim):
    buttons = "".join(circle(x, y, 2.8, trim, 1.3) for x in (2, 21) for y in (-56, -43, -30, -17))
    return Wear(inside=path(box(-36, -82, 36, 6), colour)
                + line("".join(f"M2 {y}L21 {y}" for y in (-56, -43, -30)), trim, 2)
                + seam("M-4 -68L-4 4") + buttons, over=_trim("M-10 -83L17 -81L18 -71Q4 -66 -11 -73Z", trim))


def hoodie(colour):
    return Wear(inside=path(box(-36, -82, 36, 6), colour) + patch("M-2 -30L22 -30L27 -13L-9 -13Z", shade(colour, 0.15))
                + patch("M-36 -10Q2 -4 36 -10L36 6L-36 6Z", shade(colour, 0.25))
                + line("M6 -66L5 -48M16 -66L17 -50", WHITE, 2),
                over=_trim("M-30 -72Q-34 -92 -12 -88Q-2 -74 20 -78Q22 -66 10 -64Q-14 -62 -30 -72Z",
                           light(colour, 0.12)))


def tracksuit(colour, flash):
    return Wear(inside=path(box(-36, -82, 36, 6), colour)
                + patch("M-36 -58L11 -44L36 -58L36 -47L11 -33L-36 -47Z", flash)
                + seam("M11 -70L11 4"), over=_trim("M-11 -84L10 -74L18 -82L19 -72L11 -65L-12 -73Z", flash))


def wrap(colour, trim):
    return Wear(inside=patch("M-36 6L-36 -82L-7 -82L11 -56L18 -82L36 -82L36 6Z", colour)
                + cord("M-7 -78L11 -55", trim, 4, 1.3) + cord("M19 -78Q14 -48 -8 -14", trim, 4, 1.3))


def dungarees(colour):
    return Wear(inside=cord("M-4 -48L-12 -80M22 -48L22 -78", colour, 5, 1.5)
                + patch("M-36 6L-36 -20Q-10 -22 -7 -50L25 -50Q27 -26 36 -22L36 6Z", colour)
                + patch(box(2, -40, 18, -26), shade(colour, 0.15)) + circle(-3, -46, 2.4, GOLD, 1)
                + circle(21, -46, 2.4, GOLD, 1))


def braces(colour):
    return Wear(inside=cord("M-4 -6L-5 -50L-12 -80M24 -6L23 -50L20 -80", colour, 5, 1.5))


def safety_vest(colour):
    bands = line("M-36 -26L1 -24M23 -24L36 -26M-8 -26L-10 -78M27 -26L25 -72", "#eef3ff", 5)
    return Wear(inside=patch(JACKET_BACK, colour) + patch(JACKET_FRONT, colour) + bands)


def armour(colour, glow):
    plates = (seam("M-36 -26Q4 -18 36 -26M-36 -16Q4 -8 36 -16")
              + patch("M-36 -82L36 -82L36 -40Q10 -26 -36 -40Z", light(colour, 0.15)))
    return Wear(inside=path(box(-36, -82, 36, 6), colour) + plates + circle(11, -51, 9, IRON, 2)
                + circle(11, -51, 5.5, glow))


def vault_door(colour):
    """A strongroom's door for a breastplate."""
    bolts = "".join(circle(x, y, 2.2, INK) for x in (-24, 27) for y in (-60, -44, -28, -14))
    return Wear(inside=path(box(-36, -82, 36, 6), colour) + bolts + circle(8, -42, 26, STEEL, 2.6)
                + circle(8, -42, 19, IRON, 1.8)
                + cord("M-2 -42L18 -42M8 -56L8 -28M1 -52L15 -32M15 -52L1 -32", GOLD, 3, 1.3)
                + circle(8, -42, 6.5, "#ff4f5e", 2))


def belt(colour=LEATHER, buckle=GOLD):
    return Wear(over=path("M-31 -11Q2 -5 31 -11L31 -2Q2 5 -31 -2Z", colour, 2.4) + patch(box(6, -9, 20, 2), buckle))


def title_belt():
    return Wear(over=path("M-31 -16Q2 -10 31 -16L31 -1Q2 6 -31 -1Z", LEATHER, 2.4) + circle(11, -6, 13, GOLD, 2.4)
                + circle(11, -6, 8, light(GOLD, 0.5), 1.2) + circle(11, -6, 3.5, "#ff4f6d"))


def sash(colour):
    ends = path("M0 0Q-12 12 -16 36L-8 32L-4 38Q-4 18 0 6Q2 18 6 28L12 22Q6 12 4 0Z", colour, 2.6)
    return Wear(over=path("M-31 -15Q2 -9 31 -15L31 -2Q2 5 -31 -2Z", colour, 2.4) + seam("M-24 -7Q2 -2 26 -8", 0.4),
                extras=(Extra("sash_ends", ends, "chest", (-28, -8), "behind", "loose"),))


def chain(medal=5):
    return Wear(over=cord("M-6 -73Q0 -48 11 -46Q20 -50 19 -73", GOLD, 2.6, 1.2)
                + circle(11, -46 + medal, medal, GOLD, 1.8))


def whistle():
    return Wear(over=seam("M-5 -72L11 -42L18 -72") + circle(11, -38, 4, STEEL, 1.6)
                + patch(box(11, -42, 20, -38), STEEL))


def bandolier(colour):
    return Wear(inside=cord("M-18 -78L32 -12", colour, 7, 1.5) + patch(box(4, -50, 12, -41), STEEL))


def fur_collar(colour):
    return Wear(behind=_trim(cloud(2, -78, 28, 14, 11), shade(colour, 0.2)),
                over=_trim(cloud(24, -64, 6, 14, 7), colour) + _trim(cloud(-8, -68, 12, 15, 8), colour))


def high_collar(colour):
    return Wear(behind=_trim("M-22 -68L-40 -112Q-4 -98 34 -108L22 -68Z", colour))


def scarf(colour):
    ends = path("M0 -4Q-22 -4 -30 20Q-34 36 -46 46L-34 46L-32 56Q-18 38 -16 22Q-12 8 2 6Z", colour, 3)
    return Wear(over=_trim("M-16 -84Q4 -76 21 -83L23 -69Q4 -58 -18 -70Z", colour),
                extras=(Extra("scarf_end", ends, "chest", (-14, -76), "behind", "loose"),))


def badge():
    return Wear(inside=patch(star(22, -52, 6), GOLD))
