"""The yard: mountains of scrap, the magnet crane and the beast that someone welded together on a slow day."""

import math

from places.cars import car_body, tyres, wheel
from places.facade import ribs, streaks
from places.horizon import cloud
from places.paint import clip, fade, glow, linear, tiled
from places.paving import GROUND_DEPTH, ground_shade, pool
from places.scrapyard import CREAM, DIRT, EMBER, OCHRE, PAINTS, RUST, SOOT, STEEL
from places.shapes import DARK, gear, ring, slab, specks, stripes, truss, tube
from places.sheet import Sheet
from places.signs import board, lettering, scrawl
from svg import circle, ellipse, group, light, line, mix, path, polygon, rect, shade

piece = Sheet("scrapyard")
draw = piece.draw


def oddment(rng, colour):
    """One piece of junk, about 50 px across."""
    return rng.choice((
        ring(0, 0, 17, shade(colour, 0.5), 11), gear(24, 9, colour), tube(-38, -6, 76, 12, colour),
        slab(-20, -22, 40, 44, colour, 4) + circle(0, 3, 13, shade(colour, 0.5)), ribs(-28, -16, 56, 32, colour),
        path("M-26 20V-4L-10 -24H26V20Z", colour) + path("M-17 -4L-7 -18H20V-4Z", shade(colour, 0.6)),
        slab(-15, -22, 30, 44, colour, 4) + line("M-15 -8h30M-15 8h30", shade(colour), 3),
        line("M-24 0l8 -10l4 20l8 -20l4 20l8 -20l4 20l8 -10", light(colour), 3)))


def scrap_hill(rng, width, height, count, haze, share):
    """A mound centred on x = 0, its colours drawn `share` of the way towards `haze`."""
    def crest(x):
        return height * (1 + math.cos(2 * math.pi * x / width)) / 2

    outline = [(x, -crest(x)) for x in range(-width // 2, width // 2 + 1, 10)]
    shapes = polygon([(-width / 2, 4), *outline, (width / 2, 4)], mix(SOOT, haze, share))
    places = [(x := round(rng.triangular(-0.42, 0.42) * width), -round(crest(x) * rng.random() ** 0.6))
              for _ in range(count)]
    for x, y in sorted(places, key=lambda place: place[1]):
        colour = mix(mix(rng.choice((*PAINTS, RUST, RUST)), SOOT, 0.45 * (1 + y / height)), haze, share)
        shapes += group(oddment(rng, colour), x, y, rng.randint(-50, 50), 1 - share / 2)
    return shapes


def wreck(rng, colour):
    rust = specks(rng, -126, -64, 252, 36, 9, [RUST, shade(RUST)], (18, 7), 0.8)
    return car_body(colour, SOOT) + rust + line("M20 -92l-8 12l14 4l-6 10", CREAM, 1.5, opacity=0.5)


@piece(0, -648, 72, 648, variants={"sunset": ("#4a2848", "#a04840", "#e88840", "#f8d070"),
                                   "night": ("#181228", "#38203c", "#7a3038", "#d86030")})
def sky(rng, colours):
    yield rect(0, -648, 72, 648, linear(*colours))


@piece(-130, -130, 260, 260)
def sun(rng):
    bands = "".join(rect(-130, top, 260, tall, DARK) for top, tall in ((-130, 130), (5, 22), (34, 18), (61, 70)))
    yield glow(0, 0, 130, 130, "#ffe8a0", 0.7) + clip(circle(0, 0, 92, linear("#fff0b8", "#ffc060")), bands)


@piece(-240, -56, 480, 56)
def soot_cloud(rng):
    yield cloud(rng, 480, 56, "#8a4044", "#e08a50")


@piece(0, -360, 936, 360)
def works(rng):
    colour = "#b8684c"
    for x in (110, 250, 720):
        yield path(f"M{x - 66} 0Q{x - 24} -130 {x - 42} -220h84Q{x + 24} -130 {x + 66} 0Z", colour)
    for x, tall in ((400, 300), (440, 260), (590, 280), (870, 240)):
        yield path(f"M{x - 12} 0l5 {-tall}h14l5 {tall}Z", colour) + rect(x - 8, 20 - tall, 16, 14, light(colour, 0.2))
        yield from (glow(x + i * 13, -tall - 8 - i * 8, 14 + i * 5, 10 + i * 3, "#8a4044") for i in range(4))
    yield path("M0 0V-110" + "l72 -34v34" * 13 + "V0Z", colour) + truss((440, -190), (720, -130), 12, colour, 3)
    yield rect(0, -170, 936, 170, fade("#f8b860", 0, 0.7))


@piece(0, -290, 1080, 290)
def hills(rng):
    mounds = ((170, 560, 240), (560, 480, 160), (880, 520, 205))
    yield tiled("".join(group(scrap_hill(rng, wide, tall, 60, "#8a4840", 0.68), x) for x, wide, tall in mounds), 1080)
    yield rect(0, -110, 1080, 110, fade("#d88048", 0, 0.55))


@piece(-280, -230, 560, 234)
def heap(rng):
    yield scrap_hill(rng, 560, 185, 130, RUST, 0.15)


@piece(-200, -100, 400, 104)
def near_heap(rng):
    yield scrap_hill(rng, 400, 66, 30, "#241828", 0.72)


@piece(0, -190, 432, 190)
def fence(rng):
    for x in range(0, 432, 72):
        tall = rng.randint(140, 166)
        yield ribs(x, -tall, 72, tall, mix(rng.choice(PAINTS), DIRT, 0.55))
        yield streaks(rng, x, -tall, 72, 110, 4, RUST, 0.8)
    yield rect(0, -112, 432, 7, SOOT, opacity=0.5) + rect(0, -60, 432, 60, fade(SOOT, 0, 0.6))
    yield from (rect(x, -186, 6, 186, SOOT) for x in (70, 286))
    yield tiled("".join(ring(x, -174, 13, SOOT, 1.5) for x in range(0, 432, 18)), 432)


@piece(-150, -330, 300, 332, variants={"tall": 5, "short": 3})
def car_stack(rng, count):
    for i, colour in enumerate(rng.sample(PAINTS, count)):
        squash = 0.95 if i == count - 1 else 0.68
        yield group(wreck(rng, shade(colour, 0.15)), rng.randint(-12, 12), 14 - i * 54, rng.randint(-3, 3),
                    ((-1) ** i, squash))


@piece(-290, -420, 580, 422)
def gate(rng):
    yield truss((-250, 0), (-250, -330), 34, RUST, 6) + truss((250, 0), (250, -330), 34, RUST, 6)
    yield truss((-280, -290), (280, -290), 44, shade(RUST), 5)
    for i, letter in enumerate("RUST IN PIECES"):
        if letter != " ":
            plate = slab(-19, -28, 38, 56, PAINTS[i % 6], 3) + lettering(0, -28, 38, 58, CREAM, (letter, 44))
            yield group(plate, -254 + i * 39, -304 + rng.randint(-5, 5), rng.randint(-8, 8))
    yield line("M-90 -270v30M90 -270v30", SOOT, 3)
    yield board(0, -244, 290, 38, SOOT, OCHRE, ("Pelktello & Sons (crushed)", 20))
    yield group(gear(34, 10, STEEL), 0, -360) + tyres(-250, 0, 4) + tyres(250, 0, 3)


@piece(-200, -470, 640, 474)
def crane(rng):
    yield line("M-120 -210L-70 -350L400 -424M-70 -350L-30 -190", SOOT, 4) + truss((40, -130), (400, -420), 34, OCHRE, 6)
    yield circle(400, -420, 18, SOOT) + circle(400, -420, 7, OCHRE) + tube(-140, -240, 14, 60, SOOT)
    yield slab(-170, -186, 180, 116, OCHRE, 8) + ribs(-150, -164, 80, 44, shade(OCHRE), 8, False)
    yield path("M0 -70V-230H70L104 -150V-70Z", light(OCHRE, 0.1)) + path("M14 -216H62L88 -152H14Z", "#f8d890")
    yield stripes(-170, -92, 274, 22) + streaks(rng, -166, -184, 170, 90, 8, RUST, 0.7) + rect(-80, -70, 110, 14, SOOT)
    yield scrawl(-80, -98, "very attractive", 20, SOOT, 0) + rect(-190, -58, 330, 60, SOOT, radius=30)
    yield from (wheel(x, -28, 24, STEEL) for x in range(-158, 120, 53))


@piece(-140, 0, 280, 290)
def magnet(rng):
    yield line("M0 0V120M0 100l-36 34M0 100l36 34", SOOT, 4) + group(wreck(rng, PAINTS[0]), 0, 256, 4)
    yield slab(-58, 130, 116, 24, STEEL, 10) + stripes(-54, 146, 108, 9) + glow(0, 158, 70, 14, "#90e0ff", 0.7)


@piece(-420, -430, 700, 434)
def beast(rng):
    """Its head is a piece of its own, so that it can nod."""
    yield path("M-120 -220Q-250 -90 -400 -160Q-260 -40 -110 -130Z", SOOT)
    for i in range(11):
        yield group(oddment(rng, mix(PAINTS[i % 6], RUST, 0.4)), -150 - i * 24, -190
                    + 90 * math.sin(i / 3.6), i * 33, 1.3 - i * 0.07)
    for x, colour in ((-10, shade(STEEL, 0.2)), (-90, light(STEEL, 0.3))):
        yield line(f"M{x} -190l50 90l-50 84", SOOT, 30)
        yield truss((x, -190), (x + 50, -100), 34, colour, 7) + truss((x + 50, -100), (x, -16), 24, colour, 7)
        yield wheel(x + 50, -100, 22, OCHRE) + path(f"M{x - 24} 2v-24h56l40 24l-28 -6l4 6l-28 -6l2 6Z", STEEL)
    yield from (group(gear(30, 12, STEEL), x, -246 - x * 0.36) for x in range(-110, 110, 48))
    yield group(tube(-140, -58, 290, 116, "#7a8a78", 56) + streaks(rng, -100, -56, 210, 100, 14, RUST, 0.8)
                + line("M-70 -56V56M80 -56V56", SOOT, 5, opacity=0.5), 0, -205, -19)
    yield group(gear(52, 12, OCHRE), -84, -176)
    yield "".join(ring(122 + i * 11, -256 - i * 17, 28, SOOT, 15) for i in range(4))
    yield line("M96 -200l44 28l26 -14m-26 14l22 14", STEEL, 8)
    yield line("M190 0v-50", SOOT, 6)
    yield board(190, -104, 150, 58, CREAM, SOOT, ("SCRAPODON", 20), ("do not feed tins", 15))


@piece(-40, -90, 230, 170)
def beast_head(rng):
    yield group(slab(0, 0, 150, 22, shade(PAINTS[1]), 8) + path("M30 1" + "l9 -18l9 18" * 6 + "Z", CREAM), 0, 12, 15)
    yield path("M40 8" + "l10 22l10 -22" * 7 + "Z", CREAM)
    yield path("M-30 12V-50Q-20 -76 50 -72L80 -44Q176 -44 184 -20V12Z", PAINTS[1])
    yield specks(rng, -20, -40, 190, 46, 8, [shade(RUST)], (16, 6)) + rect(-32, 2, 218, 10, "#a8a2b4", radius=4)
    yield glow(34, -42, 40, 40, "#ffe890", 0.9) + circle(34, -42, 14, "#fff4c0") + line("M12 -66l46 14", SOOT, 8)
    yield ribs(156, -26, 22, 22, STEEL, 7)


@piece(-340, -330, 680, 334)
def airliner(rng):
    hull = "M-290 -200H150Q250 -196 290 -120Q340 -90 326 -50Q300 -4 180 0H-280l24 -40l-34 -30l30 -44l-36 -36Z"
    livery = (rect(-340, -210, 680, 214, linear("#d8c0a8", "#b09888", "#6a5860")) + rect(-340, -84, 680, 22, PAINTS[0])
              + streaks(rng, -280, -200, 540, 180, 30, RUST, 0.6) + path("M210 -160h48l24 38h-72Z", SOOT)
              + "".join(rect(x, -134, 20, 28, "#f8c870" if x == -66 else SOOT, radius=9) for x in range(-234, 100, 42))
              + rect(120, -160, 56, 130, SOOT, radius=14)
              + lettering(-70, -190, 320, 50, "#8f3c3c", ("ALMOST AIRWAYS", 32)))
    yield group(path("M-60 0L-110 -170H-50L60 0Z", shade(PAINTS[0], 0.2)) + circle(-46, -90, 20, CREAM), -190, -150, -6)
    yield clip(livery, path(hull, DARK)) + line("M126 -30l-14 32M170 -30l-14 32M120 -16h42", STEEL, 4)
    yield tube(-130, -74, 130, 76, STEEL, 30) + ellipse(-8, -36, 16, 36, SOOT)


@piece(-40, -84, 80, 86)
def brazier(rng):
    yield tube(-30, -80, 60, 80, shade(RUST, 0.3), 4) + line("M-31 -58h62M-31 -22h62", SOOT, 4)
    yield from (circle(x, -40, 4, "#ffc060") for x in (-16, 0, 16))


@piece(-36, -90, 72, 94)
def flame(rng):
    outline = "M-24 2Q-36 -24 -16 -48Q-14 -34 -6 -34Q-12 -62 6 -86Q6 -60 20 -46Q36 -22 24 2Z"
    yield path(outline, "#f06830") + group(path(outline, "#ffb040"), scale=0.7)
    yield group(path(outline, "#fff0a0"), scale=0.38)


@piece(-60, -400, 120, 402)
def floodlight(rng):
    yield truss((0, 0), (0, -350), 18, SOOT) + slab(-52, -386, 104, 40, SOOT, 4)
    yield from (glow(x, -366, 28, 28, "#ffe8b0", 0.9) + circle(x, -366, 12, "#fff6d8") for x in (-32, 0, 32))


@piece(-90, -60, 184, 124,
       variants={"dog": ("BEWARE", "the dog is", "the nice one"), "owner": ("ONE CAREFUL", "owner", "(then Pelktello)"),
                                     "crusher": ("CRUSHER", "this way,", "in any shape")})
def notice(rng, words):
    yield board(0, -52, 168, 96, OCHRE, SOOT, (words[0], 26), (words[1], 19), (words[2], 19))
    yield streaks(rng, -80, -52, 160, 50, 5, RUST, 0.6)


@piece(-30, -20, 60, 32)
def crow(rng):
    yield path("M-28 -16Q-10 -16 0 0Q10 -16 28 -16Q12 -6 3 8H-3Q-12 -6 -28 -16Z", SOOT)


@piece(0, 0, 720, GROUND_DEPTH)
def dirt(rng):
    yield rect(0, 0, 720, GROUND_DEPTH, linear(light(DIRT, 0.14), DIRT))
    yield specks(rng, 0, 10, 720, 320, 22, [shade(DIRT, 0.2), light(DIRT, 0.14)], (90, 12), 0.4)
    yield from (tiled(line(f"M0 {y}q180 -22 360 0t360 0", shade(DIRT, 0.4), 14, stroke_dasharray="7 11.05",
                           stroke_linecap="butt", opacity=0.4), 720)
                for y in (124, 206))
    yield specks(rng, 0, 4, 720, 330, 200, [light(DIRT, 0.3), shade(DIRT, 0.5)], (4, 2))
    yield from (group(group(oddment(rng, mix(rng.choice(PAINTS), DIRT, 0.55)), rotate=rng.randint(0, 180)),
                      rng.randint(30, 690), rng.randint(24, 300), scale=(0.5, 0.2)) for _ in range(12))
    yield ground_shade(720)


@piece(-120, -22, 240, 44)
def slick(rng):
    yield pool(SOOT, EMBER) + line("M-84 4q50 12 110 4", "#60b0a8", 2, opacity=0.5)
