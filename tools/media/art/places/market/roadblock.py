"""The police roadblock on the way to the coast, just before dawn."""

from random import Random

from places import horizon
from places.facade import PAPER, pane, ribbed
from places.market.square import KIT, NIGHT
from places.paint import write
from places.row.blackout import car
from places.shapes import star, stripes
from places.signs import fascia, fitted
from svg import circle, ellipse, group, line, path, rect

BLUE = "#3858a0"


def draw():
    horizon.sky(KIT + "sky_before_dawn", (0, "#101840"), (0.5, "#34407c"), (0.8, "#9c6c90"), (1, "#f0a888"))
    patrol = car("#b8c0d8", 340) + rect(-100, -66, 196, 30, BLUE) + fitted(-2, -51, "POLICE", 150, 24, PAPER)
    patrol += rect(-44, -124, 36, 12, "#e05060", radius=4) + rect(-8, -124, 36, 12, "#5090f0", radius=4)
    write(KIT + "patrol_car", (-180, -128, 360, 136), patrol)
    trestle = line("M24 0l14 -96l14 96M188 0l14 -96l14 96", "#8c90a8", 6)
    trestle += stripes(0, -92, 240, 24, PAPER, "#c04850")
    trestle += (
        stripes(0, -52, 240, 16, PAPER, "#c04850")
        + circle(38, -106, 10, "#ffb040")
        + circle(202, -106, 10, "#ffb040")
    )
    write(KIT + "trestle", (0, -118, 240, 122), trestle)
    cone = (
        path("M-16 -5l12 -46h8l12 46z", "#d87040")
        + path("M-10.500 -26l3 -12h15l3 12z", PAPER)
        + rect(-22, -6, 44, 6, "#a85038")
    )
    write(KIT + "cone", (-22, -52, 44, 52), cone)
    desk = (
        ellipse(-30, -10, 15, 9, "#b87848")
        + ellipse(-30, -13, 14, 6, "#e890a8")
        + rect(14, -24, 18, 24, PAPER)
        + line("M50 0v-50l-20 -10", NIGHT, 4)
    )
    hut = (
        ribbed(0, -230, 200, 230, BLUE, 20)
        + pane(24, -186, 152, 84, desk, BLUE)
        + path("M-16 -226l20 -26h192l20 26z", "#283868")
    )
    write(
        KIT + "checkpoint_hut",
        (-16, -254, 232, 254),
        hut + fascia(22, -80, 156, 52, "HALT", PAPER, BLUE, "AND THINK IT OVER"),
    )
    truss = line("M0 0v-400M700 0v-400M0 -392h700M0 -356h700M0 -356" + "l25 -36l25 36" * 14, "#485478", 6)
    truss += fascia(90, -414, 250, 92, "SEAFRONT", "#2c6c68", PAPER, "IF YOU ANSWER NICELY") + rect(
        370, -410, 250, 84, NIGHT, radius=6
    )
    truss += fitted(495, -386, "EXPECT", 220, 28, "#ffb040") + fitted(495, -352, "QUESTIONS", 220, 28, "#ffb040")
    write(KIT + "gantry", (-6, -416, 716, 416), truss)
    rng = Random("barrier")
    blocks = "".join(
        path(f"M{x + 2} 0v-14l8 -12v-40h124v40l8 12V0z", rng.choice(("#5c6484", "#646c8c")))
        + group(star(0, 0, 6, "#e8c070"), x + 72, -46)
        for x in (0, 144, 288)
    )
    write(KIT + "crash_barrier", (0, -66, 432, 66), blocks)
