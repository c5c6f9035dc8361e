"""A spoken line: its voice clip, its place in a bubble, and how long it takes to read."""

from dataclasses import dataclass
from textwrap import wrap

import numpy as np
from PIL import ImageFont

from sound import files
from sound.babble import babble
from sound.dsp import RATE, highpass, lowpass, samples
from sound.loudness import finish

ASSETS = files.AUDIO.parent
FONT_SIZE = 28
ROW_HEIGHT = 34
ROW_LETTERS = 38
GLANCE_SECONDS = 0.9
LETTERS_PER_SECOND = 19
VOICES = {"vendor": "granny", "phone": "landlord"}
SPEAKERS = {"rook": "Rook", "juno": "Juno", "phone": "Phone"}  # Anybody else is the host.


def balanced(text, letters):
    """The text in as few rows of at most `letters` as it needs, all about as long as each other."""
    count = len(wrap(text, letters))
    return next(rows for width in range(12, letters + 1) if len(rows := wrap(text, width)) == count)


@dataclass
class Line:
    clip: str
    who: str
    act: str
    text: str
    talking: float = 0
    seconds: float = 0

    def record(self):
        """Writes the voice clip. It ends in silence until the line can have been read, as the quizzes wait for it."""
        sound = babble(self.text, VOICES.get(self.who, self.who))
        if self.who == "phone":
            sound = finish(lowpass(highpass(sound, 500), 2600), -15)
        self.talking = len(sound) / RATE
        self.seconds = round(max(self.talking + 0.3, GLANCE_SECONDS + len(self.text) / LETTERS_PER_SECOND), 2)
        files.write(files.path_of(self.clip), np.pad(sound, (0, samples(self.seconds) - len(sound))), quality=-1)

    def fields(self):
        """The line as a `Conversation` lists it."""
        font = ImageFont.truetype(str(ASSETS / "fonts" / "ComicNeue-Bold.otf"), FONT_SIZE)
        rows = balanced(self.text, ROW_LETTERS)
        width = 2 * round(max(font.getlength(row) for row in rows) / 2)
        return {"clip": self.clip, "speaker": SPEAKERS.get(self.who, "Host"), "act": self.act,
                "seconds": round(self.talking if self.act.startswith("talk") else self.seconds, 2),
                "size": [width, ROW_HEIGHT * len(rows)], "text": "\n".join(rows)}


class Recording:
    """The lines of one quiz."""

    def __init__(self, name):
        self.name = name
        self.lines = []

    def add(self, label, written):
        """Records a line that a script writes as `{who [act]: text}`."""
        (speaker, text), = written.items()
        who, act, *_ = *speaker.split(), "talk"
        line = Line(f"lines/{self.name}/{label}", who, act, text)
        line.record()
        self.lines.append(line)
        return line
