"""Which key and which pad button does what, as a table for the menus and as strips for the first street.

Keep it in step with src/engine/input/layout.h.
"""

from screens.style import CREAM, GOLD, JUNO, LILAC, NIGHT, ROOK, box, slab
from svg import INK, circle, group, polygon, rect, save, shade, text

ARROWS = {"up": 0, "right": 90, "down": 180, "left": 270}
ACTIONS = ("MOVE", "PUNCH", "KICK", "JUMP", "BLOCK", "SPECIAL", "RUN")
ROOK_KEYS = ("W A S D", "F", "G", "SPACE", "R", "T", "L-SHIFT")
JUNO_KEYS = ("up left down right", "K", "L", "J", "I", "O", "R-SHIFT")
PAD = ("STICK", "X", "Y", "A", "RB", "B", "RT")


def cap_width(label):
    return 34 if len(label) == 1 or label in ARROWS else 20 + 12 * len(label)


def key(label):
    width = cap_width(label)
    legend = (group(polygon([(-7, 5), (0, -7), (7, 5)], INK), y=-2, rotate=ARROWS[label]) if label in ARROWS
              else text(0, 5, label, 18, INK))
    return (rect(-width / 2, -16, width, 33, shade(CREAM, 0.4), ink=3, radius=7)
            + rect(2 - width / 2, -14, width - 4, 25, CREAM, radius=5) + legend)


def pad_button(label):
    width = cap_width(label)
    face = circle(0, 0, 17, LILAC, ink=3) if len(label) == 1 else rect(-width / 2, -15, width, 30, LILAC, 3, 13)
    return face + text(0, 6, label, 18, INK)


def caps(labels, draw_cap, x, y):
    """Caps side by side around a point."""
    widths = [cap_width(label) + 3 for label in labels.split()]
    left = x - sum(widths) / 2
    return "".join(group(draw_cap(label), left + sum(widths[:place]) + widths[place] / 2, y)
                   for place, label in enumerate(labels.split()))


DEVICES = {"rook": ("ROOK", ROOK, ROOK_KEYS, key), "juno": ("JUNO", JUNO, JUNO_KEYS, key),
           "pad": ("PAD", LILAC, PAD, pad_button)}


def table():
    def row_y(row):
        return -138 + 44 * row

    shapes = "".join(rect(-330, row_y(row) - 22, 660, 44, "#ffffff", radius=6, opacity=0.06) for row in (0, 2, 4, 6))
    shapes += "".join(text(-312, row_y(row) + 8, action, 24, CREAM, anchor="start")
                      for row, action in enumerate((*ACTIONS, "PAUSE")))
    for x, (title, colour, labels, draw_cap) in zip((-100, 80, 250), DEVICES.values()):
        shapes += text(x, -174, title, 28, colour, ink=6)
        shapes += "".join(caps(label, draw_cap, x, row_y(row))
                          for row, label in enumerate((*labels, "ESC" if draw_cap is key else "START")))
    save("ui/menu/controls", box(680, 410), shapes)


def strip(name, devices):
    """The actions side by side, with a line of caps for each device, packed as tight as the widest label or cap of
    each column allows. It hangs from its pivot, so that strips of any height sit at the top of the screen alike."""
    columns = (-212, -96, -32, 41, 121, 202, 305)
    width, height = 746, 43 + 36 * len(devices)
    shapes = slab(width, height, NIGHT, ink=5, y=height / 2, x=height * 0.05, lean=0.1, fill_opacity=0.96)
    shapes += "".join(text(x, 26, action, 20, GOLD) for x, action in zip(columns, ACTIONS))
    for row, device in enumerate(devices):
        title, colour, labels, draw_cap = DEVICES[device]
        y = 54 + 36 * row
        shapes += text(-327, y + 8, title, 22, colour)
        shapes += "".join(caps(label, draw_cap, x, y) for x, label in zip(columns, labels))
    save(f"ui/menu/{name}", (-390, -6, 780, height + 12), shapes)


def draw():
    table()
    strip("hint_keys", ["rook"])
    strip("hint_pad", ["pad"])
    strip("hint_two_players", ["rook", "juno", "pad"])
