"""Heads, seen three-quarters on, one for each expression. The pivot is the top of the neck."""

from svg import INK, circle, ellipse, group, line, mix, path, shade

from .drawing import WHITE, box, clipped, patch, seam, solid

EXPRESSIONS = ("calm", "shout", "hurt", "grin", "out", "talk")
THROAT, TONGUE = "#571027", "#f0607a"

SKULL = "M-21 -22C-25 -45 -13 -56 4 -56C20 -56 28 -46 28 -34L27.5 -27Q30 -20 29 -14"
JAWS = {
    "square": "L28 1Q27 9 18 9L8 9Q-7 4 -13 -5Q-20 -11 -21 -22Z",
    "fine": "Q28 -4 22 4Q17 9 11 7Q-4 3 -12 -6Q-20 -11 -21 -22Z",
    "long": "Q28 0 27 12Q24 19 16 15Q-2 6 -12 -6Q-20 -11 -21 -22Z",
    "lantern": "L33 5Q34 16 22 16L4 15Q-12 12 -17 0Q-21 -10 -21 -22Z",
    "round": "Q36 -2 28 8Q14 18 -4 12Q-23 5 -21 -22Z",
}
NOSES = {
    "straight": "M17 -26L25 -15Q23 -12 17 -12.5",
    "small": "M19 -20L23 -15Q22 -13 19 -13",
    "broad": "M17 -24Q27 -19 26 -14Q23 -10 18 -12Q12 -11 13 -16",
    "bulb": "M17 -23Q33 -25 33 -16Q31 -8 17 -12",
    "snooty": "M17 -25Q24 -20 33 -22Q30 -12 17 -12",
}
# For each expression, how far the inner and the outer end of a brow lie above the eye's centre.
BROWS = {"calm": (3, 8), "shout": (1.5, 11), "hurt": (10, 6), "grin": (5, 10), "out": (11, 8), "talk": (8, 10)}


def _brow_heights(face, expression):
    return (9, 8.5) if face.kindly and expression in ("calm", "grin") else BROWS[expression]


def _open_eye(face, expression, gaze):
    inner, outer = _brow_heights(face, expression)
    if face.eyes == "beady":
        return ellipse(gaze, 0, 2.8, 3.6, INK)
    if face.eyes == "wild":
        return ellipse(0, -1, 7, 7, WHITE, 1.8) + circle(gaze, 0, 2, INK)
    white = f"M-6.5 {-min(outer - 2, 6)}L6.5 {-min(inner - 1, 5)}Q7 5.5 0 5.5Q-7 5.5 -6.5 {-min(outer - 2, 6)}Z"
    pupil = ellipse(gaze, 0.5, 3.2, 4.2, INK) + circle(gaze + 1, -0.5, 1.1, WHITE)
    if face.eyes == "sleepy":
        pupil += patch(box(-9, -9, 9, 0.5), "#9a6a8a")
    lashes = path("M-11 -7L-5 -1L-4 -6Z", INK, 1) if face.eyes == "lashes" else ""
    return path(white, WHITE) + clipped(white, pupil) + line(white, INK, 1.6) + lashes


def _eye(face, expression, gaze):
    """The near eye and its brow; the far one is its narrowed mirror image."""
    if expression == "hurt":
        eye = line("M-6 -4L5 1L-6 4", INK, 2.8)
    elif expression == "out":
        eye = line("M-5 -4L5 5M5 -4L-5 5", INK, 2.6)
    else:
        eye = _open_eye(face, expression, gaze)
    inner, outer = _brow_heights(face, expression)
    weight = 2.2 if face.eyes == "lashes" else 4.2
    return eye + path(f"M-9 {1 - outer}L-7 {-outer - weight + 1:g}L8 {-inner - weight:g}L8 {-inner}Z", face.brows, 1.2)


def _mouth(face, expression):
    def opened(outline, inside, fill=THROAT):
        return path(outline, fill) + clipped(outline, inside) + line(outline, INK, 2)
    if expression == "shout":
        return opened("M6 -8Q15 -10 25 -8Q25 2 21 6Q13 8 8 4Q5 -2 6 -8Z",
                      ellipse(13, 6, 7, 5, TONGUE) + path(box(0, -12, 30, -5), WHITE))
    if expression == "hurt":
        return opened("M4 3Q4 -8 14 -8Q24 -9 24 -3L23 3Q14 0 4 3Z", seam("M2 -1Q14 -5 26 -3M12 -9L12 2M18 -9L18 2"),
                      WHITE)
    if expression == "grin":
        return opened("M2 -10Q14 -6 26 -9Q24 2 15 2Q5 1 2 -10Z", seam("M10 -9L10 2M18 -9L18 2", 0.45), WHITE)
    if expression == "out":
        return opened("M8 -4Q15 -9 23 -5Q22 0 15 0Z", "") + patch("M13 -3L21 -3Q23 8 17 8Q12 7 13 -3Z", TONGUE)
    if expression == "talk":
        return opened("M8 -7Q16 -8 24 -7Q23 2 16 2Q9 1 8 -7Z", path(box(0, -12, 30, -4.5), WHITE))
    if face.lips:
        return path("M11 -5Q16 -9 19 -7Q22 -8 24 -5Q19 2 11 -5Z", face.lips) + seam("M9 -6Q17 -4 24 -5")
    return line("M8 -3Q15 -7 24 -5", INK, 2.2) + seam("M15 1L20 1", 0.4)


def _features(body, expression):
    face = body.face
    eyes = group(_eye(face, expression, 2.2), 6, -25) + group(_eye(face, expression, -1.5), 23.5, -25, scale=(-0.62, 1))
    nose = path(NOSES[face.nose], face.nose_colour or mix(body.skin, "#ff6a5a", 0.12), 2)
    return face.beard + _mouth(face, expression) + eyes + face.moustache + nose


def draw(body, expression):
    def layer(name):
        return "".join(getattr(wear, name) for wear in body.head)
    skull = solid(SKULL + JAWS[body.face.jaw], body.skin, layer("inside"), shadow=(10, -3))
    ear = (path("M-10 -24Q-14 -30 -19 -25Q-21 -16 -12 -12", shade(body.skin, 0.1), 2.2)
           + seam("M-14 -23Q-17 -21 -14 -17", 0.5))
    return group(layer("behind") + skull + ear + _features(body, expression) + layer("over"), scale=body.build.head)


def pieces(body):
    return {f"head_{expression}": draw(body, expression) for expression in EXPRESSIONS}
