"""Small helpers shared by everything that draws the game's pictures.

Shapes are strings of SVG; join them with `+`. Keyword arguments become attributes (`stroke_width` is `stroke-width`).
One world unit is 72 px, and a picture's own origin is its pivot.
"""

from pathlib import Path
from xml.sax.saxutils import escape

ART_FOLDER = Path(__file__).resolve().parents[3] / "assets" / "art"
PIXELS_PER_UNIT = 72
INK = "#1b1226"


def mix(colour, other, share):
    """The #rrggbb colour that lies `share` of the way from `colour` to `other`."""
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def shade(colour, amount=0.3):
    """The colour in shadow. All shadows lean to the same violet, which ties the palettes together."""
    return mix(colour, "#2a1550", amount)


def light(colour, amount=0.3):
    """The colour in warm light."""
    return mix(colour, "#fff3d0", amount)


def number(value):
    """A value as short attribute text."""
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, content=None, **attributes):
    """Any element. Attributes that are None are left out."""
    listed = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}/>" if content is None else f"<{tag}{listed}>{content}</{tag}>"


def _inked(ink, attributes):
    return ({"stroke": INK, "stroke_width": ink} if ink else {}) | attributes


def path(outline, fill="none", ink=0, **attributes):
    """A path; `ink` is the width of its dark outline."""
    return element("path", d=outline, fill=fill, **_inked(ink, attributes))


def line(outline, colour=INK, width=2, **attributes):
    """An open stroke along a path."""
    return path(outline, stroke=colour, stroke_width=width, **attributes)


def polygon(points, fill, ink=0, **attributes):
    return path("M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z", fill, ink, **attributes)


def rect(x, y, width, height, fill, ink=0, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **_inked(ink, attributes))


def ellipse(x, y, radius_x, radius_y, fill, ink=0, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **_inked(ink, attributes))


def circle(x, y, radius, fill, ink=0, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **_inked(ink, attributes))


def text(x, y, words, size, fill, ink=0, anchor="middle", font="League Spartan", **attributes):
    outline = {"paint_order": "stroke"} if ink else {}
    return element("text", escape(words), x=x, y=y, font_family=font, font_weight=800, font_size=size,
                   text_anchor=anchor, fill=fill, **_inked(ink, outline | attributes))


def group(content, x=0, y=0, rotate=0, scale=1, **attributes):
    """Moves, turns (degrees, clockwise) and scales (a number or an (x, y) pair) some shapes."""
    steps = []
    if x or y:
        steps.append(f"translate({number(x)} {number(y)})")
    if rotate:
        steps.append(f"rotate({number(rotate)})")
    if scale != 1:
        steps.append(f"scale({' '.join(map(number, scale)) if isinstance(scale, tuple) else number(scale)})")
    return element("g", content, transform=" ".join(steps) or None, **attributes)


def _stops(stops):
    return "".join(element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if len(stop) > 2 else None)
                   for stop in stops)


def linear_gradient(name, stops, towards=(0, 1)):
    """Defines the fill `url(#name)`, top to bottom by default. A stop is (offset, colour[, opacity])."""
    return element("linearGradient", _stops(stops), id=name, x2=towards[0], y2=towards[1])


def radial_gradient(name, stops):
    """Defines the fill `url(#name)`, from the centre outwards."""
    return element("radialGradient", _stops(stops), id=name)


def document(box, content):
    """A whole picture; `box` is (x, y, width, height) around the pivot."""
    return element("svg", "\n" + content + "\n", xmlns="http://www.w3.org/2000/svg", viewBox=" ".join(map(number, box)),
                   width=box[2], height=box[3], stroke_linejoin="round", stroke_linecap="round") + "\n"


def save(name, box, content):
    """Writes the picture that the game's data calls `name`."""
    file = ART_FOLDER / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(document(box, content), encoding="utf-8")
