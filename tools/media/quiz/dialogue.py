"""Lays out a dialogue quiz: a timeline for the opening and for each answer, and the words on its buttons."""

from quiz.lines import balanced
from quiz.reactions import SECONDS as VIDEO_SECONDS

LETTERS = "ABC"
STAMPS = {"right": "Good", "wrong": "Bad"}
STAMP_SECONDS = 1.8
FADE_SECONDS = 0.4


class Timeline:
    def __init__(self, time=0):
        self.time = time
        self.tracks = {}
        self.events = []

    def signal(self, *call):
        self.events.append([self.time, *call])

    def wait(self, seconds):
        self.time = round(self.time + seconds, 2)

    def show(self, path, seconds):
        self.tracks[f"{path}/active"] = [[0, False], [self.time, True], [round(self.time + seconds, 2), False]]

    def play(self, steps):
        """Each step is a recorded line, or the video that the quiz has chosen."""
        for step in steps:
            if step == "video":
                self.signal("hush")
                self.show("Screen/Reaction", VIDEO_SECONDS)
                self.wait(VIDEO_SECONDS)
            else:
                self.signal("say", step.clip)
                self.wait(step.seconds)

    def leave(self):
        self.tracks["Fade Out/alpha"] = [[self.time, 0], [round(self.time + FADE_SECONDS, 2), 1]]
        self.wait(FADE_SECONDS)

    def ending_in(self, signal):
        self.signal(signal)
        return {"length": self.time, **({"tracks": self.tracks} if self.tracks else {}), "events": self.events}


def _record(recording, label, steps):
    return [step if step == "video" else recording.add(f"{label}_{number}", step)
            for number, step in enumerate(steps, 1)]


def _response(line, answer, reply, closing):
    timeline = Timeline()
    timeline.play([line])
    timeline.show(f"Screen/Verdict/{STAMPS[answer['verdict']]}", STAMP_SECONDS)
    timeline.play(reply + closing)
    if closing:
        timeline.leave()
    return timeline.ending_in("Loadlevel" if closing else "startloop")


def lay_out(script, recording):
    """Answers the children of the quiz's template, and its timelines."""
    opening = Timeline(0.6)
    opening.play(_record(recording, "opening", script["opening"]))
    timelines = {"opening": opening.ending_in("startloop"), "waiting": {"length": 4}}
    closing = _record(recording, "closing", script["closing"])

    panels = []
    for number, question in enumerate(script["questions"], 1):
        buttons = []
        for letter, answer in zip(LETTERS, question["answers"]):
            label = f"{number}{letter.lower()}"
            line = recording.add(label, answer["say"])
            reply = _record(recording, label, answer["then"])
            is_last = question is script["questions"][-1]
            timelines[f"answer_{label}"] = _response(line, answer, reply, closing if is_last else [])
            words = {"name": "Label", "Text": {"text": "\n".join(balanced(line.text, 27))}}
            buttons.append({"name": letter, "children": [words]})
        prompt = recording.add(str(number), question["ask"])
        panels.append({"name": f"Question {number}", "Prompt": {"line": prompt.clip}, "children": buttons})
    return [{"name": "Screen", "children": panels}], timelines
