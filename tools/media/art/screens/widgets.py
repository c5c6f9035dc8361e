"""Buttons, sliders, boards and banners."""

from screens.style import CREAM, GOLD, LEAN, NIGHT, PLUM, RED, box, slab
from svg import INK, circle, group, light, line, linear_gradient, path, polygon, rect, save, shade, text

BUTTON_HEIGHT = 68


def plate(width, colour, rim=None):
    """A button's face with its shadow; the focused one has a bright rim."""
    height = BUTTON_HEIGHT
    return (slab(width + 6, height + 6, INK, x=6, y=6, opacity=0.55) + slab(width, height, colour, ink=8)
            + slab(width, height, colour) + slab(width, 24, light(colour, 0.13), y=12 - height / 2)
            + slab(width, 7, shade(colour, 0.45), y=height / 2 - 3.5)
            + (slab(width - 2, height - 2, "none", stroke=rim, stroke_width=5) if rim else ""))


def buttons():
    for name, width in (("button", 268), ("button_wide", 380)):
        pointer = group(polygon([(-9, -15), (13, 0), (-14, 15)], GOLD, ink=4), x=-width / 2 - 2)
        save(f"ui/menu/{name}", box(width + 48, 96), plate(width, PLUM))
        save(f"ui/menu/{name}_focus", box(width + 48, 96), plate(width, RED, GOLD) + pointer)
    save("ui/menu/tick_box", box(44, 40), slab(28, 28, NIGHT, ink=4))
    tick = "M-11 -1L-3 9L16 -15"
    save("ui/menu/tick", box(48, 48), line(tick, INK, 13) + line(tick, GOLD, 7))
    bars = "".join(rect(x, -12, 8, 24, CREAM, radius=2) for x in (-11, 3))
    save("ui/menu/pause", box(64, 64), circle(0, 0, 27, NIGHT, ink=4, fill_opacity=0.8) + bars)


def slider():
    save("ui/menu/track", box(500, 40), slab(460, 22, "#120a22", ink=6))
    notches = "".join(slab(3, 18, shade(GOLD, 0.35), x=-230 + 46 * step) for step in range(1, 10))
    save("ui/menu/track_fill", box(464, 20), slab(460, 18, GOLD) + notches)
    save("ui/menu/handle", box(48, 64), slab(24, 48, CREAM, ink=5) + slab(4, 24, shade(CREAM)))
    save("ui/menu/row_focus", box(880, 88), slab(840, 68, RED, ink=12) + slab(840, 68, RED, stroke=GOLD, stroke_width=5)
         + group(polygon([(-9, -15), (13, 0), (-14, 15)], GOLD, ink=4), x=-422))


def halftone(left, top, columns, rows, colour):
    """Comic-print dots that grow towards the bottom."""
    return "".join(circle(left + 22 * column + 11 * (row % 2), top + 13 * row, 0.8 + 5 * row / rows, colour)
                   for row in range(rows) for column in range(columns))


def boards():
    fill = linear_gradient("board", [(0, "#2c1b4e"), (1, NIGHT)])
    for name, width, height in (("board", 1040, 560), ("board_small", 720, 320)):
        save(f"ui/menu/{name}", box(width + 80, height + 40),
             fill + slab(width, height, INK, x=12, y=12, lean=0.06, opacity=0.5)
             + slab(width, height, "url(#board)", ink=8, lean=0.06)
             + slab(width - 16, height - 16, "none", lean=0.06, stroke="#56407f", stroke_width=2))
    save("ui/menu/heading", box(560, 110), slab(490, 78, GOLD, ink=6, x=12, y=8) + slab(490, 78, "#c9283e", ink=6))

    # The dark wing behind the title's buttons; its pivot is the middle of the screen's right edge.
    edge = 360 * LEAN
    outline = [(-690 + edge, -360), (0, -360), (0, 360), (-690 - edge, 360)]
    wing = linear_gradient("wing", [(0, "#2c1b4e", 0.55), (0.45, NIGHT, 0.86), (1, "#150c28", 0.96)])
    save("ui/menu/wing", (-800, -360, 800, 720),
         wing + polygon(outline, "url(#wing)") + group(halftone(-700, 230, 32, 11, PLUM), opacity=0.6)
         + slab(10, 740, RED, x=-695) + slab(4, 740, GOLD, x=-708))


def checkpoint():
    flag = line("M0 -27V27", INK, 11) + line("M0 -27V27", CREAM, 4) + path("M3 -27L42 -14L3 1Z", RED, ink=4)
    save("ui/menu/checkpoint", box(560, 110),
         slab(480, 76, GOLD, ink=6, x=10, y=7) + slab(480, 76, "#159a78", ink=6) + group(flag, x=-200)
         + text(34, 17, "CHECKPOINT", 50, CREAM, ink=9))


def glints():
    for frame, size in enumerate((0, 12, 28, 18)):
        waist = size * 0.14
        star = f"M0 {-size}Q{waist} {-waist} {size} 0Q{waist} {waist} 0 {size}Q{-waist} {waist} {-size} 0" \
               f"Q{-waist} {-waist} 0 {-size}Z"
        save(f"ui/menu/glint_{frame}", box(64, 64), path(star, "#ffffff"))


def draw():
    for part in (buttons, slider, boards, checkpoint, glints):
        part()
