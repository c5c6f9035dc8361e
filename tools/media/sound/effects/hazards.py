"""Weapons, powers, traffic and water."""

from ..dsp import after, decay, drive, fade, flutter, lowpass, mix, saw, shape, sine, square, sweep, unit
from .catalogue import effect


@effect(-15, 3)
def shot(take):
    zap = decay(saw(0.22, (2400, 700, 330, 180)), depth=4)
    return take.room(drive(mix(zap, 0.8 * take.burst(0.06, 900, 7000), 0.6 * take.thump(0.1, 320, 110)), 2))


@effect(-15)
def beam(take):
    hum = sweep(saw(1.2, 110) + saw(1.2, 111.7) + saw(1.2, 166), (3500, 1000, 1500, 1100, 1500, 400))
    body = mix(drive(hum, 3), 0.25 * sine(1.2, (2200, 1320, 1320, 1320, 900)), 0.3 * take.hiss(1.2, 3000, 8000))
    return take.room(mix(0.7 * shot(take), fade(flutter(body, 31, 0.4), 0.02, 0.3)))


@effect(-16)
def teleport(take):
    warble = flutter(sine(0.36, (300, 700, 3400)) + 0.5 * sine(0.36, (455, 1100, 5000)), (22, 60), 0.9)
    return take.room(mix(0.5 * shape(warble, (0, 1, 1, 0.6, 0)), 0.5 * take.whoosh(0.36, (600, 7000)),
                         after(0.33, take.bubble(700))), 0.5, 0.35)


@effect(-16)
def charge(take):
    whine = sweep(saw(1, (70, 150, 420)) + saw(1, (71, 226, 634)), (250, 3800))
    return fade(shape(flutter(whine + 0.3 * take.hiss(1, 1500, 6000), (6, 34), 0.6), (0.15, 0.5, 1)), 0.02, 0.06)


@effect(-10, 3)
def explosion(take):
    fire = decay(sweep(take.hiss(1.5, 30, 6000), (1500, 260, 130, 80), 0.7), depth=4)
    crackle = take.scatter(26, 0.9, lambda pitch: take.burst(0.03, pitch, 3 * pitch), 400, 2000)
    return take.room(drive(mix(2 * fire, take.thump(0.9, 170, 36), take.burst(0.2, 600, 8000), 0.3 * crackle), 3), 0.8)


@effect(-12)
def transform(take):
    chord = take.tune("orchestra_hit", take.choose("c3+c4+g4 -", "d3+d4+a4 -"), 0.25)
    return mix(0.8 * charge(take), 0.4 * take.scatter(22, 0.8, take.bubble, 150, 700)[::-1],
               after(0.95, mix(0.7 * explosion(take), chord)))


@effect(-20, tuned=True)
def marker_beep(take):
    return take.room(fade(square(0.08, take.choose(1320, 1760)), 0.003), 0.15)


def horn(seconds, bend=(1, 1)):
    reeds = sum(saw(seconds, [pitch * factor for factor in bend]) for pitch in (405, 508))
    return fade(drive(sweep(reeds, 1500, 1), 3), 0.008, 0.03)


@effect(-14)
def taxi_horn(take):
    return take.room(take.choose(mix(horn(0.13), after(0.19, horn(0.42))), horn(0.7)), 0.5)


@effect(-14)
def taxi_pass(take):
    nearness = (0, 0.12, 0.4, 1, 0.55, 0.22, 0.08, 0)
    revs = (104, 108, 110, 98, 76, 72, 70, 69)
    engine = drive(lowpass(flutter(saw(1.7, revs), [rev / 4 for rev in revs], 0.6), 1100), 3)
    return mix(0.7 * shape(engine, nearness), take.whoosh(1.7, (500, 900, 1700, 600, 350, 300), nearness, 0.9))


@effect(-21)
def taxi_idle(take):
    engine = unit(lowpass(saw(1.5, (46, 48, 45, 46)), 420)) + 0.5 * take.hiss(1.5, 80, 700)
    return fade(flutter(engine, 11.5, 0.8), 0.1, 0.2)


@effect(-17)
def skid(take):
    rubber = sine(0.7, take.rng.uniform(1150, 1400, 40)) + 0.5 * sine(0.7, take.rng.uniform(2300, 2700, 40))
    return take.room(shape(rubber + take.hiss(0.7, 900, 4000), (0, 1, 0.9, 0.7, 0.5, 0)))


@effect(-15, 3)
def splash(take):
    spray = take.whoosh(0.9, (900, 3200, 2400, 1600), (0, 1, 0.6, 0.35, 0.2, 0.1, 0.05, 0), 0.8)
    return mix(0.6 * take.thump(0.2, 260, 80), 0.7 * take.burst(0.12, 500, 6000), spray,
               after(0.1, 0.4 * take.scatter(36, 0.85, take.bubble, 350, 1700)))


@effect(-11)
def shark_bite(take):
    snarl = shape(sweep(flutter(saw(0.24, (60, 95)), 33, 0.8), (300, 900)), (0, 0.6, 1, 0))
    teeth = take.scatter(7, 0.08, lambda pitch: take.wood(pitch, 0.05), 700, 1700)
    return take.room(mix(0.6 * snarl, after(0.2, drive(mix(1.5 * teeth, take.thump(0.25, 260, 60)), 3)),
                         after(0.24, 0.3 * splash(take))))


@effect(-15)
def cart_pass(take):
    joints = take.repeat(12, 0.13, lambda: take.metal(take.rng.uniform(260, 340), 0.14))
    return shape(mix(joints, 0.7 * take.hiss(1.6, 60, 500)), (0, 0.2, 0.6, 1, 0.6, 0.2, 0))


@effect(-17)
def trolley_pass(take):
    bottles = take.repeat(24, 0.065, lambda: take.glass(take.rng.uniform(1800, 3400)))
    return shape(mix(bottles, 0.4 * flutter(take.hiss(1.6, 150, 900), 17, 0.7)), (0, 0.2, 0.6, 1, 0.6, 0.2, 0))


@effect(-14)
def warning_bell(take):
    return take.room(take.repeat(4, 0.17, lambda: take.ring(0.5, take.choose(1320, 1480), (1, 2.7, 4.1))))
