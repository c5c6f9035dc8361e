"""The Dirks' dock in a stormy sunset. There are two of everything."""

from random import Random

from places import horizon, paving
from places.facade import bulbs, ribbed
from places.paint import glow, linear, write
from places.seafront.promenade import CREAM, KIT, life_ring, lighthouse
from places.shapes import stripes
from places.signs import fascia, fitted, fitted_neon
from svg import circle, group, light, line, path, rect, shade

TAR = "#241c30"


def storm(rng):
    horizon.sky(
        KIT + "sky_storm", (0, "#1c1430"), (0.35, "#582040"), (0.6, "#c04038"), (0.78, "#ffa048"), (1, "#ffa048")
    )
    horizon.cumulus(KIT + "thunderhead", "#3c1c3c", "#983840")
    horizon.sun(KIT + "sun_red", "#ffe8a0", "#ff9040", 84)
    horizon.sea(KIT + "sea_storm", rng, "#d06040", "#342448", "#ffc880", 130)
    mole = path("M-240 0l20 -18h250l16 -14h50l20 32z", "#4c2440") + group(
        lighthouse("#b87870", "#5c2440"), 70, -30, 0, 1.1
    )
    write(KIT + "breakwater", (-240, -196, 360, 196), mole)
    bolt = "M20 -330l-34 90l30 14l-50 110l26 10l-30 106M-4 -182l50 40l-6 56"
    write(KIT + "lightning", (-60, -340, 130, 350), line(bolt, "#ffd0e0", 14, opacity=0.2) + line(bolt, "#fff8f8", 4))
    plate = "#54445c"
    plates = paving.flags(rng, (14, 76, 152, 244, 350), 144, plate, 0.07, 3, False)
    rivets = "".join(
        line(f"M0 {y}h863", light(plate, 0.2), 3.5, stroke_dasharray="0.01 23.99") for y in (22, 84, 161, 254)
    )
    paving.ground(
        KIT + "dock_plates",
        TAR,
        plates + rivets + paving.wear(rng, 30, plate) + stripes(0, 0, 864, 14, "#c08840", TAR),
    )


def tugs():
    for name, colour, title in (("tug_left", "#b84840", "DIRK"), ("tug_right", "#3c7890", "ALSO DIRK")):
        side = 1 if name == "tug_left" else -1
        boat = (
            rect(-110, -270, 54, 130, colour)
            + rect(-110, -252, 54, 20, CREAM)
            + rect(-114, -278, 62, 12, TAR)
            + rect(-130, -150, 220, 80, "#b89c98")
        )
        boat += (
            rect(-30, -226, 110, 80, "#d0b4a4", radius=8)
            + rect(-40, -234, 130, 12, colour, radius=4)
            + line("M20 -234v-70m-20 24h40", TAR, 4)
        )
        boat += line("M-18 -196h92", "#ffd088", 28, stroke_dasharray="25 7", stroke_linecap="butt") + line(
            "M-40 -122h110", TAR, 18, stroke_dasharray="0.1 46"
        )
        boat += path("M-200 -76q220 20 410 -50q0 100 -60 150h-330z", linear(colour, shade(colour, 0.45))) + line(
            "M-198 -76q220 20 406 -50", TAR, 12
        )
        boat += "".join(
            circle(x, y, 15, "none", stroke=TAR, stroke_width=11) for x, y in ((-160, -50), (-110, -48), (176, -84))
        )
        boat += life_ring(-92, -112) + bulbs(((20, -306),), "#ffe0a0")
        write(
            KIT + name,
            (-218, -322, 436, 348),
            group(boat, scale=(side, 1)) + fitted(side * 40, -44, title, 190, 38, CREAM),
        )


def yard():
    paint = "#7c3c44"
    lattice = "".join(f"L{step * 30 + 15} {12 if step % 2 else -12}" for step in range(12))
    crane = line("M-50 0L-24 -230M50 0L24 -230M-48 -20L38 -110H-38L26 -210", paint, 9) + rect(
        -70, -300, 120, 76, paint, radius=8
    )
    crane += rect(6, -290, 36, 34, "#ffd088") + group(
        line(f"M0 -12h360M0 12h360M0 0{lattice}", paint, 5), 40, -250, -32
    )
    write(KIT + "jib_crane", (-74, -458, 434, 464), crane + line("M-50 -300l20 -70L345 -441", TAR, 3))
    sign = line("M-190 0v110M190 0v110", TAR, 5) + rect(
        -240, 96, 480, 116, TAR, radius=12, stroke="#c08840", stroke_width=5
    )
    sign += glow(0, 142, 240, 60, "#ff9040", 0.25) + fitted_neon(0, 142, "DIRK & DIRK", 430, 58, "#ffb050")
    write(
        KIT + "dirk_sign", (-246, -4, 492, 220), sign + fitted(0, 190, "DOUBLE HANDLING. NO RELATION", 420, 19, CREAM)
    )
    shed = (
        ribbed(0, -250, 300, 250, "#5c4058", 20)
        + path("M-14 -246l164 -70l164 70z", "#3c2844")
        + circle(150, -272, 17, "#ffd088")
    )
    shed += "".join(
        rect(x, -164, 84, 164, TAR)
        + rect(x + 6, -158, 72, 158, colour)
        + fascia(x + 12, -134, 60, 26, "DIRK", CREAM, TAR)
        for x, colour in ((46, "#98403c"), (170, "#386c84"))
    )
    write(
        KIT + "dirk_office",
        (-16, -318, 332, 318),
        shed + fascia(40, -228, 220, 46, "HEAD OFFICE", TAR, "#e8b868", "TWO HEADS. ONE OFFICE"),
    )


def draw():
    storm(Random("storm"))
    tugs()
    yard()
