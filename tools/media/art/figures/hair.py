"""Hair and beards. The skull spans x = -22 to 28 and rises to y = -56; the eyes are at y = -25."""

from svg import light, line, path, shade

from .body import Extra, Wear
from .drawing import cloud, cord, disc, patch, seam, solid

# From the forehead, past the sideburn and over the ear, to the nape.
HAIRLINE = "Q14 -47 0 -43L-4 -36L-5 -22L-9 -22L-11 -30L-20 -29L-21 -15Z"


def _locks(outline, colour, strands=""):
    return solid(outline, colour, line(strands, light(colour, 0.35), 2) if strands else "", (4, -5), ink=2.6)


def shaved(colour):
    return Wear(inside=path("M-30 -14L-30 -62L34 -62L30 -43" + HAIRLINE, colour, opacity=0.45))


def bald():
    return Wear(over=line("M6 -50Q15 -50 20 -44", "#fff8ec", 3.5, opacity=0.6))


def cropped(colour):
    return Wear(over=_locks("M-22 -15C-31 -44 -16 -60 4 -60Q24 -60 28 -44" + HAIRLINE, colour))


def spikes(colour):
    return Wear(over=_locks("M-22 -15L-29 -27L-25 -31L-35 -43L-26 -46Q-31 -54 -30 -62L-17 -58Q-16 -68 -10 -74L-2 -63"
                            "Q3 -72 12 -76L14 -63Q22 -68 32 -67L27 -57L38 -53L28 -44" + HAIRLINE, colour,
                            "M-12 -52L-9 -62M3 -54L8 -65M16 -54L23 -60"))


def ponytail(colour, tie):
    tail = (_locks("M2 2C-2 -20 -32 -20 -36 4C-38 20 -30 30 -40 46C-24 42 -19 32 -17 24L-14 32C-8 20 -14 6 2 2Z",
                   colour)
            + line("M-8 -6Q-26 -8 -27 14", shade(colour), 1.8) + patch(disc(-2, -2, 6), tie))
    return Wear(over=_locks("M-22 -15C-32 -42 -18 -62 4 -62C24 -62 35 -50 31 -32Q27 -41 20 -46Q12 -37 -2 -38"
                            "Q-2 -24 -6 -14L-11 -30L-20 -29Z", colour)
                + line("M16 -52Q0 -54 -14 -46M4 -44Q-6 -46 -18 -40", shade(colour), 1.6),
                extras=(Extra("ponytail", tail, "head", (-20, -52), "behind", "loose"),))


def mohawk(colour):
    return Wear(inside=shaved(shade(colour, 0.6)).inside,
                over=_locks("M-22 -28L-42 -32L-29 -42L-45 -56L-26 -56L-35 -77L-15 -66L-14 -90L0 -69L11 -89"
                            "L13 -66L30 -77L20 -50Q-8 -58 -22 -28Z", colour,
                            "M-20 -52L-27 -66M-7 -60L-10 -76M7 -60L9 -74"))


def bunches(colour):
    return Wear(behind=_locks(cloud(22, -62, 12, 12, 7), shade(colour, 0.15)),
                over=_locks("M-22 -15C-32 -44 -16 -61 4 -61Q30 -60 30 -38L22 -42L18 -38L10 -42L4 -37L-3 -39L-6 -16"
                            "L-11 -30L-20 -29Z", colour, "M4 -54Q14 -55 20 -49")
                + _locks(cloud(-21, -60, 15, 15, 8), colour))


def afro(colour):
    return Wear(behind=_locks(cloud(-3, -50, 38, 33, 13), colour),
                over=path("M-24 -15L-30 -50L0 -66L32 -56L29 -43" + HAIRLINE, colour)
                + line("M8 -70Q14 -74 18 -68M20 -60Q26 -62 27 -56", light(colour), 2))


def pompadour(colour):
    return Wear(over=_locks("M-22 -12L-30 -16C-34 -48 -20 -66 6 -72C30 -82 54 -76 50 -58Q46 -46 28 -44"
                            "Q14 -47 0 -43L-3 -34L0 -12L-8 -14L-11 -30L-20 -29Z", colour,
                            "M-16 -50Q6 -70 40 -68M2 -52Q22 -62 40 -58"))


def slicked(colour):
    return Wear(over=_locks("M-22 -15L-35 -20L-28 -28L-34 -40C-22 -62 14 -68 27 -47L19 -42Q10 -51 -2 -46L-5 -22L-9 -22"
                            "L-11 -30L-20 -29Z", colour, "M14 -54Q-6 -58 -20 -44"))


def topknot(colour, tie):
    return Wear(behind=_locks(disc(-10, -68, 11), colour), over=cropped(colour).over + cord("M-17 -58L-1 -62", tie, 4))


def bob(colour):
    return Wear(behind=_locks("M-26 -40L32 -40L35 -4L20 2L-28 2Z", shade(colour)),
                over=_locks("M-30 0C-36 -44 -20 -62 4 -62Q32 -62 31 -36L-2 -35L-2 -12L2 2Q-14 6 -30 0Z", colour,
                            "M-14 -48Q4 -58 20 -51"))


def mane(colour):
    """Long, shaggy hair down the back of the neck."""
    return Wear(behind=_locks("M-10 -56L-32 -52L-28 -44L-44 -34L-34 -28L-46 -12L-34 -10L-40 8L-24 2L-20 14L-4 0Z",
                              colour))


def tufts(colour):
    """What is left around a bald crown."""
    return Wear(behind=_locks("M20 -48L38 -56L34 -46L46 -42L34 -36L38 -28L24 -30Z", shade(colour, 0.15)),
                over=_locks("M-8 -32L-12 -46L-24 -58L-25 -48L-44 -52L-35 -41L-50 -34L-36 -29L-42 -16L-22 -18L-20 -29Z",
                            colour))


def braid(colour, tie):
    links = "".join(_locks(disc(-3 - step, 6 + 11 * step, 7 - step * 0.4), colour) for step in reversed(range(7)))
    tassel = _locks("M-9 78L-17 100L-9 96L-3 101Z", colour) + patch(disc(-9, 79, 4), tie)
    return Wear(behind=_locks(disc(-24, -54, 13), colour),
                extras=(Extra("braid", tassel + links, "head", (-36, -48), "behind", "loose"),))


def dreadlocks(colour, bead):
    locks = ("M2 -4Q-26 -4 -26 30", "M2 0Q-16 6 -16 44", "M4 4Q-6 14 -5 46")
    art = ("".join(cord(lock, colour, 7, 2.4) for lock in locks)
           + line("M-26 23L-26 25M-16 37L-16 39M-5 39L-5 41", bead, 6))
    return Wear(over=cropped(colour).over, extras=(Extra("locks", art, "head", (-16, -44), "behind", "loose"),))


def stubble(colour):
    return path("M-8 -16Q2 -8 10 -11L28 -12L27 2Q26 9 17 9L8 9Q-6 3 -8 -16Z", colour, opacity=0.35)


def full_beard(colour):
    return (_locks("M-10 -22Q0 -10 10 -13L30 -14Q37 4 30 16L26 14L21 25L14 20L7 24Q-14 12 -10 -22Z", colour)
            + path("M6 -2Q14 -11 26 -7Q26 3 16 3Z", light(colour, 0.35)))


def goatee(colour):
    return _locks("M11 5L26 4Q28 18 33 27Q16 22 11 5Z", colour)


def walrus(colour):
    return patch("M18 -14Q4 -15 1 0Q12 -2 18 -8Q24 -3 32 -3Q31 -14 18 -14Z", colour)


def handlebar(colour):
    return patch("M18 -13Q8 -15 3 -11Q-2 -10 -3 -17Q-8 -5 4 -6Q12 -6 18 -10Q26 -6 33 -7Q41 -9 37 -18Q35 -11 29 -13Z",
                 colour)


def pencil():
    return seam("M7 -9Q12 -12 17 -11M21 -11L27 -9")
