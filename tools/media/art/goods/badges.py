"""A badge for each special: it lies in the street as the item, and sits on the HUD while the special is held."""

from goods import elements, stars
from svg import INK, circle, element, group, light, line, path, save

CREAM = "#fff3d0"


def boot():
    return (line("M-36-12H-22M-38 2H-26", CREAM, 4)
            + group(path("M-20-26H2L6-6Q30-2 32 14H-22Z", "#f0324c", 3.5) + path("M-24 12H34V21H-24Z", "#ffffff", 3.5)
                    + line("M-2-12H5M2-3L9-6M10 2L15-3", "#ffffff", 3), 3, 0, -32, 0.92))


def geyser():
    crown = elements.froth([(-40, -128, 20), (-16, -142, 24), (16, -142, 24), (40, -128, 20), (0, -112, 20)])
    return group(crown + stars.hydrant(), y=36, scale=0.43)


def fan():
    leaves = "".join(group(path("M0 0L-11-44Q0-50 11-44Z", CREAM if turn % 56 else "#d8265e", 3), rotate=turn)
                     for turn in range(-56, 57, 28))
    return group(leaves + circle(0, 0, 5, stars.GOLD, 3), y=22, scale=0.94)


def shark():
    return group(group(stars.jaw(), 110, 30, 24) + stars.shark(), -32, 22, -28, 0.25)


def taxi():
    return group(stars.taxi() + group(stars.wheel(), -135, -46) + group(stars.wheel(), 140, -46), 2, 19, -8, 0.155)


BADGES = {
    "flying_kick": ("#ff9f1c", boot),
    "geyser": ("#2f8fe0", geyser),
    "rugby": ("#3fb56a", lambda: group(stars.ball(), rotate=-35, scale=0.68)),
    "kim": ("#2fc9b8", fan),
    "kegs": ("#f5c542", lambda: group(stars.keg(), rotate=-15, scale=0.46)),
    "shark": ("#7fe0ff", shark),
    "taxi": ("#8a4fe0", taxi),
    "jackhammer": ("#4a5fd0", lambda: group(stars.jackhammer(), -14, 32, 24, 0.17)),
}


def draw():
    window = element("clipPath", circle(0, 0, 39, INK), id="window")
    for name, (colour, emblem) in BADGES.items():
        rays = "".join(group(path("M0 0L-8-40H8Z", light(colour, 0.3)), rotate=turn) for turn in range(0, 360, 45))
        save(f"specials/badges/{name}", (-50, -50, 100, 100), window + circle(0, 0, 45, CREAM, 5)
             + circle(0, 0, 39, colour) + group(rays + emblem(), clip_path="url(#window)")
             + circle(0, 0, 39, "none", 3))
