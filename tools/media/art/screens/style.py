"""The colours and the lean that all screens share."""

from svg import polygon

GOLD = "#ffd23f"
RED = "#f0523c"
PLUM = "#3b2a5c"
NIGHT = "#1f1338"
CREAM = "#fff3d0"
LILAC = "#b9a5e6"
ROOK = "#ff9f1c"
JUNO = "#1fc8b4"
LEAN = 0.2


def slab(width, height, fill, ink=0, x=0, y=0, lean=LEAN, **attributes):
    """A box around (x, y) that leans to the right."""
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    points = [(x + across * width / 2 - (y + down * height / 2) * lean, y + down * height / 2)
              for across, down in corners]
    return polygon(points, fill, ink, **attributes)


def box(width, height):
    """A picture's box around its pivot."""
    return -width // 2, -height // 2, width, height
