"""Turns a score file into timed notes for each of its players."""

import re
from dataclasses import dataclass, field
from pathlib import Path

import yaml

from .dsp import seeded
from .notation import BAR, Event, keys_of, read_chords, read_part
from .soundfont import KITS, Note, key_of

SCORES = Path(__file__).resolve().parents[1] / "scores"
FILLS = SCORES / "shared" / "fills.yaml"

DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "low_tom": 43, "mid_tom": 47, "high_tom": 50, "hat": 42,
    "pedal_hat": 44, "open_hat": 46, "crash": 49, "ride": 51, "china": 52, "ride_bell": 53, "tambourine": 54,
    "cowbell": 56, "bongo": 60, "conga": 63, "low_conga": 64, "timbale": 65, "agogo": 67, "shaker": 70, "block": 76,
}
STROKES = {"X": 120, "x": 98, "o": 62}


@dataclass
class Player:
    instrument: str
    level: float  # In decibels, against the tune.
    centre: str = "e4"
    transpose: int = 0
    harmony: bool = False
    pan: float = 0
    reverb: float = 0.35
    echo: float = 0
    vibrato: float = 0
    notes: list = field(default_factory=list)


class Score:
    def __init__(self, name, text):
        self._data, self._rng = yaml.safe_load(text), seeded(name)
        self._beats = yaml.safe_load(FILLS.read_text()) | self._data["beats"]
        self.sixteenth = 15 / self._data["tempo"]
        self.players = {role: Player(**fields) for role, fields in self._data["players"].items()}
        self._start = 0
        form = [self._section(title) for title in self._data["form"]]
        for title, section, following in zip(self._data["form"], form, form[1:] + form[:1]):
            self._add_section(f"{name}, {title}", section, following)
        self.seconds = self._start * self.sixteenth

    def _section(self, title):
        section = dict(self._data["sections"][title])
        base = self._section(section.pop("extends")) if "extends" in section else {}
        return base | section

    def _expand(self, text):
        return re.sub(r"\$(\w+)", lambda match: self._expand(self._data["phrases"][match[1]]), text)

    def _add_section(self, where, section, following):
        chords = read_chords(section["chords"])
        steps = chords[-1].start + chords[-1].steps
        upcoming = read_chords(following["chords"])[0]._replace(start=steps)
        for role, part in section.items():
            if role == "chords" or part is None:
                continue
            try:
                player = self.players[role]
                if player.instrument in KITS:
                    self._add_drums(player, part, steps // BAR)
                elif part == "held":
                    self._add_part(player, [Event(each.start, each.steps, ["X"]) for each in chords], chords, upcoming)
                else:
                    self._add_part(player, read_part(self._expand(part), steps // BAR), chords, upcoming)
            except (KeyError, ValueError) as error:
                raise ValueError(f"{where}, {role}: {error}") from error
        self._start += steps

    def _add_part(self, player, events, chords, upcoming):
        chords = [*chords, upcoming]
        for event in events:
            # A note that comes just ahead of a chord and is held into it belongs to that chord.
            moment = event.start + min(2, event.steps - 1)
            index = max(index for index, chord in enumerate(chords[:-1]) if chord.start <= moment)
            keys = [key for pitch in event.pitches
                    for key in keys_of(pitch, chords[index], chords[index + 1], key_of(player.centre))]
            if player.harmony:
                keys = [chords[index].under(keys[-1])]
            velocity = 116 if "!" in event.marks else 64 if "?" in event.marks else 100 - 6 * (event.start % 2)
            sounding = min(event.steps / 2, 1) if "'" in event.marks else event.steps - 0.15
            for key in keys:
                self._add_note(player, event.start, sounding, key + player.transpose, velocity, "/" in event.marks)

    def _add_drums(self, player, part, bars):
        written = []
        for word in part.split():
            names, _, count = word.partition("*")
            written += [names.split("+")] * int(count or 1)
        if len(written) != bars:
            raise ValueError(f"{len(written)} bars, expected {bars}")
        for index, names in enumerate(written):
            lines = {drum: line for name in names for drum, line in self._beats[name].items()}
            for drum, line in lines.items():
                strokes = line.replace(" ", "")
                if len(strokes) != BAR:
                    raise ValueError(f"bar {index + 1}: the {drum} has {len(strokes)} sixteenths, expected {BAR}")
                for step, stroke in enumerate(strokes):
                    if stroke != ".":
                        self._add_note(player, index * BAR + step, 0.8, DRUM_KEYS[drum], STROKES[stroke])

    def _add_note(self, player, step, steps, key, velocity, scoop=False):
        start, end = self._time(self._start + step), self._time(self._start + step + steps)
        player.notes.append(Note(start, end - start, key, velocity + int(self._rng.integers(-4, 5)), scoop))

    def _time(self, step):
        """Seconds from the start. Swing makes every second eighth or sixteenth late."""
        swing = self._data.get("swing", {"of": 16, "by": 0})
        unit = BAR / swing["of"]
        return (step + swing["by"] * (unit - abs(step % (2 * unit) - unit))) * self.sixteenth


def titles():
    return sorted(path.stem for path in SCORES.glob("*.yaml"))


def load(name):
    return Score(name, (SCORES / f"{name}.yaml").read_text())
