"""The breakable props, each with the three kinds of fragment that it bursts into."""

from svg import INK, circle, ellipse, group, light, line, path, polygon, rect, save, shade, text

WOOD = "#d9964a"
DRUM = "#e2572f"
TIN = "#8fa6b8"
OAK = "#b9722f"
BRASS = "#ffd23f"
CREAM = "#fff3d0"
# Of the body, in pixels: as high as a fighter's fists strike, so that whatever blow reaches a prop is seen to.
HEIGHT = 164


def plank(x, y, width, height, colour=WOOD):
    return rect(x, y, width, height, colour, 3.5, radius=2)


def splinter(colour):
    return (path("M-34-9L22-10L34-5L24-1L36 4L26 10L-30 9L-24 2L-36-2Z", colour, 4)
            + line("M-18-2H10", shade(colour), 2.5))


def crate():
    """Two crates, one on the other, so that a punch meets wood as surely as a kick."""
    inside = shade(WOOD, 0.28)
    top = polygon([(-54, -HEIGHT), (-38, -HEIGHT - 18), (62, -HEIGHT - 18), (46, -HEIGHT)], light(WOOD, 0.35), 4.5)
    side = polygon([(46, -HEIGHT), (62, -HEIGHT - 18), (62, -16), (46, 2)], shade(WOOD, 0.45), 4.5)
    whole = top + side + line(f"M-46 {-HEIGHT - 9}H54", shade(WOOD), 2)
    half = HEIGHT // 2
    for y in (-HEIGHT, -half):
        front = rect(-54, y, 100, half + 2, inside, 4.5) + line(f"M-29 {y + 2}V{y + half}M-4 {y + 2}V{y + half}"
                                                                f"M21 {y + 2}V{y + half}", shade(WOOD, 0.6), 2.5)
        brace = polygon([(-42, y + half - 10), (-42, y + half - 24), (22, y + 14), (36, y + 14), (36, y + 28),
                         (-28, y + half - 10)], WOOD, 3.5)
        frame = (plank(-54, y, 15, half + 2) + plank(31, y, 15, half + 2) + plank(-54, y, 100, 14)
                 + plank(-54, y + half - 12, 100, 14))
        nails = "".join(circle(x, y + dy, 2.2, INK) for x in (-46, 38) for dy in (7, half - 5))
        whole += front + brace + frame + nails
    return whole, [splinter(WOOD), plank(-44, -8, 88, 16) + circle(34, 0, 2.2, INK),
                   group(splinter(inside), scale=0.7)]


def drum_wall(colour, half_top, half_foot, height):
    """An upright tin cylinder, lit from the left."""
    outline = f"M{-half_top} {-height}L{-half_foot}-6Q0 12 {half_foot}-6L{half_top} {-height}Z"
    dark = f"M{half_top * 0.45} {-height}L{half_foot * 0.45} 1L{half_foot}-6L{half_top} {-height}Z"
    return (path(outline, colour) + path(dark, shade(colour)) + path(outline, ink=4.5)
            + line(f"M{-half_top * 0.68} {-height + 16}L{-half_foot * 0.68}-14", light(colour, 0.5), 5))


def hoop(y, half, colour):
    curve = f"M{-half} {y}Q0 {y + 15} {half} {y}"
    return line(curve, INK, 11) + line(curve, colour, 4.5)


def scrap(colour):
    return (path("M-24-22L6-28L2-14L26-18L18 4L28 22L-4 18L-22 26L-16 2Z", colour, 4)
            + line("M-10-10L8 8", shade(colour)))


def barrel():
    lid = ellipse(0, 0, 46, 12, light(DRUM, 0.3), 4.5) + ellipse(18, 0, 8, 3, shade(DRUM, 0.5))
    sign = polygon([(0, -112), (17, -82), (-17, -82)], BRASS, 3) + text(0, -85, "!", 22, INK)
    hoops = "".join(hoop(y, 47, light(DRUM)) for y in (-HEIGHT + 26, -HEIGHT // 2 + 6, -40))
    whole = drum_wall(DRUM, 46, 46, HEIGHT) + hoops + sign + group(lid, y=-HEIGHT)
    return whole, [scrap(DRUM), lid, group(scrap(shade(DRUM)), scale=0.7)]


def bin_():
    lid = (line("M-13-14V-25H13V-14", INK, 6) + path("M-51 0Q-44-18 0-18Q44-18 51 0Q0 13-51 0Z", light(TIN, 0.2), 4.5)
           + line("M-32-7Q-20-12-6-12", CREAM, 3.5))
    ribs = line(f"M-14 {-HEIGHT + 20}L-12-14M4 {-HEIGHT + 21}V-12M22 {-HEIGHT + 20}L19-14", shade(TIN, 0.55), 3.5)
    peel = path("M-8-16Q-10 6-26 14Q-8 16 0 2Q4 18 24 14Q8 4 6-16Z", BRASS, 3.5)
    handles = f"M-45 {-HEIGHT + 24}H-54V{-HEIGHT + 42}H-43M45 {-HEIGHT + 24}H54V{-HEIGHT + 42}H43"
    whole = (line(handles, INK, 5) + drum_wall(TIN, 46, 37, HEIGHT) + ribs + group(peel, -30, -HEIGHT + 10, 14, 0.9)
             + group(lid, y=-HEIGHT - 4, rotate=5))
    return whole, [scrap(TIN), lid, peel]


def cask():
    """The sky bar's: oak and brass, with a tap."""
    top, belly = -HEIGHT, -HEIGHT // 2
    outline = f"M-38 {top}Q-62 {belly}-38-4Q0 10 38-4Q62 {belly} 38 {top}Z"
    lid = ellipse(0, 0, 38, 10, light(OAK, 0.35), 4.5)
    staves = line(f"M-20 {top + 4}Q-32 {belly}-20 0M0 {top + 6}V2M20 {top + 4}Q32 {belly} 20 0", shade(OAK, 0.55), 2.5)
    tap = line("M0-62V-78M-9-78H9", INK, 9) + line("M0-62V-78M-9-78H9", BRASS, 3.5) + circle(0, -60, 9, BRASS, 3.5)
    whole = (path(outline, OAK) + path(f"M20 {top}Q32 {belly} 20 1L38-4Q62 {belly} 38 {top}Z", shade(OAK)) + staves
             + path(outline, ink=4.5) + hoop(top + 22, 46, BRASS) + hoop(-30, 46, BRASS) + tap + group(lid, y=top))
    foam = path("M-20 8Q-30-6-14-10Q-10-24 4-16Q20-22 20-6Q30 6 14 12Q-2 22-20 8Z", CREAM, 3.5)
    return whole, [splinter(OAK), lid, foam]


def dust():
    cloud = "M-44 14Q-66 4-50-16Q-52-42-22-38Q-4-60 20-40Q50-46 48-18Q68 0 44 14Q0 28-44 14Z"
    save("props/dust", (-68, -60, 136, 92), path(cloud, "#f3e9ee", 4)
         + path("M-42 10Q0 22 42 10Q52 2 50-4Q10 14-50 0Z", "#c9b8d6") + line("M-20-20Q-8-32 6-22", "#c9b8d6", 4))


def draw():
    for name, prop in {"crate": crate, "barrel": barrel, "bin": bin_, "cask": cask}.items():
        whole, fragments = prop()
        save(f"props/{name}", (-68, -HEIGHT - 40, 136, HEIGHT + 52), whole)
        for number, fragment in enumerate(fragments, 1):
            save(f"props/{name}_bit_{number}", (-56, -34, 112, 68), fragment)
    dust()
    save("props/shadow", (-68, -16, 136, 32), ellipse(0, 0, 66, 14, INK, opacity=0.35))
