"""The figures' way of drawing: inked shapes with one shadow tone and a rim of light."""

import math
import re
import zlib

from svg import INK, element, group, line, number, path

OUTLINE = 3.2
SEAM = 1.8
WHITE = "#fff8ec"
GOLD = "#ffc93c"
STEEL = "#aab4cc"
IRON = "#565a74"
LEATHER = "#3a2740"


def clipped(outline, content):
    """Shows `content` only inside `outline`."""
    name = f"c{zlib.crc32(outline.encode()):x}"
    return element("clipPath", path(outline, None), id=name) + group(content, clip_path=f"url(#{name})")


def crescent(outline, shift, colour, opacity):
    """Tints what a shifted copy of the shape leaves uncovered."""
    return group(path("M-300 -300L300 -300L300 300L-300 300Z" + outline, colour, opacity=opacity, fill_rule="evenodd"),
                 *shift)


def painted(outline, colour, inside="", shadow=(5, -4), lit_as=None):
    """A shape without ink, lit from the upper right. The shadow also falls on the markings `inside` it."""
    lit_as = lit_as or outline
    lighting = crescent(lit_as, shadow, "#2a1550", 0.3)
    lighting += crescent(lit_as, (math.copysign(2.5, -shadow[0]), 2 if shadow[1] else 0), "#fff3d0", 0.22)
    return path(outline, colour) + clipped(outline, inside + lighting)


def solid(outline, colour, inside="", shadow=(5, -4), ink=OUTLINE):
    """A lit shape with an ink line around its outside."""
    return path(outline, INK, ink * 2) + painted(outline, colour, inside, shadow)


def patch(outline, colour):
    """A flat shape with a thin line: a pocket, a lapel, a badge."""
    return path(outline, colour, SEAM)


def seam(outline, opacity=None):
    return line(outline, INK, SEAM, opacity=opacity)


def cord(outline, colour, width, ink=SEAM):
    """A thick inked stroke: a strap, a finger, a stick."""
    return line(outline, INK, width + 2 * ink) + line(outline, colour, width)


def box(left, top, right, bottom):
    return f"M{left:g} {top:g}L{right:g} {top:g}L{right:g} {bottom:g}L{left:g} {bottom:g}Z"


def disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def star(x, y, radius, points=5, notch=0.48):
    corners = ((radius * (notch if i % 2 else 1), math.pi * i / points) for i in range(2 * points))
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners) + "Z"


def cloud(x, y, radius_x, radius_y, puffs):
    """An ellipse with a scalloped edge, for curls and fur."""
    def at(step, swell):
        angle = math.tau * step / puffs
        return f"{x + radius_x * swell * math.cos(angle):.1f} {y + radius_y * swell * math.sin(angle):.1f}"
    return "M" + at(0, 1) + "".join(f"Q{at(i + 0.5, 1.24)} {at(i + 1, 1)}" for i in range(puffs)) + "Z"


def curve_through(points):
    """Path commands for a smooth curve from the first point (where the pen is) through the others."""
    padded = [points[0], *points, points[-1]]
    commands = ""
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = [start[i] + (end[i] - before[i]) / 6 for i in (0, 1)]
        arrive = [end[i] - (after[i] - start[i]) / 6 for i in (0, 1)]
        commands += "C" + " ".join(f"{value:.1f}" for value in (*leave, *arrive, *end))
    return commands


def _on_curve(controls, share):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)
                    for a, b in zip(controls, controls[1:])]
    return controls[0]


def _bend_segment(controls, move):
    steps = max(1, math.ceil(math.dist(controls[0], controls[-1]) / 20))
    commands = ""
    for step in range(steps):
        start, middle, end = (move(*_on_curve(controls, (step + part) / steps)) for part in (0, 0.5, 1))
        handle = [2 * middle[i] - (start[i] + end[i]) / 2 for i in (0, 1)]
        commands += "Q" + " ".join(f"{value:.1f}" for value in (*handle, *end))
    return commands


def bend_outline(outline, move):
    """An outline of absolute M, L, Q, C and Z commands with every point passed through `move`."""
    bent, first, pen = "", None, None
    for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", outline):
        values = [float(value) for value in numbers.split()]
        points = list(zip(values[::2], values[1::2])) or [first]
        if command == "M":
            first = points[0]
            bent += "M{:.1f} {:.1f}".format(*move(*first))
        else:
            bent += _bend_segment([pen, *points], move) + ("Z" if command == "Z" else "")
        pen = points[-1]
    return bent


def bend(shapes, move):
    """Bends the paths and moves the circles of a drawing. Line widths and radii stay as they are."""
    def centre(found):
        return 'cx="{}" cy="{}"'.format(*map(number, move(float(found[1]), float(found[2]))))
    shapes = re.sub(r' d="([^"]*)"', lambda found: f' d="{bend_outline(found[1], move)}"', shapes)
    return re.sub(r'cx="([^"]*)" cy="([^"]*)"', centre, shapes)
