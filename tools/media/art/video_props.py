"""The props that only the story videos use."""

import math

from screens.style import CREAM, GOLD, RED
from svg import INK, circle, ellipse, group, line, path, polygon, rect, save, shade, text

PAPER = "#fff0c8"
TOWELS = ("#ece6f4", "#ff9f1c", "#1fc8b4", "#f08aa0", "#d9d2a4", "#8fb8e8")


def _sheet():
    return (path("M-150 -190H110L150 -150V190H-150Z", PAPER, 10)
            + path("M110 -190V-150H150Z", shade(PAPER, 0.2), 8))


def deed():
    """Drawn large, for close-ups: in a hand it has a scale of about 0.2."""
    return (_sheet() + text(0, -70, "DEED", 96, "#a8323c") + text(0, -20, "TO THE GYM", 38, INK)
            + line("M-110 20H110M-110 52H110M-110 84H10M-110 150H10", "#b89f78", 9)
            + polygon([(56, 130), (44, 184), (78, 168), (112, 184), (100, 130)], "#a8323c")
            + circle(78, 124, 36, RED, 6) + circle(78, 124, 18, GOLD))


def deed_back():
    words = ("The gym belongs", "to the Row.", "", "Whoever signs this", "washes the towels.")
    return (_sheet() + text(-16, -138, "SMALL PRINT", 32, "#a8323c")
            + "".join(text(0, -84 + row * 34, each, 31, INK, font="Comic Neue") for row, each in enumerate(words))
            + line("M-112 66H112", RED, 5) + line("M-110 156H110", "#b89f78", 5)
            + group(text(0, 0, "The Landlord", 34, "#45306e", font="Comic Neue", font_style="italic"), 0, 140, -6))


def cube():
    """A bus that has been through the crusher."""
    windows = "".join(group(rect(-17, -14, 34, 28, "#9fd8f0", 3, 4), x, -104, turn)
                      for x, turn in ((-46, -9), (-2, 7), (42, -5)))
    return (polygon([(-74, 0), (-78, -70), (-72, -138), (0, -144), (76, -136), (72, -64), (77, 0)], "#d8413c", 5)
            + line("M-72 -72l34 8l40 -12l36 10l32 -6", CREAM, 9) + windows + circle(-36, -30, 23, "#2a2238", 4)
            + circle(-36, -30, 9, "#b9c0d8")
            + group(rect(-26, -15, 52, 30, INK) + text(0, 9, "LATE", 19, GOLD), 34, -32, 9))


def loudspeaker():
    return (rect(22, -260, 10, 260, "#4a5570", 3) + rect(8, -18, 40, 36, "#4a5570", 4, 8)
            + path("M12 -14L-40 -38V38L12 14Z", "#b9c0d8", 4) + ellipse(-40, 0, 12, 38, "#2a2238", 4))


def lock():
    """Where the Landlord switches a street off; the key turns on top of it."""
    plate = circle(0, 0, 132, "#3a3358", 10) + circle(0, 0, 112, "#2a2244")
    return plate + text(0, -146, "ON", 44, "#8af07a", 10) + text(186, 16, "OFF", 44, RED, 10)


def key():
    return (path("M-20 -30V-70L0 -106L20 -70V-30Z", GOLD, 8) + circle(0, 10, 58, GOLD, 8)
            + circle(0, 10, 24, "#2a2244", 8) + line("M-42 -4A44 44 0 0 1 -14 -32", CREAM, 7))


def rays():
    """White, for tinting: the backdrop of a big moment."""
    corners = [(round(700 * math.cos(step * math.tau / 36)), round(700 * math.sin(step * math.tau / 36)))
               for step in range(36)]
    return circle(0, 0, 690, "#d0c0d0") + "".join(polygon([(0, 0), *corners[step:step + 2]], "#ffffff")
                                                  for step in range(0, 36, 2))


def towels():
    heap = "".join(group(rect(-58, -11, 116, 22, TOWELS[row % len(TOWELS)], 3.5, 10)
                         + line("M30 -8V8M39 -8V8", "#a8323c", 3), row * 37 % 17 - 8, -12 - row * 20, row * 5 % 7 - 3)
                   for row in range(9))
    return heap + "".join(line(f"M{x} -192q-10 -10 0 -20t0 -20", "#a8e05a", 4) for x in (-28, 0, 28))


def dumplings():
    bun = path("M-15 0Q-18 -18 0 -24Q18 -18 15 0Z", CREAM, 3) + line("M0 -23l-6 9M0 -23l6 9", "#b89f78")
    return (group(bun, 0, -38) + group(bun, -17, -24) + group(bun, 17, -24) + rect(-38, -26, 76, 22, "#d9a35a", 3.5, 5)
            + line("M-36 -15H36", "#8a5a34", 3))


def teacup():
    return (line("M14 -24q16 0 0 14", INK, 4) + path("M-17 -30H17Q17 -6 0 -6T-17 -30Z", "#ece6f4", 3)
            + line("M-13 -22H13", "#2fc9b8", 4) + ellipse(0, -5, 23, 4, "#ece6f4", 3))


def receiver():
    return path("M-10 -34H14V-18H2V18H14V34H-10Q-20 0 -10 -34Z", RED, 3.5)


PROPS = {
    deed: (-160, -200, 320, 400),
    deed_back: (-160, -200, 320, 400),
    cube: (-84, -150, 168, 156),
    loudspeaker: (-58, -264, 112, 308),
    lock: (-145, -195, 385, 340),
    key: (-70, -116, 140, 196),
    rays: (-700, -700, 1400, 1400),
    towels: (-76, -240, 152, 246),
    dumplings: (-44, -68, 88, 68),
    teacup: (-28, -36, 58, 40),
    receiver: (-22, -40, 42, 80),
}


def make(_names):
    for draw, box in PROPS.items():
        save(f"video/{draw.__name__}", box, draw())
