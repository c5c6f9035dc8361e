"""William's club, The Late Bill, outside and in."""

from random import Random

from places import horizon, paving
from places.facade import IRON, PAPER, arch, bulbs, plaster, railing, shelves
from places.folk import crowd, person
from places.paint import clip, fade, glow, linear, radial, write
from places.row.blackout import car
from places.shapes import star
from places.signs import fascia, fitted, fitted_neon, neon_line, poster
from svg import circle, ellipse, group, light, line, mix, path, polygon, rect, shade

KIT = "places/row/"
GOLD = "#d8a858"
PINK = "#ff5fb0"
CYAN = "#50e0ff"
VELVET = "#8a2448"
STONE = "#34285c"


def crown(colour):
    return neon_line("M-44 26l-10 -50l30 22l24 -36l24 36l30 -22l-10 50z", colour)


def sunburst(x, y, radius, colour):
    rays = "".join(
        group(path(f"M0 0L-{radius / 11} {-radius}h{radius / 5.5}z", colour), x, y, turn) for turn in range(-80, 81, 20)
    )
    return rays + path(f"M{x - radius / 4} {y}a1 1 0 0 1 {radius / 2} 0z", light(colour, 0.3))


def entrance(rng):
    art = ""
    for half, top, tone in ((288, -380, 0), (236, -440, 0.05), (170, -500, 0.1), (80, -556, 0.15)):
        art += rect(-half, top, half * 2, -top, light(STONE, tone * 0.6)) + rect(-half - 4, top, half * 2 + 8, 6, GOLD)
    art += sunburst(0, -400, 120, shade(GOLD, 0.35))
    for x in (-262, 262):
        art += "".join(neon_line(f"M{x + step} -40V{-350 + abs(step) * 2}", CYAN, 3) for step in (-14, 0, 14))
    art += rect(-128, -216, 256, 216, shade(GOLD, 0.35)) + rect(-118, -206, 236, 206, linear("#c83c8c", "#ff9ab0"))
    art += group(crowd(rng, 120, 3, "#a02c78", 0.85, ("cheer", "wave")), -60, 0, 0, 0.85)
    for x in (-118, 54):
        studs = "".join(circle(x + 14 + i % 3 * 18, -100 + i // 3 * 22, 2.5, GOLD) for i in range(12))
        art += rect(x, -206, 64, 206, VELVET) + circle(x + 32, -152, 19, "#ff9ab0", stroke=GOLD, stroke_width=5) + studs
    for x, words, colour in ((-184, "LIVE BILL", "#a8609a"), (184, "NO REFUNDS", "#5a88b0")):
        art += rect(x - 40, -178, 80, 106, GOLD) + poster(x, -172, words, colour, 0, 70)
    art += path("M-232 -282h464l-18 66h-428z", "#1c1438", stroke=GOLD, stroke_width=4)
    art += fitted(0, -249, "IF YOU HAVE TO ASK, YOU'RE NOT IN", 400, 21, "#f0dcb8")
    write(KIT + "club_front", (-294, -560, 588, 560), art + rect(-226, -392, 452, 100, "#1c1438", radius=16))
    write(KIT + "club_name", (-230, -50, 460, 100), fitted_neon(0, 0, "THE LATE BILL", 440, 56, PINK))
    write(KIT + "club_bulbs", (-232, -46, 464, 92), bulbs((x, y) for x in range(-210, 200, 36) for y in (-28, 28)))
    write(KIT + "neon_crown", (-66, -50, 132, 88), crown("#ffd050"))

    bay = plaster(rng, 0, -300, 216, 300, STONE) + rect(0, -306, 216, 8, shade(GOLD, 0.3))
    bay += line("".join(f"M{x} -262l9 -14l9 14" for x in range(0, 216, 18)), shade(GOLD, 0.4), 2.5)
    bay += arch(52, -240, 112, 170, shade(GOLD, 0.4)) + arch(58, -234, 100, 158, linear("#4c2c98", "#c8489c"))
    bay += sunburst(108, -76, 62, "#3a2468") + line("M91 -230v154M125 -230v154M58 -180h100", "#3a2468", 3)
    bay += line("M6 -250v250M16 -250v250M200 -250v250M210 -250v250", light(STONE, 0.1), 5) + rect(
        0, -36, 216, 36, shade(STONE)
    )
    write(KIT + "club_bay", (0, -306, 216, 306), bay)


def forecourt(rng):
    horizon.sky(KIT + "sky_night", (0, "#0c0c2c"), (0.55, "#241c58"), (1, "#7a3080"))
    tar = "#302a50"
    paving.ground(
        KIT + "forecourt",
        shade(tar, 0.3),
        paving.flags(rng, paving.rows(0, 30, 1.14), 144, "#443a68", 0.08, stagger=False),
    )
    carpet = polygon([(-112, 0), (112, 0), (210, 336), (-210, 336)], linear("#a83058", "#5c1c44"))
    write(KIT + "carpet", (-210, 0, 420, 336), carpet + line("M-100 0L-192 336M100 0L192 336", GOLD, 3, opacity=0.6))
    rope = line("M10 -66Q64 -20 118 -66", "#b03058", 7) + rect(7, -72, 6, 72, GOLD) + circle(10, -76, 8, light(GOLD))
    write(KIT + "rope", (0, -86, 108, 90), group(rope, -108) + rope + ellipse(10, -2, 10, 4, GOLD))
    for name in ("queue_a", "queue_b"):
        write(KIT + name, (-20, -190, 300, 194), crowd(rng, 260, 4, "#4a2c70", 0.42))
    write(KIT + "limousine", (-260, -118, 520, 126), car("#b8a8cc", 500) + star(0, -44, 10, GOLD))
    fronds = "".join(
        group(path("M0 0q30 -40 84 -8q-40 -12 -84 8z", tone), 0, -190, turn, (side, 1))
        for side in (-1, 1)
        for turn, tone in ((-50 * side, "#2f6a78"), (-15 * side, "#285868"), (25 * side, "#204458"))
    )
    write(
        KIT + "potted_palm",
        (-90, -268, 180, 270),
        line("M0 -40q-8 -80 0 -150", "#5a4058", 10)
        + fronds
        + path("M-30 -52h60l-9 52h-42z", shade(GOLD, 0.3))
        + rect(-34, -56, 68, 9, GOLD),
    )


def hall(rng):
    """The back of the room, a balcony full of onlookers, and the dance floor."""
    wall = rect(0, -612, 288, 612, linear("#140c30", "#341a5c", "#4a1c60"))
    wall += "".join(
        neon_line(f"M{144 - r} -120V-400a{r} {r} 0 0 1 {r * 2} 0V-120", colour, 2.5)
        for r, colour in ((110, "#7a48d8"), (84, "#a040b0"), (58, "#5058d0"))
    )
    write(KIT + "hall_wall", (0, -612, 288, 612), wall)
    balcony = group(crowd(rng, 400, 7, "#2c1850", 0.72, ("cheer", "wave", "rest")), 16, -236, 0, (1, 0.8))
    balcony += railing(0, -236, 432, 54, shade(GOLD, 0.5), 18) + rect(0, -238, 432, 32, "#24164a")
    balcony += neon_line("M-20 -220H452", PINK, 3) + rect(0, -206, 432, 60, fade("#0e0824", 0.6, 0))
    balcony += rect(200, -206, 32, 206, "#2c1c54") + rect(194, -206, 44, 10, shade(GOLD, 0.4))
    write(KIT + "balcony", (0, -384, 432, 384), balcony)
    tiles = ""
    depths = paving.rows(0, 32, 1.13)
    for row, (top, bottom) in enumerate(zip(depths, depths[1:])):
        for column in range(8):
            tone = rng.choice(("#6a3080", "#34488c", "#56348c")) if (row + column) % 2 else "#2e2258"
            tiles += paving.slab(column * 108, top, 103, bottom - top - 4, radial(light(tone, 0.08), shade(tone, 0.15)))
    paving.ground(KIT + "dance_floor", "#1a1238", tiles)
    write(KIT + "dancers", (-20, -190, 340, 194), crowd(rng, 300, 5, "#3c1c64", 0.6, ("cheer", "wave", "hips")))
    write(
        KIT + "near_hands",
        (-20, -84, 340, 84),
        group(crowd(rng, 230, 3, "#120a28", 1, ("cheer", "wave")), 0, 140, 0, 1.25),
    )


def stage(rng):
    art = rect(-270, -470, 540, 470, "#1c1040") + sunburst(0, -110, 262, "#4c2470")
    for side in (-1, 1):
        drape = path("M290 -480H150q10 200 104 290q-16 90 -10 190h46z", VELVET)
        drape += line("M190 -480q6 180 72 286M236 -480q0 170 34 286M268 -180l-4 180", shade(VELVET, 0.35), 7)
        art += group(drape + line("M250 -190h40", GOLD, 8), scale=(side, 1))
    art += "".join(
        path(f"M{x} -490h116v26q-58 44 -116 0z", light(VELVET, 0.06), stroke=GOLD, stroke_width=3)
        for x in range(-290, 290, 116)
    )
    art += fitted_neon(0, -290, "WILLIAM", 300, 60, PINK)
    write(KIT + "stage", (-292, -492, 584, 492), art)
    desk = path("M-120 -132h240l-14 88h-212z", "#2c2058") + rect(-128, -138, 256, 10, GOLD)
    desk += "".join(ellipse(x, -141, 34, 5, IRON) for x in (-70, 70))
    desk += (
        rect(-290, -46, 580, 46, "#281a50")
        + rect(-290, -48, 580, 5, GOLD)
        + bulbs((x, -22) for x in range(-264, 270, 44))
    )
    write(KIT + "decks", (-290, -148, 580, 148), desk)
    jockey = person(rng, "#4c2470", 0.25, "wave", "#40b8c0") + line("M-17 -134a17 21 0 0 1 34 0", PAPER, 4)
    write(KIT + "jockey", (-46, -176, 100, 116), jockey + line("M-16 -138v8M16 -138v8", PINK, 9))
    write(
        KIT + "meter",
        (-10, -64, 20, 64),
        "".join(rect(-9, -8 - i * 9, 18, 7, mix(CYAN, PINK, i / 6)) for i in range(7)),
    )
    write(
        KIT + "speaker",
        (-62, -250, 124, 250),
        rect(-60, -250, 120, 250, "#1a1434", radius=6)
        + rect(-40, -240, 80, 26, "#342c58", radius=8)
        + line("M-58 -106h116M-58 -206h116", "#40386a", 3),
    )
    cone = circle(0, 0, 42, radial("#120c28", "#443c74"), stroke="#6a5aa8", stroke_width=4) + circle(
        0, 0, 13, "#5a4e94"
    )
    write(KIT + "woofer", (-46, -46, 92, 92), cone)
    facets = "".join(
        rect(x, y, 10, 10, rng.choice(("#c8c0f0", "#8a80c8", "#5a509c", "#f0c8f0")))
        for x in range(-42, 42, 12)
        for y in range(158, 242, 12)
    )
    ball = clip(rect(-42, 158, 84, 84, "#3c3478") + facets, circle(0, 200, 40, "#000000"))
    write(
        KIT + "mirror_ball",
        (-42, 0, 84, 244),
        line("M0 0v162", "#6a5aa8", 3) + ball + glow(-12, 186, 24, 24, "#ffffff", 0.8),
    )


def lounge(rng):
    bar = rect(10, -204, 340, 204, linear("#1c5878", "#2c2460")) + group(
        shelves(rng, 320, (-160, -118), ("#58b8c8", "#c878b8", "#d8b068", "#78c898"), CYAN), 180
    )
    bar += group(person(rng, "#2c2460", 0.3, "phone", "#e0d8e8"), 120, 0) + rect(0, -84, 360, 84, "#301c54")
    bar += rect(-6, -92, 372, 10, GOLD) + neon_line("M10 -70H350", CYAN, 3)
    bar += "".join(
        line(f"M{x} -50v48m-14 0h28", GOLD, 4) + rect(x - 22, -60, 44, 12, "#b03058", radius=6) for x in (50, 180, 310)
    )
    bar += "".join(path(f"M{x - 9} -116h18l-8 12v10h5v2h-12v-2h5v-10z", "#f0b8d8") for x in (200, 236, 300))
    write(KIT + "bar", (-8, -206, 376, 206), bar)
    booth = "".join(
        arch(x, -140 + abs(x - 130) * 0.3, 44, 110, VELVET, stroke=shade(VELVET), stroke_width=3)
        for x in range(10, 260, 40)
    )
    booth += rect(0, -52, 304, 52, shade(VELVET, 0.2), radius=12) + line("M152 -70v68m-26 0h52M92 -72h120", GOLD, 7)
    booth += "".join(
        rect(x, -76 - tall, 26, tall, "#6aa878") + rect(x + 9, -76 - tall, 8, tall, PAPER)
        for x, tall in ((104, 14), (134, 26), (164, 10))
    )
    write(
        KIT + "booth",
        (-2, -200, 308, 202),
        booth + fascia(72, -196, 160, 44, "RESERVED", "#1c1438", GOLD, "FOR THE RENT"),
    )


def draw():
    for part in (entrance, forecourt, hall, stage, lounge):
        part(Random(part.__name__))
