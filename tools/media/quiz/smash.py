"""Lays out a button-smash quiz: each bar's cards and answer areas, and the selector's clips."""

from quiz.lines import balanced
from svg import PIXELS_PER_UNIT

ROW_HEIGHTS = (1.8, 0.4, -1)  # The middles of the gauge's three bands, from the top down.
AREA_NAMES = {"wrong": "Wrong", "unsure": "NotSure", "right": "Right"}
ALL_RIGHT = ("Right", "RightOne", "RightTwo")

# A bar's name, how the selector's clip fields begin, and the areas of its answers A, B and C.
BARS = (
    ("Easy", "Easy", ("Wrong", "NotSure", "Right")),
    ("Medium", "Medium", ("Right", "NotSure", "Wrong")),
    ("Hard", "Hard", ("Right", "NotSure", "Wrong")),
    ("Harder", "Harder", ALL_RIGHT),
    ("FinalHard", "Harderest", ALL_RIGHT),
)


def _card(letter, height, text):
    words = {"name": "Label", "Text": {"text": "\n".join(balanced(text, 27))}}
    return {"name": letter, "at": [0, round(height * PIXELS_PER_UNIT)], "children": [words]}


def lay_out(script, recording):
    """Answers the children of the quiz's template, and no timelines."""
    selector, bars = {}, []
    for number, (question, (bar, prefix, areas)) in enumerate(zip(script["questions"], BARS), 1):
        cards = [{"name": "Round", "Text": {"text": f"ROUND {number} OF {len(script['questions'])}"}}]
        colliders = []
        for row, (answer, height) in enumerate(zip(question["answers"], ROW_HEIGHTS)):
            area = areas[row] if areas is ALL_RIGHT else AREA_NAMES[answer["verdict"]]
            choice = areas.index(area)
            label = f"{number}{'abc'[choice]}"
            line = recording.add(label, answer["say"])
            selector[f"{prefix}Q{choice + 1}"] = line.clip
            selector[f"{prefix}Answer{choice + 1}"] = recording.add(f"{label}_1", answer["then"][0]).clip
            cards.append(_card("ABC"[choice], height, line.text))
            colliders.append({"name": area, "extends": "quiz/area", "at": [1.55, height]})

        # The selector asks the first question itself.
        asked = recording.add(str(number), question["ask"]).clip
        selector.setdefault("QuesSatrt", asked)
        prompt = {"Prompt": {"line": asked}} if number > 1 else {}
        screen = {"name": "Answers", **prompt, "children": [{"name": "Cards", "children": cards}]}
        bars.append({"name": bar, "children": [screen, *colliders]})

    bars += [{"name": bar, "children": [{"name": "Answers", "active": False}]} for bar, *_ in BARS[len(bars):]]
    if "call" in script:
        selector["Call"] = recording.add("call", script["call"]).clip
    return [{"name": "Selector", "ButtonSmash": selector}, *bars], {}
