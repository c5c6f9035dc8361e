"""The pleasure pier on a bright morning."""

from math import cos, radians, sin
from random import Random

from places import horizon, paving
from places.facade import arch, awning, bulbs, cable, pane, railing, ribbed, sag
from places.folk import person
from places.paint import clip, linear, write
from places.seafront.promenade import AQUA, CORAL, CREAM, KIT, NAVY, NEAR, life_ring
from places.shapes import star
from places.signs import fascia, fitted, poster
from svg import circle, ellipse, group, light, line, path, rect, shade

RED = "#d05858"
YELLOW = "#f0c860"
PLANK = "#a8886c"
WHEEL_RADIUS = 216


def open_sea(rng):
    horizon.sky(KIT + "sky_morning", (0, "#3880d0"), (0.5, "#78bce8"), (0.8, "#d0ecf0"), (1, "#d0ecf0"))
    horizon.cumulus(KIT + "cumulus", "#fcfcf8", "#c4dcf0")
    horizon.sea(KIT + "sea_morning", rng, "#68b8d8", "#2880b0", "#f0fcff", 170)
    crests = "M0 -40" + "q36 4 54 -14q10 16 54 14" * 8
    write(
        KIT + "swell",
        (0, -60, 864, 60),
        path(crests + "V0H0z", linear("#3c9cc0", "#2470a0")) + line(crests, "#d8f4f8", 3, opacity=0.7),
    )
    liner = (
        path("M-110 -22h230l-18 22h-202z", "#5c84b0")
        + rect(-84, -38, 164, 16, "#f0f4f8")
        + rect(-60, -50, 110, 12, "#f0f4f8")
    )
    liner += (
        rect(-36, -70, 16, 20, "#d89090")
        + rect(4, -70, 16, 20, "#d89090")
        + line("M-76 -30h150", "#5c84b0", 3, stroke_dasharray="1 8")
    )
    write(KIT + "liner", (-112, -72, 234, 72), liner)
    write(
        KIT + "fin",
        (-44, -44, 84, 50),
        path("M-20 0q4 -24 -6 -42q38 10 50 42z", "#485c78") + line("M-40 1h74", "#e8f8fc", 4),
    )


def deck(rng):
    boards = "".join(
        paving.slab(x, 16, 33, 330, rng.choice((shade, light))(PLANK, rng.uniform(0, 0.1))) for x in range(0, 864, 36)
    )
    nails = "".join(
        line(f"M{paving.LEAN * y + 9} {y}h863", shade(PLANK, 0.45), 3, stroke_dasharray="0.01 17.99")
        for y in (60, 170, 290)
    )
    paving.ground(KIT + "pier_deck", shade(PLANK, 0.4), boards, nails + rect(0, 0, 864, 16, "#c8b098"), dusk="#283060")
    scrolls = "".join(circle(x, -46, 17, "none", stroke=CREAM, stroke_width=3) for x in range(36, 216, 36))
    rail = (
        scrolls
        + rect(0, -26, 216, 5, CREAM)
        + rect(0, -70, 216, 5, CREAM)
        + rect(0, -84, 216, 8, AQUA)
        + railing(0, 0, 216, 26, CREAM, 18)
    )
    write(KIT + "pier_rail", (0, -102, 216, 102), rail + rect(0, -90, 14, 90, CREAM) + circle(7, -94, 7, AQUA))
    flags = "".join(
        path(f"M{x - 12} {y}h24l-12 30z", (RED, CREAM, YELLOW, AQUA)[i % 4])
        for i, (x, y) in enumerate(sag(432, 36, 12))
    )
    write(KIT + "bunting", (0, -2, 432, 72), cable(432, 36, CREAM, 2) + flags)
    posts = "".join(
        rect(x - 17, -tall, 34, tall, NEAR, radius=8) + line(f"M{x - 17} {22 - tall}h34m-34 8h34", "#6c6488", 5)
        for x, tall in ((20, 84), (200, 70))
    )
    write(KIT + "near_posts", (0, -86, 222, 86), line("M20 -56Q110 0 200 -44", NEAR, 8) + posts)


def big_wheel():
    spots = [(WHEEL_RADIUS * cos(radians(turn)), WHEEL_RADIUS * sin(radians(turn))) for turn in range(0, 360, 15)]
    wheel = line("".join(f"M0 0L{x} {y}" for x, y in spots), CREAM, 3)
    wheel += "".join(
        circle(0, 0, r, "none", stroke=colour, stroke_width=wide)
        for r, colour, wide in ((WHEEL_RADIUS, RED, 9), (186, CREAM, 4), (90, AQUA, 6))
    )
    write(
        KIT + "wheel",
        (-232, -232, 464, 464),
        wheel + bulbs(spots, "#fff4c8", 3.5) + circle(0, 0, 34, RED) + star(0, 0, 26, YELLOW),
    )
    legs = line("M-130 0L0 -288L130 0M-88 -94H88M-88 -94L46 -186H-46L88 -94", "#d8ccc8", 11)
    write(KIT + "wheel_legs", (-138, -296, 276, 296), legs)
    car = line("M-20 14v22M20 14v22M0 0v8", "#c8c8c8", 3) + path(
        "M-28 16q28 -24 56 0zM-28 34h56q0 24 -28 24t-28 -24z", "#ffffff"
    )
    write(KIT + "gondola", (-30, -2, 60, 62), car)


def rides():
    body = path("M-78 0l34 -350h88l34 350z", CREAM)
    stripes = "".join(path(f"M{x * 1.8} 0L{x} -350h15L{x * 1.8 + 27} 0z", RED) for x in (-44, -14, 16))
    slide = "".join(
        line(f"M{-half} {y}Q0 {y + 66} {half + 6} {y + 52}", YELLOW, 22)
        + line(f"M{-half} {y - 10}Q0 {y + 56} {half + 6} {y + 42}", NAVY, 4)
        for half, y in ((54, -326), (66, -230), (78, -134))
    )
    top = (
        rect(-54, -396, 108, 48, AQUA)
        + arch(-34, -390, 26, 36, NAVY)
        + arch(8, -390, 26, 36, NAVY)
        + path("M-68 -394q50 -16 68 -70q18 54 68 70z", RED)
    )
    write(
        KIT + "helter_skelter",
        (-100, -466, 200, 466),
        body + clip(stripes, body) + slide + top + arch(-24, -64, 48, 64, NAVY),
    )

    ride = (
        rect(-190, -220, 380, 200, NAVY, opacity=0.25)
        + rect(-44, -220, 88, 200, "#c88868")
        + arch(-26, -190, 52, 110, "#a8d8e0", stroke=YELLOW, stroke_width=5)
    )
    ride += line("".join(f"M{x} -220v200" for x in (-160, -84, 84, 160)), YELLOW, 5) + rect(
        -206, -26, 412, 26, RED, radius=4
    )
    ride += "".join(path(f"M0 -340L{x} -250h53z", (RED, CREAM)[i % 2]) for i, x in enumerate(range(-212, 200, 53)))
    ride += (
        awning(-220, -226, 440, YELLOW, AQUA, 8)
        + fascia(-214, -258, 428, 38, "THE RUNAROUND", NAVY, YELLOW)
        + circle(0, -342, 9, YELLOW)
    )
    write(KIT + "carousel", (-222, -354, 444, 354), ride)
    horse = line("M4 -26q-22 22 -2 44q10 16 -6 26q-12 2 -10 -8", CREAM, 17) + path(
        "M-4 -44q20 -10 24 8l18 8l-2 9l-30 -4z", CREAM
    )
    write(
        KIT + "seahorse",
        (-34, -52, 76, 108),
        path("M-6 -46l-14 2l6 10l-14 6l8 8l-12 10l16 6z", "#e0a080")
        + horse
        + circle(11, -35, 2.5, NAVY)
        + rect(-18, -2, 26, 8, "#e0a080", radius=4),
    )

    hall = ribbed(-300, -250, 600, 250, "#e8d4c0", 30) + rect(-310, -262, 620, 16, AQUA)
    for x, size in ((-240, 0.55), (240, 0.55), (0, 1.15)):
        onion = path(
            "M-80 0q-50 -80 40 -130q34 -20 40 -50q6 30 40 50q90 50 40 130z",
            linear(light(AQUA, 0.3), AQUA, shade(AQUA, 0.2), across=True),
        )
        hall += group(
            onion + line("M0 -176q-70 110 -40 174M0 -176q70 110 40 174M0 -170v-30", YELLOW, 4), x, -260, 0, size
        )
    hall += "".join(
        arch(x - 40, -160, 80, 160, linear(NAVY, "#8c6890"), stroke=RED, stroke_width=8) for x in (-104, 0, 104)
    )
    hall += poster(-230, -170, "SHARK ON ICE", "#88b8d8", -2, 84) + poster(
        230, -170, "TAP DANCING CRABS", "#e8a080", 2, 84
    )
    write(
        KIT + "pier_theatre",
        (-312, -496, 624, 496),
        hall + fascia(-200, -250, 400, 72, "PIER PRESSURE", RED, CREAM, "EVERYONE ELSE IS GOING IN"),
    )


def sideshows(rng):
    chips = group(person(rng, CREAM, 0.15, "hips", CREAM), -20, 80, 0, 0.95) + "".join(
        line(f"M{x - 6} -22l-3 -14M{x} -22v-18M{x + 6} -22l4 -14", YELLOW, 5)
        + path(f"M{x - 14} -26h28l-8 26h-12z", RED)
        for x in (44, 78)
    )
    shop = (
        ribbed(-130, -220, 260, 220, "#5888b8", 20)
        + pane(-108, -176, 216, 92, chips, NAVY, "#f8e0b0")
        + awning(-148, -216, 296, NAVY, CREAM, 24)
    )
    shop += fascia(-136, -276, 272, 62, "BATTERED", CREAM, NAVY, "FISH, CHIPS AND CUSTOMERS") + life_ring(0, -40)
    write(KIT + "chip_shop", (-150, -278, 300, 278), shop)
    purple = "#8868b0"
    tent = path("M-100 0l10 -170L0 -260l90 90l10 170z", purple) + path("M-54 0q40 -70 54 -160q14 90 54 160z", "#382860")
    tent += (
        circle(0, -54, 18, "#b8f0f0")
        + rect(-22, -38, 44, 38, RED)
        + "".join(star(x, y, 10, YELLOW) for x, y in ((-68, -60), (66, -90), (-56, -120), (0, -226)))
    )
    write(
        KIT + "fortune_tent",
        (-102, -262, 204, 262),
        tent + fascia(-88, -204, 176, 48, "MADAME HINDSIGHT", CREAM, purple, "SHE TOLD YOU SO"),
    )
    cutout = (
        rect(-80, -190, 160, 170, "#90d0e0", radius=8)
        + rect(-80, -60, 160, 40, YELLOW)
        + line("M-60 -20v20M60 -20v20", PLANK, 8)
    )
    cutout += (
        path("M-52 -40q-20 -120 52 -146q72 26 52 146z", "#68809c")
        + ellipse(0, -106, 38, 42, "#b84858")
        + ellipse(0, -106, 19, 23, NAVY)
    )
    cutout += (
        path("M-30 -132l8 12l6 -22l9 12l7 -18l7 18l9 -12l6 22l8 -12q-30 -34 -60 0z", CREAM)
        + circle(-28, -156, 4, NAVY)
        + circle(28, -156, 4, NAVY)
    )
    write(KIT + "photo_board", (-82, -192, 164, 196), cutout + fitted(0, -31, "WISH YOU WERE HERE", 150, 14, NAVY))
    warning = (
        line("M0 0v-130", CREAM, 6)
        + path("M0 -226l48 78h-96z", YELLOW, stroke=NAVY, stroke_width=5)
        + path("M-14 -160q4 -18 -2 -30q24 8 32 30z", NAVY)
    )
    write(
        KIT + "shark_sign",
        (-70, -230, 142, 234),
        warning + fascia(-66, -140, 132, 46, "DO NOT FEED", CREAM, RED, "YOURSELF TO THE SHARK"),
    )
    angler = (
        person(rng, "#88b8d8", 0.4, "phone", YELLOW)
        + line("M14 -110q60 -110 130 -116", NAVY, 3)
        + line("M144 -226v110", CREAM, 1.2)
    )
    write(
        KIT + "angler",
        (-70, -230, 244, 234),
        angler + path("M136 -118h14v20l16 6v10h-30z", "#6c5058") + path("M-66 -30h32l-4 30h-24z", CORAL),
    )


def draw():
    for part in (open_sea, deck, sideshows):
        part(Random(part.__name__))
    big_wheel()
    rides()
