"""Plain solids, patterns and steelwork, from which the larger pieces are built."""

import math

from places.paint import clip, linear
from svg import circle, ellipse, group, light, line, path, polygon, rect, shade

DARK = "#1d1730"


def slab(x, y, width, height, colour, radius=None):
    """A solid block, lit from the top left."""
    rim, side = min(5, height / 5), min(12, width / 7)
    faces = (rect(x, y, width, height, colour) + rect(x + width - side, y, side, height, shade(colour, 0.25))
             + rect(x, y, width, rim, light(colour, 0.2)))
    return clip(faces, rect(x, y, width, height, DARK, radius=radius)) if radius else faces


def tube(x, y, width, height, colour, radius=None):
    """A cylinder that lies along its longer side."""
    fill = linear(shade(colour, 0.15), light(colour, 0.22), colour, shade(colour, 0.45), across=height > width)
    return rect(x, y, width, height, fill, radius=radius)


def ring(x, y, radius, colour, width, **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def around(shape, count):
    """`count` copies of a shape, turned evenly about the origin."""
    return "".join(group(shape, rotate=360 * i / count) for i in range(count))


def star(x, y, radius, colour, **attributes):
    outline = "M0 -10L2.6 -3.6L9.5 -3.1L4.2 1.4L5.9 8.1L0 4.4L-5.9 8.1L-4.2 1.4L-9.5 -3.1L-2.6 -3.6z"
    return group(path(outline, colour), x, y, scale=radius / 10, **attributes)


def stripes(x, y, width, height, colour="#d9a93f", other="#3a3048", step=36):
    bars = "".join(path(f"M{x + left} {y + height}l{height} {-height}h{step / 2}l{-height} {height}Z", colour)
                   for left in range(-step * math.ceil(height / step), int(width), step))
    return rect(x, y, width, height, other) + clip(bars, rect(x, y, width, height, DARK))


def chequers(x, y, columns, rows, size, colour):
    return path("".join(f"M{x + i * size} {y + j * size}h{size}v{size}h{-size}Z"
                        for i in range(columns) for j in range(rows) if (i + j) % 2), colour)


def specks(rng, x, y, width, height, count, colours, size=(5, 2), opacity=0.6):
    """Grit, stains or stars, all inside the given area."""
    return group("".join(ellipse(round(rng.uniform(x + size[0], x + width - size[0])),
                                 round(rng.uniform(y + size[1], y + height - size[1])),
                                 size[0] * (k := rng.uniform(0.4, 1)), size[1] * k, rng.choice(colours))
                         for _ in range(count)), opacity=opacity)


def truss(start, end, depth, colour, width=4):
    """A lattice girder between two points."""
    length = math.dist(start, end)
    bays = max(1, round(length / depth))
    zigzag = "M" + "L".join(f"{length * i / bays:.0f} {depth / 2 * (-1) ** i}" for i in range(bays + 1))
    chords = f"M0 {depth / 2}H{length:.0f}V{-depth / 2}H0Z"
    return group(line(zigzag, shade(colour, 0.2), width * 0.7) + line(chords, colour, width), *start,
                 math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])))


def gear(radius, teeth, colour):
    tooth = polygon([(-radius * 0.13, -radius * 0.8), (-radius * 0.08, -radius), (radius * 0.08, -radius),
                     (radius * 0.13, -radius * 0.8)], colour)
    return (around(tooth, teeth) + ring(0, 0, radius * 0.72, colour, radius * 0.24)
            + around(rect(-radius * 0.07, 0, radius * 0.14, radius * 0.7, shade(colour, 0.15)), 5)
            + circle(0, 0, radius * 0.22, light(colour, 0.12)) + circle(0, 0, radius * 0.09, shade(colour, 0.5)))
