"""Words in the scenery: boards, neon, posters and spray paint."""

from places.shapes import DARK, star
from svg import circle, group, light, line, mix, path, rect, shade, text


def fitted(x, y, words, width, size, colour, **attributes):
    """Capitals centred on (x, y), made smaller than `size` if they would not fit into `width`."""
    size = min(size, width / (0.63 * len(words)))
    return text(x, y + size * 0.33, words, size, colour, **attributes)


def lettering(x, y, width, height, colour, *lines):
    """Lines of (words, size), centred on x and in the band below y, and shrunk where they would not fit."""
    sizes = [min(size, width / (len(words) * (0.69 if words.isupper() else 0.53))) for words, size in lines]
    top = y + (height - 1.12 * sum(sizes)) / 2
    shapes = ""
    for (words, _), size in zip(lines, sizes):
        shapes += text(x, top + 0.88 * size, words, size, colour)
        top += 1.12 * size
    return shapes


def _plate(left, top, width, height, colour, border):
    return (rect(left + 3, top + 4, width, height, DARK, radius=5, opacity=0.3)
            + rect(left, top, width, height, colour, radius=5)
            + rect(left + 4, top + 4, width - 8, height - 8, "none", radius=3, stroke=border, stroke_width=1.5,
                   opacity=0.55))


def board(x, y, width, height, colour, letters, *lines):
    """A sign centred on x with its top at y, and lines of (words, size)."""
    return (_plate(x - width / 2, y, width, height, colour, letters)
            + lettering(x, y, width - 16, height, letters, *lines))


def fascia(x, y, width, height, words, colour, letters, small=""):
    """A sign from its top left corner, which its words fill, with an optional line of small print."""
    plate, middle = _plate(x, y, width, height, colour, letters), x + width / 2
    if not small:
        return plate + fitted(middle, y + height / 2, words, width - 22, height * 0.62, letters)
    return (plate + fitted(middle, y + height * 0.38, words, width - 22, height * 0.48, letters)
            + fitted(middle, y + height * 0.75, small, width - 18, height * 0.22, letters, opacity=0.85))


def neon(x, y, words, size, colour):
    halo = "".join(text(x, y, words, size, "none", stroke=colour, stroke_width=size * share, opacity=opacity)
                   for share, opacity in ((0.42, 0.08), (0.26, 0.13), (0.1, 0.6)))
    return halo + text(x, y, words, size, light(colour, 0.6))


def fitted_neon(x, y, words, width, size, colour):
    halo = "".join(
        fitted(x, y, words, width, size, colour, stroke=colour, stroke_width=wide, opacity=opacity)
        for wide, opacity in ((16, 0.1), (8, 0.18), (2.5, 0.9))
    )
    return halo + fitted(x, y, words, width, size, mix(colour, "#ffffff", 0.55))


def neon_line(outline, colour, width=4):
    """A neon tube bent along a path."""
    return (
        line(outline, colour, width * 4.5, opacity=0.1)
        + line(outline, colour, width * 2.4, opacity=0.22)
        + line(outline, colour, width)
        + line(outline, mix(colour, "#ffffff", 0.6), width * 0.4)
    )


def poster(x, y, words, colour, turn=0, width=58):
    """A fly poster with one word to a line."""
    art = rect(-width / 2, 0, width, width * 1.35, colour) + circle(0, width * 0.36, width * 0.25, shade(colour, 0.35))
    art += star(0, width * 0.36, width * 0.19, light(colour, 0.4))
    for i, word in enumerate(words.split()):
        art += fitted(0, width * (0.76 + i * 0.22), word, width - 8, width * 0.23, shade(colour, 0.65))
    return group(art + path(f"M{width / 2} {width * 1.35}h-12l12 -12z", shade(colour, 0.4)), x, y, turn)


def scrawl(x, y, words, size, colour, tilt=-6):
    """Handwriting or spray paint."""
    return group(text(0, 0, words, size, colour, font="Comic Neue"), x, y, tilt)


def graffiti(x, y, words, size, colour, turn=-6):
    drips = line(f"M{-size * 0.6} 0v{size * 0.4}M{size * 0.5} 0v{size * 0.25}", colour, 2.5)
    letters = text(
        0,
        0,
        words,
        size,
        colour,
        stroke=shade(colour, 0.55),
        stroke_width=size / 5,
        paint_order="stroke",
        font_style="italic",
    )
    return group(letters + drips, x, y, turn, opacity=0.75)
