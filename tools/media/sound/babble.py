"""Turns a written line into babble that has its rhythm, its vowels and its intonation, but no clear words."""

import re

import numpy as np

from .dsp import RATE, after, mix, room, seeded
from .loudness import finish
from .speech import PHONES, utter
from .voices import CAST

SYLLABLE_SECONDS = 0.135
PAUSES = {",": 1, ";": 1, ":": 1, ".": 2, "!": 2, "?": 2}  # In syllables.
ENDINGS = {"?": (-1, 7), "!": (5, -3), ".": (0, -5)}
RESPELLINGS = (
    (r"\d", "na"), (r"(?<=[aeiou][^aeiou])e$", ""), ("sh|ch|j", "S"), ("th", "d"), ("ph", "f"), ("gh", ""),
    ("c(?=[ei])|x", "s"), ("ck|c|q", "k"), ("u", "U"), ("oo", "u"), ("ee|ea|y(?![aeiou])", "i"), (r"(.)\1", r"\1"),
)


def _syllables(phrase):
    for word in re.findall(r"[a-z0-9]+", phrase.lower().replace("'", "")):
        for pattern, letters in RESPELLINGS:
            word = re.sub(pattern, letters, word)
        word = "".join(letter for letter in word if letter in PHONES)
        yield from re.findall("[^aeiouU]?[aeiouU]{1,2}(?:[mnl]$)?", word) or ["hUm"]


def babble(text, voice, seconds=None):
    """The mono signal of a line said by a member of the cast, at their own pace or so that it takes about `seconds`."""
    speaker, rng = CAST[voice], seeded(voice + text)
    phrases = [(list(_syllables(words)), mark) for words, mark in re.findall(r"([^,;:.!?]+)([,;:.!?]?)", text)]
    phrases = [phrase for phrase in phrases if phrase[0]] or [(["hUm"], ".")]
    beats = sum(len(syllables) + 0.7 for syllables, _ in phrases) + sum(PAUSES.get(mark, 0) for _, mark in phrases[:-1])
    beat = seconds / beats if seconds else SYLLABLE_SECONDS / speaker.pace

    sounds, time = [], 0
    for syllables, mark in phrases:
        tune = np.linspace(2, -1, len(syllables)) + rng.uniform(-2.5, 2.5, len(syllables))
        sound = utter(rng, speaker, "".join(syllables), beat * (len(syllables) + 0.7),
                      [*tune, *ENDINGS.get(mark, (0, 2))], 0.5 if mark == "!" else 0.1)
        sounds.append(after(time, sound))
        time += len(sound) / RATE + beat * PAUSES.get(mark, 0)
    return finish(room(rng, mix(*sounds), 0.15, 0.08), -15)
