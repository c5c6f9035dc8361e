"""Reads the notes and chord symbols of a score. The notation is described in scores/README.md."""

import re
from typing import NamedTuple

from .soundfont import key_of, pitch_class

BAR = 16  # Time is counted in sixteenths.

CHORD_KINDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "7sus": (0, 5, 7, 10), "m7b5": (0, 3, 6, 10), "dim": (0, 3, 6, 9),
    "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14), "7b9": (0, 4, 7, 10, 13),
}
WORD = re.compile(r"(?P<scoop>/?)(?P<pitches>[^:!?']+)(?P<marks>[!?']*)(?::(?P<steps>\d+))?")


class Chord(NamedTuple):
    start: int
    steps: int
    root: int
    intervals: tuple

    def root_near(self, centre):
        return _at_or_above(self.root, centre - 6)

    def voicing(self, centre):
        """The chord in close position around a key, so that one chord leads smoothly into the next."""
        tones = self.intervals[-4:]  # Ninth chords leave their root to the bass.
        options = [sorted(_at_or_above(self.root + tone, centre - drop) for tone in tones) for drop in (6, 7, 5, 8, 4)]
        return next((keys for keys in options if keys[-1] - keys[-2] > 1), options[0])

    def under(self, key):
        """The chord tone that sounds sweetest below a note of the tune."""
        tones = {(self.root + interval) % 12 for interval in self.intervals}
        return next((key - gap for gap in (3, 4, 8, 9, 5) if (key - gap) % 12 in tones), key - 12)


class Event(NamedTuple):
    start: int
    steps: int
    pitches: list
    marks: str = ""


def _at_or_above(pitch, lowest):
    return lowest + (pitch - lowest) % 12


def read_chords(text):
    """Chord symbols; those that share a bar share it evenly."""
    chords = []
    for index, bar in enumerate(text.split("|")):
        symbols = bar.split()
        for place, symbol in enumerate(symbols):
            match = re.fullmatch(r"([A-G][#b]?)(.*)", symbol)
            if not match or match[2] not in CHORD_KINDS:
                raise ValueError(f'bar {index + 1}: unknown chord "{symbol}"')
            steps = BAR // len(symbols)
            chords.append(Chord(index * BAR + place * steps, steps, pitch_class(match[1]), CHORD_KINDS[match[2]]))
    return chords


def read_part(text, bars):
    """The events of a part, repeated until it fills the bars."""
    written = text.split("|")
    if bars % len(written):
        raise ValueError(f"{len(written)} bars do not fill a section of {bars}")
    events, time, steps = [], 0, BAR
    for index, bar in enumerate(written * (bars // len(written))):
        for word in bar.split():
            match = WORD.fullmatch(word)
            if not match or (match["pitches"] == "-" and not events):
                raise ValueError(f'bar {index + 1}: cannot read "{word}"')
            steps = int(match["steps"] or steps)
            if match["pitches"] == "-":
                events[-1] = events[-1]._replace(steps=events[-1].steps + steps)
            elif match["pitches"] != ".":
                events.append(Event(time, steps, match["pitches"].split("+"), match["scoop"] + match["marks"]))
            time += steps
        if time != (index + 1) * BAR:
            raise ValueError(f"bar {index + 1}: {time - index * BAR} sixteenths, expected {BAR}")
    return events


def keys_of(pitch, chord, next_chord, centre):
    """The keys that a written pitch stands for over a chord."""
    root, voicing = chord.root_near(centre), chord.voicing(centre)
    _, third, fifth, seventh = (*chord.intervals, 12)[:4]
    degrees = {"R": 0, "T": third, "F": fifth, "S": seventh, "O": 12, "L": fifth - 12}
    if pitch in degrees:
        return [root + degrees[pitch]]
    if pitch.isdigit():
        octave, voice = divmod(int(pitch) - 1, len(voicing))
        return [voicing[voice] + 12 * octave]
    shapes = {"X": voicing, "P": [root, root + fifth, root + 12], "A": [next_chord.root_near(centre) - 1]}
    return shapes.get(pitch) or [key_of(pitch)]
