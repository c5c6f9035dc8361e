"""Renders screenplays to mp4 files."""

import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

from sound.dsp import RATE

from . import screenplay, soundtrack
from .page import Page
from .timeline import FPS, HEIGHT, WIDTH

ASSETS = Path(__file__).resolve().parents[3] / "assets"
JOBS = 2
PICTURE = ("-vf scale=out_color_matrix=bt709 -colorspace bt709 -color_primaries bt709 -color_trc bt709 "
           "-c:v libx264 -pix_fmt yuv420p -preset medium -tune animation -crf 29.5 -g 240 -threads 2")
SOUND = "-c:a aac -b:a 64k"


def files_called(patterns):
    """The files of the screenplays that match one of the shell patterns, or of all of them."""
    files = [file for file, (script, _) in screenplay.versions().items()
             if not patterns or any(fnmatch(script, pattern) for pattern in patterns)]
    if not files:
        raise SystemExit(f"no screenplay is called {' or '.join(patterns)}")
    return files


def render(file):
    film = screenplay.read(file)
    target = ASSETS / f"{file}.mp4"
    with tempfile.NamedTemporaryFile() as sound:
        soundtrack.mix(film).astype("<f4").tofile(sound.name)
        command = (f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {WIDTH}x{HEIGHT} -r {FPS} -i - "
                   f"-f f32le -ar {RATE} -ac 2 -i {sound.name} {PICTURE} {SOUND} -movflags +faststart")
        with subprocess.Popen([*command.split(), target], stdin=subprocess.PIPE) as encoder:
            for frame in Page(film).frames():
                encoder.stdin.write(frame.tobytes())
    if encoder.returncode:
        raise SystemExit(f"ffmpeg could not write {target}")
    print(f"{file}: {film.length} s, {target.stat().st_size / 1e6:.2f} MB", flush=True)


def make(names):
    with ProcessPoolExecutor(JOBS) as pool:
        list(pool.map(render, files_called(names)))
