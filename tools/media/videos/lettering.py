"""Draws bubbles, captions, hit words and title cards, each as a picture of its own."""

import math
from functools import cache
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont
from screens.style import CREAM, GOLD, LEAN, NIGHT, RED
from svg import INK

from .timeline import WIDTH

FONTS = Path(__file__).resolve().parents[3] / "assets" / "fonts"
SPEECH, TITLE = "ComicNeue-Bold.otf", "LeagueSpartan-ExtraBold.otf"
FINE = 2  # Shapes are drawn this much larger and then reduced, for smooth edges.
SAFE_TOP = 66  # Above it lie the skip hint and the pause button.
SAFE_SIDE = 44
TAIL = 44


@cache
def _font(name, size):
    return ImageFont.truetype(str(FONTS / name), size * FINE)


class Sheet:
    """A clear picture to draw on, in pixels from its middle."""

    def __init__(self, width, height):
        self.image = Image.new("RGBA", (int(width) * FINE, int(height) * FINE), INK + "00")
        self.draw = ImageDraw.Draw(self.image)

    def _fine(self, x, y):
        return x * FINE + self.image.width / 2, y * FINE + self.image.height / 2

    def inked(self, shapes, fill, ink=4):
        """Polygons that share one outline."""
        shapes = [[self._fine(*point) for point in shape] for shape in shapes]
        for shape in shapes:
            self.draw.line(shape + shape[:2], INK, ink * 2 * FINE, "curve")
        for shape in shapes:
            self.draw.polygon(shape, fill)

    def slab(self, x, y, width, height, fill):
        corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
        self.inked([[(x + (i * width - j * height * LEAN) / 2, y + j * height / 2) for i, j in corners]], fill)

    def write(self, x, y, text, font, fill, ink=0):
        self.draw.text(self._fine(x, y), text, fill, font, "mm", align="center", spacing=4 * FINE,
                       stroke_width=ink * FINE, stroke_fill=INK)

    def finish(self, turn=0):
        return (self.image.rotate(turn, Image.BICUBIC, expand=True) if turn else self.image).reduce(FINE)


def _size(text, font):
    lines = text.split("\n")
    return max(map(font.getlength, lines)) / FINE, len(lines) * (font.size / FINE + 3)


def _wrapped(text, font, widest):
    """In one line if that fits, or else in two that come out even and, if it can be, break between sentences."""
    if _size(text, font)[0] <= widest:
        return text
    breaks = [index for index, letter in enumerate(text) if letter == " "]
    return min((f"{text[:index]}\n{text[index + 1:]}" for index in breaks),
              key=lambda lines: _size(lines, font)[0] - 70 * (lines[lines.index("\n") - 1] in ".!?"))


def _outline(half_width, half_height, spiky):
    count = 30 if spiky else 96
    for index in range(count):
        across, down = math.cos(index / count * math.tau), math.sin(index / count * math.tau)
        spike = (index % 2) * (17 + index * 7 % 9) if spiky else 0
        yield (math.copysign(abs(across) ** 0.6, across) * half_width + across * spike,
               math.copysign(abs(down) ** 0.6, down) * half_height + down * spike)


def bubble(text, head, top, facing, columns, shouted):
    """A bubble for a speaker whose head is at `head` and reaches up to `top`, kept between the `columns`.

    It goes above the speaker, or where there is no room for that, in front of them. Returns the picture and its
    middle.
    """
    font = _font(SPEECH, 42 if shouted else 38)
    text = _wrapped(text, font, 380)
    width, height = _size(text, font)
    half_width, half_height = width / 2 + 40, height / 2 + 24
    spikes = 24 if shouted else 0
    left, right = columns[0] + SAFE_SIDE + spikes + half_width, columns[1] - SAFE_SIDE - spikes - half_width
    inwards = 1 if head[0] < sum(columns) / 2 else -1
    highest = SAFE_TOP + spikes + half_height
    x, y = head[0] + inwards * 50, top - TAIL * 0.7 - half_height
    tip = (head[0] + inwards * 14, top + 4)
    if y < highest - TAIL * 0.4:
        inwards, clearance = facing, min((head[1] - top) * 0.6, 110)
        tip = (head[0] + inwards * clearance, head[1] - clearance * 0.5)
        x, y = tip[0] + inwards * (half_width + spikes - 16), tip[1] - half_height - spikes - TAIL
    x, y = min(max(x, left), right), max(y, highest)

    tip = (tip[0] - x, tip[1] - y)
    root = (min(max(tip[0] + inwards * 26, -half_width * 0.65), half_width * 0.65), half_height * 0.5)
    sheet = Sheet(2 * max(half_width + 40, abs(tip[0]) + 20), 2 * max(half_height + 40, abs(tip[1]) + 20))
    tail = [(root[0] - 24, root[1]), tip, (root[0] + 24, root[1])]
    sheet.inked([list(_outline(half_width, half_height, shouted)), tail], "#fff0a8" if shouted else "#fffdf6")
    sheet.write(0, 0, text, font, INK)
    return sheet.finish(), (x, y)


def caption(text):
    font = _font(SPEECH, 36)
    width, height = _size(text, font)
    sheet = Sheet(width + 100, height + 60)
    sheet.slab(7, 7, width + 52, height + 24, INK)
    sheet.slab(0, 0, width + 52, height + 24, GOLD)
    sheet.write(0, 0, text, font, INK)
    return sheet.finish(1), (width / 2 + 84, SAFE_TOP + 46)


def word(text):
    font = _font(TITLE, 84)
    sheet = Sheet(_size(text, font)[0] + 60, 150)
    sheet.write(6, 8, text, font, RED, 9)
    sheet.write(5, 7, text, font, RED, 3)
    sheet.write(0, 0, text, font, GOLD, 6)
    return sheet.finish(9 if len(text) % 2 else -7)


def title(heading, text, row):
    small, large = _font(TITLE, 38), _font(TITLE, 104 if len(text) < 17 else 84)
    sheet = Sheet(WIDTH + 200, 290)
    sheet.slab(0, 38, WIDTH + 300, 176, RED)
    sheet.slab(0, 38, WIDTH + 300, 148, NIGHT)
    sheet.write(6, 52, text, large, RED)
    sheet.write(0, 46, text, large, CREAM, 3)
    if heading:
        sheet.slab(0, -62, _size(heading, small)[0] + 70, 62, GOLD)
        sheet.write(0, -58, heading, small, INK)
    return sheet.finish(3), (WIDTH / 2, row)
