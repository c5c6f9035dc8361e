"""The cast and their barks: voices/<who>/<group>_<number>."""

from typing import NamedTuple

from . import files
from .dsp import after, mix, room, seeded
from .loudness import finish
from .speech import Voice, utter

FIGHTERS = {
    "rook": Voice(138, 1.02, growl=0.22, breath=0.14),
    "juno": Voice(232, 1.18, growl=0.12, breath=0.18),
}
ENEMIES = {
    "punk": Voice(150, 1.05, growl=0.45, breath=0.2, melody=1.15),
    "heavy": Voice(78, 0.85, growl=0.6, breath=0.15, melody=0.8, pace=0.8),
    "woman": Voice(212, 1.15, growl=0.3, breath=0.22, melody=1.1),
    "wiry": Voice(192, 1.13, growl=0.25, melody=1.4, pace=1.2, tremble=0.6),
    "robot": Voice(115, 1.0, growl=0, breath=0, melody=1.6, metal=0.9),
    "doorman": Voice(84, 0.9, growl=0.35, melody=0.6, pace=0.85),
    "william": Voice(116, 0.97, growl=0.25, melody=1.3, tremble=0.2),
    "kim": Voice(255, 1.22, growl=0.15, breath=0.15, melody=1.2, pace=1.15),
    "ruveve": Voice(128, 0.92, growl=0.3, breath=0.35, melody=1.3, tremble=1.0, metal=0.3),
    "dirk": Voice(98, 0.93, growl=0.65, breath=0.25, melody=0.9),
    "zoem": Voice(168, 1.06, growl=0.35, melody=1.35, pace=1.3),
    "eddy": Voice(176, 1.09, growl=0.4, breath=0.22, melody=1.6, pace=1.1, tremble=0.45),
    "pelktello": Voice(68, 0.8, growl=0.75, melody=0.8, pace=0.72, metal=0.35),
    "landlord": Voice(92, 0.9, growl=0.22, breath=0.08, melody=1.2, pace=0.82, tremble=0.25),
}
BYSTANDERS = {
    "narrator": Voice(108, 0.97, growl=0.08, melody=0.9),
    "officer": Voice(104, 0.95, growl=0.2, melody=0.7, pace=0.95),
    "loan_shark": Voice(88, 0.93, growl=0.5, breath=0.35, melody=1.2, pace=0.88),
    "coach": Voice(122, 0.98, growl=0.5, breath=0.3, pace=0.9, tremble=0.4),
    "granny": Voice(225, 1.14, growl=0.2, breath=0.25, pace=0.85, tremble=0.8),
    "kid": Voice(300, 1.32, growl=0.03, melody=1.2, pace=1.15),
}
CAST = FIGHTERS | ENEMIES | BYSTANDERS


class Delivery(NamedTuple):
    seconds: float  # For a spelling of four letters.
    tune: tuple
    effort: float
    levels: tuple
    loudness: float = -14


DELIVERIES = {
    "alert": Delivery(0.38, (-1, 4, 3, -3), 0.7, (1, 1, 1, 0.6)),
    "windup": Delivery(0.36, (-4, -3, -1, 3), 0.5, (0.4, 0.7, 1, 1), -16),
    "attack": Delivery(0.25, (0, 3, 2, -2), 0.9, (1, 1, 0.9, 0.4)),
    "hurt": Delivery(0.27, (3, 4, -1, -6), 0.75, (1, 1, 0.6, 0.25)),
    "ko": Delivery(0.8, (2, 6, 5, 3, 0, -4, -10), 0.9, (1, 1, 0.9, 0.7, 0.4, 0.1)),
    "taunt": Delivery(0.42, (0, 3, -1, 5, 2, -4), 0.4, (0.9, 1, 1, 0.7), -15),
}

# Spellings, in the letters of speech.PHONES.
FIGHTER_LINES = {
    "attack": "ha hya hUp seya tSa hoa",
    "hurt": "Ugh ah uUf gah au Uh nUgh Ak oh eh hUk yau",
    "ko": "waaa gaaUh uaaa noou aaau yaaUh",
    "taunt": "kUmaan letsgou brinit oouyeA",
}
ENEMY_LINES = {
    "alert": "hei oi yuu",
    "windup": "hrUU nnUa",
    "attack": "hra yah hUt",
    "hurt": "Ugh gah uUf Ak",
    "ko": "waaUh gaaoh blUUa",
    "taunt": "gougouhoum tuuslou",
}
CATCHPHRASES = {
    "robot": {"alert": "target Ulert holt", "hurt": "bzit erUr zik dzu", "ko": "biuuu ouflain wiuuz"},
    "doorman": {"alert": "holt nouentri stap", "taunt": "natanlist gouhoum"},
    "william": {"taunt": "haukweint duukipUp"},
    "kim": {"attack": "hya sei tSa", "taunt": "geimouvUr tuuslou"},
    "ruveve": {"taunt": "ruuveve gesUgen"},
    "dirk": {"taunt": "hiivhou ouvUrbord"},
    "zoem": {"taunt": "bipbiip holdtait"},
    "eddy": {"taunt": "lAststaap bUbaai"},
    "pelktello": {"taunt": "skrAAp krUSyuu"},
    "landlord": {"taunt": "rentsduu iviktid"},
}
LAUGHS = (("ha", 5), ("he", 4), ("ho", 3))


def bark(rng, voice, delivery, spelling):
    seconds = delivery.seconds * (0.35 + 0.65 * len(spelling) / 4) / voice.pace * rng.uniform(0.92, 1.08)
    tune = delivery.tune + rng.uniform(-1, 1, len(delivery.tune)) + rng.uniform(-1.5, 1.5)
    return utter(rng, voice, spelling, seconds, tune, delivery.effort, delivery.levels)


def laugh(rng, voice, syllable, count):
    """A run of syllables that falls in pitch and ends on a long one."""
    beat, syllables = 0.18 / voice.pace, []
    for index in range(count + 1):
        top = 5 - 7 * index / count
        seconds = beat * (2.2 if index == count else 0.9)
        sound = utter(rng, voice, syllable, seconds, (top, top + 1, top - 3), 0.5, (1, 1, 0.9, 0.2))
        syllables.append(after(index * beat, sound * (1 - 0.07 * index)))
    return mix(*syllables)


def render(who):
    def save(name, sound, loudness):
        files.write(files.path_of(f"voices/{who}/{name}"), finish(room(seeded(who), sound, 0.22, 0.12), loudness), 2)

    lines = FIGHTER_LINES if who in FIGHTERS else ENEMY_LINES | CATCHPHRASES.get(who, {})
    for group, spellings in lines.items():
        delivery = DELIVERIES[group]
        for number, spelling in enumerate(spellings.split(), 1):
            name = f"{group}_{number}"
            save(name, bark(seeded(who + name), CAST[who], delivery, spelling), delivery.loudness)
    for number, (syllable, count) in enumerate(LAUGHS, 1):
        save(f"laugh_{number}", laugh(seeded(who + syllable), CAST[who], syllable, count), -15)


def make(patterns):
    files.for_each(render, FIGHTERS | ENEMIES, patterns)
