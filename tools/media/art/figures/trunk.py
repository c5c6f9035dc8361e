"""The trunk. Garments are drawn once, on a flat pattern, and bent here to fit each build.

The pattern runs from x = -30 (back) to 30 (front), with the breastbone near x = 10, and from y = 0 (hips) up to
-76 (neck).
"""

import math

from svg import shade

from .drawing import bend, bend_outline, solid

PATTERN = "M-30 -3L-30 -58Q-29 -71 -9 -77L15 -77Q29 -71 30 -57L30 -3Q2 4 -30 -3Z"
NECK_HEIGHT, SHOULDER_HEIGHT = 80, 60


def _swell(y, centre, spread):
    return math.exp(-((y - centre) / spread) ** 2)


def fitting(build):
    """The function that carries a point of the pattern onto this build."""
    def move(x, y):
        rise = min(1, max(0, (-y - 10) / 46))
        width = build.waist + (build.chest - build.waist) * rise * rise * (3 - 2 * rise)
        paunch = build.belly * _swell(y, -22, 22)
        width += paunch + build.bust * _swell(y, -48, 11) if x > 0 else paunch * 0.3
        return x / 30 * width, y * build.trunk
    return move


def neck_joint(build):
    return 3 + build.stoop, -NECK_HEIGHT * build.trunk + build.stoop * 0.7


def shoulder_joint(build):
    return max(build.chest - 11 * build.arm_girth, build.chest * 0.55), -SHOULDER_HEIGHT * build.trunk


def _neck(body):
    (x, y), half, base = neck_joint(body.build), body.build.neck, -70 * body.build.trunk
    outline = f"M{x - half:g} {y - 10:g}L{x + half:g} {y - 10:g}L{half + 6:g} {base:g}L{-half - 1:g} {base:g}Z"
    return solid(outline, shade(body.skin, 0.15))


def piece(body):
    move = fitting(body.build)

    def layer(name):
        return bend("".join(getattr(wear, name) for wear in body.trunk), move)
    trunk = solid(bend_outline(PATTERN, move), body.skin, layer("inside"), shadow=(body.build.chest * 0.36, -3))
    return layer("behind") + _neck(body) + trunk + layer("over")
