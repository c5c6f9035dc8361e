"""Shapes that recur across the city, from the flyover to the tower: signs, masonry, steelwork, cars and weather."""

import math

from places.paint import clip, fade, glow, linear, tiled
from svg import circle, element, ellipse, group, light, line, mix, path, polygon, rect, shade, text

GROUND_DEPTH = 336  # From the foot of the street front to below the bottom of the view.
WALL_HEIGHT = 648  # From the foot of the street front to above the top of the widest view.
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


def lettering(x, y, width, height, colour, *lines):
    """Lines of (words, size), centred on x and in the band below y, and shrunk where they would not fit."""
    sizes = [min(size, width / (len(words) * (0.69 if words.isupper() else 0.53))) for words, size in lines]
    top = y + (height - 1.12 * sum(sizes)) / 2
    shapes = ""
    for (words, _), size in zip(lines, sizes):
        shapes += text(x, top + 0.88 * size, words, size, colour)
        top += 1.12 * size
    return shapes


def board(x, y, width, height, colour, letters, *lines):
    """A sign centred on x with its top at y."""
    left = x - width / 2
    return (rect(left + 3, y + 4, width, height, DARK, radius=5, opacity=0.3)
            + rect(left, y, width, height, colour, radius=5)
            + rect(left + 4, y + 4, width - 8, height - 8, "none", radius=3, stroke=letters, stroke_width=1.5,
                   opacity=0.55)
            + lettering(x, y, width - 16, height, letters, *lines))


def neon(x, y, words, size, colour):
    halo = "".join(text(x, y, words, size, "none", stroke=colour, stroke_width=size * share, opacity=opacity)
                   for share, opacity in ((0.42, 0.08), (0.26, 0.13), (0.1, 0.6)))
    return halo + text(x, y, words, size, light(colour, 0.6))


def scrawl(x, y, words, size, colour, tilt=-6):
    """Handwriting or spray paint."""
    return group(text(0, 0, words, size, colour, font="Comic Neue"), x, y, tilt)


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


def streaks(rng, x, y, width, length, count, colour, opacity=0.3):
    """Dirt that has run down from the height y."""
    return "".join(rect(rng.randint(x, x + width - 14), y, rng.randint(4, 14), rng.randint(length // 3, length),
                        fade(colour, opacity, 0)) for _ in range(count))


def masonry(rng, x, y, width, height, colour, brick=(36, 18), variety=0.12):
    """Staggered bricks or tiles. Seamless where `width` is a multiple of the brick's."""
    across, down = brick
    shapes, joints = rect(x, y, width, height, colour), ""
    for row, top in enumerate(range(y, y + height, down)):
        joints += f"M{x} {top}h{width}"
        for left in range(x + row % 2 * across // 2, x + width + 1, across):
            joints += f"M{left} {top}v{down}"
            if left + across <= x + width and rng.random() < 0.3:
                shapes += rect(left, top, across, down,
                               rng.choice((shade(colour, variety), light(colour, variety / 2))))
    return clip(shapes + line(joints, shade(colour, 0.4), 1.5, opacity=0.5), rect(x, y, width, height, DARK))


def ribs(x, y, width, height, colour, step=12, upright=True):
    """Corrugated sheet, or a roller shutter if not `upright`."""
    grooves = ("".join(f"M{x + i} {y}h{step / 3:.0f}v{height}h-{step / 3:.0f}Z" for i in range(0, width - 3, step))
               if upright else "".join(f"M{x} {y + i}h{width}v3h{-width}Z" for i in range(0, height - 2, step)))
    return rect(x, y, width, height, colour) + path(grooves, shade(colour, 0.22))


def truss(start, end, depth, colour, width=4):
    """A lattice girder between two points."""
    length = math.dist(start, end)
    bays = max(1, round(length / depth))
    zigzag = "M" + "L".join(f"{length * i / bays:.0f} {depth / 2 * (-1) ** i}" for i in range(bays + 1))
    chords = f"M0 {depth / 2}H{length:.0f}V{-depth / 2}H0Z"
    return group(line(zigzag, shade(colour, 0.2), width * 0.7) + line(chords, colour, width), *start,
                 math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])))


def paving(rng, width, colours, joint, rows=(0, 34, 78, 134, 202, 282, 380), step=144, slant=0.7):
    """A ground tile of flagstones that lean with the view, alternating through `colours`."""
    stones = ""
    for row, (top, bottom) in enumerate(zip(rows, rows[1:])):
        for column in range(width // step):
            left = column * step - round(top * slant)
            lean = round(top * slant) - round(bottom * slant)
            colour = shade(colours[(row + column) % len(colours)], rng.uniform(0, 0.08))
            stones += path(f"M{left} {top}h{step}l{lean} {bottom - top}h{-step}Z", colour, stroke=joint, stroke_width=2)
    return tiled(stones, width)


def painted(shapes, x=0, y=0):
    """Lays shapes flat on the ground, as worn paint."""
    return element("g", shapes, transform=f"translate({x} {y}) skewX(-33) scale(1 .55)", opacity=0.5)


def ground_shade(width, near=0.45):
    """Darkens a ground tile at the foot of the wall and towards the viewer."""
    return (rect(0, 0, width, 26, fade(DARK, 0.5, 0))
            + rect(0, GROUND_DEPTH - 200, width, 200, fade(DARK, 0, near)))


def skyline(rng, width, heights, colour, window, lit=0.3, sizes=(44, 96)):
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
        panes = "".join(f"M{left} {top}h4v6h-4Z" for left in range(x + 7, x + across - 9, 11)
                        for top in range(12 - tall, -8, 15) if rng.random() < lit)
        shapes += path(panes, window, opacity=0.65) if panes else ""
        x += across + rng.randint(-8, 14)
    return tiled(shapes, width)


def cloud(rng, width, height, colour, rim):
    """A heap of cloud centred on x = 0 with its flat base on y = 0."""
    count = max(6, round(2.4 * width / height))
    lobes = [((i / (count - 1) - 0.5) * width * 0.8,
              height * (0.25 + 0.7 * math.sin(math.pi * i / (count - 1))) * rng.uniform(0.7, 1)) for i in range(count)]
    layers = "".join(ellipse(x, drop, min(width / 2 - abs(x), tall * 0.95), tall, tone)
                     for drop, tone in ((0, rim), (height * 0.09, colour), (height * 0.55, shade(colour, 0.08)))
                     for x, tall in lobes)
    return clip(layers, rect(-width / 2, -height, width, height, DARK))


def wheel(x, y, radius, hub="#9a94a8"):
    return circle(x, y, radius, "#2b2540") + circle(x, y, radius * 0.55, hub) + circle(x, y, radius * 0.2, shade(hub))


def tyres(x, y, count, colour="#39324c"):
    """A stack that stands on (x, y)."""
    return "".join(slab(x - 34 + i * 7 % 9, y - 21 * (i + 1), 64, 20, colour, 9)
                   + line("".join(f"M{x - 24 + i * 7 % 9 + j * 11} {y - 21 * i - 13}l3 8" for j in range(5)),
                          shade(colour, 0.6)) for i in range(count))


def car_body(colour, glass="#476a86"):
    """A saloon without wheels, 260 px long, facing right."""
    return (path("M-128 -22V-52Q-126 -62 -92 -64L-66 -100Q-10 -108 36 -100L68 -66Q124 -62 128 -46V-22Z", colour)
            + path("M-128 -38H128V-20H-128Z", shade(colour, 0.25))
            + path("M-78 -66L-60 -94H-18V-66ZM-10 -66V-94H32L56 -66Z", glass)
            + path("M2 -66L18 -94H28L12 -66Z", light(glass), opacity=0.6)
            + line("M-14 -62V-24M60 -62V-40M-4 -56h12M-70 -56h12", shade(colour, 0.4))
            + line("M-120 -59L-90 -62M72 -63Q108 -60 120 -54", light(colour, 0.4), 3)
            + rect(117, -52, 11, 10, "#fff0b8", radius=3) + rect(-129, -52, 7, 12, "#e0505a")
            + rect(-132, -28, 264, 8, "#a8a2b4", radius=4)
            + path("M-104 -19a28 28 0 0 1 56 0ZM50 -19a28 28 0 0 1 56 0Z", shade(colour, 0.7)))


def car(colour):
    return ellipse(0, -2, 132, 6, DARK, opacity=0.4) + car_body(colour) + wheel(-76, -21, 21) + wheel(78, -21, 21)


def bystander(rng, x, y, colour, scale=1):
    """The silhouette of someone standing on (x, y), 150 px tall."""
    girth = rng.randint(17, 26)
    extra = rng.choice((path("M-20 -142h40v4h-40ZM-11 -156h22v15h-22Z", colour), circle(-11, -148, 8, colour),
                        rect(girth - 4, -56, 26, 20, colour, radius=3), ""))
    body = path(f"M-13 0L-16 -54H{-girth}V-100Q{-girth} -118 0 -119Q{girth} -118 {girth} -100"
                "V-54H16L13 0H4L0 -50L-4 0Z", colour)
    return group(body + circle(1, -133, 14, colour) + extra, x, y, scale=scale)


def gear(radius, teeth, colour):
    tooth = polygon([(-radius * 0.13, -radius * 0.8), (-radius * 0.08, -radius), (radius * 0.08, -radius),
                     (radius * 0.13, -radius * 0.8)], colour)
    return (around(tooth, teeth) + ring(0, 0, radius * 0.72, colour, radius * 0.24)
            + around(rect(-radius * 0.07, 0, radius * 0.14, radius * 0.7, shade(colour, 0.15)), 5)
            + circle(0, 0, radius * 0.22, light(colour, 0.12)) + circle(0, 0, radius * 0.09, shade(colour, 0.5)))


def pool(colour, gleam):
    """A puddle 240 px wide around the origin."""
    outline = "M-116 2Q-110 -12 -50 -12Q-20 -20 40 -14Q120 -12 116 0Q100 10 50 9Q10 20 -50 13Q-110 14 -116 2Z"
    return (path(outline, linear(mix(colour, gleam, 0.5), colour), opacity=0.75) + glow(10, -2, 80, 10, gleam)
            + line("M-60 -3h44M10 4h50M20 -7h26", gleam, 2, opacity=0.6))
