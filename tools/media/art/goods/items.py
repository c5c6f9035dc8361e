"""Food, drink and the extra life."""

from svg import INK, circle, ellipse, group, light, line, path, polygon, radial_gradient, rect, save, shade, text

CREAM = "#fff3d0"
RED = "#e5383b"
GOLD = "#ffd23f"
BLUE = "#3ad6ff"


def noodles():
    heap = "M-36-36Q-34-58-12-56Q0-66 14-56Q36-58 36-36Z"
    return (line("M8-50L40-80M14-46L46-72", INK, 8) + line("M8-50L40-80M14-46L46-72", "#e8b877", 3)
            + path(heap, GOLD, 4)
            + line("M-4-40Q0-56 14-48M6-38Q14-46 26-42", shade(GOLD), 2.5) + ellipse(-19, -46, 12, 10, CREAM, 3)
            + circle(-19, -46, 5, "#ff9f1c") + rect(-17, -8, 34, 8, shade(RED), 4, radius=2)
            + path("M-43-38H43Q41-5 0-5Q-41-5-43-38Z", RED, 4.5) + path("M24-35H40Q36-12 10-8Q24-18 24-35Z", shade(RED))
            + line("M-30-26l7-5l7 7l7-7l7 7l7-7l7 5", CREAM, 3))


def pizza():
    crust = "M-28-48Q0-64 28-48"
    slice_ = (path("M-27-47Q0-60 27-47L0 2Z", GOLD, 4) + line(crust, INK, 17) + line(crust, "#d9964a", 9)
              + circle(-8, -36, 6, RED, 2) + circle(10, -33, 5, RED, 2) + circle(0, -18, 5, RED, 2))
    return group(slice_, -6, -4, 18)


def soda():
    can = (rect(-19, -62, 38, 62, BLUE, 4, radius=7) + rect(7, -56, 10, 50, shade(BLUE))
           + rect(-16, -66, 32, 8, "#ece6f4", 3.5, radius=3) + line("M-13-50V-40", light(BLUE, 0.8), 3)
           + polygon([(5, -52), (-11, -28), (-1, -28), (-5, -9), (12, -35), (2, -35)], GOLD, 2.5))
    return group(can, rotate=-8)


def life():
    """A prize fighter's belt."""
    return (path("M-52-50Q0-60 52-50V-20Q0-10-52-20Z", RED, 4.5) + circle(-41, -35, 5, GOLD, 2.5)
            + circle(41, -35, 5, GOLD, 2.5) + circle(0, -35, 32, GOLD, 4.5) + circle(0, -35, 24, "#ff9f1c")
            + text(0, -24, "+1", 34, CREAM, 6))


def draw():
    for item in (noodles, pizza, soda, life):
        save(f"items/{item.__name__}", (-58, -88, 116, 96), item())
    halo = radial_gradient("halo", [(0.3, "#ffffff", 0.75), (1, "#ffffff", 0)]) + circle(0, 0, 70, "url(#halo)")
    save("items/halo", (-70, -70, 140, 140), halo)
    save("items/glint", (-18, -18, 36, 36), path("M0-17Q2-2 17 0Q2 2 0 17Q-2 2-17 0Q-2-2 0-17Z", "#ffffff"))
