"""Menus, banners, stings, the quizzes and the crowd."""

from dataclasses import replace

from ..dsp import after, decay, fade, flutter, lowpass, mix, shape, sine, square, unit
from ..speech import utter
from ..voices import CAST
from .catalogue import effect
from .fighting import hit_light, slam


def blips(pitches, step):
    return mix(*(after(index * step, decay(square(2.5 * step, pitch), 0.002, 5))
                 for index, pitch in enumerate(pitches)))


@effect(-23)
def ui_move(take):
    return mix(blips([880], 0.03), 0.4 * take.wood(1300, 0.03))


@effect(-17)
def ui_press(take):
    return take.room(mix(blips([587, 880, 1175], 0.045), 0.6 * hit_light(take)))


@effect(-20)
def ui_back(take):
    return take.room(mix(blips([659, 440], 0.06), 0.3 * take.whoosh(0.15, (2400, 600))))


@effect(-19)
def ui_pause(take):
    return take.room(mix(take.wood(700, 0.05), blips(take.choose([988, 740, 494], [494, 740, 988]), 0.065)), 0.4)


@effect(-14, tuned=True)
def go_bell(take):
    """The bell of a boxing ring."""
    return take.room(take.repeat(take.choose(2, 3), 0.17, lambda: mix(
        take.ring(1.3, 1040, (1, 1.004, 2.01, 2.72, 4.13, 5.4)), 0.5 * take.burst(0.02, 2000, 9000))))


@effect(-14, tuned=True)
def checkpoint(take):
    notes = take.choose("a4 d5 e5 f#5+a5 - - -", "g4 c5 d5 e5+g5 - - -")
    return mix(take.tune("bell_piano", notes, 0.1), 0.6 * take.tune("glockenspiel", notes, 0.1))


@effect(-12, tuned=True)
def victory(take):
    horns = take.choose("g4+c5 . e4+g4 c5+e5 - . a4+d5 . c5+f5 - d5+g5 . e5+g5+c6 - - - - - - -",
                        "e4+a4 g4+c5 . a4+d5 - . c5+e5 d5+g5 . b4+e5 - . c#5+e5+a5 - - - - - - -")
    bass = take.choose("c2 . . c2 - . d2 . f2 - g2 . c2 - - - - -", "a1 c2 . d2 - . e2 g2 . e2 - . a1 - - - - -")
    return mix(take.tune("brass", horns, 0.11), 0.6 * take.tune("slap_bass", bass, 0.11),
               after(1.32, mix(0.4 * slam(take), 0.25 * take.burst(1.6, 4000, 12000))))


@effect(-14, tuned=True)
def game_over(take):
    line = take.choose("g4 - eb4 - f4 d4 - b3 c4 - - - - -", "c5 - ab4 g4 - f4 eb4 d4 c4 - - - - -")
    chords = "c3+g3+eb4 - - - g2+f3+b3 - - - c2+g2+eb3 - - - - -"
    return mix(take.tune("muted_trumpet", line, 0.19), 0.8 * take.tune("electric_piano", chords, 0.19),
               after(1.52, 0.6 * take.tune("timpani", "c2 - -", 0.3)))


@effect(-12, tuned=True)
def wave_banner(take):
    hits = take.tune("orchestra_hit", take.choose("e3+e4 . g3+g4 -", "e3+e4 . a#3+a#4 -"), 0.11)
    return mix(0.6 * take.whoosh(0.3, (300, 3500)), after(0.16, hits), after(0.38, 0.5 * slam(take)))


@effect(-18, 3)
def applause(take):
    def clapper():
        pitch, interval = take.rng.uniform(600, 1700), take.rng.uniform(0.17, 0.28)
        return mix(*(after(interval * (beat + take.rng.uniform(0, 0.2)), take.burst(0.035, pitch, 2.2 * pitch))
                     for beat in range(int(2.6 / interval))))

    hands = mix(*(after(take.rng.uniform(0, 0.25), take.rng.uniform(0.3, 1) * clapper()) for _ in range(22)))
    return unit(take.room(shape(hands, (0.6, 1, 1, 0.8, 0.4, 0)), 0.6, 0.5))


def crowd(take, spellings, tune, effort):
    def shout():
        voice = CAST[take.rng.choice(["rook", "juno", "woman", "punk", "kid", "narrator"])]
        voice = replace(voice, pitch=voice.pitch * take.rng.uniform(0.8, 1.25))
        return after(take.rng.uniform(0, 0.3), utter(take.rng, voice, take.rng.choice(spellings),
                                                     take.rng.uniform(0.9, 1.7), tune, effort, (0.6, 1, 0.9, 0.6, 0)))

    return unit(take.room(mix(*(shout() for _ in range(22))), 0.8, 0.7))


@effect(-15, 4)
def cheer(take):
    whistle = fade(sine(0.5, (1700, 2700, 2800, 2100, 2900)), 0.04, 0.1)
    return mix(crowd(take, ["yeeAA", "wuuu", "heeei", "yaaa"], (-2, 3, 4, 3, -2), 0.7), 0.5 * applause(take),
               after(take.rng.uniform(0.3, 0.9), 0.1 * whistle))


@effect(-17)
def groan(take):
    return crowd(take, ["ooou", "aaoo"], (3, 2, -1, -5), 0.2)


@effect(-14, tuned=True)
def quiz_right(take):
    notes = take.choose("g5 b5 d6+g6 - -", "a5 c#6 e6+a6 - -")
    return mix(take.tune("vibraphone", notes, 0.08), 0.7 * take.tune("xylophone", notes, 0.08))


@effect(-15)
def quiz_wrong(take):
    def buzz(seconds, pitch):
        return fade(lowpass(square(seconds, pitch) + square(seconds, pitch * 1.06), 2400))

    return take.room(mix(buzz(0.16, 155), after(0.2, buzz(0.42, 116))))


@effect(-16, tuned=True)
def quiz_unsure(take):
    notes = take.choose("e4 . c4 d4 f#4 - -", "f4 . d4 e4 g#4 - -")
    return mix(take.tune("clarinet", notes, 0.11), 0.6 * take.tune("pizzicato", notes, 0.11))


@effect(-17)
def phone_ring(take):
    def trill():
        return fade(flutter(square(0.42, 1250), 18, 1) + flutter(square(0.42, 1560), 18, 1)[::-1])

    return take.room(take.repeat(2, 0.6, trill))
