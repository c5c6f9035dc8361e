"""Parts of buildings. A building is drawn with its bottom left corner at the origin, so heights are negative y."""

from places.paint import clip, fade, glow, linear
from places.shapes import DARK
from svg import circle, ellipse, group, light, line, mix, path, polygon, rect, shade

LAMPLIGHT = "#f6c478"
DARK_GLASS = "#30275a"
IRON = "#2a2044"
PAPER = "#dcc9c0"


def grime(x, y, width, height):
    """The darkening towards the foot of a wall that seats it on the ground."""
    return rect(x, y + height * 0.45, width, height * 0.55, fade("#170f30", 0, 0.35))


def bricks(rng, x, y, width, height, colour):
    art = rect(x, y, width, height, colour)
    courses = range(int(y) + 12, int(y + height), 12)
    art += line("".join(f"M{x + 1} {row}h{width - 2}" for row in courses), shade(colour, 0.1), 1.5)
    for tone in (shade(colour, 0.2), light(colour, 0.09)):
        spots = (
            (x + rng.randrange(2, int(width) - 26, 13), rng.choice(courses[:-1]) + 1)
            for _ in range(int(width * height / 3600))
        )
        art += path("".join(f"M{left} {top}h24v10h-24z" for left, top in spots), tone)
    return art + grime(x, y, width, height)


def plaster(rng, x, y, width, height, colour):
    """A rendered wall with rain streaks and a few bare bricks."""
    art = rect(x, y, width, height, colour)
    for _ in range(int(width / 45)):
        art += rect(
            x + rng.uniform(0, width - 24),
            y,
            rng.uniform(8, 24),
            rng.uniform(0.2, 0.6) * height,
            fade(shade(colour, 0.5), 0.25, 0),
        )
    for _ in range(int(width * height / 30000)):
        left, top = x + rng.uniform(12, width - 50), y + rng.uniform(20, height - 40)
        art += path(f"M{left} {top}h20v7h-20zm23 0h20v7h-20zm-34 10h20v7h-20zm23 0h20v7h-20z", shade(colour, 0.17))
    return art + grime(x, y, width, height)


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


def streaks(rng, x, y, width, length, count, colour, opacity=0.3):
    """Dirt that has run down from the height y."""
    return "".join(rect(rng.randint(x, x + width - 14), y, rng.randint(4, 14), rng.randint(length // 3, length),
                        fade(colour, opacity, 0)) for _ in range(count))


def _grooves(lefts, y, width, height, colour):
    return path("".join(f"M{left} {y}h{width}v{height}h-{width}Z" for left in lefts), colour)


def ribs(x, y, width, height, colour, step=12, upright=True):
    """Corrugated sheet, or a roller shutter if not `upright`."""
    sheet, dark = rect(x, y, width, height, colour), shade(colour, 0.22)
    if upright:
        return sheet + _grooves((x + i for i in range(0, width - 3, step)), y, round(step / 3), height, dark)
    return sheet + path("".join(f"M{x} {y + i}h{width}v3h{-width}Z" for i in range(0, height - 2, step)), dark)


def ribbed(x, y, width, height, colour, pitch=16):
    """A weathered wall of corrugated iron or upright boards."""
    lefts = range(int(x) + 4, int(x + width) - 6, pitch)
    return (rect(x, y, width, height, colour) + _grooves(lefts, y, 4, height, shade(colour, 0.2))
            + _grooves((left + 4 for left in lefts), y, 2, height, light(colour, 0.1)) + grime(x, y, width, height))


def cornice(x, y, width, colour):
    teeth = "".join(f"M{left} {y + 16}h9v9h-9z" for left in range(int(x) + 6, int(x + width) - 8, 20))
    return (
        rect(x, y + 14, width, 20, fade("#170f30", 0.5, 0))
        + path(teeth, light(colour, 0.12))
        + rect(x - 6, y, width + 12, 16, light(colour, 0.18))
        + rect(x - 8, y, width + 16, 5, light(colour, 0.4))
    )


def arch(x, y, width, height, fill, **attributes):
    radius = width / 2
    return path(f"M{x} {y + height}V{y + radius}a{radius} {radius} 0 0 1 {width} 0V{y + height}z", fill, **attributes)


def _behind_glass(kind, width, height):
    """What a window shows, drawn from its top left corner."""
    shadow, middle = "#8a4f52", width / 2
    if kind == "b":
        return path("".join(f"M0 {top}h{width}v5h{-width}z" for top in range(0, int(height * 0.6), 8)), "#c98458")
    if kind == "c":
        return path(
            f"M0 0h{middle}q-4 {height * 0.5} {8 - middle} {height * 0.65}V{height}H0zM{width} 0h{-middle}"
            f"q4 {height * 0.5} {middle - 8} {height * 0.65}V{height}h8z",
            "#c2605e",
        )
    if kind == "p":
        return circle(middle + 8, height - 38, 10, shadow) + ellipse(middle + 8, height, 18, 28, shadow)
    if kind == "f":
        leaves = "".join(group(ellipse(0, -14, 4, 14, "#6d7d4e"), 15, height - 10, turn) for turn in (-35, 0, 35))
        return leaves + rect(8, height - 12, 14, 12, shadow)
    if kind in "dx":
        return polygon([(0, height * 0.7), (width, 0), (width, height * 0.3), (0, height)], "#ffffff", opacity=0.07)
    return line(f"M{middle - 10} 0v14", shadow, 2) + path(f"M{middle - 20} 24l6 -11h8l6 11z", "#fff0c0")


def window(x, y, wall, kind, width=54, height=72, arched=False):
    """`kind`: l(amp), b(lind), c(urtains), p(erson), f(lowers), d(ark) or x (boarded up)."""
    shape, frame = arch if arched else rect, shade(wall, 0.5)
    lit = kind not in "dx"
    art = glow(width / 2, height / 2, width * 1.15, height, LAMPLIGHT, 0.22) if lit else ""
    art += shape(-8, -10, width + 16, height + 10 if arched else 8, light(wall, 0.16))
    art += shape(-4, -4, width + 8, height + 8, frame)
    art += shape(0, 0, width, height, linear(LAMPLIGHT, "#e0925a") if lit else DARK_GLASS)
    art += clip(_behind_glass(kind, width, height), shape(0, 0, width, height, "#000000"))
    art += line(f"M{width / 2} 0v{height}M0 {height * 0.42}h{width}", frame, 3)
    art += rect(-9, height + 3, width + 18, 7, light(wall, 0.22)) + rect(-6, height + 10, width + 12, 4, frame)
    if kind == "x":
        for top, turn in ((0.25, 9), (0.52, -7), (0.8, 4)):
            art += group(
                rect(-width / 2 - 9, -7, width + 18, 14, mix("#8a6a58", wall, 0.35)), width / 2, height * top, turn
            )
    return group(art, x, y)


def windows(x, y, span, wall, kinds, width=54, height=72, arched=False):
    """One window for each letter of `kinds`, spread over `span`."""
    step = span / len(kinds)
    return "".join(
        window(x + step * (i + 0.5) - width / 2, y, wall, kind, width, height, arched) for i, kind in enumerate(kinds)
    )


def door(x, colour, glass=LAMPLIGHT, width=72, height=158):
    return (
        rect(x - 6, -height - 6, width + 12, height + 6, shade(colour, 0.6))
        + rect(x, -height, width, height, colour)
        + rect(x + 10, -height + 12, width - 20, height * 0.45, linear(glass, shade(glass, 0.25)), radius=3)
        + rect(x + 10, -height * 0.36, width - 20, height * 0.26, shade(colour, 0.22), radius=3)
        + circle(x + width - 8, -height * 0.42, 3.5, "#e0b868")
        + rect(x - 10, -7, width + 20, 7, "#857496")
    )


def pane(x, y, width, height, inside, frame, back=LAMPLIGHT):
    """A shop window; `inside` is drawn from the middle of its sill."""
    glints = "".join(
        polygon(
            [(left, 0), (left + 60, -height), (left + 60 + wide, -height), (left + wide, 0)], "#ffffff", opacity=0.09
        )
        for left, wide in ((-width * 0.35, 26), (-width * 0.35 + 36, 9))
    )
    view = clip(inside + glints, rect(-width / 2, -height, width, height, "#000000"))
    return (
        rect(x - 6, y - 6, width + 12, height + 12, shade(frame, 0.5))
        + rect(x, y, width, height, linear(shade(back, 0.25), back, shade(back, 0.12)))
        + group(view, x + width / 2, y + height)
        + rect(x - 9, y + height + 3, width + 18, 6, light(frame, 0.15))
    )


def shelves(rng, width, rows, colours, board="#8a5640"):
    """Rows of jars, boxes and bottles at the heights `rows`, centred on x = 0."""
    art = ""
    for y in rows:
        art += rect(-width / 2, y, width, 4, board)
        for x in range(int(-width / 2) + 6, int(width / 2) - 14, 18):
            tall, colour = rng.randint(12, 24), rng.choice(colours)
            art += rect(x, y - tall, 12, tall, colour, radius=3) + rect(x + 4, y - tall - 5, 4, 6, colour)
            art += rect(x + 2, y - tall * 0.6, 8, 5, light(colour, 0.45))
    return art


def awning(x, y, width, colour, other=PAPER, drop=30):
    count = round(width / 28)
    step = width / count
    art = rect(x + 4, y + drop, width - 8, 34, fade("#170f30", 0.5, 0))
    for i in range(count):
        tone, left = other if i % 2 else colour, x + i * step
        top, top_step = x + 10 + i * (width - 20) / count, (width - 20) / count
        art += path(f"M{top} {y}h{top_step}L{left + step} {y + drop}H{left}z", tone)
        art += path(f"M{left} {y + drop}h{step}v5a{step / 2} 9 0 0 1 {-step} 0z", shade(tone, 0.2))
    return art


def shutter(x, y, width, height, colour):
    slats = "".join(f"M{x + 1} {top}h{width - 2}" for top in range(int(y) + 10, int(y + height), 10))
    return (
        rect(x - 6, y - 4, width + 12, height + 4, shade(colour, 0.55))
        + rect(x, y, width, height, colour)
        + line(slats, shade(colour, 0.22), 2.5)
        + rect(x, y, width, 40, fade("#170f30", 0.5, 0))
        + rect(x - 8, y - 16, width + 16, 18, shade(colour, 0.25), radius=3)
        + rect(x + width / 2 - 14, y + height - 14, 28, 5, shade(colour, 0.55))
    )


def drainpipe(x, top, colour):
    collars = "".join(rect(x - 7, y, 14, 6, light(colour, 0.1)) for y in range(int(top) + 60, -20, 90))
    return (
        rect(x - 4, top, 9, -top - 6, colour)
        + rect(x + 5, top, 5, -top, "#170f30", opacity=0.25)
        + collars
        + path(f"M{x - 12} {top}h24l-7 18h-10z", colour)
    )


def air_conditioner(x, y, colour="#7d7896"):
    grille = line("".join(f"M{x + 40} {y + top}h14" for top in (10, 17, 24, 31)), shade(colour, 0.4), 2.5)
    return (
        rect(x + 8, y + 40, 30, 50, fade("#170f30", 0.3, 0))
        + rect(x, y, 60, 40, colour, radius=3)
        + grille
        + circle(x + 20, y + 20, 14, shade(colour, 0.5))
        + line(f"M{x + 12} {y + 12}l16 16m0 -16l-16 16", colour, 4)
    )


def railing(x, y, width, height, colour, pitch=16):
    """Iron bars standing on the line `y`."""
    bars = "".join(f"M{left} {y}v{-height}" for left in range(int(x) + pitch // 2, int(x + width), pitch))
    return line(bars, colour, 3) + rect(x, y - height + 8, width, 4, colour) + rect(x, y - 12, width, 4, colour)


def chain_link(x, y, width, height, colour):
    wires = "".join(
        f"M{left} {y}l{height} {height}m0 {-height}l{-height} {height}"
        for left in range(int(x - height), int(x + width), 18)
    )
    posts = "".join(rect(left, y - 6, 6, height + 6, colour) for left in range(int(x), int(x + width), 144))
    return (
        clip(line(wires, colour, 1.4, opacity=0.75), rect(x, y, width, height, "#000000"))
        + posts
        + rect(x, y - 2, width, 5, colour)
    )


def chimney(x, y, colour):
    return (
        rect(x + 6, y - 52, 11, 18, "#9a5a52")
        + rect(x + 24, y - 48, 11, 14, "#9a5a52")
        + rect(x, y - 34, 42, 34, shade(colour, 0.2))
        + rect(x - 3, y - 38, 48, 7, light(colour, 0.2))
    )


def aerial(x, y):
    return line(f"M{x} {y}v-62m-22 12l44 -8m-36 -4l3 18m10 -20l3 18m10 -20l3 18", IRON, 2.5)


def bulbs(points, colour="#ffe6a8", radius=4):
    return "".join(
        glow(x, y, radius * 3.5, radius * 3.5, colour, 0.5) + circle(x, y, radius, colour) for x, y in points
    )


def sag(width, dip, count):
    """`count` evenly spread points on the cable that `cable` draws."""
    shares = ((i + 0.5) / count for i in range(count))
    return [(width * share, 4 * dip * share * (1 - share)) for share in shares]


def cable(width, dip, colour=IRON, thickness=2.5):
    """A cable from the origin to (width, 0) that hangs `dip` low in the middle."""
    return line(f"M0 0Q{width / 2} {dip * 2} {width} 0", colour, thickness)
