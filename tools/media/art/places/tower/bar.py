"""The sky bar: glass all round, a wall of bottles, a piano and a dance floor."""

from places.folk import bystander
from places.paint import clip, fade, glow, linear
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import DARK, slab, specks, tube
from places.sheet import Sheet
from places.signs import board, neon, neon_line
from places.tower import CREAM, GILT, GOLD, NIGHT, PLUM, VELVET
from svg import circle, ellipse, group, light, line, path, rect, shade

piece = Sheet("tower")
draw = piece.draw
PINK = "#ff68b0"
ICE = "#60e0f0"
LACQUER = "#281a44"


@piece(0, -648, 360, 648)
def panorama(rng):
    yield path("M60 -30L230 -400h50L110 -30ZM140 -30L310 -400h14L154 -30Z", "#ffffff", opacity=0.05)
    yield path("M0 0V-648H360V0H350V-330Q350 -410 270 -410H90Q10 -410 10 -330V0Z", LACQUER)
    yield line("M10 -30V-330Q10 -410 90 -410H270Q350 -410 350 -330V-30", GOLD, 3) + rect(0, -34, 360, 34, LACQUER)
    yield rect(0, -36, 360, 3, PINK) + rect(0, -33, 360, 24, fade(PINK, 0.35, 0))
    yield rect(0, -96, 360, 4, GOLD, opacity=0.7)
    yield rect(0, -446, 360, 3, ICE) + rect(0, -490, 360, 44, fade(ICE, 0, 0.25))
    yield specks(rng, 0, -640, 360, 150, 26, [CREAM], (2, 2))


@piece(-370, -420, 740, 424)
def counter(rng):
    yield rect(-330, -410, 660, 410, LACQUER, radius=40)
    yield rect(-310, -310, 620, 210, linear("#7a3080", "#e88878"), radius=12)
    for y in (-244, -180, -116):
        for x in range(-298, 290, 21):
            tall, tone = rng.randint(22, 36), rng.choice(("#58b898", "#f0c068", "#8848a0", "#f4e0d0", "#b04058"))
            yield path(f"M{x} {y}v{-tall}l5 -6v-11h4v11l5 6V{y}Z", tone, opacity=0.85)
        yield rect(-310, y, 620, 4, CREAM)
    yield neon(0, -350, "THE HIGH RATE", 54, PINK) + neon(0, -322, "happy hour: cancelled", 20, ICE)
    yield bystander(rng, 120, -20, LACQUER, 1.25)
    yield slab(-350, -100, 700, 102, PLUM) + line("".join(f"M{x} -96V0" for x in range(-330, 340, 22)), shade(PLUM), 5)
    yield rect(-350, -98, 700, 50, fade(ICE, 0.45, 0)) + slab(-364, -112, 728, 14, GOLD, 6)
    yield from (line(f"M{x} -60V0m-18 0h36", GOLD, 5) + slab(x - 26, -72, 52, 16, VELVET, 8)
                for x in range(-280, 300, 112))


@piece(-170, -150, 340, 152)
def booth(rng):
    yield from (slab(x - 26, -136 + abs(x) // 6, 52, 110, VELVET, 22) for x in (-135, 135, -90, 90, -45, 45, 0))
    yield slab(-164, -52, 328, 52, shade(VELVET, 0.25), 12) + tube(-6, -70, 12, 70, GOLD) + ellipse(0, -2, 34, 5, GOLD)
    yield slab(-76, -78, 152, 10, CREAM, 5) + glow(0, -102, 56, 44, "#ffd890", 0.8)
    yield path("M-14 -96l5 -22h18l5 22ZM-2 -96h4v18h-4Z", CREAM)
    yield line("M-54 -102h20l-10 12ZM-44 -90v11M36 -102h20l-10 12ZM46 -90v11", ICE)


@piece(-220, -250, 440, 254)
def piano(rng):
    white = "#d8d0e0"
    yield slab(-214, -22, 428, 24, LACQUER, 8) + rect(-208, -12, 416, 3, PINK)
    yield path("M-70 -136L130 -244Q170 -200 150 -136Z", shade(white))
    yield line("M-70 -136L130 -244", white, 8) + line("M96 -222l14 86", GOLD, 4)
    yield path("M-110 -112h34v-26H160v48H-110Z", white)
    yield path("M-84 -90h16l-5 68h-6ZM126 -90h16l-5 68h-6Z", white) + rect(-110, -116, 34, 5, DARK)
    yield rect(-76, -100, 236, 3, GOLD)
    yield slab(-190, -72, 60, 14, VELVET, 5) + line("M-182 -58v36M-138 -58v36", GOLD, 4)
    yield board(36, -84, 150, 44, NIGHT, CREAM, ("PIANIST EVICTED", 14), ("plays itself", 15))


@piece(-130, -200, 260, 202)
def guests(rng):
    yield bystander(rng, -74, 0, "#58387c", 1.2) + bystander(rng, 70, 0, "#6c3470", 1.12)
    yield line("M-56 -120l24 14l10 -22", "#58387c", 9) + line("M52 -112l-22 10l-8 -20", "#6c3470", 9)
    yield path("M-30 -150h18l-9 16ZM12 -144h18l-9 16Z", "#f8d888") + line("M0 -84V-2m-22 0h44M-36 -86h72", GOLD, 5)


@piece(-90, -330, 180, 420)
def pendants(rng):
    for x, y, colour in ((-48, 10, PINK), (0, 48, "#ffd080"), (46, -12, ICE)):
        yield line(f"M{x} -328V{y}", GOLD, 1.5) + glow(x, y, 40, 40, colour, 0.7) + circle(x, y, 12, light(colour, 0.6))


@piece(-16, -40, 44, 50)
def note(rng):
    yield ellipse(0, 0, 9, 7, CREAM) + line("M8 -1V-34q4 12 15 14", CREAM, 3)


@piece(-130, -310, 260, 312)
def champagne(rng):
    yield glow(0, -180, 130, 130, "#ffd080", 0.5) + path("M-116 -84H116L124 0H-124Z", linear("#d8d0e0", "#8878a8"))
    yield path("M-116 -84H116v14" + "q-29 26 -58 0" * 4 + "Z", VELVET)
    for row in range(7):
        for i in range(7 - row):
            glass = (path("M-14 -30H14Q12 -16 0 -15Q-12 -16 -14 -30Z", "#f8d888")
                     + line("M0 -15V-1M-7 -1H7M-14 -30H14", CREAM, 1.5))
            yield group(glass, (i - (6 - row) / 2) * 31, -84 - row * 30)


@piece(-100, -150, 200, 260)
def cocktail_sign(rng):
    yield neon_line("M-76 -90H76L0 0ZM0 0V84M-40 88H40", ICE) + neon_line("M-6 -40L52 -132", PINK)
    yield circle(10, -62, 13, "#a0f080")


@piece(-60, -330, 120, 390)
def mirror_ball(rng):
    facets = "".join(rect(x, y, 11, 11, rng.choice((CREAM, "#a898d0", "#7868b0", ICE, PINK, "#c8c0e8")))
                     for x in range(-48, 48, 12) for y in range(-48, 48, 12))
    yield line("M0 -326V-40", GOLD) + circle(0, 0, 47, NIGHT) + clip(facets, circle(0, 0, 46, DARK))
    yield glow(-14, -14, 44, 44, "#ffffff", 0.8)


@piece(-260, -230, 520, 232)
def decks(rng):
    for x in (-200, 200):
        yield slab(x - 52, -220, 104, 220, LACQUER, 8)
        yield from (circle(x - 3, y, r, GOLD) + circle(x - 3, y, r - 4, NIGHT) + circle(x - 3, y, r / 3, PLUM)
                    for y, r in ((-60, 40), (-158, 28)))
    yield slab(-130, -110, 260, 110, PLUM, 8) + neon(0, -66, "DJ LEASE", 30, ICE) + rect(-136, -118, 272, 10, GILT)
    yield ellipse(-64, -122, 40, 5, DARK) + ellipse(64, -122, 40, 5, DARK)
    yield from (rect(x, -10 - (tall := rng.randint(8, 40)), 10, tall, PINK) for x in range(-110, 110, 15))


@piece(-530, 0, 920, 204, variants={beat: beat for beat in (0, 1)})
def dance_floor(rng, beat):
    rows = (0, 36, 82, 138, 202)
    for row, (top, bottom) in enumerate(zip(rows, rows[1:])):
        for column in range(8):
            colour = (PINK, PLUM, ICE, PLUM)[(row + column + beat) % 4]
            yield path(f"M{column * 96 - 380 - top * 0.7} {top + 2}h90l{(top - bottom) * 0.7} {bottom - top - 3}h-90Z",
                       colour, opacity=0.3)


@piece(0, 0, 576, GROUND_DEPTH)
def bar_floor(rng):
    yield stone_tile(rng, 576, ["#443064", "#3e2c5e"], "#5c4078", step=192)
    yield specks(rng, 0, 20, 576, 310, 80, [GOLD, PINK, ICE], (4, 1.5), 0.35)
    yield rect(0, 0, 576, 130, fade(PINK, 0.2, 0)) + ground_shade(576)


@piece(-100, -130, 200, 132)
def near_table(rng):
    yield ellipse(0, -56, 96, 12, "#1a1030") + rect(-8, -56, 16, 58, "#1a1030")
    yield line("M-90 -60q90 -14 180 0", light(PLUM, 0.1))
    yield path("M-50 -62v-40l6 -8v-16h8v16l6 8v40ZM14 -104h36l-16 20v22h-4v-22Z", "#1a1030")
