"""The aquarium floor: a sea on the ninetieth storey, where even the fish pay rent."""

from places.facade import masonry
from places.paint import clip, fade, glow, linear, tiled
from places.paving import GROUND_DEPTH, ground_shade, stone_tile
from places.shapes import DARK, around, ring, slab, specks, tube
from places.sheet import Sheet
from places.signs import board, neon
from places.tower import CREAM, GOLD, NIGHT, key
from svg import circle, ellipse, group, light, line, mix, path, rect, shade

piece = Sheet("tower")
draw = piece.draw
SEA = "#1f7898"
HULL = "#162c48"
AQUA = "#80f0e8"
PLATING = linear("#101c38", "#1c3858", "#244868", HULL)


@piece(0, -648, 576, 648)
def deep(rng):
    yield rect(0, -648, 576, 648, linear("#58d0d0", "#2898b0", SEA, "#1c5080"))
    yield tiled("".join(path(f"M{x} -648h{wide}l-110 600h{-wide * 2}Z", fade("#e0fff8", 0.24, 0))
                        for x, wide in ((90, 30), (230, 54), (350, 18), (500, 40))), 576)
    yield path("M0 0V-130Q40 -220 90 -150T190 -120Q250 -290 310 -190T420 -110Q500 -60 576 -130V0Z", "#1c5888",
               opacity=0.7)
    yield specks(rng, 0, -560, 576, 460, 46, ["#d0fff8"], (2, 2), 0.4)


@piece(0, -200, 720, 200)
def reef(rng):
    yield path("M0 0V-66Q180 -100 360 -62T720 -66V0Z", "#5c9498")
    growth = ""
    for x in range(20, 720, 55):
        colour = mix(rng.choice(("#f07890", "#f0a868", "#b078d8", "#70d8a0")), SEA, 0.35)
        coral = rng.choice((
            line("M0 0V-44l-20 -24v-20M0 -44l18 -22l-4 -30M18 -66l18 -14M0 -20l-30 -18l-6 -18", colour, 8),
            "".join(rect(i * 15 - 24, -tall, 13, tall, colour, radius=6)
                    + ellipse(i * 15 - 17.5, 5 - tall, 4, 2, shade(colour))
                    for i, tall in enumerate((44, 70, 54))),
            path("M-36 0a36 38 0 0 1 72 0Z", colour) + line("M-24 -6q4 -22 14 -10t14 -12t18 20", shade(colour), 3),
            "".join(group(ellipse(0, -36, 7, 36, colour), rotate=angle) for angle in range(-48, 49, 16))))
        growth += ellipse(x, -56, 34, 14, "#34688a") + group(coral, x, -58, scale=rng.uniform(0.7, 1.3))
    yield tiled(growth, 720)


@piece(-40, -300, 80, 302)
def kelp(rng):
    yield line("M0 0q-16 -70 0 -140t0 -140", "#2c8878", 5)
    yield from (group(path("M0 0q26 -12 26 -48q-26 14 -26 48Z", "#38a080"), 0, -y, scale=((-1) ** (y // 24), 1))
                for y in range(8, 250, 24))


@piece(-150, -80, 300, 160, variants={"gold": "#ffb858", "silver": "#b0e8f0"})
def shoal(rng, colour):
    fish = (path("M18 0Q4 -13 -10 -2L-20 -9V9L-10 2Q4 13 18 0Z", colour) + circle(10, -1, 1.6, NIGHT)
            + rect(0, -6, 3, 12, CREAM))
    yield from (group(fish, round(rng.triangular(-126, 126)), round(rng.triangular(-66, 66)),
                      scale=rng.uniform(0.6, 1.1)) for _ in range(17))


@piece(-350, -130, 700, 270)
def whale(rng):
    body = ("M330 0Q330 -90 170 -92Q-40 -92 -240 -14Q-280 -70 -340 -66Q-316 -10 -296 4"
            "Q-326 30 -330 66Q-270 56 -240 22Q-40 96 170 84Q330 74 330 0Z")
    belly = (path("M340 14Q120 44 -160 44V100H340Z", "#68b0c0")
             + line("M300 36Q150 62 -20 60M270 56Q160 76 40 74", "#3c88a8", 3))
    yield clip(rect(-350, -100, 700, 200, "#245888") + belly
               + specks(rng, -100, -80, 340, 60, 26, ["#4888b0"], (6, 4)), path(body, DARK))
    yield path("M110 30Q70 120 0 132Q30 70 50 30Z", "#1c4878") + circle(226, -4, 7, NIGHT) + ring(226, -4, 19, GOLD, 3)
    yield line("M214 12q-20 50 -50 20", GOLD)
    yield group(path("M-45 0h90v-7h-18v-32h-54v32h-18Z", NIGHT) + rect(-27, -15, 54, 7, GOLD), 214, -85, 7)


@piece(-56, -56, 112, 190)
def jellyfish(rng):
    yield glow(0, -4, 56, 52, "#ffa0e8", 0.7)
    yield path("M-34 4a34 38 0 0 1 68 0" + "q-8.5 9 -17 0" * 4 + "Z", "#ffc8f0", opacity=0.8)
    yield line("".join(f"M{x} 8q-9 18 0 36t0 36t0 {rng.randint(16, 44)}" for x in (-22, -8, 8, 22)), "#ffc8f0", 2.5,
               opacity=0.6)


@piece(-190, -330, 380, 332)
def sunken_house(rng):
    wall = mix("#b06858", SEA, 0.45)
    yield masonry(rng, -120, -210, 216, 210, wall) + path("M-140 -208L-12 -310L116 -208Z", "#28547c")
    yield slab(40, -306, 28, 70, wall)
    yield from (rect(x, -180, 50, 56, "#f0e0a0", stroke=HULL, stroke_width=4) + line(f"M{x + 25} -180v56", HULL, 3)
                for x in (-96, 22))
    yield rect(-40, -104, 56, 104, HULL, radius=4)
    yield line("M0 -50q50 -10 50 -40t26 -8M-20 -40q-60 0 -66 -36t-24 0", "#e07898", 11)
    yield circle(-22, -76, 6, CREAM) + circle(-4, -76, 6, CREAM) + line("M130 0v-120", HULL, 6)
    yield board(120, -190, 130, 78, CREAM, HULL, ("TO LET", 24), ("slight damp", 18))


@piece(-110, -150, 220, 152)
def treasure(rng):
    yield glow(0, -76, 110, 74, "#ffe080", 0.8) + path("M-66 -66L-56 -130H56L66 -66Z", "#48506c")
    yield ellipse(0, -66, 62, 18, "#f8d070")
    yield key(30, -92, 0.5, rotate=30) + slab(-70, -66, 140, 66, "#6a5860")
    yield board(0, -50, 116, 32, GOLD, HULL, ("DEPOSITS", 17))


@piece(0, -648, 576, 648)
def tank_frame(rng):
    pane = "M26 -86Q26 -46 66 -46H510Q550 -46 550 -86V-350Q550 -420 480 -420H96Q26 -420 26 -350Z"
    yield path("M90 -46L270 -420h60L150 -46Z", "#ffffff", opacity=0.06)
    yield path("M0 0V-648H576V0Z" + pane, PLATING, fill_rule="evenodd")
    yield line(pane, shade(GOLD, 0.25), 10) + line(pane, light(GOLD), 4, stroke_dasharray="0.1 30")
    yield tube(0, -486, 576, 24, "#2c4c68") + tube(0, -520, 576, 12, "#2c4c68")
    yield slab(280, -526, 16, 70, shade(GOLD, 0.4))
    yield rect(0, -18, 576, 3, AQUA, opacity=0.7)


@piece(0, -648, 288, 648)
def porthole_wall(rng):
    yield path("M0 0V-648H288V0ZM40 -220a104 104 0 0 0 208 0a104 104 0 0 0 -208 0Z", PLATING, fill_rule="evenodd")
    yield line("M4 -648V-24M0 -352H288M0 -92H288", HULL, 3) + ring(144, -220, 126, AQUA, 18, opacity=0.07)
    yield line("M14 -640V-24M12 -362H288M12 -102H288", "#40688c", 5, stroke_dasharray="0.1 23.9")
    yield group(ring(0, 0, 110, shade(GOLD, 0.25), 18) + around(circle(0, 110, 3.5, light(GOLD)), 18), 144, -220)
    yield line("M0 -70" + "q18 -18 36 0t36 0" * 4, "#28587c", 5)
    yield line("M0 -52" + "q18 -18 36 0t36 0" * 4, "#20446a", 5)
    yield tube(0, -486, 288, 24, "#2c4c68") + tube(0, -520, 288, 12, "#2c4c68")
    yield rect(0, -18, 288, 3, AQUA, opacity=0.7)


@piece(-230, -56, 460, 96)
def aquarium_sign(rng):
    yield neon(0, -8, "LIQUID ASSETS", 48, AQUA) + neon(0, 24, "tapping the glass: 5 a tap", 20, "#ffc860")


@piece(-80, -130, 164, 132,
       variants={"crab": ("HERMIT CRAB", "served notice"), "jelly": ("JELLYFISH", "no spine: our", "legal team"),
                 "whale": ("THE INVESTOR", "do not make", "eye contact")})
def label(rng, words):
    yield tube(-5, -70, 10, 70, GOLD) + slab(-24, -6, 48, 8, GOLD)
    yield board(0, -124, 150, 64, HULL, AQUA, (words[0], 16), *((small, 15) for small in words[1:]))


@piece(-24, -60, 48, 84)
def bubbles(rng):
    yield from (ring(x, y, radius, "#d8fff8", 1.5)
                for x, y, radius in ((0, 10, 9), (-12, -14, 5), (10, -28, 7), (-4, -50, 4)))


@piece(0, 0, 576, GROUND_DEPTH)
def wet_floor(rng):
    yield stone_tile(rng, 576, ["#3c5474", "#30446a"], "#1c2c4c", step=144) + rect(0, 0, 576, 190, fade(AQUA, 0.16, 0))
    yield ground_shade(576)


@piece(0, 0, 576, 230)
def caustics(rng):
    """Flecks of light that the water throws on the floor."""
    yield tiled("".join(glow(rng.randint(0, 576), y, rng.randint(30, 70), rng.randint(5, 9), AQUA, 0.42 - y / 640)
                        for y in range(12, 220, 6)), 576)
