"""The water, fire and rubble that the specials throw about."""

import math
import random

from svg import (INK, circle, ellipse, group, light, line, linear_gradient, path, polygon, radial_gradient, rect, save,
                 shade)

WATER = "#3ab8f5"
FOAM = "#f2fbff"
GOLD = "#ffd23f"
ORANGE = "#ff7a1f"
STONE = "#857a9e"


def froth(blobs, colour=FOAM, under="#bfe6fa"):
    """Round blobs (x, y, radius) with one outline around them all."""
    return ("".join(circle(x, y, radius + 5, INK) for x, y, radius in blobs)
            + "".join(circle(x, y, radius, under) for x, y, radius in blobs)
            + "".join(circle(x - radius * 0.08, y - radius * 0.14, radius * 0.84, colour) for x, y, radius in blobs))


def drop(x, y, turn, colour=WATER, size=1.0):
    return group(path("M0 18Q-13-2-10-9Q0-22 10-9Q13-2 0 18Z", colour, 3.5), x, y, turn, size)


def jet():
    """Five units tall."""
    column = "M-30 0Q-26-120-40-200Q-44-290-58-360H58Q44-280 42-190Q26-110 30 0Z"
    save("specials/jet", (-66, -366, 132, 372), path(column, WATER, 5)
         + path("M14 0Q12-180 30-356H54Q40-280 38-190Q23-110 27 0Z", shade(WATER, 0.2))
         + line("M-14-16V-96M-20-130L-26-230M0-70V-190M-2-230V-330M-32-268L-38-330M18-250L22-300", FOAM, 7))


def spray():
    crown = froth([(-62, 8, 28), (-36, -18, 36), (6, -28, 40), (44, -12, 34), (68, 12, 24),
                   (22, 16, 28), (-22, 18, 27)])
    drops = "".join(drop(112 * math.sin(math.radians(turn)), -84 * math.cos(math.radians(turn)), turn)
                    for turn in (-108, -70, -36, 32, 66, 104))
    save("specials/spray", (-134, -98, 268, 152), crown + drops)


def manhole():
    save("specials/hole", (-62, -22, 124, 44), ellipse(0, 0, 56, 17, INK, stroke=STONE, stroke_width=6))
    save("specials/lid", (-58, -22, 116, 48), ellipse(0, 6, 52, 15, shade(STONE), 5) + ellipse(0, 0, 52, 15, STONE, 5)
         + line("M-30-4H30M-30 4H30M-16-9V9M0-10V10M16-9V9", shade(STONE, 0.5), 3))


def swell():
    """Four units of sea that repeat sideways; the troughs are level with the pivot."""
    crest = "M-144 0" + "q50 0 78-40q22-22 44-4q-26 6-18 26q10 18 40 18" * 4
    save("specials/swell", (0, -64, 288, 324), path(crest + "V260H-144Z", WATER)
         + group(path(crest + "V200H-144Z", shade(WATER, 0.16)), -72, 84) + group(line(crest, FOAM, 13), y=8)
         + line(crest, INK, 5) + line("M30 44H80M170 52H236", light(WATER, 0.6), 5))


def fin():
    save("specials/fin", (-84, -146, 168, 176), path("M66 24Q44-96-62-138Q-30-60-72 24Z", "#4d6a9e", 6)
         + line("M-20-104Q22-72 38-24", "#8fb0d6", 6))


def comet():
    tail = ("M150 0Q140-104 10-116L-190-128L-100-76L-380-60L-190-14L-470 14"
            "L-180 44L-320 100L-90 84L-150 126L10 116Q140 104 150 0Z")
    save("specials/comet", (-478, -136, 636, 270), path(tail, ORANGE, 5) + group(path(tail, GOLD), 26, scale=0.74)
         + group(path(tail, "#fff8e0"), 56, scale=0.46))


def flame():
    tongue = "M-40 0Q-56-30-52-62Q-38-48-30-50Q-40-84-22-112Q-12-76 6-66Q8-80 6-90Q52-44 36 0Z"
    save("specials/flame", (-60, -118, 110, 124), path(tongue, ORANGE, 4) + group(path(tongue, GOLD), scale=0.58))


def crescent():
    blade = "M-400 70Q-40-150 400 10Q-20-74-400 70Z"
    save("specials/crescent", (-412, -76, 824, 156), path(blade, "#ff4f9a", 5)
         + group(path(blade, "#ffffff"), y=-14, scale=(0.86, 0.62)))


def moon():
    halo = radial_gradient("halo", [(0.6, "#57f0d8", 0.7), (1, "#57f0d8", 0)]) + circle(0, 0, 260, "url(#halo)")
    seas = "".join(circle(x, y, radius, "#d2f0e0")
                   for x, y, radius in ((-70, -60, 40), (60, 40, 54), (50, -90, 22), (-80, 70, 24)))
    save("specials/moon", (-260, -260, 520, 520), halo + circle(0, 0, 180, "#f4ffee") + seas)


def scatter(name, seed, piece):
    """A cloud of small things for a clip to blow outwards."""
    rng = random.Random(seed)
    places = ((math.radians(turn + rng.uniform(-6, 6)), rng.uniform(110, 250)) for turn in range(5, 180, 11))
    save(f"specials/{name}", (-290, -290, 580, 320), "".join(
        group(piece, reach * math.cos(angle), -reach * math.sin(angle), rng.uniform(0, 360), rng.uniform(0.5, 1.2))
        for angle, reach in places))


def debris():
    rock = polygon([(-20, -8), (-4, -20), (18, -12), (22, 8), (0, 18), (-16, 12)], STONE, 4)
    scatter("rubble", 3, rock + polygon([(-15, -7), (-3, -15), (13, -10), (0, -2)], light(STONE, 0.45)))
    scatter("petals", 5, path("M-14 0Q-2-15 16-5L10 0L16 5Q-2 15-14 0Z", "#ffb3d4", 2.5))
    scatter("foam", 9, circle(0, 0, 11, "#fff8e0", 3))
    scatter("droplets", 8, circle(0, 0, 10, light(WATER, 0.3), 3) + circle(-3, -3, 3, FOAM))


def slab():
    """A piece of road, heaved up."""
    outline = [(-62, 0), (-40, -70), (-12, -52), (14, -116), (44, -58), (64, 0)]
    save("specials/slab", (-70, -124, 140, 130), polygon(outline, STONE)
         + polygon([(14, -116), (44, -58), (64, 0), (16, 0), (24, -50)], shade(STONE, 0.35))
         + polygon(outline, "none", 5)
         + line("M-12-52L-20-22M-38-56L-48-22", light(STONE, 0.4), 4))


def cracks():
    rng = random.Random(11)
    rays = ""
    for turn in range(8, 360, 26):
        bends = ((math.radians(turn + rng.uniform(-11, 11)), reach) for reach in range(70, rng.randrange(420, 640), 80))
        rays += "M0 0" + "".join(f"L{reach * math.cos(angle):.0f} {reach * math.sin(angle) * 0.17:.0f}"
                                 for angle, reach in bends)
    save("specials/cracks", (-650, -120, 1300, 240), line(rays, INK, 12) + line(rays, ORANGE, 4.5)
         + ellipse(0, 0, 90, 22, INK) + ellipse(0, 2, 60, 12, ORANGE))


def suds():
    """A breaker of beer that rolls to the right."""
    beer = "#f5a91f"
    wave = "M-620 0Q-260-10-130-130Q-50-250 50-220Q-10-150 30-70Q60-14 130 0Z"
    bubbles = "".join(circle(x, y, radius, light(beer, 0.6)) for x, y, radius in
                      ((-60, -60, 10), (-20, -110, 7), (-130, -40, 8), (-80, -120, 5), (-220, -26, 6), (0, -34, 7)))
    head = froth([(-330, -24, 14), (-290, -34, 18), (-246, -52, 22), (-204, -78, 26), (-164, -112, 30),
                  (-126, -156, 34), (-84, -200, 40), (-24, -228, 46), (40, -220, 42), (84, -184, 32),
                  (96, -146, 20)], "#fff8e0", "#f0d9a8")
    save("specials/suds", (-628, -284, 770, 292), path(wave, beer, 5) + bubbles + head)


def lights():
    """White, for tinting."""
    save("specials/ring", (-220, -50, 440, 100), ellipse(0, 0, 206, 40, "none", stroke="#ffffff", stroke_width=6))
    rng = random.Random(2)
    rows = ((rng.uniform(0, 420), y, rng.uniform(140, 300)) for y in range(8, 480, 24))
    save("specials/streaks", (0, 0, 720, 480),
         "".join(polygon([(x, y), (x + length, y - 2.5), (x + length, y + 2.5)], "#ffffff") for x, y, length in rows))
    fade = linear_gradient("fade", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)], (1, 0))
    save("specials/beam", (0, -110, 480, 220), fade + path("M0-14L480-110V110L0 14Z", "url(#fade)"))


def ribbon():
    save("specials/ribbon", (-290, -46, 580, 96), polygon([(-262, -32), (284, -32), (266, 46), (-280, 46)], INK)
         + polygon([(-268, -40), (276, -40), (258, 36), (-286, 36)], "#ffffff", 5) + rect(-262, 22, 514, 6, "#c9b8d6"))


def draw():
    for element in (jet, spray, manhole, swell, fin, comet, flame, crescent, moon, debris, slab, cracks, suds, lights,
                    ribbon):
        element()
