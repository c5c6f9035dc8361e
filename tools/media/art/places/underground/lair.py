"""Eddy's lair: the lost property office, where he is king of everything the city ever left on a train."""

from places.facade import masonry, streaks
from places.paint import clip, fade, glow
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import DARK, around, ring, slab, specks, tube
from places.sheet import Sheet
from places.signs import board, neon, scrawl
from places.underground import AMBER, CREAM, IRON, SLIME
from svg import circle, ellipse, group, light, line, mix, path, rect, shade

piece = Sheet("underground")
draw = piece.draw
BRICK = "#583860"
PINK = "#f068c0"
LEATHERS = ("#8a5a48", "#4f6a80", "#8f4460", "#6a7048", "#a07c50", "#5c4c84")


def suitcase(x, y, width, height, colour):
    """Stands on (x, y)."""
    left, top = x - width / 2, y - height
    return (line(f"M{x - 9} {top}v-6h18v6", shade(colour, 0.5), 3) + slab(left, top, width, height, colour, 5)
            + line(f"M{left + 12} {top + 1}V{y - 1}M{left + width - 14} {top + 1}V{y - 1}", shade(colour, 0.4), 4)
            + circle(x + 4, y - height / 2, 6, light(colour, 0.45)))


def heap(rng, width, rows, haze=0):
    shapes = ""
    for row in reversed(range(rows)):
        reach = int(width / 2 * (1 - row / rows)) - 44
        for x in range(-reach, reach + 1, 58) or [0]:
            case = suitcase(0, 0, rng.randint(62, 84), rng.randint(40, 50), mix(rng.choice(LEATHERS), "#34244c", haze))
            shapes += group(case, x, -row * 35, rng.randint(-11, 11) if row else 0)
    return shapes


@piece(0, -432, 432, 432)
def pigeonholes(rng):
    yield rect(0, -432, 432, 432, "#2a1e42")
    for y in range(-54, -433, -54):
        yield rect(0, y + 49, 432, 5, "#43305a")
        for x in range(0, 432, 54):
            tone = mix(rng.choice(LEATHERS), "#2a1e42", 0.55)
            yield rect(x, y, 5, 54, "#43305a") + rng.choice((
                rect(x + 12, y + 23, 34, 26, tone, radius=4), circle(x + 30, y + 35, 14, tone),
                path(f"M{x + 9} {y + 49}v-5h9v-22h22v22h9v5Z", tone),
                                                             path(f"M{x + 14} {y + 49}v-32h14v20l18 5v7Z", tone)))
    yield rect(0, -432, 432, 260, fade("#140e26", 0.7, 0)) + rect(0, -200, 432, 200, fade(SLIME, 0, 0.3))


@piece(-260, -300, 520, 304)
def far_heap(rng):
    yield heap(rng, 500, 7, 0.55)


@piece(-180, -170, 360, 174)
def luggage(rng):
    yield heap(rng, 340, 4, 0.1)


@piece(0, -648, 432, 648)
def vault(rng):
    arch = "M44 0V-240a172 160 0 0 1 344 0V0"
    wall = masonry(rng, 0, -648, 432, 648, BRICK) + streaks(rng, 0, -420, 432, 400, 20, "#3a6040")
    yield clip(wall, path("M0 0V-648H432V0H388V-240a172 160 0 0 0 -344 0V0Z", DARK))
    yield line(arch, "#74507a", 22) + line(arch, shade(BRICK), 22, stroke_dasharray="2 22", stroke_linecap="butt")
    yield rect(0, -648, 432, 260, fade("#140e26", 0.95, 0))


@piece(-230, -470, 460, 474)
def throne(rng):
    fan = "".join(group(line("M0 0V-196", "#9a90a8", 4) + path("M0 -226L-15 -110H15Z", LEATHERS[i % 6]), rotate=angle)
                  for i, angle in enumerate(range(-72, 73, 12)))
    yield group(fan, 0, -150) + slab(-62, -296, 124, 170, "#b8904c", 34)
    yield rect(-50, -284, 100, 150, "#8f3460", radius=26)
    yield specks(rng, -46, -270, 92, 120, 40, [AMBER, "#50b0b8"], (4, 4))
    yield path("M-22 -296l16 -56h12l16 56Z", "#e07840") + rect(-13, -326, 26, 10, CREAM)
    yield rect(-30, -300, 60, 7, "#e07840")
    yield slab(-76, -146, 152, 38, "#a84470", 12) + line("M-84 -108v-70h18M84 -108v-70h-18", AMBER, 8)
    for row, count in enumerate((5, 4, 3)):
        yield from (suitcase((i - (count - 1) / 2) * 86, -row * 37, 88, 38, rng.choice(LEATHERS)) for i in range(count))
    yield path("M-36 -110h72l22 112h-116Z", "#8f3460") + line("M-42 -74h84M-50 -37h100", shade("#8f3460"), 4)


@piece(-250, -74, 500, 110)
def lair_sign(rng):
    yield slab(-244, -70, 488, 100, "#221834", 14) + neon(0, -18, "FINDERS KEEPERS", 48, PINK)
    yield neon(0, 16, "losers: please queue", 22, SLIME)


@piece(-130, -290, 260, 292, variants={"grin": True, "snow": False})
def televisions(rng, tuned):
    yield line("M0 -240l-26 -44M0 -240l34 -40", "#9a90a8", 3)
    for i, (x, y) in enumerate(((-62, 0), (58, 0), (-52, -82), (62, -82), (0, -164))):
        yield slab(x - 56, y - 80, 112, 80, shade(LEATHERS[i], 0.3), 8) + circle(x + 42, y - 58, 5, CREAM)
        yield rect(x - 48, y - 72, 78, 62, "#5ab878" if (i % 2 == 0) == tuned else "#9a50a0", radius=14)
        if (i % 2 == 0) == tuned:
            yield path(f"M{x - 36} {y - 42}h54q-4 26 -27 26t-27 -26Z", "#f0ffd8")
            yield line(f"M{x - 30} {y - 52}l8 -9l8 9m10 0l8 -9l8 9M{x - 22} {y - 42}v20m13 -20v25m13 -25v20", "#24483c",
                       3)
        else:
            yield scrawl(x - 9, y - 30, "HA", 34, "#ffd8f4")


@piece(-130, -420, 260, 422)
def vat(rng):
    yield tube(-16, -420, 32, 130, "#4a6068") + slab(-24, -306, 48, 18, "#5a7478")
    yield rect(-9, -288, 18, 110, SLIME, opacity=0.8)
    yield glow(0, -180, 130, 90, SLIME) + tube(-100, -170, 200, 170, "#48606c", 12)
    yield ellipse(0, -170, 104, 14, "#688488")
    yield ellipse(0, -172, 92, 9, SLIME)
    yield path("M-70 -166v40a7 7 0 0 0 14 0v-20a6 6 0 0 1 12 0v-18ZM50 -164v56a7 7 0 0 0 14 0v-58Z", SLIME)
    yield board(0, -104, 130, 62, CREAM, IRON, ("UNCLAIMED", 18), ("PACKED LUNCHES", 14))


@piece(-50, 0, 100, 330, variants={"red": "#b04868", "blue": "#4880a0", "gold": "#b89048"})
def umbrella(rng, colour):
    yield line("M0 0V240", "#8a80a0", 1.5) + line("M0 260v54q-7 12 -14 0", CREAM, 3)
    yield path("M-48 280a48 42 0 0 1 96 0q-16 -12 -32 0q-16 -12 -32 0q-16 -12 -32 0Z", colour)
    yield path("M-16 280Q-16 250 0 238Q16 250 16 280q-16 -12 -32 0Z", light(colour, 0.35))


@piece(0, 0, 576, GROUND_DEPTH)
def lair_floor(rng):
    yield stone_tile(rng, 576, ["#504468", "#453a5e"], "#342a4c", step=144)
    yield specks(rng, 0, 20, 576, 300, 26, [CREAM, PINK, AMBER], (7, 2), 0.35) + ground_shade(576)


@piece(-330, -84, 660, 168)
def ring_mat(rng):
    wedges = around(path("M0 0L-58 -290H58Z", "#8f4478"), 8)
    mat = circle(0, 0, 320, "#342a4c") + circle(0, 0, 300, "#66588a") + wedges + ring(0, 0, 300, AMBER, 10)
    yield group(mat + circle(0, 0, 70, "#5ab878"), scale=(1, 0.25), opacity=0.6)
