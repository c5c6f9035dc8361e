"""Skies and the far layers in front of them. Far layers are tiles that stand on the line y = 0."""

import math

from places.paint import clip, fade, glow, linear, tiled, write
from places.shapes import DARK
from svg import circle, ellipse, line, mix, path, rect, shade

TILE = 864


def sky(name, *stops):
    """A strip one unit wide and nine high, which a place stretches along its whole length."""
    write(name, (0, -648, 72, 648), rect(0, -648, 72, 648, linear(*stops)))


def stars(name, rng):
    art = ""
    for _ in range(60):
        x, y = rng.uniform(6, TILE - 6), rng.uniform(-282, -6)
        art += circle(x, y, rng.choice((0.9, 1.2, 1.8)), "#fff3e0", opacity=0.25 - y / 400)
    write(name, (0, -288, TILE, 288), art)


def moon(name, colour, radius):
    craters = ((-0.35, -0.3, 0.22), (0.3, 0.15, 0.28), (-0.2, 0.5, 0.13), (0.35, -0.5, 0.1), (-0.65, 0.15, 0.08))
    art = glow(0, 0, radius * 2, radius * 2, colour, 0.5) + circle(0, 0, radius, colour)
    art += "".join(circle(x * radius, y * radius, r * radius, mix(colour, "#8070a0", 0.16)) for x, y, r in craters)
    write(name, (-radius * 2, -radius * 2, radius * 4, radius * 4), art)


def sun(name, top, bottom, radius):
    art = glow(0, 0, radius * 2.5, radius * 2.5, bottom, 0.9) + circle(0, 0, radius, linear(top, bottom))
    write(name, (-radius * 2.5, -radius * 2.5, radius * 5, radius * 5), art)


def streaks(name, rng, top, underside):
    """A long flat cloud, lit from below."""
    art = ""
    for row, (left, width) in enumerate(((-90, 170), (-190, 330), (-120, 330), (-220, 210))):
        left += rng.randint(-10, 10)
        art += rect(left, row * 13 - 30, width, 17, mix(top, underside, row / 3), radius=8.5)
    write(name, (-240, -32, 480, 64), art)


def cumulus(name, top, underside):
    billows = ((-140, -8, 36), (-85, -26, 50), (-15, -50, 64), (55, -34, 52), (115, -14, 42), (160, 0, 26))
    art = "".join(circle(x, y, r, underside) for x, y, r in billows)
    art += "".join(circle(x - r * 0.08, y - r * 0.14, r * 0.86, top) for x, y, r in billows)
    art += rect(-170, -16, 345, 16, fade(underside, 0, 1))
    write(name, (-190, -120, 380, 120), clip(art, rect(-190, -120, 380, 120, "#000000")))


def cloud(rng, width, height, colour, rim):
    """A heap of cloud centred on x = 0 with its flat base on y = 0."""
    count = max(6, round(2.4 * width / height))
    lobes = [((i / (count - 1) - 0.5) * width * 0.8,
              height * (0.25 + 0.7 * math.sin(math.pi * i / (count - 1))) * rng.uniform(0.7, 1)) for i in range(count)]
    layers = "".join(ellipse(x, drop, min(width / 2 - abs(x), tall * 0.95), tall, tone)
                     for drop, tone in ((0, rim), (height * 0.09, colour), (height * 0.55, shade(colour, 0.08)))
                     for x, tall in lobes)
    return clip(layers, rect(-width / 2, -height, width, height, DARK))


def lit_windows(rng, x, top, width, bottom, colour, share, size=(4, 6), pitch=(11, 15)):
    """A grid of small windows, `share` of them lit."""
    cells = [
        (left, y)
        for left in range(int(x) + 7, int(x + width) - size[0] - 4, pitch[0])
        for y in range(int(top) + 12, int(bottom), pitch[1])
        if rng.random() < share
    ]
    return path("".join(f"M{left} {y}h{size[0]}v{size[1]}h{-size[0]}z" for left, y in cells), colour, opacity=0.6)


def tower_row(rng, width, heights, colour, window, lit=0.3, sizes=(44, 96)):
    """A seamless row of towers standing on y = 0."""
    shapes, x = "", 0
    while x < width:
        across, tall = rng.randint(*sizes), rng.randint(*heights)
        tone = shade(colour, rng.uniform(0, 0.09))
        shapes += (rect(x, -tall, across, tall, tone)
                   + rect(x + across * 0.8, -tall, across * 0.2, tall, shade(tone, 0.1)))
        shapes += rng.choice((rect(x + across * 0.2, -tall - 14, across * 0.5, 15, tone),
                              path(f"M{x} {1 - tall}l{across / 2} -24l{across / 2} 24Z", tone),
                              path(f"M{x + 10} {1 - tall}v-9h9v-26h2v26h9v9Z", tone), ""))
        shapes += lit_windows(rng, x, -tall, across - 1, -8, window, lit)
        x += across + rng.randint(-8, 14)
    return tiled(shapes, width)


def skyline(name, rng, colour, haze, lights, heights=(130, 290), share=0.16):
    """Two ranks of distant towers that sink into `haze`."""
    art = ""
    for tone, boost in ((mix(colour, haze, 0.45), 1), (colour, 0.72)):
        x = 0
        while x < TILE - 20:
            width, height = rng.randint(42, 84), round(rng.randint(*heights) * boost)
            art += rect(x, -height, width, height, tone)
            art += rng.choice(
                (
                    rect(x + width * 0.2, -height - 16, width * 0.6, 17, tone),
                    path(f"M{x} {1 - height}l{width} -22v22z", tone),
                    path(f"M{x + 8} {1 - height}l{width / 2 - 10} -16l2 -24l2 24l{width / 2 - 10} 16z", tone),
                    line(f"M{x + 12} {-height}v-26m12 26v-14", tone, 2),
                )
            )
            art += lit_windows(rng, x, -height, width, -20, lights, share)
            x += width + rng.randint(-4, 30)
    top = heights[1] + 44
    art = tiled(art, TILE) + rect(0, -40, TILE, 40, colour) + rect(0, -150, TILE, 150, fade(haze, 0, 0.7))
    write(name, (0, -top, TILE, top), art)


def water_tank(x, y, colour):
    return line(f"M{x - 15} {y}l3 -22h24l3 22l-27 -22m24 0l-27 22", colour, 2.5) + path(
        f"M{x - 18} {y - 22}v-34h-4l22 -16l22 16h-4v34z", colour
    )


def rooftops(name, rng, colour, rim, lights, share=0.25):
    """The nearer far layer: backs of houses with tanks, chimneys and aerials."""
    art, x = "", 0
    while x < TILE - 30:
        width, height = rng.randint(90, 150), rng.randint(90, 185)
        tone = mix(colour, rim, rng.uniform(0, 0.14))
        art += rect(x, -height, width, height, tone) + rect(x - 3, -height, width + 6, 4, mix(tone, rim, 0.5))
        art += rng.choice(
            (
                water_tank(x + 36, -height, tone),
                path(f"M{x - 3} {-height}l24 -30h{width - 42}l24 30zm34 -28v-20h14v20z", tone),
                path(f"M{x + 14} {-height}v-24h8v-9h6v9h8v24zm50 0v-18h26v18z", tone),
            )
        )
        art += line(f"M{x + width - 18} {-height}v-44m-12 8h24m-20 9h16", tone, 2)
        art += lit_windows(rng, x + 6, 8 - height, width - 6, -20, lights, share, (10, 15), (24, 32))
        x += width
    write(name, (0, -264, TILE, 264), tiled(art, TILE) + rect(0, -30, TILE, 30, colour))


def sea(name, rng, far, near, glint, height=130):
    art = ""
    for _ in range(110):
        depth = rng.random()
        art += ellipse(
            rng.uniform(0, TILE),
            -height * (1 - depth) + 2,
            rng.uniform(8, 20) + depth * 26,
            0.7 + depth * 1.4,
            rng.choice((glint, glint, mix(near, "#102850", 0.3))),
            opacity=0.4,
        )
    write(name, (0, -height, TILE, height), rect(0, -height, TILE, height, linear(far, near)) + tiled(art, TILE))
