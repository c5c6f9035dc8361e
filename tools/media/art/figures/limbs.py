"""Arms, legs, hands and shoes. A limb hangs straight down from its joint, with its front towards +x."""

from svg import INK, circle, ellipse, group, light, line, path, shade

from .drawing import OUTLINE, SEAM, WHITE, box, clipped, cord, curve_through, painted, patch, seam, solid

UPPER_ARM, FOREARM = 38, 35
THIGH, SHIN, ANKLE, TOE = 48, 46, 14, 30

# A profile lists (share of the length, width behind, width in front) from the root joint to the tip.
BARE_UPPER_ARM = [(0, 13, 13), (0.3, 12.5, 12), (0.62, 11, 12.5), (1, 8.5, 8.5)]
BARE_FOREARM = [(0, 8.5, 8.5), (0.3, 11, 11.5), (0.75, 8.5, 8.5), (1, 7.5, 7.5)]
UPPER_SLEEVE = [(0, 13, 13), (0.5, 13, 13), (1, 10.5, 10.5)]
LOWER_SLEEVE = [(0, 10.5, 10.5), (0.5, 11.5, 11), (1, 9.5, 9.5)]
LEG_CUTS = {
    "slim": ([(0, 15, 15), (0.45, 15.5, 16.5), (1, 12, 12)], [(0, 12, 12), (0.35, 14, 11.5), (0.94, 10.5, 10.5)]),
    "tight": ([(0, 15, 15), (0.4, 15, 16), (1, 10, 10)], [(0, 10, 10), (0.33, 13.5, 10), (0.96, 7, 7)]),
    "baggy": ([(0, 15, 15), (0.5, 18, 18), (1, 16, 16)], [(0, 16, 16), (0.6, 18, 16.5), (0.92, 10, 10)]),
    "flared": ([(0, 15, 15), (0.4, 14.5, 15), (1, 10, 10)], [(0, 10, 10), (0.45, 12, 11), (1, 18, 19)]),
}
LEG_CUTS["shorts"] = LEG_CUTS["tight"]


class Segment:
    """One bone's worth of limb: round at the root, and round or hemmed at the tip."""

    def __init__(self, profile, length, girth, hemmed=False):
        self.length = length
        self.root = profile[0][1] * girth
        front = [(width * girth, share * length) for share, _, width in profile]
        back = [(-width * girth, share * length) for share, width, _ in reversed(profile)]
        tip = front[-1][0]
        sides = (f"{curve_through(front)}A{tip:.1f} {4 if hemmed else tip:.1f} 0 0 1 "
                 f"{back[0][0]:.1f} {back[0][1]:.1f}{curve_through(back)}Z")
        root = f"{self.root:.1f}"
        self.outline = f"M-{root} 0A{root} {root} 0 0 1 {root} 0{sides}"
        # Lit as if it ran on past the joint, so that no shadow curls round its root.
        self.tube = f"M-{root} 0L-{root} -40L{root} -40L{root} 0{sides}"

    def joint_ink(self):
        """The ink around the root. It is drawn behind the parent piece, so it shows only in the silhouette."""
        return clipped(box(-60, -60, 60, 20), path(self.outline, INK, 2 * OUTLINE))

    def draw(self, colour, inside=""):
        """The piece, with ink that thins away towards the root so that the joint shows no seam."""
        root = self.root - 1
        sides = f"M{-root:.1f} -1L{root:.1f} -1L{root + 45:.1f} 70L60 200L-60 200L{-root - 45:.1f} 70Z"
        return (clipped(sides, path(self.outline, INK, 2 * OUTLINE))
                + painted(self.outline, colour, inside, shadow=(self.root * 0.5, 0), lit_as=self.tube))

    def band(self, start, end, colour):
        """A ring of colour between two shares of the length."""
        top, bottom = start * self.length, end * self.length
        return patch(f"M-30 {top - 4:.1f}Q0 {top + 6:.1f} 30 {top - 4:.1f}"
                     f"L30 {bottom - 4:.1f}Q0 {bottom + 6:.1f} -30 {bottom - 4:.1f}Z", colour)

    def stripe(self, colour):
        return line(f"M-1 -8L-1 {self.length + 20:.1f}", colour, 5) if colour else ""

    def pinstripes(self, colour):
        lines = "".join(f"M{x} -30L{x} {self.length + 20:.1f}" for x in range(-21, 22, 7))
        return line(lines, colour, 1) if colour else ""


def _upper_arm(body):
    arms, girth, length = body.arms, body.build.arm_girth, UPPER_ARM * body.build.arm_length
    if arms.sleeve in ("long", "rolled"):
        arm = Segment(UPPER_SLEEVE, length, girth)
        return arm, arm.draw(arms.colour, arm.stripe(arms.stripe)
                             + seam(f"M14 {length - 14}Q6 {length - 8} 1 {length - 9}", 0.5))
    arm = Segment(BARE_UPPER_ARM, length, girth)
    marks = seam(f"M{12 * girth:.1f} 10Q5 17 -2 16", 0.45)
    if arms.tattoo:
        marks += line("M-21 22L-14 17L-7 23L0 17L7 23L14 17L21 22M-21 28L21 28", arms.tattoo, 2.5)
    if arms.sleeve == "short":
        sleeve = Segment([(0, 13.5, 13.5), (0.5, 14, 14), (1, 14.5, 14.5)], length * 0.5, girth, hemmed=True)
        trim = sleeve.band(0.8, 1.5, arms.stripe) if arms.stripe else ""
        return sleeve, arm.draw(body.skin, marks) + sleeve.draw(arms.colour, trim)
    return arm, arm.draw(body.skin, marks)


def _forearm(body):
    arms, girth, length = body.arms, body.build.arm_girth, FOREARM * body.build.arm_length
    sleeved = arms.sleeve in ("long", "rolled")
    arm = Segment(LOWER_SLEEVE if sleeved else BARE_FOREARM, length, girth, hemmed=True)
    marks = arm.stripe(arms.stripe) if sleeved else ""
    if arms.sleeve == "rolled":
        marks += arm.band(0.3, 2, body.skin) + arm.band(0.15, 0.38, light(arms.colour))
    if arms.cuff:
        marks += arm.band(0.66, 2, arms.cuff) + arm.band(0.83, 2, arms.cuff)
    return arm, arm.draw(arms.colour if sleeved else body.skin, marks)


def _hands(body):
    palm = body.arms.glove or body.skin
    fingers = body.skin if body.arms.fingerless else palm
    knuckles = patch(box(-20, 18, 20, 34), fingers) if body.arms.fingerless else ""
    fist = solid("M-8 -1L8 -1Q14 3 14 11L14 21Q14 27 8 27Q5 28 3 26Q0 28 -3 26Q-6 27 -8 25"
                 "Q-14 26 -14 18L-13 8Q-12 2 -8 -1Z", palm,
                 knuckles + seam("M-8 25L-7 16M-2 26L-1 16M5 26L5 18"), shadow=(5, 0), ink=2.8)
    thumb = path("M7 4Q17 4 17 12Q17 18 10 18L3 17Q0 13 4 11L9 11", fingers, 2)
    spread = "M-7 12L-13 26M-2 14L-4 32M3 14L5 33M7 12L13 29M7 5L19 12"
    heel = "M-8 -1L8 -1Q12 6 11 16Q0 20 -11 15Q-12 5 -8 -1Z"
    open_hand = path(heel, INK, 5.6) + cord(spread, fingers, 5.5, 2.6) + painted(heel, palm, shadow=(5, 0))
    pointing = cord("M9 18L10 40", fingers, 6.5, 2.6) + fist + line("M9.4 22L10 34", fingers, 6.5) + thumb
    hands = {"fist": fist + thumb, "open": open_hand, "point": pointing}
    return {f"hand_{name}": group(art, scale=body.build.hand) for name, art in hands.items()}


def arm_pieces(body):
    upper, upper_art = _upper_arm(body)
    lower, lower_art = _forearm(body)
    return {"upper_arm_ink": upper.joint_ink(),
            "upper_arm": upper_art + group(body.arms.shoulder, scale=body.build.arm_girth),
            "forearm_ink": lower.joint_ink(), "forearm": lower_art} | _hands(body)


def _shoe(legs):
    colour = legs.shoe_colour
    if legs.shoe == "trainer":
        trim = (patch("M20 0Q17 6 18 12L36 12L36 0Z", legs.sole) + line("M-10 5L-2 1L6 6", legs.sole, 2.5)
                + patch(box(-20, 8.5, 40, 20), legs.sole) + seam("M8 -3L11 -6M12 0L15 -3"))
        return solid("M-10 -9L7 -9Q10 -3 20 -1Q30 1 30 10L29 13L-12 13Q-15 4 -10 -9Z", colour, trim, (2, -2))
    if legs.shoe == "boot":
        trim = (patch(box(-20, 8, 40, 20), shade(colour, 0.6)) + seam("M17 -3Q13 2 14 8M2 9L2 13M10 9L10 13M18 9L18 13")
                + ellipse(23, 1, 3.5, 1.8, light(colour, 0.5)))
        return solid("M-10 -9L9 -9L12 -3Q30 -7 30 7L30 13L-13 13Q-14 2 -10 -9Z", colour, trim, (2, -2))
    if legs.shoe == "dress":
        trim = patch(box(-20, 9.5, 40, 20), shade(colour, 0.6)) + line("M14 3L25 6", light(colour, 0.6), 2)
        return solid("M-9 -7L7 -7Q12 1 26 3Q35 6 34 12L6 13L0 10L-1 13L-11 13Q-13 3 -9 -7Z", colour, trim, (2, -2))
    trim = patch("M-14 -12L14 -12L13 1Q2 6 -14 0Z", legs.sock or WHITE) + patch(box(-20, 10.5, 40, 20), legs.sole)
    return solid("M-7 -8L6 -8Q9 2 21 4Q29 7 28 13L-9 13Q-12 5 -7 -8Z", colour, trim, (2, -2))


def _thigh(body):
    legs, girth, length = body.legs, body.build.leg_girth, THIGH * body.build.leg_length
    thigh = Segment(LEG_CUTS[legs.cut][0], length, girth)
    if legs.cut == "shorts":
        shorts = Segment([(0, 15, 15), (0.5, 17, 17.5), (1, 17.5, 18)], length * 0.55, girth, hemmed=True)
        return thigh, thigh.draw(body.skin) + shorts.draw(legs.colour, shorts.stripe(legs.stripe))
    crease = (seam(f"M-18 {length - 16:.1f}Q-8 {length - 8:.1f} -1 {length - 10:.1f}", 0.45)
              if legs.cut != "tight" else "")
    return thigh, thigh.draw(legs.colour, thigh.stripe(legs.stripe) + thigh.pinstripes(legs.pinstripe) + crease)


def _shin(body):
    legs, girth, length = body.legs, body.build.leg_girth, SHIN * body.build.leg_length
    shin = Segment(LEG_CUTS[legs.cut][1], length, girth, hemmed=True)
    bare = legs.cut == "shorts"
    marks = "" if bare else shin.stripe(legs.stripe) + shin.pinstripes(legs.pinstripe)
    if legs.sock:
        top = 0.35 if bare else 0.7
        marks += shin.band(top, 2, legs.sock) + shin.band(top, top + 0.12, legs.stripe or legs.sock)
    if legs.shoe == "boot":
        laces = "".join(f"M3 {length * share:.1f}L14 {length * share:.1f}" for share in (0.74, 0.86))
        marks += shin.band(0.58, 2, legs.shoe_colour) + line(laces, light(legs.shoe_colour, 0.55), SEAM)
    elif not bare and not legs.sock:
        marks += shin.band(0.82, 2, light(legs.colour, 0.18))
    art = shin.draw(body.skin if bare else legs.colour, marks)
    if legs.knee:
        art += ellipse(5 * girth, 2, 9 * girth, 11, legs.knee, 2.4) + circle(7 * girth, -1, 2.5, light(legs.knee, 0.5))
    return shin, art


def hip_spread(build):
    """How far each leg's joint lies from the spine."""
    return max(3, build.waist + build.belly * 0.25 - 14.5 * build.leg_girth)


def leg_pieces(body):
    thigh, thigh_art = _thigh(body)
    shin, shin_art = _shin(body)
    half = hip_spread(body.build) + thigh.root - 1
    hips = f"M{3 - half:.1f} -10L{half - 3:.1f} -10Q{half + 3:.1f} 12 4 16Q{-half - 3:.1f} 14 {3 - half:.1f} -10Z"
    return {"hips_ink": path(hips, INK, 2 * OUTLINE), "hips": path(hips, body.legs.colour),
            "thigh_ink": thigh.joint_ink(), "thigh": thigh_art, "shin_ink": shin.joint_ink(), "shin": shin_art,
            "foot": group(_shoe(body.legs), scale=body.build.foot)}
