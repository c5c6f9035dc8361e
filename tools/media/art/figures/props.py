"""Things that hang from a body or are carried by it. What a hand holds is drawn with the knuckles towards +y."""

from svg import INK, circle, ellipse, group, light, line, path, rect, shade

from .body import Extra
from .drawing import GOLD, IRON, STEEL, WHITE, box, cord, disc, patch, seam, solid

GRIP = (0, 16)
BOTTLE = "M-3 8L-3 -10Q-8 -14 -8 -20L-8 -42Q0 -45 8 -42L8 -20Q8 -14 3 -10L3 8Z"


def _held(name, art, hand="near_hand"):
    """Something drawn upright, which then points out of the thumb's side of the fist and clear of the face."""
    return Extra(name, group(art, rotate=135 if hand == "near_hand" else 100), hand, GRIP, "under", "held")


def _bottle(colour):
    return solid(BOTTLE, colour, patch(box(-10, -35, 10, -23), "#ffeec2"), (3, 0), ink=2.4)


def bottle(colour):
    return _held("bottle", group(_bottle(colour), y=-6))


def spanner():
    return _held("spanner", solid("M-4 22L-4 -36Q-16 -42 -12 -58L-6 -64L-5 -50L5 -50L6 -64L12 -58Q16 -42 4 -36L4 22Z",
                                  STEEL, patch(box(-6, -22, 6, 26), "#d8413c"), (3, 0), ink=2.4))


def cargo_hook():
    return _held("hook", cord("M0 14L0 -30Q2 -50 18 -48Q30 -44 27 -30", STEEL, 5.5, 2.4))


def mirror_ball_cane():
    facets = line("M-16 -52L16 -52M-16 -44L16 -44M-16 -60L16 -60M-5 -68Q-10 -52 -5 -36M5 -68Q10 -52 5 -36", "#6f7fc0",
                  1.2)
    sparkle = rect(0, -60, 6, 7, WHITE) + rect(-8, -51, 6, 6, "#ff9ad8")
    return _held("cane", cord("M0 34L0 -40", GOLD, 4, 2.2)
                 + solid(disc(0, -52, 14), "#c9e4ff", facets + sparkle, ink=2.4), "far_hand")


def master_key():
    blade = solid("M-4 16L-4 -78L4 -78L4 -74L20 -74L20 -67L13 -67L13 -61L20 -61L20 -54L4 -54L4 16Z", GOLD,
                  shadow=(3, 0), ink=2.4)
    return _held("key", blade + cord(disc(0, 28, 11), GOLD, 5.5, 2.4))


def lollipop_sign():
    return _held("sign", cord("M0 16L0 -30", WHITE, 3.5, 2.2)
                 + solid(disc(0, -44, 18), "#e5383b", rect(-11, -48, 22, 8, WHITE), ink=2.4), "far_hand")


def ladle():
    return _held("ladle", cord("M0 14L0 -38", STEEL, 3.5, 2.2)
                 + solid("M0 -36Q18 -36 18 -48Q18 -60 0 -60Z", STEEL, ink=2.4))


def blaster(colour, glow):
    """A cannon that swallows the far hand."""
    barrel = solid("M-13 -6L13 -6L16 20L10 26L10 42L-10 42L-10 26L-16 20Z", colour, patch(box(-20, 8, 20, 14), glow),
                   (6, 0))
    return Extra("blaster", barrel + rect(-13, 38, 26, 8, IRON, 2.4, 3), "far_hand", (0, 0), "over")


def coat_tails(colour, length=54, width=26, lining=None):
    hem = line(f"M{-width - 16} {length - 7}Q{-width / 2} {length + 1} 10 {length - 3}", lining, 5) if lining else ""
    back = solid(f"M{-width} -10L4 -10Q6 {length / 2} -4 {length}Q{-width / 2} {length + 3} {-width - 12} {length - 4}"
                 f"Q{-width - 6} {length / 3} {-width} -10Z", colour, hem
                 + seam(f"M{-width / 2} 8L{-width / 2 - 6} {length}", 0.4))
    front = solid(f"M0 -10L{width} -10Q{width + 6} {length / 2} {width + 6} {length - 6}L-10 {length}Z",
                  shade(colour, 0.4))
    return [Extra("coat_lining", front, "hips", (0, 0), "behind", "loose"),
            Extra("coat_tail", back, "hips", (0, 0), "over", "loose")]


def skirt(colour, trim, length=30, width=22):
    outline = f"M{-width} -10L{width} -10L{width + 14} {length - 3}Q0 {length + 8} {-width - 14} {length - 3}Z"
    pleats = seam("".join(f"M{x} 0L{x * 1.5} {length + 4}" for x in (-14, 0, 14)), 0.35)
    hem = line(f"M{-width - 14} {length - 7}Q0 {length + 3} {width + 14} {length - 7}", trim, 5)
    return Extra("skirt", solid(outline, colour, hem + pleats), "hips", (0, 0), "over")


def cape(colour, lining, length=130):
    outline = (f"M14 -4L-14 -6Q-42 {length * 0.3:g} -52 {length}L-34 {length - 9}L-20 {length + 4}L-4 {length - 7}"
               f"L14 {length}Q24 {length / 2} 14 -4Z")
    inside = path(f"M-8 0Q-24 {length / 2} -26 {length + 8}L30 {length + 8}L30 0Z", lining)
    return Extra("cape", solid(outline, colour, inside), "chest", (-14, -70), "behind", "loose")


def flame(name, bone, at, size=1, colour="#ff8a2a"):
    tongue = "M-10 0Q-15 18 -6 32L-4 25L0 50L5 27L8 33Q15 16 10 0Z"
    art = (path(tongue, colour) + group(path(tongue, light(colour, 0.55)), scale=0.68)
           + group(path(tongue, WHITE), scale=0.38))
    return Extra(name, group(art, scale=size), bone, at, "behind", "flame")


def jet_pack(colour):
    tank = (solid("M-9 30L9 30L13 44L-13 44Z", IRON)
            + solid("M-14 30L-14 -18Q-12 -34 0 -42Q12 -34 14 -18L14 30Z", STEEL, patch(box(-20, -50, 20, -18), colour)
                    + patch(box(-20, 14, 20, 21), colour), (7, 0)))
    fin = solid("M-12 -4L-34 20L-34 38L-12 26Z", colour)
    return [flame("jet", "chest", (-56, -4)), Extra("jet_pack", fin + tank, "chest", (-42, -48))]


def bottle_crate(glass):
    bottles = "".join(group(_bottle(colour), x, -44, rotate=180 + tilt) for colour, x,
                      tilt in zip(glass, (-16, 0, 14), (-12, 0, 6)))
    slats = seam("M-26 -4L24 -4M-26 10L24 10") + rect(-12, -14, 20, 5, INK, radius=2)
    return Extra("crate", bottles + solid(box(-26, -18, 22, 24), "#c98b4c", slats), "chest", (-48, -44))


def scrap_rotor():
    """A boiler with a mast and rotor, strapped to the back."""
    dial = circle(-6, -6, 8, WHITE, 2) + line("M-6 -6L-2 -11", "#d8413c", 2)
    boiler = solid("M-24 26L-24 -22Q0 -40 22 -22L22 26Q0 38 -24 26Z", "#b9673a", seam("M-26 14Q0 22 24 14") + dial,
                   (8, 0))
    mast = (cord("M-2 -26L-2 -108", IRON, 5, 2.4) + cord("M-22 8Q-38 8 -38 -8L-38 -34", STEEL, 7, 2.4)
            + solid("M-11 30L9 30L14 44L-16 44Z", IRON))
    blur = (ellipse(0, 0, 74, 8, "#dfe8ff", opacity=0.35) + cord("M-66 2L-8 0M8 0L66 -2", STEEL, 4, 2)
            + circle(0, 0, 6, "#d8413c", 2.2))
    return [flame("exhaust", "chest", (-60, -2)), Extra("boiler", mast + boiler, "chest", (-46, -46)),
            Extra("rotor", blur, "chest", (-48, -154), "behind", "rotor")]


def chimneys(colour):
    def stack(x, height):
        bricks = seam("".join(f"M{x - 12} {y}L{x + 12} {y}" for y in range(-height + 9, 0, 9)), 0.4)
        return (solid(box(x - 10, -height, x + 10, 20), colour, bricks, (6, 0))
                + solid(box(x - 13, -height - 8, x + 13, -height), IRON))
    return Extra("chimneys", stack(-14, 44) + stack(12, 62), "chest", (-22, -66))


def waist_thruster():
    return [flame("thrust", "hips", (0, 22), 1.7, "#57e0ff"),
            Extra("thruster", solid("M-24 -8L24 -8L18 12L12 14L16 26L-16 26L-12 14L-18 12Z", STEEL,
                                    patch(box(-30, 2, 30, 8), GOLD)),
                  "hips", (0, 0), "over")]


def walking_safe():
    """What sits on the Landlord's legs once he has left them: a safe with a periscope."""
    dial = (circle(8, -30, 13, STEEL, 2.2) + cord("M0 -30L16 -30M8 -38L8 -22", GOLD, 2.6, 1.2)
            + circle(8, -30, 3.5, GOLD, 1.4))
    door = (rect(-18, -54, 48, 48, light(IRON, 0.12), 1.8, 4) + dial + patch(box(-22, -48, -15, -40), GOLD)
            + patch(box(-22, -22, -15, -14), GOLD))
    eye = (cord("M-6 -60L-6 -84Q-6 -94 8 -94", STEEL, 9, 2.8) + solid("M6 -104L24 -108L24 -80L6 -84Z", GOLD)
           + ellipse(25, -94, 7, 14, "#ff4f5e", 2.6) + ellipse(27, -94, 2.2, 7, INK))
    casing = "M-34 -56Q-34 -62 -28 -62L30 -62Q36 -62 36 -56L36 -4Q36 2 30 2L-28 2Q-34 2 -34 -4Z"
    return Extra("safe", eye + solid(casing, IRON, door, (9, -3)), "chest", (0, 0), "over")


def key_ring():
    keys = "".join(group(cord("M0 14L0 32L5 32M0 27L4 27", colour, 2.6, 1.5), rotate=turn) for colour,
                   turn in ((STEEL, 24), (GOLD, 0), (STEEL, -22)))
    return Extra("keys", keys + cord(disc(0, 8, 8), GOLD, 2.2, 1.5), "chest", (-14, -6), "over", "loose")


def shoulder_pad(colour, spiked=False):
    spikes = patch("M-14 -8L-25 -19L-8 -15ZM-5 -16L-3 -31L5 -16Z", STEEL) if spiked else ""
    return spikes + solid("M-16 8Q-19 -17 0 -17Q19 -17 16 8Q0 14 -16 8Z", colour, seam("M-17 2Q0 8 17 2", 0.5), ink=2.2)


def epaulette():
    fringe = cord("".join(f"M{x} -6L{x * 1.15:g} 7" for x in range(-12, 13, 4)), GOLD, 2.2, 1.1)
    return fringe + patch("M-15 -5Q-14 -17 0 -17Q14 -17 15 -5Q0 0 -15 -5Z", GOLD)
