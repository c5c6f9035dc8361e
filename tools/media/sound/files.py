"""Where sounds are kept, and reading and writing them."""

import subprocess
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from choice import chosen

from .dsp import RATE

AUDIO = Path(__file__).resolve().parents[3] / "assets" / "audio"


def path_of(name):
    return AUDIO / f"{name}.ogg"


def write(path, sound, quality=3):
    """Encodes a signal as Ogg Vorbis. The fixed stream number keeps reruns identical."""
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--serial=1",
               f"--quality={quality}", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def read(path):
    """Decodes a file as the game's mixer does, to the shape (samples, channels)."""
    wave = subprocess.run(["oggdec", "--quiet", "--output", "-", path], capture_output=True, check=True).stdout
    channels = int.from_bytes(wave[22:24], "little")
    return np.frombuffer(wave[44:], "<i2").reshape(-1, channels) / 32768


def for_each(job, names, patterns=()):
    """Runs a job, on several cores, for the names that match one of the shell patterns (or for all of them)."""
    with ProcessPoolExecutor(4) as pool:
        return list(pool.map(job, chosen(names, patterns)))
