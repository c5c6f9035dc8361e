"""Remakes the quizzes from the files in scripts/, and their pictures and reaction videos."""

import shutil
from pathlib import Path

import yaml

from quiz import dialogue, pictures, reactions, smash
from quiz.lines import ASSETS, Recording
from sound import files

SCRIPTS = Path(__file__).parent / "scripts"
KINDS = {"dialogue": dialogue, "smash": smash}


class _Dumper(yaml.SafeDumper):
    """Keeps a text of several rows on one line of the file."""


_Dumper.add_representer(str, lambda dumper, text: dumper.represent_scalar(
    "tag:yaml.org,2002:str", text, style='"' if "\n" in text else None))


def _write(path, name, data):
    file = ASSETS / f"{path}/{name}.yaml"
    file.parent.mkdir(parents=True, exist_ok=True)
    text = yaml.dump(data, Dumper=_Dumper, sort_keys=False, default_flow_style=None, width=60)
    file.write_text(f"# Made from tools/media/quiz/scripts/{name}.yaml by `tools/media/make quizzes`.\n{text}")


def _make_quiz(name):
    script = yaml.safe_load((SCRIPTS / f"{name}.yaml").read_text())
    shutil.rmtree(files.AUDIO / "lines" / name, ignore_errors=True)
    recording = Recording(name)
    children, timelines = KINDS[script["kind"]].lay_out(script, recording)
    _write("templates/quiz/scripts", name, {
        "extends": f"quiz/{script['kind']}",
        "children": [{"name": "Host", "Figure": {"body": script["host"]}}, *children],
        "Conversation": {"lines": [line.fields() for line in recording.lines]},
    })
    if timelines:
        _write("timelines/quiz", name, {"clips": timelines})


def _make(name):
    extras = {"pictures": pictures.draw, "reactions": reactions.film}
    extras[name]() if name in extras else _make_quiz(name)


def make(patterns):
    files.for_each(_make, ["pictures", "reactions", *sorted(path.stem for path in SCRIPTS.glob("*.yaml"))], patterns)
