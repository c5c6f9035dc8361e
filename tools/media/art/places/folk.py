"""Bystanders and animals. They have no ink line and take on the colour of the air, so nobody tries to hit them."""

from svg import circle, ellipse, group, line, mix, path, rect, shade

SKINS = ("#d9a078", "#a8704c", "#7d5038", "#e6b894")
CLOTHES = ("#b8506a", "#4f86a8", "#c99a4e", "#5f9a7c", "#8a62b8", "#c9705a")
HAIR = ("#2c1e34", "#5a3428", "#c8b49a", "#8a3a4a")
# The two arms, from shoulder through elbow to hand.
ARMS = {
    "rest": ((-19, -108, -27, -86, -23, -66), (19, -108, 27, -86, 23, -66)),
    "cheer": ((-19, -108, -36, -128, -32, -158), (19, -108, 36, -128, 32, -158)),
    "wave": ((-19, -108, -32, -88, -16, -72), (19, -108, 40, -118, 42, -148)),
    "hips": ((-19, -108, -37, -88, -18, -72), (19, -108, 37, -88, 18, -72)),
    "phone": ((-19, -108, -27, -86, -23, -66), (19, -108, 34, -96, 17, -128)),
    "none": (),
}


def _hair(style, colour):
    cap = path("M-16 -134q-2 -22 16 -22t16 20q-12 -2 -18 -9q-4 9 -14 11z", colour)
    return {
        "short": cap,
        "bun": cap + circle(-4, -160, 8, colour),
        "round": path("M-15 -128a23 23 0 1 1 30 0q2 -14 -15 -17q-17 3 -15 17z", colour),
        "long": cap + path("M-16 -138q-6 16 -3 28h9zM16 -138q6 16 3 28h-9z", colour),
        "hat": rect(-24, -147, 48, 5, colour, radius=2) + rect(-14, -163, 28, 18, colour, radius=5),
    }[style]


def person(rng, air, depth=0.35, pose=None, clothes=None):
    """Somebody about 160 px tall, standing on the origin and `depth` of the way faded into the colour `air`."""
    skin, top = mix(rng.choice(SKINS), air, depth), mix(clothes or rng.choice(CLOTHES), air, depth)
    legs, girth = mix("#34304f", air, depth), rng.randint(17, 24)
    art = line("M-8 -66l-3 62h-6M8 -66l3 62h6", legs, 13)
    art += path(f"M-21 -108q0 -10 21 -10t21 10L{girth} -60H{-girth}z", top)
    art += path(f"M-21 -108q0 -8 10 -9L-7 -60H{-girth}z", shade(top, 0.18))
    for x1, y1, x2, y2, x3, y3 in ARMS[pose or rng.choice(("rest", "hips", "phone", "rest"))]:
        art += line(f"M{x1} {y1}L{x2} {y2}L{x3} {y3}", shade(top, 0.1), 11) + circle(x3, y3, 6.5, skin)
    art += rect(-5, -124, 10, 11, shade(skin, 0.2), radius=4) + ellipse(0, -135, 14, 16, skin)
    art += line("M-3 -135v2M7 -135v2", shade(skin, 0.7), 3) + line("M-1 -126q3 2 7 0", shade(skin, 0.5), 1.5)
    return art + _hair(rng.choice(("short", "bun", "round", "long", "hat")), mix(rng.choice(HAIR), air, depth))


def bystander(rng, x, y, colour, scale=1):
    """The silhouette of someone standing on (x, y), 150 px tall."""
    girth = rng.randint(17, 26)
    extra = rng.choice((path("M-20 -142h40v4h-40ZM-11 -156h22v15h-22Z", colour), circle(-11, -148, 8, colour),
                        rect(girth - 4, -56, 26, 20, colour, radius=3), ""))
    body = path(f"M-13 0L-16 -54H{-girth}V-100Q{-girth} -118 0 -119Q{girth} -118 {girth} -100"
                "V-54H16L13 0H4L0 -50L-4 0Z", colour)
    return group(body + circle(1, -133, 14, colour) + extra, x, y, scale=scale)


def crowd(rng, width, count, air, depth, poses=(None,)):
    """`count` people side by side between x = 0 and `width`."""
    art = ""
    for i in range(count):
        size = rng.uniform(0.9, 1.08)
        art += group(
            person(rng, air, depth, rng.choice(poses)),
            width * (i + 0.5) / count + rng.uniform(-6, 6),
            scale=(size * rng.choice((-1, 1)), size),
        )
    return art


def cat(colour, eyes="#e8e070"):
    """A sitting cat without its tail, which is a picture of its own so that it can swish."""
    return (
        path("M-15 0q-5 -24 7 -34q-7 -7 -4 -16l-1 -11l9 7h8l9 -7l-1 11q3 9 -4 16q12 10 7 34z", colour)
        + ellipse(-5, -45, 2.4, 3, eyes)
        + ellipse(5, -45, 2.4, 3, eyes)
    )


def gull(body="#f0ece6", wing="#9aa6b8"):
    return (
        line("M-2 0v-12M5 0v-12", "#d8904a", 2)
        + path("M-26 -24l18 -4h12q-2 -16 9 -15q9 1 6 14q0 18 -18 18z", body)
        + path("M-28 -25l22 -4q14 2 10 10q-14 6 -32 -6z", wing)
        + path("M19 -38l11 3l-11 3z", "#e8a84a")
        + circle(14, -37, 1.4, "#2a2044")
    )
