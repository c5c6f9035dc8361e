"""Arrears Street station: the ticket hall, the platforms and the train that does not stop."""

from places.cars import wheel
from places.facade import masonry, ribs, streaks
from places.folk import bystander
from places.paint import clip, fade, glow, linear
from places.paving import GROUND_DEPTH, ground_shade, painted, stone_tile
from places.shapes import DARK, around, ring, slab, specks, truss, tube
from places.sheet import Sheet
from places.signs import board, lettering, neon, scrawl
from places.underground import AMBER, CREAM, GREEN, IRON, MAROON, TILE
from svg import circle, group, light, line, mix, path, rect, shade, text

piece = Sheet("underground")
draw = piece.draw


@piece(0, -648, 288, 648)
def tiled_wall(rng):
    yield masonry(rng, 0, -342, 288, 342, TILE) + masonry(rng, 0, -90, 288, 90, GREEN)
    yield rect(0, -98, 288, 9, MAROON) + masonry(rng, 0, -306, 288, 18, MAROON, (18, 18))
    yield streaks(rng, 0, -340, 288, 150, 7, "#3a4a30") + rect(0, -342, 288, 130, fade("#16303a", 0.55, 0))
    yield masonry(rng, 0, -648, 288, 306, "#27464e", (48, 24)) + rect(0, -648, 288, 300, fade(DARK, 0.8, 0))
    yield slab(-20, -356, 330, 16, GREEN) + tube(0, -404, 288, 22, "#4a6468") + tube(0, -420, 288, 9, MAROON)
    yield slab(130, -426, 14, 50, IRON) + rect(0, -8, 288, 8, IRON)


@piece(0, -648, 432, 648)
def far_platform(rng):
    wall = mix(TILE, "#1f4850", 0.6)
    yield masonry(rng, 0, -648, 432, 648, wall, (24, 12), 0.08) + rect(0, -648, 432, 460, fade("#101c2c", 1, 0))
    yield path("M40 -60V-190a70 70 0 0 1 140 0V-60Z", shade(GREEN))
    yield path("M52 -60V-190a58 58 0 0 1 116 0V-60Z", "#b89c60")
    yield ribs(52, -140, 116, 80, "#8a7850", 10, False) + glow(110, -190, 90, 80, "#ffe0a0", 0.4)
    yield rect(180, -110, 252, 50, shade(GREEN)) + rect(0, -110, 40, 50, shade(GREEN))
    yield rect(240, -220, 60, 84, "#7a5a68") + circle(270, -190, 16, "#b8946a") + rect(316, -220, 84, 84, "#4a7888")
    yield path("M316 -136l30 -50l18 26l12 -14l24 38Z", "#8aa8a0") + glow(320, -250, 110, 60, "#c0ffe0", 0.3)
    yield rect(280, -262, 80, 5, "#d8f8e0") + bystander(rng, 226, -60, "#223844", 0.62)
    yield bystander(rng, 372, -60, "#223844", 0.58) + rect(0, -60, 432, 60, "#16222e") + rect(0, -62, 432, 9, "#8a8a5c")
    yield rect(0, -22, 432, 4, "#5a7480") + rect(0, -10, 432, 4, "#5a7480")


@piece(0, -648, 504, 648)
def ironwork(rng):
    colour = "#24484c"
    yield truss((0, -420), (504, -420), 42, colour, 6) + truss((0, -560), (504, -560), 42, shade(colour), 6)
    yield line("M252 -270Q252 -396 0 -398M252 -270Q252 -396 504 -398", colour, 11)
    yield from (ring(252 + side * x, y, r, colour, 4) for side in (-1, 1)
                for x, y, r in ((32, -372, 22), (72, -386, 11)))
    yield tube(241, -648, 22, 648, colour) + slab(233, -282, 38, 16, colour) + slab(231, -70, 42, 70, colour)


@piece(-288, -220, 576, 222, variants={"lit": "#f0dc9c", "dead": "#22303e"})
def carriage(rng, windows):
    yield from (wheel(x, -20, 20, IRON) for x in (-220, -170, 170, 220))
    yield rect(-288, -170, 576, 120, "#1c2430") + rect(-278, -216, 556, 190, linear("#9fb0b0", "#6f8490"), radius=26)
    yield rect(-278, -84, 556, 26, "#c8783c") + rect(-278, -52, 556, 5, GREEN)
    yield rect(-250, -208, 500, 6, CREAM, opacity=0.4)
    for x in (-256, -92, 16, 180):
        yield rect(x, -176, 76, 72, windows, radius=10)
        yield clip(bystander(rng, x + rng.randint(20, 56), -50, mix(windows, IRON, 0.6), 0.75),
                   rect(x, -176, 76, 72, DARK))
    for x in (-168, 104):
        yield rect(x, -190, 64, 160, GREEN, radius=6) + rect(x + 7, -176, 21, 72, windows, radius=6)
        yield rect(x + 36, -176, 21, 72, windows, radius=6) + rect(x + 31, -190, 2, 160, IRON)


@piece(-150, -44, 300, 88)
def station_name(rng):
    yield path("M-148 0L-120 -40H120L148 0L120 40H-120Z", CREAM)
    yield path("M-139 0L-116 -33H116L139 0L116 33H-116Z", GREEN)
    yield text(0, 9, "ARREARS STREET", 26, CREAM)


@piece(-170, -90, 344, 186)
def route_map(rng):
    yield slab(-168, -88, 336, 180, IRON) + rect(-160, -80, 320, 164, "#c4c4a8")
    routes = (("M-140 40H-70L-10 -20H60L90 -50H140", MAROON), ("M-130 -50H-60L30 40H140", GREEN),
              ("M70 -20q50 0 40 30t-50 20t10 -34q24 0 16 18", "#c8883c"))
    yield from (line(route, colour, 6) for route, colour in routes)
    for x, y, name in ((-128, 40, "Owing"), (-110, -50, "Little Hope"), (112, -50, "Last Notice"), (116, 40, "Broke")):
        yield circle(x, y, 7, IRON) + circle(x, y, 4, CREAM) + text(x, y + (24 if y > 0 else -12), name, 15, IRON)
    yield circle(-20, -10, 9, "#e05050") + text(-14, 74, "YOU ARE STILL HERE", 15, MAROON)


@piece(-66, -90, 136, 184, variants={"soup": ("#b85a48", "SOUP", "now with", "flavour"),
                                     "flat": ("#56487e", "TO LET", "this poster:", "900 a month"),
                                     "lost": ("#3f7890", "LOST IT?", "Eddy has it.", "Eddy keeps it.")})
def poster(rng, advert):
    colour, title, *small = advert
    yield slab(-64, -88, 128, 176, IRON) + rect(-58, -82, 116, 164, linear(light(colour, 0.15), colour))
    yield circle(0, -10, 34, light(colour, 0.35)) + lettering(0, -80, 106, 36, CREAM, (title, 26))
    yield {"SOUP": path("M-28 -10h56a28 24 0 0 1 -56 0Z", CREAM)
           + line("M-10 -18q-8 -8 0 -16M10 -18q-8 -8 0 -16", CREAM, 3),
           "TO LET": path("M-26 -8l26 -26l26 26h-8v22h-36v-22Z", CREAM),
           "LOST IT?": path("M-28 -10a28 24 0 0 1 56 0Z", CREAM) + line("M0 -10v24q-5 8 -11 0", CREAM, 3)}[title]
    yield lettering(0, 30, 108, 48, CREAM, *((words, 17) for words in small)) + path("M58 82v-22l-22 22Z", TILE)


@piece(-130, -240, 260, 240)
def ticket_machines(rng):
    for x, words in ((-82, "SORRY"), (0, "NO"), (82, "TRY ME")):
        yield slab(x - 38, -190, 76, 190, "#4f7890", 8) + rect(x - 29, -172, 56, 44, "#18303a", radius=4)
        yield lettering(x - 1, -172, 52, 44, "#8ff0c0", (words, 17)) + rect(x - 22, -52, 42, 18, IRON, radius=4)
        yield from (rect(x - 26 + i % 3 * 12, -116 + i // 3 * 12, 9, 9, CREAM, radius=2) for i in range(9))
        yield rect(x + 16, -116, 6, 26, AMBER)
    yield board(0, -234, 240, 38, GREEN, CREAM, ("TICKETS & REGRETS", 22))


@piece(-260, -350, 520, 350)
def escalator(rng):
    opening = "M-240 0V-230Q-240 -330 -130 -330H130Q240 -330 240 -230V0Z"
    steps = "M-190 0" + "v-18h24" * 19 + "V0Z"
    inside = (rect(-250, -340, 500, 340, linear("#2a5058", "#1a303c")) + glow(210, -310, 240, 190, "#ffe0a0", 0.7)
              + "".join(group(rect(0, 0, 40, 56, tone), -170 + i * 70, -190 - i * 44)
                        for i, tone in enumerate(("#7a5a68", "#4a7888", "#8a8050")))
              + path(steps, "#7f949c") + path("M-200 0L250 -338V-290L-130 0Z", "#9ab0b0", opacity=0.35)
              + path("M-160 0L250 -306V0Z", "#3c5c66") + line("M-90 0L250 -254M0 0L250 -186", "#31505a", 4)
              + line("M-206 -4q-26 -30 6 -56L250 -396", "#141c28", 9))
    yield line(opening, GREEN, 30) + line(opening, CREAM, 4, stroke_dasharray="2 22")
    yield clip(inside, path(opening, DARK))
    yield board(120, -110, 170, 74, AMBER, IRON, ("DOWN: FREE", 20), ("UP: ask about", 17), ("our loans", 17))


@piece(-150, -120, 300, 122)
def turnstiles(rng):
    for x, colour in ((-120, "#f06060"), (-20, "#70f0a0"), (80, "#f06060")):
        yield line(f"M{x + 30} -66h40M{x + 30} -66l24 28M{x + 30} -66l22 -22", "#a8bcc0", 5)
        yield slab(x - 18, -104, 50, 104, "#7c929c", 10) + rect(x - 10, -94, 32, 26, IRON, radius=4)
        yield glow(x + 6, -81, 20, 20, colour, 0.8) + circle(x + 6, -81, 6, colour)


@piece(-110, -340, 220, 450)
def clock(rng):
    yield line("M-40 -336V-90M40 -336V-90", IRON, 6) + around(circle(0, -98, 10, "#a8884c"), 16)
    yield circle(0, 0, 98, "#a8884c") + circle(0, 0, 88, IRON) + circle(0, 0, 82, "#f0e8c0")
    yield glow(0, 0, 82, 82, "#ffffff")
    yield around(rect(-3, -78, 6, 14, IRON), 12) + text(0, -28, "LATE", 20, MAROON) + text(0, 46, "LATER", 20, MAROON)


@piece(-10, -74, 20, 92)
def clock_hand(rng):
    yield path("M0 -72L7 -10L3 16H-3L-7 -10Z", IRON) + circle(0, 0, 8, MAROON)


@piece(-170, -400, 340, 460)
def departures(rng):
    yield line("M-120 -396V-50M120 -396V-50", IRON, 5) + slab(-166, -56, 332, 112, IRON, 8)
    yield rect(-156, -46, 312, 92, "#141a24", radius=4)
    for y, place, status in ((-20, "1  Knuckle Row", "SOLD"), (8, "2  Anywhere else", "FULL"),
                             (36, "3  Home", "HA HA")):
        yield text(-146, y, place, 20, AMBER, anchor="start") + text(146, y, status, 20, "#f07860", anchor="end")


@piece(-110, -110, 220, 112)
def bench(rng):
    yield line("M-84 0v-96M84 0v-96", IRON, 8)
    yield from (slab(-104, y, 208, 13, "#9a6a48", 4) for y in (-102, -84, -52))
    yield path("M20 -52l8 -22l44 4l-4 18Z", CREAM) + line("M32 -66l32 3M30 -60l24 2", IRON, 1.5)


@piece(-70, -220, 140, 222)
def snacks(rng):
    yield slab(-62, -214, 124, 214, MAROON, 8) + rect(-52, -172, 78, 124, "#cfe8d0") + neon(-2, -184, "SNAX", 28, AMBER)
    for y in (-144, -114, -84, -54):
        yield rect(-52, y, 78, 3, IRON)
        yield from (rect(x, y - 20, 13, 20, rng.choice((AMBER, GREEN, "#d06a58")), radius=2)
                    for x in range(-48, 20, 18))
    yield rect(34, -160, 14, 40, IRON) + rect(-46, -36, 66, 20, IRON, radius=3)


@piece(-150, -370, 300, 370)
def portal(rng):
    arch = "M-130 0V-220a130 130 0 0 1 260 0V0"
    yield path(arch, "#101a26") + line("M-90 0V-190a90 90 0 0 1 180 0V0M-54 0V-150a54 54 0 0 1 108 0V0", "#1e3040", 10)
    yield glow(0, -70, 60, 70, "#50c0b0", 0.35) + line(arch, "#5a7470", 36)
    yield line(arch, "#3c5456", 36, stroke_dasharray="3 30", stroke_linecap="butt")
    yield board(0, -330, 200, 58, MAROON, CREAM, ("NO ENTRY", 24), ("and certainly no exit", 15))
    yield scrawl(0, -200, "ha ha ha", 26, "#b060a0", -10)


@piece(0, 0, 576, GROUND_DEPTH)
def platform(rng):
    yield stone_tile(rng, 576, ["#5f7678", "#566c72"], "#435860", step=96)
    yield specks(rng, 0, 40, 576, 290, 90, ["#8aa09c", "#384a58"], (4, 1.6))
    yield from (group(rect(0, 0, 18, 7, CREAM, opacity=0.5), rng.randint(20, 540), rng.randint(70, 300),
                      rng.randint(-30, 30))
                for _ in range(3))
    yield ground_shade(576)


@piece(0, 0, 576, 72)
def platform_edge(rng):
    yield rect(0, 0, 576, 10, "#a8b4a8") + rect(0, 10, 576, 22, "#b89c48")
    yield line("M6 16H576M0 25H582", "#8a7438", 4, stroke_dasharray="1 11")
    yield painted(text(0, 0, "MIND THE RENT", 46, CREAM), 290, 62)


@piece(-90, -30, 180, 70)
def strip_light(rng):
    yield glow(0, 6, 90, 34, "#c8ffe8", 0.7) + slab(-62, -8, 124, 10, IRON) + rect(-56, 2, 112, 7, "#f0fff4", radius=3)


@piece(-40, -940, 80, 940)
def pillar(rng):
    yield tube(-26, -940, 52, 940, "#1c343c") + tube(-34, -150, 68, 150, "#182c36") + slab(-38, -162, 76, 14, "#24444a")
    yield line("M-16 -930V-170M16 -930V-170", "#34565a", 5, stroke_dasharray="0.1 34")
    yield rect(-26, -470, 52, 22, "#5c3040")
