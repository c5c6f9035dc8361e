"""The seven chapter cards: a glimpse of each place above a dark foot for its name."""

from screens.style import GOLD, NIGHT, RED, box, slab
from svg import INK, circle, element, ellipse, group, light, line, linear_gradient, polygon, rect, save, shade

WIDTH, HEIGHT, LEAN = 152, 330, 0.08


def blocks(colour, tops, window=GOLD):
    """A row of houses with lit windows, standing on the card's foot."""
    shapes = ""
    for place, top in enumerate(tops):
        left = -95 + 38 * place
        shapes += rect(left, top, 36, 200, colour)
        shapes += "".join(rect(left + 7 + 14 * column, y, 8, 10, window)
                          for y in range(top + 10, 60, 20) for column in (0, 1) if (y // 20 + column + place) % 3)
    return shapes


def row():
    return circle(24, -72, 40, "#ffe9a0") + blocks("#5a2350", (-60, -30, -48, -14, -70))


def market():
    lanterns = "".join(ellipse(x, y, 19, 19, RED, opacity=0.3) + ellipse(x, y, 11, 13, "#ff6a4a")
                       + ellipse(x, y, 4, 12, GOLD) for x, y in ((-48, -86), (-6, -76), (38, -82), (76, -102)))
    awning = "".join(rect(-95 + 19 * stripe, -36, 19, 30, ("#e8d9c0", "#c9283e")[stripe % 2], radius=7)
                     for stripe in range(10))
    return line("M-95 -125Q0 -58 95 -124", INK, 3) + lanterns + rect(-95, -20, 190, 90, "#e69a3c") + awning


def seafront():
    crane = "M-44 0V-104M-74 -92H62L-44 -122V-104M44 -92V-62"
    waves = "".join(line(f"M-95 {y}" + "q8 -7 16 0t16 0" * 6, "#9fe8f0", 3) for y in (0, 22, 44))
    return (circle(44, -128, 16, "#fff3d0") + line(crane, "#1d3358", 7) + rect(22, -62, 46, 24, RED)
            + rect(-95, -14, 190, 90, "#1c6f9c") + waves)


def flyover():
    deck = polygon([(-95, -40), (95, -74), (95, -54), (-95, -20)], "#4a3550")
    piers = rect(-58, -34, 16, 100, "#4a3550") + rect(48, -56, 16, 120, "#4a3550")
    taxi = (rect(-40, -34, 80, 28, GOLD, radius=8) + "".join(rect(x, -29, 15, 10, NIGHT) for x in (-32, -13, 6, 24))
            + circle(-23, -5, 7, INK) + circle(23, -5, 7, INK))
    return piers + deck + group(taxi, y=-59, rotate=-10)


def underground():
    rings = "".join(circle(0, -24, radius, shade("#2f8f7a", 0.2 + 0.2 * depth))
                    for depth, radius in enumerate((112, 88, 66, 46)))
    rails = line("M-80 70L-14 -20M80 70L14 -20", "#9fd8c4", 4)
    return rings + rails + circle(-14, -58, 6, GOLD) + circle(14, -58, 6, GOLD)


def scrapyard():
    def car(colour):
        return rect(-28, -10, 56, 20, colour, radius=5) + rect(-14, -20, 28, 12, shade(colour), radius=4)

    wrecks = group(car("#3f8a8c"), -52, -12, -14) + group(car("#b8442f"), 56, -20, 18) + group(car(GOLD), 30, -78, 9)
    return (line("M30 -170V-110", INK, 4) + rect(6, -114, 48, 16, "#3a2a38", radius=6)
            + polygon([(-95, 0), (-50, -20), (0, 10), (55, -26), (95, 0), (95, 70), (-95, 70)], "#4d2c2c") + wrecks)


def tower():
    beams = "".join(polygon([(0, 40), (x - 18, -170), (x + 18, -170)], "#ffffff", opacity=0.14) for x in (-62, 70))
    floors = "".join(rect(-14, y, 44, 5, GOLD) for y in range(-108, 40, 15))
    return (beams + blocks("#241a48", (-20, -44, 0, -34, -10), "#7a6ad0")
            + polygon([(-22, 70), (-22, -116), (8, -152), (38, -116), (38, 70)], "#120c2c") + floors)


CHAPTERS = (
    (row, "#8a3a8c", "#ff9a5a"), (market, "#1d1450", "#7a2a66"), (seafront, "#2a4a9a", "#8fd8e0"),
    (flyover, "#d9603c", "#ffd98a"), (underground, "#123c40", "#2f8f7a"), (scrapyard, "#7a4a3a", "#f0b060"),
    (tower, "#2a1a6a", "#a04ac0"),
)


def outline(grow, fill, ink=0, **attributes):
    return slab(WIDTH + grow, HEIGHT + grow, fill, ink, lean=LEAN, **attributes)


def draw():
    for number, (scene, zenith, horizon) in enumerate(CHAPTERS, 1):
        sky = linear_gradient("sky", [(0, zenith), (0.55, horizon)]) + outline(0, "url(#sky)")
        foot = rect(-95, 50, 190, 120, NIGHT) + rect(-95, 48, 190, 4, light(horizon, 0.1))
        save(f"ui/menu/card_{number}", box(200, 350),
             element("clipPath", outline(0, INK), id="card") + group(sky + scene() + foot, clip_path="url(#card)")
             + outline(0, "none", ink=6))
    pointer = group(polygon([(-17, 12), (0, -12), (17, 12)], GOLD, ink=4), x=-14, y=HEIGHT / 2 + 12)
    save("ui/menu/card_focus", box(210, 400),
         outline(4, "none", ink=14) + outline(4, "none", stroke=GOLD, stroke_width=7) + pointer)
