"""Things that are thrown, broken and picked up."""

from ..dsp import after, decay, drive, flutter, mix, sine, square
from .catalogue import effect


@effect(-19)
def bottle_throw(take):
    spin = mix(take.whoosh(0.45, (700, 1700, 900), (0, 1, 0.7, 0.4, 0)), 0.2 * decay(sine(0.45, (520, 430)), 0.04, 2))
    return mix(flutter(spin, 13, 0.8), 0.2 * take.glass(2300))


@effect(-14, 3)
def bottle_smash(take):
    return take.room(mix(take.burst(0.22, 2200, 10000), 0.6 * take.thump(0.06, 700, 260),
                         0.9 * take.scatter(34, 0.5, take.glass, 2200, 6500)))


@effect(-14, 3)
def crate_hit(take):
    knock = mix(take.wood(270, 0.2), 0.5 * take.thump(0.12, 220, 95), after(0.05, 0.3 * take.wood(340)))
    return take.room(drive(knock, 2))


@effect(-12)
def crate_break(take):
    splinters = take.scatter(16, 0.13, lambda pitch: take.burst(0.03, pitch, 3 * pitch), 700, 2600)
    return mix(crate_hit(take), splinters, after(0.08, 0.7 * take.scatter(11, 0.55, take.wood, 230, 720)))


@effect(-14, 3)
def barrel_hit(take):
    return take.room(drive(mix(take.metal(172, 0.6), 0.5 * take.thump(0.16, 200, 80)), 2))


@effect(-12)
def barrel_break(take):
    return mix(barrel_hit(take), 0.8 * take.burst(0.35, 300, 4500),
               after(0.1, 0.7 * take.scatter(7, 0.6, take.metal, 120, 420)))


@effect(-14, 3)
def bin_hit(take):
    return take.room(drive(mix(take.metal(310, 0.35), 0.5 * take.thump(0.1, 240, 120),
                               0.4 * flutter(take.burst(0.3, 1500, 6000), 38, 0.9)), 2))


@effect(-12)
def bin_break(take):
    lid = flutter(take.metal(560, 1.3), (9, 16, 40), 0.95)
    return mix(bin_hit(take), 0.7 * take.scatter(10, 0.45, lambda pitch: take.metal(pitch, 0.2), 300, 1100),
               after(0.3, 0.4 * lid))


@effect(-15, tuned=True)
def pickup_health(take):
    gulps = mix(take.bubble(260), after(0.07, take.bubble(340)))
    return mix(0.8 * gulps, after(0.08, take.tune("vibraphone", take.choose("c5 e5 g5 c6 -", "d5 f#5 a5 d6 -"), 0.06)))


@effect(-15)
def pickup_stamina(take):
    fizz = mix(take.burst(0.02, 1500, 6000), 0.5 * take.burst(0.5, 4000, 10000))
    return take.room(mix(fizz, after(0.05, 0.5 * flutter(decay(square(0.32, (400, 900, 1700)), 0.01, 2), 24, 0.7))))


@effect(-13, tuned=True)
def pickup_life(take):
    notes = take.choose("f5 a5 c6 . a#5 d6 f6 - -", "g5 b5 d6 . c6 e6 g6 - -")
    return mix(take.tune("square_lead", notes, 0.075), 0.6 * take.tune("glockenspiel", notes, 0.075))


@effect(-14, tuned=True)
def pickup_special(take):
    run = take.tune("celesta", take.choose("e5 b5 f#6 g#6 b6 -", "f5 c6 g6 a6 c7 -"), 0.055)
    return mix(run, 0.3 * take.whoosh(0.5, (1500, 8000)),
               after(0.2, 0.25 * take.scatter(12, 0.5, take.glass, 3500, 7000)))
