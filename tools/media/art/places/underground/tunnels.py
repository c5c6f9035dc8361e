"""The disused tunnels: ring after ring of iron, a great fan, and the machine that dug them."""

from places.facade import masonry, streaks
from places.paint import clip, fade, glow, linear, radial, tiled
from places.paving import GROUND_DEPTH, ground_shade, pool
from places.shapes import DARK, around, ring, slab, specks, stripes, tube
from places.sheet import Sheet
from places.signs import board, scrawl
from places.underground import AMBER, CREAM, GREEN, IRON, MAROON, ROCK, SLIME
from svg import circle, ellipse, group, light, line, path, polygon, rect, shade, text

piece = Sheet("underground")
draw = piece.draw
LINING = "#3c5068"
SPORE = "#60e8e0"


@piece(0, -648, 576, 648)
def cavern(rng):
    yield rect(0, -648, 576, 648, linear("#0f1628", "#16304a", "#2a7078"))
    for tone, base, step in (("#1f4c60", -150, 96), ("#1b3a52", -300, 144)):
        arches = "".join(f"M{x} {base - 90}h{step}V0h-9V{base}a{step / 2 - 9} {step / 2 - 9} 0 0 0 {18 - step} 0V0h-9Z"
                         for x in range(0, 576, step))
        yield path(arches, tone, opacity=0.8)
    yield specks(rng, 0, -420, 576, 400, 50, [SPORE], (2, 2)) + rect(0, -110, 576, 110, fade(SPORE, 0, 0.35))


@piece(0, -648, 720, 648)
def dripstones(rng):
    shapes = rect(0, -648, 720, 190, "#16243a")
    for x in range(0, 720, 48):
        drop, rise = rng.randint(60, 220), rng.randint(20, 130)
        shapes += path(f"M{x - 14} -460q30 40 38 {drop}q8 {40 - drop} 38 {-drop}Z", "#16243a")
        shapes += path(f"M{x - 20} 0q26 -20 34 {-rise}q10 {rise - 20} 44 {rise}Z", "#1a3048")
    yield tiled(shapes, 720)


@piece(0, -648, 216, 648)
def lining(rng):
    yield rect(0, -648, 216, 648, linear("#131a2c", ROCK, LINING, shade(LINING)))
    yield line("".join(f"M0 {y}h216" for y in (-60, -150, -250, -340, -420, -490, -550)), DARK, 3, opacity=0.35)
    rib = "M40 0Q-6 -300 70 -648"
    yield streaks(rng, 0, -340, 216, 220, 6, "#8a5a40", 0.35)
    for x in (0, 108):
        yield group(group(line(rib, DARK, 20, opacity=0.3), 7) + line(rib, "#445a72", 16)
                    + line(rib, "#7a90a0", 5, stroke_dasharray="0.1 30"), x)
    yield rect(0, -648, 216, 330, fade("#0f1424", 0.9, 0))
    for y, colour in ((-226, MAROON), (-212, "#8a7a48"), (-198, "#1c2638")):
        yield tiled(line(f"M26 {y}q108 30 216 0", colour, 6), 216)
    yield slab(20, -236, 12, 50, IRON) + tube(0, -74, 216, 28, "#4a6a68") + slab(150, -79, 14, 38, "#5a7a74")
    yield rect(0, -22, 216, 22, "#222e42")


@piece(-50, -648, 130, 648)
def broken_edge(rng):
    """Hides the end of a stretch of lining, where the cavern shows through."""
    edge = [(rng.randint(14, 44) + (30 if y < -440 or y > -60 else 0), y) for y in range(-648, 1, 36)]
    outline = polygon([(-46, -648), *edge, (-46, 0)], DARK)
    yield clip(masonry(rng, -50, -648, 144, 648, "#4a4c62")
               + rect(-50, -648, 144, 420, fade("#0f1424", 0.95, 0)), outline)


@piece(-190, -190, 380, 380)
def fan_well(rng):
    yield circle(0, 0, 188, IRON) + ring(0, 0, 176, "#5a7080", 16) + around(circle(0, 176, 4, "#9ab0b8"), 24)
    yield circle(0, 0, 166, radial("#ffe8b0", "#f0a050", "#8a4838"))


@piece(-164, -164, 328, 328)
def fan(rng):
    yield around(path("M-14 -20Q-70 -90 -44 -154Q10 -170 44 -150Q40 -70 14 -20Z", "#263046"), 5)
    yield circle(0, 0, 36, "#3c4c60") + circle(0, 0, 14, IRON)


@piece(-420, -440, 840, 444)
def borer(rng):
    paint = "#a8843c"
    yield tube(-400, -300, 220, 250, "#566878", 14) + tube(-220, -380, 470, 370, paint, 20)
    yield from (rect(x, -380, 8, 370, DARK, opacity=0.25) for x in (-150, 170))
    yield line("M-136 -366V-24M156 -366V-24", light(paint), 6, stroke_dasharray="0.1 26")
    yield stripes(190, -380, 50, 370, step=60) + streaks(rng, -210, -370, 400, 260, 22, "#6a3428", 0.5)
    yield path("M250 -400Q330 -330 412 -196Q330 -60 250 4Z", linear("#9aa8b4", "#5a6a80", "#384458"))
    yield slab(236, -410, 26, 414, IRON, 8)
    yield line("M266 -380Q320 -200 280 -24M300 -340Q350 -200 316 -64M340 -290Q374 -200 352 -110", IRON, 7)
    yield from (path(f"M{266 + i * 24} {-196 + side * (188 - i * 30)}l26 {side * 8}l-6 {-side * 30}Z", "#b8c4c8")
                for i in range(6) for side in (-1, 1))
    yield text(10, -226, "BORING", 66, "#3a3040") + text(10, -190, "and proud of it", 26, "#3a3040")
    yield from (circle(x, -120, 26, IRON) + circle(x, -120, 19, "#70d8c8") + glow(x, -120, 50, 50, SPORE)
                for x in (-80, 10, 100))
    yield line("M-400 -240h170M-400 -110h170", IRON, 12)
    yield line("M-340 -300q0 -100 130 -70M-300 -300q10 -60 84 -44", MAROON, 10)
    yield rect(-410, -56, 620, 58, "#1c2436", radius=28)
    yield "".join(circle(x, -27, 19, "#4a586c") for x in range(-380, 200, 56))


@piece(-110, -120, 220, 124)
def mushrooms(rng):
    yield glow(0, -50, 110, 66, SPORE, 0.45)
    for x, tall, wide in ((-8, 84, 36), (-52, 48, 24), (40, 58, 26), (72, 26, 15), (-80, 22, 13), (14, 26, 14)):
        yield line(f"M{x * 0.8} 0Q{x * 0.8} {-tall / 2} {x} {-tall}", "#a0d0cc", wide / 3.5)
        yield path(f"M{x - wide} {-tall}a{wide} {wide * 0.7} 0 0 1 {wide * 2} 0q{-wide} 9 {-wide * 2} 0Z",
                   linear(SPORE, "#3890b0"))
        yield circle(x - wide / 3, -tall - wide / 3, wide / 7, "#e0fff8")
        yield circle(x + wide / 2.4, -tall - 4, wide / 9, "#e0fff8")


@piece(-150, -90, 300, 94)
def rubble(rng):
    yield path("M-146 2Q-60 -80 0 -76Q70 -70 146 2Z", "#2a364c")
    for _ in range(26):
        x = rng.randint(-112, 100)
        yield group(slab(-14, -8, 28, 15, rng.choice(("#4a4c62", "#5a5868", "#3c4860"))), x,
                    -rng.uniform(12, 76 - abs(x) * 0.55), rng.randint(-40, 40))


@piece(-24, -30, 48, 64)
def cage_lamp(rng):
    yield slab(-14, -28, 28, 14, IRON, 4) + rect(-13, -15, 26, 40, "#ffe0a0", radius=12)
    yield line("M-13 -2h26M-13 11h26M0 -15v40", "#8a6038")


@piece(-40, -250, 80, 252)
def track_signal(rng):
    yield tube(-5, -170, 10, 170, "#5a6a7a") + slab(-24, -246, 48, 92, "#1a2232", 22) + slab(-16, -22, 32, 22, IRON)
    yield circle(0, -222, 13, "#f05858") + circle(0, -180, 13, "#24463c")
    yield board(0, -140, 66, 40, CREAM, IRON, ("DON'T", 17))


@piece(-160, -290, 320, 290)
def lair_door(rng):
    yield slab(-110, -240, 220, 240, "#5a6478", 30) + rect(-90, -220, 180, 220, "#40284c", radius=20)
    yield glow(20, -100, 90, 120, "#f060c0", 0.8) + slab(-90, -220, 116, 220, "#6a5070", 16)
    yield ring(-30, -110, 28, AMBER, 6)
    yield group(around(rect(-2, -28, 4, 28, AMBER), 5), -30, -110)
    yield group(board(0, 0, 270, 44, CREAM, MAROON, ("LOST PROPERTY", 28)), 0, -280, -3)


@piece(-140, -60, 280, 110,
       variants={"turn": ("turn back", "(pretty please)"), "eddy": ("EDDY WAS HERE", "and here, and here")})
def graffiti(rng, words):
    yield scrawl(0, -10, words[0], 32, "#e070c0") + scrawl(6, 24, words[1], 22, SLIME)


@piece(-50, -26, 84, 28)
def rat(rng):
    yield line("M-18 -6q-14 -14 -30 -4", "#a07888") + path("M-20 -2Q-16 -24 8 -18L30 -5L8 -1Z", "#171c2c")
    yield circle(11, -19, 5, "#171c2c") + circle(19, -10, 1.6, "#ff8080")


@piece(0, 0, 576, GROUND_DEPTH)
def track_bed(rng):
    yield rect(0, 0, 576, GROUND_DEPTH, "#3c465c")
    yield specks(rng, 0, 4, 576, 330, 520, ["#566078", "#2a3248", "#48546c"], (7, 3))
    yield tiled("".join(path(f"M{x} 92h40l-92 132h-44Z", "#544c58") + path(f"M{x - 96} 224h44v6h-44Z", "#302c40")
                        for x in range(48, 624, 96)), 576)
    yield from (rect(0, y, 576, 11, "#2a2c40") + rect(0, y - 2, 576, 5, "#8498a8") for y in (108, 198))
    yield ground_shade(576, 0.55)


@piece(-120, -22, 240, 44, variants={"cold": SPORE, "slime": SLIME})
def puddle(rng, gleam):
    yield pool(shade(GREEN), gleam)


@piece(-220, 0, 440, 330)
def hanging_cables(rng):
    yield line("M-210 0Q-60 560 120 0M-120 0Q60 500 210 0M-30 0q-6 200 24 300", "#0e1422", 9)
    yield ellipse(-4, 306, 8, 14, "#0e1422")
