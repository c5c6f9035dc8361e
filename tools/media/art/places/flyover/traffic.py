"""The jam that never clears, and those who make a living from it."""

from places.cars import car, tyres, wheel
from places.facade import masonry, ribs
from places.flyover import CREAM, RED, STEEL, TEAL, YELLOW
from places.folk import bystander
from places.paint import glow, linear
from places.shapes import DARK, chequers, slab, stripes, tube
from places.sheet import Sheet
from places.signs import board, lettering
from svg import circle, ellipse, group, light, line, path, rect, shade, text

piece = Sheet("flyover")
draw = piece.draw


@piece(-134, -150, 268, 154, variants={"red": RED, "teal": "#5a9a98", "plum": "#85689a"})
def saloon(rng, colour):
    yield car(colour) + circle(14, -80, 9, DARK, opacity=0.7) + ellipse(12, -67, 14, 4, DARK, opacity=0.7)
    if colour == RED:
        yield slab(-66, -122, 104, 18, CREAM, 8) + slab(-50, -146, 44, 24, "#8a6248", 3) + slab(0, -138, 28, 16, TEAL)
        yield line("M-62 -100L-46 -146H-8L34 -100", STEEL)


@piece(-134, -126, 268, 130)
def cab(rng):
    yield rect(-36, -122, 46, 20, CREAM, radius=5) + text(-13, -107, "TAXI", 15, STEEL)
    yield car(YELLOW) + chequers(-46, -52, 15, 2, 6, STEEL)


@piece(-200, -190, 400, 192)
def lorry(rng):
    yield slab(-196, -186, 286, 146, "#c9c0b4", 6) + rect(-196, -70, 286, 14, TEAL) + rect(-190, -42, 370, 16, STEEL)
    yield lettering(-56, -180, 250, 106, TEAL, ("SAME DAY", 40), ("DELIVERY", 30), ("(we never say which)", 20))
    yield path("M96 -30V-150H160L192 -96V-30Z", TEAL) + path("M112 -138H154L178 -96H112Z", "#a8d0cc")
    yield circle(136, -112, 11, STEEL) + rect(184, -66, 10, 14, CREAM) + line("M106 -88v52M116 -82h14", shade(TEAL))
    yield from (wheel(x, -25, 25) for x in (-146, -90, 142))


@piece(-220, -160, 440, 164)
def bus(rng):
    """Its pivot is the point that it balances on."""
    yield slab(-214, -156, 428, 134, "#cf7f48", 16) + rect(-214, -80, 428, 16, CREAM)
    yield rect(-214, -40, 428, 14, shade("#cf7f48"))
    for x in range(-200, 170, 62):
        yield rect(x, -138, 54, 50, "#5f8ea0", radius=6) + path(f"M{x + 20} -88l20 -50h8l-20 50Z", CREAM, opacity=0.25)
    # The passengers have all moved to the back.
    yield from (circle(x, -106 - x % 7, 9, STEEL) + rect(x - 10, -100, 20, 12, STEEL) for x in (-188, -171, -156, -126))
    yield path("M174 -138h30q8 20 8 50h-38Z", "#5f8ea0") + text(0, -45, "PLEASE MOVE DOWN THE BUS", 18, CREAM)
    yield wheel(-166, -23, 25) + wheel(166, -23, 25)


@piece(-190, -290, 380, 292)
def grill(rng):
    yield tube(110, -250, 14, 60, STEEL) + slab(-180, -200, 360, 176, "#b8c0bc", 36) + rect(-180, -70, 360, 22, RED)
    yield rect(-140, -166, 200, 84, linear("#ffd890", "#d88a50")) + group(bystander(rng, 0, 0, "#8a5040"), -50, -10)
    yield rect(-140, -82, 200, 12, "#b8c0bc") + rect(-140, -70, 200, 22, RED) + rect(-140, -48, 200, 40, "#b8c0bc")
    yield slab(-150, -88, 220, 9, STEEL) + rect(10, -110, 10, 22, RED, radius=3)
    yield rect(26, -110, 10, 22, YELLOW, radius=3)
    yield from (path(f"M{x} -186h22v24a11 8 0 0 1 -22 0Z", (RED, CREAM)[i % 2])
                for i, x in enumerate(range(-150, 70, 22)))
    yield board(118, -168, 86, 84, STEEL, CREAM, ("JAM", 18), ("on toast", 15), ("all day", 15))
    yield board(-30, -256, 250, 52, RED, CREAM, ("GRIDLOCK GRILL", 28)) + wheel(-110, -22, 23) + wheel(110, -22, 23)
    yield path("M-66 -268q36 -38 72 0Z", "#d89a58") + rect(-70, -269, 80, 5, "#7aa850")
    yield rect(-68, -264, 76, 8, "#6a4038")


@piece(-220, -280, 440, 280)
def garage(rng):
    yield masonry(rng, -210, -260, 420, 260, "#8a5f5c") + slab(-218, -274, 436, 16, "#a08a84")
    yield board(0, -246, 340, 64, "#2f5560", YELLOW, ("EXHAUSTED?", 34), ("tyres, pipes, a sit-down", 16))
    yield rect(-180, -168, 240, 168, "#3a3048") + glow(-60, -90, 120, 80, "#ffc070", 0.6)
    yield tube(-68, -50, 16, 50, "#8a8a9a") + group(car("#6a8aa8"), -60, -44, scale=0.72)
    yield ribs(-180, -168, 240, 36, "#7d8a94", 9, False) + stripes(-190, -168, 10, 168) + stripes(60, -168, 10, 168)
    yield slab(98, -160, 84, 60, STEEL) + rect(104, -154, 68, 48, "#e8c080")
    yield line("M138 -154v48M104 -130h68", STEEL, 3)
    yield tyres(114, 0, 3) + tyres(176, 0, 4)


@piece(-170, -290, 340, 290)
def toll(rng):
    yield tube(-140, -230, 14, 230, STEEL) + tube(126, -230, 14, 230, STEEL)
    yield slab(-166, -286, 332, 62, "#553f78") + stripes(-166, -228, 332, 10)
    yield lettering(0, -284, 310, 56, YELLOW, ("LANDLORD TOLLS", 34))
    yield slab(-96, -176, 112, 176, "#c4b8a8") + slab(-104, -186, 128, 14, "#553f78")
    yield rect(-84, -160, 84, 66, "#f0cc88")
    yield circle(-42, -126, 14, "#7a5a58") + path("M-66 -94q24 -36 48 0ZM-58 -134q16 -20 32 0h10v4h-42Z", "#553f78")
    yield board(74, -200, 100, 100, CREAM, STEEL, ("Driving 5", 16), ("Waiting 6", 16), ("Sighing 9", 16))
    yield rect(-96, -60, 112, 12, "#553f78") + slab(40, -74, 30, 74, light(STEEL, 0.2), 5)


@piece(-14, -10, 214, 20)
def boom(rng):
    yield stripes(0, -6, 196, 12, RED, CREAM, 48) + circle(0, 0, 10, STEEL)
