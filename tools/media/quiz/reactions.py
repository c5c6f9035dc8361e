"""Films the close-ups that the dialogue quizzes cut to, with the game's own renderer. Needs a built `playtest`."""

import subprocess
from pathlib import Path
from tempfile import TemporaryDirectory
from typing import NamedTuple

import numpy as np
import yaml

from quiz.lines import ASSETS
from sound import files
from sound.babble import babble
from sound.dsp import after, mix, samples

SECONDS = 2.4
FRAMES_PER_SECOND = 30
PLAYTEST = ASSETS.parent / "build" / "playtest"


class Reaction(NamedTuple):
    body: str
    act: str
    words: str
    colour: str
    effect: str


REACTIONS = {
    "officer_yes": Reaction("officer", "cheer", "ROAD\nOPEN!", "#2fb866", "cheer_1"),
    "officer_no": Reaction("officer", "talk_angry", "THIRTY\nTICKETS!", "#d93a3a", "taxi_horn_1"),
    "loan_shark_yes": Reaction("loan_shark", "laugh", "IT'S A\nDEAL!", "#1fa8a0", "pickup_special_1"),
    "loan_shark_no": Reaction("loan_shark", "roar", "BAD FOR\nBUSINESS!", "#d93a3a", "shark_bite_1"),
}


def _scene(reaction):
    return {"children": [{"extends": "quiz/close_up", "children": [
        {"name": "Backdrop", "Sprite": {"color": reaction.colour}},
        {"name": "Star", "Figure": {"body": reaction.body}, "Animator": {"on": [reaction.act]}},
        {"name": "Words", "WorldText": {"text": reaction.words}},
    ]}]}


def _soundtrack(reaction):
    effect = files.read(files.path_of(f"effects/{reaction.effect}"))[:, 0]
    voice = babble(reaction.words.replace("\n", " "), reaction.body, seconds=1.1)
    return 0.7 * mix(effect, after(0.35, voice), np.zeros(samples(SECONDS)))


def _film(name, reaction, folder):
    scene = folder / "scene.yaml"
    scene.write_text(yaml.safe_dump(_scene(reaction)))
    shots = [f"--shot={(frame + 1) / FRAMES_PER_SECOND:.3f}:{folder}/{frame}.png"
             for frame in range(round(SECONDS * FRAMES_PER_SECOND))]
    subprocess.run([PLAYTEST, "run", f"--scene={scene}", f"--seconds={SECONDS}", *shots], check=True)
    files.write(folder / "sound.ogg", _soundtrack(reaction), quality=6)
    video = ASSETS / "video" / "quiz" / f"{name}.mp4"
    video.parent.mkdir(exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FRAMES_PER_SECOND), "-i", folder / "%d.png",
                    "-i", folder / "sound.ogg", "-t", str(SECONDS), "-vf", "scale=768:432", "-c:v", "libx264",
                    "-crf", "26", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "64k", video], check=True)


def film():
    for name, reaction in REACTIONS.items():
        with TemporaryDirectory() as folder:
            _film(name, reaction, Path(folder))
