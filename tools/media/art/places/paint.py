"""Soft fills for scenery: gradients, glows and clips that need no naming, and `write`, which saves them."""

import re
import zlib

from svg import element, ellipse, group, save

_definitions = {}


def _define(tag, content, **attributes):
    """Remembers a definition under a name made from its content; `write` adds those that a picture uses."""
    name = f"d{zlib.crc32(element(tag, content, **attributes).encode()):08x}"
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    """Each stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity)."""
    full = [(i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if stop[2:] else None)
                   for stop in full)


def linear(*stops, across=False):
    """A fill that runs through `stops` from top to bottom, or from left to right if `across`."""
    return _define("linearGradient", _stops(stops), x2=int(across), y2=int(not across))


def radial(*stops):
    """A fill that runs through `stops` from the centre outwards."""
    return _define("radialGradient", _stops(stops))


def fade(colour, start, end, across=False):
    """A fill of one colour whose opacity runs from `start` to `end`."""
    return linear((0, colour, start), (1, colour, end), across=across)


def glow(x, y, radius_x, radius_y, colour, opacity=0.5):
    """A soft patch of light. It stands in for a blur filter, which is slow to rasterise."""
    falloff = radial((0, colour, 1), (0.35, colour, 0.55), (0.7, colour, 0.15), (1, colour, 0))
    return ellipse(x, y, radius_x, radius_y, falloff, opacity=opacity)


def clip(content, shape):
    """The part of `content` that lies inside `shape`."""
    return element("g", content, clip_path=_define("clipPath", shape))


def tiled(content, width):
    """`content` with a copy on either side, so that what leaves one edge of a tile enters at the other."""
    return group(content, -width) + content + group(content, width)


def write(name, box, content):
    """Saves the picture `name` (such as "places/row/lamp") with the fills and clips that it uses."""
    used = "".join(_definitions[key] for key in sorted(set(re.findall(r"url\(#(d[0-9a-f]{8})\)", content))))
    short = re.sub(r"-?\d+\.\d{3,}(e-\d+)?", lambda found: f"{round(float(found[0]), 2):g}", content)
    save(name, box, ((element("defs", used) if used else "") + short).replace("><", ">\n<"))
