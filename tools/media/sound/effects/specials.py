"""The call for help, and the eight special attacks that answer it."""

from ..dsp import after, drive, fade, flutter, mix, shape, sine
from ..speech import utter
from ..voices import CAST
from .catalogue import effect
from .fighting import air_kick, hit_finisher, hit_heavy, slam
from .hazards import horn, shark_bite, skid, splash, taxi_pass, teleport
from .props import barrel_hit


@effect(-12, tuned=True)
def special_summon(take):
    call = take.choose("e4+b4 . g4+d5 a4+e5+a5 - - -", "d4+a4 . f4+c5 g4+d5+g5 - - -")
    return mix(0.5 * take.whoosh(0.35, (300, 6000), (0, 0.2, 1, 0)), take.tune("brass", call, 0.09),
               after(0.27, 0.6 * slam(take)))


@effect(-11)
def special_flying_kick(take):
    jet = take.whoosh(0.7, (300, 1200, 3800, 1500), (0, 0.5, 1, 1, 0), 4)
    return mix(0.7 * air_kick(take), 0.8 * flutter(jet, 26), after(0.5, hit_finisher(take)))


@effect(-12)
def special_geyser(take):
    jet = take.whoosh(1.7, (300, 2500, 3200, 2600, 1400), (0, 1, 0.9, 0.8, 0.5, 0), 0.7)
    return mix(0.6 * slam(take), 0.4 * take.metal(240), jet, 0.35 * take.scatter(60, 1.6, take.bubble, 200, 1200),
               after(1.2, 0.5 * splash(take)))


@effect(-12)
def special_rugby(take):
    whistle = fade(flutter(sine(0.35, (2650, 2850, 2800)), 36, 0.7))
    boots = take.repeat(26, 0.062, lambda: mix(take.thump(0.1, 190, 70), 0.7 * take.burst(0.08, 200, 1600)))
    roar = mix(*(after(take.rng.uniform(0, 0.2), utter(take.rng, CAST[who], "hraaaa", 1.2, (-2, 2, 3, 2, -3), 0.8))
                 for who in ("heavy", "dirk", "doorman", "punk")))
    return take.room(mix(0.35 * whistle, after(0.2, shape(boots, (0.4, 1, 1, 0.3))), after(0.3, 0.3 * roar)))


@effect(-12)
def special_teleport(take):
    strikes = take.repeat(3, 0.2, lambda: mix(0.5 * take.whoosh(0.12, (900, 7000)), after(0.07, hit_heavy(take))))
    return mix(0.8 * teleport(take), after(0.34, strikes))


@effect(-13)
def special_kegs(take):
    roll = shape(flutter(drive(take.hiss(2, 60, 420), 2), (7, 11), 0.6), (0.2, 1, 1, 0.8, 0))
    bounces = take.repeat(7, 0.23, lambda: mix(barrel_hit(take), 0.5 * take.wood(170)))
    return mix(0.8 * roll, shape(bounces, (1, 0.7, 0.2)))


@effect(-11)
def special_shark(take):
    return mix(splash(take), after(0.3, 1.2 * shark_bite(take)), after(0.9, 0.7 * splash(take)))


@effect(-12)
def special_taxi(take):
    return mix(0.35 * skid(take), taxi_pass(take), after(0.15, 0.5 * horn(0.12)),
               after(0.35, 0.6 * shape(horn(0.9, (1.05, 1.05, 0.9, 0.86, 0.85)), (0.8, 1, 0.5, 0.1))))


@effect(-13)
def special_jackhammer(take):
    def stroke():
        return drive(mix(take.thump(0.06, 240, 90), 0.7 * take.metal(880, 0.08), take.burst(0.05, 500, 5000)), 2)

    return take.room(mix(take.repeat(24, 0.058, stroke), after(1.38, 0.5 * take.burst(0.4, 2500, 9000))))
