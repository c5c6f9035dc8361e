"""Ground tiles. Each hangs from the line where the street front stands and repeats sideways without a seam."""

from places.paint import clip, fade, linear, tiled, write
from svg import ellipse, light, line, mix, path, polygon, rect, shade

WIDTH = 864
DEPTH = 336
# Joints lean by this much for each pixel towards the viewer, the same in every place.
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


def rows(top, first, growth=1.1):
    """Depths from `top` to the tile's edge, ever further apart towards the viewer."""
    depths = [top]
    while depths[-1] < DEPTH:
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
            rng.uniform(top + 20, DEPTH),
            rng.uniform(40, 110),
            rng.uniform(5, 12),
            shade(colour, 0.5),
            opacity=0.16,
        )
    grit = "".join(f"M{rng.randrange(WIDTH)} {rng.randrange(top, DEPTH)}h{rng.randint(1, 7)}" for _ in range(130))
    cracks = "".join(
        f"M{rng.randrange(WIDTH)} {rng.randrange(top + 10, DEPTH - 30)}l22 4l9 9l28 -2l18 8m-46 -6l-14 10"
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


def ground(name, base, *coats, dusk="#120a28"):
    """Saves a tile of the colour `base`, darker under the walls and towards the viewer.

    Each of `coats` wraps around the tile's edges before the next is painted, so no stone covers a marking.
    """
    painted = "".join(tiled(coat, WIDTH) for coat in coats)
    shadows = linear((0, dusk, 0.45), (0.06, dusk, 0), (0.45, dusk, 0), (1, dusk, 0.4))
    write(name, (0, 0, WIDTH, DEPTH), rect(0, 0, WIDTH, DEPTH, base) + painted + rect(0, 0, WIDTH, DEPTH, shadows))


def puddle(name, sky, rim):
    outline = "M-110 2q-4 -12 50 -13q30 -9 80 -4q70 -3 86 10q14 12 -40 15q-30 12 -84 6q-88 2 -92 -14z"
    art = path(outline, linear(sky, mix(sky, rim, 0.6)), stroke=rim, stroke_width=4, opacity=0.6)
    write(name, (-120, -24, 240, 48), art + line("M-60 -3h50m20 7h56m-96 5h22", light(sky, 0.4), 2, opacity=0.5))
