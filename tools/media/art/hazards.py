"""Draws the street's hazards and their warnings. Whatever drives faces right and stands on its pivot."""

import random

from choice import call_chosen
from svg import INK, circle, ellipse, group, light, line, linear_gradient, path, polygon, rect, save, shade, text

CREAM = "#fff3d0"
YELLOW = "#ffc928"
RED = "#ff4b3e"
GLASS = "#8fd8f0"
STEEL = "#c5c8dc"
TYRE = "#332a45"
WATER = "#2f9fd0"
HIDE = "#6f8fb8"
GROUND_DEPTH = 340  # From the street front to below the screen.


def ground_shadow(radius):
    return ellipse(0, 0, radius, 20, INK, opacity=0.35)


def chequers(x, y, count, size=11):
    return "".join(rect(x + index * size, y + index % 2 * size, size, size, INK) for index in range(count))


def driver(x, y, skin, cap):
    """A furious face behind the windscreen."""
    face = (
        circle(0, 0, 19, skin, 3)
        + path("M-20-6Q-18-27 4-24Q18-22 19-10L32-7Z", cap, 3)
        + line("M4-3L15 1", width=3)
        + circle(10, 4, 2.5, INK)
        + path("M4 11Q11 7 17 11Q12 18 4 11Z", "#ffffff", 2)
    )
    return group(rect(-20, 14, 38, 16, cap, 3, radius=7) + face, x, y)


def running_gear(half_length, axle):
    """Wheel arches, bumpers and lamps."""
    arches = "".join(path(f"M{x - 45}-26A45 45 0 0 1 {x + 45}-26Z", INK) for x in (-axle, axle))
    bumpers = "".join(rect(x, -44, 40, 17, STEEL, 4, radius=7) for x in (-half_length - 10, half_length - 30))
    lamps = ellipse(half_length - 8, -70, 9, 13, CREAM, 4) + rect(-half_length - 3, -84, 11, 24, RED, 4, radius=4)
    return arches + bumpers + lamps


def roof_sign(x, y):
    """Wordless, since a taxi may be mirrored."""
    return rect(x - 36, y - 25, 72, 27, CREAM, 4, radius=7) + chequers(x - 27, y - 20, 6, 9)


def cab():
    shell = (
        "M-190-28L-192-84Q-188-104-150-106L-122-164Q-116-174-100-174H40Q56-174 64-162L100-108Q170-104 186-88"
        "Q194-76 192-28Z"
    )
    windows = path("M-128-108L-106-158H-38V-108Z", GLASS, 4) + path("M-24-108V-158H44L78-108Z", GLASS, 4)
    trim = (
        rect(-188, -50, 378, 21, shade(YELLOW))
        + line("M-140-100H150", light(YELLOW, 0.7), 4)
        + chequers(-176, -92, 31)
        + line("M-31-106V-32M84-102V-70M-18-62H0", width=3)
    )
    save(
        "hazards/cab",
        (-210, -208, 420, 232),
        ground_shadow(206)
        + roof_sign(-30, -174)
        + path(shell, YELLOW, 5)
        + trim
        + windows
        + driver(16, -134, "#e0a070", "#4a5a8a")
        + running_gear(192, 118),
    )


def minibus():
    paint = "#3fc0a0"
    shell = "M-188-28L-192-176Q-192-198-168-198H112Q132-198 142-180L180-112Q194-100 192-28Z"
    luggage = (
        rect(-160, -236, 78, 36, "#b5703a", 4, radius=7)
        + line("M-140-236V-200M-102-236V-200", width=3)
        + rect(-76, -226, 56, 26, "#c24f8a", 4, radius=7)
    )
    windows = "".join(rect(x, -180, 66, 58, GLASS, 4, radius=8) for x in (-174, -98, -22))
    fares = "".join(
        circle(x, -146, 15, skin, 3) + circle(x + 6, -148, 4, "#ffffff", 1.5) + ellipse(x + 5, -138, 3, 4, INK)
        for x, skin in ((-142, "#8a5638"), (-66, "#f0c0a0"), (10, "#c08858"))
    )
    trim = rect(-188, -108, 368, 58, paint) + rect(-187, -50, 377, 21, shade(paint)) + chequers(-176, -112, 31, 11)
    save(
        "hazards/minibus",
        (-210, -244, 420, 268),
        ground_shadow(206)
        + luggage
        + roof_sign(60, -198)
        + path(shell, "#f2eef8", 5)
        + trim
        + text(0, -58, "NO BRAKES", 26, CREAM, 5)
        + windows
        + fares
        + path("M58-122V-180H120L152-122Z", GLASS, 4)
        + driver(94, -150, "#8a5638", RED)
        + running_gear(192, 118),
    )


def cart():
    rust = "#c8642e"
    rubble = "".join(
        polygon([(x - 26, -116), (x - 20, top + 10), (x, top), (x + 22, top + 12), (x + 28, -116)], fill, 4)
        for x, top, fill in ((-54, -152, "#8a84a0"), (46, -150, "#77708f"), (-4, -170, "#a09ab4"))
    )
    rivets = "".join(circle(x, y, 3.5, INK) for x in (-62, 0, 62) for y in (-96, -76, -56))
    save(
        "hazards/cart",
        (-126, -180, 252, 204),
        ground_shadow(120)
        + rubble
        + path("M-96-116H96L78-34H-78Z", rust, 5)
        + path("M-81-60H81L76-37H-76Z", shade(rust))
        + rivets
        + rect(-104, -126, 208, 18, light(rust), 4, radius=5)
        + circle(104, -84, 15, CREAM, 4),
    )


def trolley():
    brass = "#e8b440"

    def bottles(y, colours):
        return "".join(
            group(
                path("M-10 0V-30L-4-40V-54H4V-40L10-30V0Z", colour, 3) + rect(-8, -22, 16, 11, CREAM),
                -60 + index * 30,
                y,
                rotate=-8,
            )
            for index, colour in enumerate(colours)
        )

    frame = "M-84-24V-150Q-84-166-104-166M84-24V-116"
    shelves = "".join(rect(-92, y, 184, 13, brass, 4, radius=5) for y in (-44, -120))
    dome = (
        path("M10-120A36 36 0 0 1 82-120Z", STEEL, 4)
        + circle(46, -161, 6, STEEL, 3)
        + line("M26-132Q30-144 42-147", CREAM, 4)
    )
    save(
        "hazards/trolley",
        (-126, -184, 252, 208),
        ground_shadow(112)
        + line(frame, width=14)
        + line(frame, brass, 7)
        + bottles(-44, ("#3fb56a", "#ff5fa2", "#57e0ff", "#f0762b", "#3fb56a"))
        + bottles(-120, ("#b6f23a", RED))
        + dome
        + shelves,
    )


def wheel():
    nuts = "".join(group(ellipse(0, -12, 3, 5, INK), rotate=angle) for angle in (0, 120, 240))
    save(
        "hazards/wheel",
        (-40, -40, 80, 80),
        circle(0, 0, 35, TYRE, 4) + circle(0, 0, 21, STEEL, 3) + nuts + line("M-22-19A29 29 0 0 1 0-29", "#6a6085", 3),
    )


def wake():
    """Streaks and dust that trail to the left of the pivot."""
    dust = "".join(circle(x, -radius, radius, CREAM, opacity=0.5) for x, radius in ((-24, 22), (-62, 16), (-96, 10)))
    save(
        "hazards/wake",
        (-170, -150, 176, 156),
        dust + line("M-12-136H-110M-24-104H-160M-8-72H-90", CREAM, 5, opacity=0.7),
    )


def flame():
    """Burns to the left of the pivot."""
    tongue = "M0 0Q-24-34-66-30L-56-20Q-92-26-128-6L-96 2L-112 18Q-60 34-30 20Q-12 12 0 0Z"
    save(
        "hazards/flame",
        (-136, -40, 144, 76),
        path(tongue, "#ff6a2b", 4)
        + group(path(tongue, YELLOW), -6, scale=0.66)
        + group(path(tongue, "#ffffff"), -6, scale=0.3),
    )


def no_stopping():
    """A box junction, 14 units long, that hangs from the street front."""
    hatching = "".join(f"M{x} 30l-126 226M{x - 126} 30l126 226" for x in range(-378, 505, 126))
    markings = line(hatching, YELLOW, 5) + rect(-504, 30, 1008, 226, "none", stroke=YELLOW, stroke_width=9)
    words = rect(-190, 122, 380, 46, "#4a4560") + group(text(0, 0, "NO STOPPING", 54, YELLOW), y=159, scale=(1, 0.72))
    save("hazards/no_stopping", (-512, 20, 1024, 246), group(markings + words, opacity=0.55))


def signs():
    save(
        "hazards/warning",
        (-76, -76, 152, 140),
        polygon([(0, -64), (66, 52), (-66, 52)], RED, 7)
        + polygon([(0, -36), (42, 38), (-42, 38)], YELLOW)
        + text(0, 32, "!", 62, INK),
    )
    chevrons = "".join(
        polygon([(x, -26), (x + 44, -26), (x + 80, 0), (x + 44, 26), (x, 26), (x + 36, 0)], RED, 4, opacity=1 - x / 520)
        for x in range(0, 400, 76)
    )
    save("hazards/chevrons", (-6, -32, 480, 64), chevrons)


def splash():
    """White, for tinting."""
    crown = (
        "M-70 0Q-76-60-104-110Q-62-92-48-56Q-52-130-34-186Q-12-130-4-86Q14-150 44-176Q40-110 46-58Q70-96 104-104"
        "Q78-60 70 0Q0 26-70 0Z"
    )
    drops = "".join(ellipse(x, y, 8, 12, "#ffffff", 3) for x, y in ((-84, -156), (4, -204), (84, -162)))
    save(
        "hazards/splash",
        (-112, -222, 224, 244),
        path(crown, "#ffffff", 4) + group(path(crown, "#c8d4e8"), scale=0.55) + drops,
    )


def dust():
    clouds = ((-48, -30, 36), (46, -34, 38), (-22, -92, 42), (28, -104, 36), (0, -40, 46), (-4, -150, 26))
    save(
        "hazards/dust",
        (-92, -184, 184, 198),
        "".join(circle(*cloud, "#d8d0e0", 8) for cloud in clouds)
        + "".join(
            circle(*cloud, "#d8d0e0") + circle(cloud[0] - 6, cloud[1] - 8, cloud[2] * 0.6, "#f4f0f8")
            for cloud in clouds
        ),
    )


def rift(name, depths, rim, roughness, inside):
    """A break across the whole ground, pivoted on the street front, with its right wall in view."""
    rng = random.Random(name)
    heights = range(4, GROUND_DEPTH, 22)
    left = [(-42 - rng.randint(0, roughness), y) for y in heights]
    right = [(42 + rng.randint(0, roughness), y) for y in heights]
    outline = left + right[::-1]
    wall = right + [(x - 17, y + 12) for x, y in right[::-1]]
    back = [left[0], right[0], (right[0][0], 34), (left[1][0], 34)]
    save(
        f"hazards/{name}",
        (-84, -8, 168, GROUND_DEPTH + 16),
        linear_gradient("deep", depths)
        + polygon(outline, "url(#deep)", stroke=light(rim, 0.35), stroke_width=16)
        + polygon(outline, "url(#deep)")
        + inside
        + polygon(wall, shade(rim, 0.45))
        + polygon(back, shade(rim, 0.6))
        + polygon(outline, "none", 4),
    )


def gaps():
    ripples = "".join(
        line(f"M{x} {y}q7-7 14 0t14 0", light(WATER, 0.6), 3, opacity=0.7)
        for x, y in ((-28, 90), (-10, 136), (-32, 186), (-8, 232), (-28, 276))
    )
    rift("gap", [(0, "#101c48"), (0.35, "#17548f"), (1, WATER)], "#b08f70", 24, ripples)
    glints = "".join(circle(x, y, 3, "#6ff0e0", opacity=0.6) for x, y in ((-20, 120), (6, 180), (-26, 230), (0, 270)))
    rift("chasm", [(0, "#05040f"), (1, "#0c2230")], "#5f7888", 26, glints)
    stumps = ("M-56 74l34 6l6 12", "M56 118l-36-4l-8 10", "M-56 176l30-5l10 9", "M56 232l-34 7l-4 12", "M-56 270l32 3")
    rods = "".join(line(stump, width=9) + line(stump, "#c8642e", 4) for stump in stumps)
    rift("roof_breach", [(0, "#07060f"), (1, "#3a2438")], "#8a94a8", 26, rods)


def boards():
    rng = random.Random(4)
    planks = ""
    for y in range(14, GROUND_DEPTH - 20, 29):
        wood = shade("#e0b070", rng.uniform(0, 0.22))
        plank = rect(-84, 0, 168, 25, wood, 3, radius=3) + line("M-50 9H10M-8 17H52", shade(wood), 2)
        planks += group(
            plank + circle(-72, 12, 2.5, INK) + circle(72, 12, 2.5, INK), rng.randint(-7, 7), y, rng.uniform(-3, 3)
        )
    save("hazards/boards", (-98, 0, 196, GROUND_DEPTH + 12), planks)


def pools():
    """Where a shark comes up: a hole in the pier, and a hatch of the aquarium."""
    water = (
        ellipse(0, 2, 78, 17, "#17548f", 4)
        + ellipse(0, 6, 62, 10, WATER)
        + line("M-48 6q9-5 18 0M22 8q9-5 18 0", CREAM, 2)
    )
    splinters = [
        (-104, 2),
        (-80, -8),
        (-84, -19),
        (-46, -17),
        (-22, -27),
        (6, -19),
        (44, -27),
        (58, -16),
        (98, -15),
        (86, -2),
        (104, 10),
        (68, 15),
        (52, 27),
        (16, 21),
        (-20, 29),
        (-44, 19),
        (-86, 22),
        (-80, 11),
    ]
    save("hazards/hole", (-110, -34, 220, 68), polygon(splinters, "#d8b488", 3) + water)
    stripes = ellipse(0, 2, 90, 23, "none", stroke=INK, stroke_width=9, stroke_dasharray="14 16", stroke_linecap="butt")
    save("hazards/hatch", (-110, -34, 220, 68), ellipse(0, 2, 97, 28, YELLOW, 3) + stripes + water)


def teeth(start, end, count, point):
    """A row of teeth from `start` to `end`, each reaching out by `point`."""

    def along(share):
        return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share

    tips = (along((index + 0.5) / count) for index in range(count))
    return "".join(
        polygon([along(index / count), (x + point[0], y + point[1]), along((index + 1) / count)], "#ffffff", 2.5)
        for index, (x, y) in enumerate(tips)
    )


def shark():
    """Rears up from its pivot, belly to the left."""
    belly = "#eef0fa"
    fins = path("M50-70Q86-72 116-52Q100-110 56-140Z", shade(HIDE, 0.2), 5)
    flipper = path("M-6-84Q-40-60-84-22Q-30-26 12-56Z", shade(HIDE, 0.2), 4) + line(
        "M10-122H36M10-110H38M12-98H38", width=3
    )

    def eye(x, y):
        return (
            circle(x, y, 11, CREAM, 3)
            + circle(x - 3, y - 1, 5, INK)
            + line(f"M{x - 8} {y - 17}L{x + 17} {y + 4}", width=6)
        )

    gaping = "M-44 0Q-66-90-70-150Q-92-190-96-232L-14-158L2-282Q66-230 62-130Q60-60 44 0Q0 22-44 0Z"
    jaws = (
        path("M-92-228Q-40-216 0-274L-10-152Z", "#a8203f", 4)
        + ellipse(-34, -186, 10, 20, "#ff7a8a")
        + teeth((-92, -228), (-20, -164), 4, (14, -17))
        + teeth((1, -274), (-12, -176), 5, (-23, -2))
    )
    box = (-106, -292, 230, 314)
    save(
        "hazards/shark_open",
        box,
        fins
        + jaws
        + path(gaping, HIDE, 5)
        + path("M-41-2Q-63-90-67-151Q-84-184-90-222L-16-154Q-22-80-8 8Z", belly)
        + flipper
        + eye(26, -204),
    )
    shut = "M-44 0Q-70-100-62-170Q-52-236-6-282Q66-230 62-130Q60-60 44 0Q0 22-44 0Z"
    grin = path("M-42-232Q-6-206-6-148Q-44-176-42-232Z", "#ffffff", 4) + line(
        "M-38-222l16 8-16 8 22 8-16 10 20 6-8 14", width=2.5
    )
    save(
        "hazards/shark_shut",
        box,
        fins
        + path(shut, HIDE, 5)
        + path("M-41-2Q-67-100-59-170Q-52-214-36-240Q-14-190-14-150Q-22-80-8 8Z", belly)
        + grin
        + flipper
        + eye(22, -208),
    )
    save(
        "hazards/fin",
        (-40, -70, 80, 80),
        path("M-28 0Q-14-46 26-62Q14-30 30 0Z", HIDE, 4) + line("M-34 2q17-8 34 0t34 0", CREAM, 4),
    )


def make(names):
    """Draws the pictures of these names, or all of them."""
    call_chosen((cab, minibus, cart, trolley, wheel, wake, flame, no_stopping, signs, splash, dust, gaps, boards, pools,
                 shark), names)
