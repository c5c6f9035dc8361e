"""The machines and beasts that specials call on. All of them face right."""

from svg import INK, circle, ellipse, group, light, line, path, polygon, rect, save, shade, text

CREAM = "#fff3d0"
GOLD = "#ffd23f"
RED = "#e5383b"
STEEL = "#b9c6d6"
RUBBER = "#33294a"
OAK = "#c27a34"
HIDE = "#5b86b8"
BELLY = "#eef3f7"
GUMS = "#8f1f3f"


def wheel():
    nuts = "".join(group(circle(0, -14, 3.5, INK), rotate=turn) for turn in range(0, 360, 72))
    return (circle(0, 0, 46, RUBBER, 6) + circle(0, 0, 26, STEEL, 4) + nuts
            + line("M-35-8A36 36 0 0 1-8-35M35 8A36 36 0 0 1 8 35", "#8a7fa8", 4))


def taxi():
    """Without its wheels, which sit at x = -135 and 140, 46 above the road."""
    shell = ("M-232-52Q-244-112-214-134L-168-140L-128-218Q-122-228-106-228H50Q66-228 74-216L122-142"
             "Q204-136 228-116Q244-96 238-52Z")
    checks = "".join(rect(x, -120 + 12 * (index % 2), 14, 12, INK) for index, x in enumerate(range(-212, 190, 14)))
    glass = "#8fe3f5"
    driver = (path("M-6-144Q-4-166 22-166Q48-166 50-144Z", "#2f9a6a", 4) + circle(26, -178, 22, "#c98a5a", 4)
              + path("M3-186Q6-208 30-205Q44-203 47-190L64-186Z", RED, 4) + rect(26, -184, 23, 9, INK, radius=3)
              + path("M26-169H45Q36-156 26-169Z", CREAM, 2.5))
    return (rect(-72, -262, 96, 36, CREAM, 5, radius=9) + text(-24, -234, "TAXI", 30, RED) + path(shell, GOLD)
            + path("M-235-80H240L238-52H-232Z", shade(GOLD, 0.25)) + rect(-212, -120, 406, 24, CREAM) + checks
            + path("M-146-144L-112-211H-42V-144Z", glass, 5) + path("M-26-144V-211H54L98-144Z", glass, 5) + driver
            + line("M-112-156L-88-200M-94-156L-80-182", "#ffffff", 5) + line("M-34-140V-58M78-138V-62", INK, 3.5)
            + line("M-18-131H2M-70-131H-50", INK, 5) + line("M132-131Q184-128 208-118", light(GOLD, 0.7), 5)
            + path(shell, ink=6) + "".join(path(f"M{x - 58}-50A58 58 0 0 1 {x + 58}-50Z", INK) for x in (-135, 140))
            + ellipse(228, -100, 13, 19, "#ffffff", 5) + rect(-243, -112, 16, 28, RED, 4, radius=5)
            + rect(200, -68, 54, 24, STEEL, 5, radius=11) + rect(-252, -68, 56, 24, STEEL, 5, radius=11))


def teeth(start, end, count, length):
    """A row of them between two points; a negative length points up."""
    step_x, step_y = (end[0] - start[0]) / count, (end[1] - start[1]) / count
    corners = ((start[0] + step_x * index, start[1] + step_y * index) for index in range(count))
    return "".join(polygon([(x, y), (x + step_x * 0.45, y + step_y / 2 + length), (x + step_x, y + step_y)],
                           "#ffffff", 3.5) for x, y in corners)


def shark():
    """Without its lower jaw, which hinges at (110, 30)."""
    body = ("M300-34Q236-112 90-116Q-90-116-236-24Q-270-84-334-128Q-322-50-290 0Q-312 44-318 96Q-264 64-236 20"
            "Q-70 112 124 92L112 28L262 4Q292-6 300-34Z")
    belly = "M296-22Q200-40 100 0Q-60 44-236 16Q-70 112 124 92L112 28L262 4Q288-4 296-22Z"
    return (path("M50-108Q6-200-82-222Q-50-160-66-92Z", shade(HIDE, 0.2), 6) + teeth((124, 24), (266, 1), 6, 30)
            + path(body, HIDE) + path(belly, BELLY) + path("M-200 32Q-60 108 124 92L120 72Q-40 86-200 32Z", "#b9c0e0")
            + line("M-110-66Q10-104 130-96", light(HIDE, 0.4), 8) + path(body, ink=6)
            + line("M70-50Q58-24 68 0M46-48Q34-22 44 4M22-44Q10-20 20 6", INK, 4.5)
            + path("M26 44Q-6 132-88 160Q-62 100-58 50Z", shade(HIDE, 0.15), 6)
            + circle(180, -54, 18, "#ffffff", 4.5) + circle(186, -51, 8, INK) + line("M154-82L206-58", INK, 9)
            + line("M262-42l9 3", INK, 5) + line("M-90-30L-60-54M-84-48L-72-34M-74-56L-62-42", BELLY, 3.5))


def jaw():
    return (path("M-10 0L96-76L128-6Z", GUMS, 4) + teeth((14, 0), (134, -16), 5, -27)
            + path("M-6 0L140-18Q128 52 8 62Q-20 34-6 0Z", BELLY, 6)
            + path("M10 57Q96 50 124 14Q80 40 4 42Z", "#b9c0e0"))


def keg():
    """Seen from its end, to roll."""
    boards = line("M-26-40V40M0-48V48M26-40V40", shade(OAK, 0.5), 3)
    rivets = "".join(group(circle(0, -57, 3, INK), rotate=turn) for turn in range(0, 360, 45))
    return (circle(0, 0, 66, STEEL, 6) + circle(0, 0, 49, OAK, 4) + boards + rivets
            + text(0, 11, "XXX", 32, CREAM, 6) + circle(0, 31, 7, GOLD, 3))


def jackhammer():
    """It stands on its point; its top is 384 above that."""
    orange = "#ff8a1f"
    stripes = "".join(polygon([(x, -206), (x + 14, -206), (x + 28, -232), (x + 14, -232)], INK) for x in (-52, -20, 12))
    return (path("M-13-110V-30L0 2L13-30V-110Z", STEEL, 5) + line("M-5-100V-34", "#ffffff", 3)
            + "".join(rect(-28, y, 56, 15, shade(STEEL), 4.5, radius=7) for y in (-104, -118, -132))
            + path("M-44-196L-34-134H34L44-196Z", RUBBER, 5) + rect(-132, -372, 264, 24, STEEL, 5, radius=8)
            + rect(-152, -377, 56, 34, RED, 5, radius=12) + rect(96, -377, 56, 34, RED, 5, radius=12)
            + rect(-58, -384, 116, 194, orange, 6, radius=20) + rect(28, -372, 25, 170, shade(orange), radius=10)
            + rect(-55, -232, 110, 26, GOLD) + stripes + line("M-43-362V-300", light(orange, 0.6), 7)
            + polygon([(8, -356), (-26, -298), (-4, -298), (-12, -252), (24, -314), (2, -314)], CREAM, 4))


def hydrant():
    return (rect(-40, -66, 80, 24, shade(RED), 4.5, radius=6) + rect(-26, -84, 52, 78, RED, 4.5)
            + rect(10, -80, 13, 70, shade(RED)) + rect(-35, -12, 70, 14, RED, 4.5, radius=4)
            + rect(-32, -92, 64, 13, light(RED), 4.5, radius=4) + circle(0, -52, 13, GOLD, 4))


def ball():
    return (path("M-52 0Q-28-34 0-34Q28-34 52 0Q28 34 0 34Q-28 34-52 0Z", "#b3592b", 5)
            + line("M-29-21V21M29-21V21", CREAM, 6) + line("M-16-4H16M-10-11V3M0-11V3M10-11V3", CREAM, 3.5))


def draw():
    for star, box in ((wheel, (-52, -52, 104, 104)), (taxi, (-260, -270, 520, 232)), (shark, (-342, -230, 650, 398)),
                      (jaw, (-20, -84, 168, 154)), (keg, (-72, -72, 144, 144)), (jackhammer, (-158, -390, 316, 398)),
                      (hydrant, (-46, -98, 92, 106)), (ball, (-58, -40, 116, 80))):
        save(f"specials/{star.__name__}", box, star())
