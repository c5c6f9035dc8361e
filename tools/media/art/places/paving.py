"""Ground tiles. Each hangs from the line where the street front stands and repeats sideways without a seam."""

from places.paint import clip, fade, glow, linear, tiled, write
from places.shapes import DARK
from svg import element, ellipse, light, line, mix, path, polygon, rect, shade

WIDTH = 864
GROUND_DEPTH = 336  # From the foot of the street front to below the bottom of the view.
# Joints lean by this much for each pixel towards the viewer.
LEAN = -0.6


def slab(x, top, width, depth, fill, **attributes):
    """A rectangle lying on the ground."""
    near = top + depth
    return polygon(
        [
            (x + LEAN * top, top),
            (x + width + LEAN * top, top),
            (x + width + LEAN * near, near),
            (x + LEAN * near, near),
        ],
        fill,
        **attributes,
    )


def flags(rng, rows, width, colour, spread=0.07, joint=2.5, stagger=True):
    """Paving stones or boards between the depths `rows`. `width` must divide the tile's."""
    art = ""
    for i, (top, bottom) in enumerate(zip(rows, rows[1:])):
        shift = (i * 0.4 % 1) * width if stagger else 0
        for x in range(0, WIDTH, width):
            tone = rng.choice((shade, light))(colour, rng.uniform(0, spread))
            art += slab(x + shift, top, width - joint * 1.4, bottom - top - joint, tone)
    return art


def stone_tile(rng, width, colours, joint, rows=(0, 34, 78, 134, 202, 282, 380), step=144):
    """A ground tile of flagstones that lean with the view, alternating through `colours`."""
    stones, slant = "", 0.7
    for row, (top, bottom) in enumerate(zip(rows, rows[1:])):
        for column in range(width // step):
            left = column * step - round(top * slant)
            lean = round(top * slant) - round(bottom * slant)
            colour = shade(colours[(row + column) % len(colours)], rng.uniform(0, 0.08))
            stones += path(f"M{left} {top}h{step}l{lean} {bottom - top}h{-step}Z", colour, stroke=joint, stroke_width=2)
    return tiled(stones, width)


def rows(top, first, growth=1.1):
    """Depths from `top` to the tile's edge, ever further apart towards the viewer."""
    depths = [top]
    while depths[-1] < GROUND_DEPTH:
        depths.append(round(depths[-1] + first * growth ** len(depths)))
    return depths


def cobbles(rng, top, colour):
    art = ""
    depths = rows(top, 13, 1.06)
    for i, (y, below) in enumerate(zip(depths, depths[1:])):
        width = WIDTH / (22 - i * 2 // 3)
        for column in range(round(WIDTH / width)):
            tone = rng.choice((shade, light))(colour, rng.uniform(0, 0.06))
            art += rect((column + i % 2 / 2) * width, y, width - 4, below - y - 3, tone, radius=6)
    return art


def wear(rng, top, colour):
    """Grit, stains and cracks."""
    art = ""
    for _ in range(7):
        art += ellipse(
            rng.uniform(0, WIDTH),
            rng.uniform(top + 20, GROUND_DEPTH),
            rng.uniform(40, 110),
            rng.uniform(5, 12),
            shade(colour, 0.5),
            opacity=0.16,
        )
    grit = "".join(
        f"M{rng.randrange(WIDTH)} {rng.randrange(top, GROUND_DEPTH)}h{rng.randint(1, 7)}" for _ in range(130)
    )
    cracks = "".join(
        f"M{rng.randrange(WIDTH)} {rng.randrange(top + 10, GROUND_DEPTH - 30)}l22 4l9 9l28 -2l18 8m-46 -6l-14 10"
        for _ in range(3)
    )
    return art + line(grit, light(colour, 0.16), 1.6, opacity=0.5) + line(cracks, shade(colour, 0.45), 1.8, opacity=0.7)


def pavement(rng, colour, depth=62):
    """A footway with its kerb."""
    kerb_joints = "".join(f"M{x} {depth}h3v20h-3z" for x in range(40, WIDTH, 144))
    stones = tiled(flags(rng, (0, depth * 0.45, depth + 2), 108, colour), WIDTH)
    return (
        rect(0, 0, WIDTH, depth, shade(colour, 0.2))
        + clip(stones, rect(0, 0, WIDTH, depth, "#000000"))
        + rect(0, depth, WIDTH, 7, light(colour, 0.2))
        + rect(0, depth + 7, WIDTH, 13, shade(colour, 0.45))
        + path(kerb_joints, shade(colour, 0.5))
        + rect(0, depth + 20, WIDTH, 14, fade("#120a28", 0.35, 0))
    )


def painted(shapes, x=0, y=0):
    """Lays shapes flat on the ground, as worn paint."""
    return element("g", shapes, transform=f"translate({x} {y}) skewX(-33) scale(1 .55)", opacity=0.5)


def ground_shade(width, near=0.45, colour=DARK):
    """Darkens a ground tile at the foot of the wall and towards the viewer."""
    return rect(0, 0, width, 26, fade(colour, 0.5, 0)) + rect(0, GROUND_DEPTH - 200, width, 200, fade(colour, 0, near))


def ground(name, base, *coats, dusk="#120a28"):
    """Saves a shaded tile of the colour `base`.

    Each of `coats` wraps around the tile's edges before the next is painted, so no stone covers a marking.
    """
    surface = rect(0, 0, WIDTH, GROUND_DEPTH, base) + "".join(tiled(coat, WIDTH) for coat in coats)
    write(name, (0, 0, WIDTH, GROUND_DEPTH), surface + ground_shade(WIDTH, 0.4, dusk))


def pool(colour, gleam):
    """A puddle 240 px wide around the origin."""
    outline = "M-116 2Q-110 -12 -50 -12Q-20 -20 40 -14Q120 -12 116 0Q100 10 50 9Q10 20 -50 13Q-110 14 -116 2Z"
    return (path(outline, linear(mix(colour, gleam, 0.5), colour), opacity=0.75) + glow(10, -2, 80, 10, gleam)
            + line("M-60 -3h44M10 4h50M20 -7h26", gleam, 2, opacity=0.6))


def puddle(name, sky, rim):
    write(name, (-120, -24, 240, 48), pool(mix(sky, rim, 0.6), light(sky, 0.1)))
