"""Feet, swings and blows. A punch or kick is only the swing; the hit is played when it connects."""

from ..dsp import after, decay, drive, flutter, mix, saw, shape, sine, sweep
from .catalogue import effect

SNAP = (0, 0.6, 1, 0.35, 0.1, 0)


@effect(-29, 4)
def step(take):
    return mix(0.7 * take.thump(0.06, 190, 90), take.burst(0.05, 300, 1800),
               after(0.025, 0.35 * take.burst(0.07, 1200, 5000)))


@effect(-21)
def jump(take):
    spring = decay(sine(0.18, (190, 520)), 0.01, 3)
    return mix(0.6 * step(take), take.whoosh(0.24, (350, 900, 2200), SNAP), 0.3 * spring)


@effect(-20)
def land(take):
    return mix(take.thump(0.15, 170, 62), 0.7 * take.burst(0.14, 200, 2400), after(0.035, 0.5 * step(take)))


@effect(-20, 3)
def swing(take):
    return take.whoosh(0.19, (500, 2100, 700))


@effect(-17, 3)
def swing_heavy(take):
    return mix(take.whoosh(0.33, (220, 1000, 260)), 0.6 * take.whoosh(0.33, (90, 260, 100)))


@effect(-18, 3)
def punch(take):
    seconds = take.choose(0.13, 0.16, 0.23)
    sleeve = mix(0.6 * take.burst(0.03, 1200, 5000), 0.25 * take.thump(0.06, 300, 140))
    return mix(take.whoosh(seconds, take.choose((900, 2600, 1100), (700, 2400, 800), (350, 1700, 500)), SNAP),
               after(seconds * 0.35, sleeve))


@effect(-17, 3)
def kick(take):
    seconds = take.choose(0.2, 0.24, 0.3)
    return mix(flutter(take.whoosh(seconds, (350, 1500, 450), SNAP), 42, 0.4),
               0.6 * take.whoosh(seconds, (130, 380, 140), SNAP),
               after(seconds * 0.35, 0.5 * take.burst(0.04, 700, 3500)))


@effect(-17)
def air_punch(take):
    return mix(take.whoosh(0.25, (2600, 1700, 450), SNAP, 4), after(0.06, 0.5 * take.burst(0.03, 1200, 5000)))


@effect(-16)
def air_kick(take):
    return mix(flutter(take.whoosh(0.36, (600, 2300, 1100, 400), SNAP, 4), 30), 0.6 * swing_heavy(take))


@effect(-17)
def dash(take):
    shoe = decay(sine(0.07, (1700, 2500, 2200)), 0.008, 3)
    return mix(take.whoosh(0.34, (500, 2800, 1500, 600), (0, 1, 0.7, 0.3, 0.1, 0), 1.5), 0.6 * step(take), 0.2 * shoe)


@effect(-14, 3)
def block(take):
    knock = mix(take.wood(430, 0.09), 0.7 * take.thump(0.09, 260, 150), 0.3 * take.metal(1150, 0.14))
    return take.room(drive(knock, 2))


@effect(-13, 4)
def hit_light(take):
    smack = mix(take.burst(0.03, 1800, 8000), after(0.008, 1.3 * take.burst(0.11, 450, 2800)))
    return take.room(drive(mix(0.8 * take.thump(0.15, 380, 105), 1.2 * smack), 2.5), 0.18, 0.14)


@effect(-11, 3)
def hit_heavy(take):
    crunch = take.scatter(6, 0.07, lambda pitch: take.burst(0.035, pitch, 3 * pitch), 600, 2200)
    body = mix(take.thump(0.3, 300, 62), 1.7 * take.burst(0.3, 300, 2200), take.burst(0.05, 1800, 8000), crunch)
    return take.room(drive(body, 3.5), 0.32, 0.18)


@effect(-10, 3)
def hit_finisher(take):
    body = mix(hit_heavy(take), after(0.03, 0.6 * take.thump(0.7, 190, 42)), 0.9 * take.burst(0.45, 500, 6000),
               0.25 * take.metal(620, 0.6))
    return take.room(drive(body, 2.5), 0.8, 0.28)


@effect(-14, 3)
def hit_ground(take):
    def thud():
        dust = 0.3 * take.burst(0.25, 900, 4000)
        return drive(mix(take.thump(0.26, 160, 52), 1.2 * take.burst(0.22, 200, 1300), dust), 2)

    return take.room(mix(thud(), after(0.14, 0.4 * thud())))


@effect(-12)
def slam(take):
    rubble = take.scatter(14, 0.6, lambda pitch: take.wood(pitch, 0.05), 300, 1100)
    return take.room(mix(drive(mix(take.thump(0.7, 150, 40), 1.3 * take.burst(0.6, 120, 1200)), 3), 0.35 * rubble), 0.6)


@effect(-13)
def respawn(take):
    rise = shape(sweep(saw(0.4, (130, 520)), (300, 4000)), (0, 0.5, 1, 0))
    return mix(0.5 * rise, after(0.12, 0.8 * take.tune("glockenspiel", "c5 g5 c6 e6+g6 -", 0.07)),
               after(0.33, 0.7 * slam(take)))
