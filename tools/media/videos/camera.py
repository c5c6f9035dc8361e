"""Drives build/film, which draws the game's places and figures."""

import math
import subprocess
from collections import namedtuple
from pathlib import Path

from PIL import Image

from .timeline import FPS, HEIGHT, WIDTH

PROGRAM = Path(__file__).resolve().parents[3] / "build" / "film"
PIXELS_PER_UNIT = 72
WAIST = 1.2  # A figure spins about this height, not about its feet.
LAYERS = ["Sky", "Far", "Mid", "Street", "Ground", "Shadows", "Actors", "Effects", "Foreground", "Overlay"]
FACES = ["calm", "shout", "hurt", "grin", "out", "talk"]

Landmarks = namedtuple("Landmarks", "x y top hand_x hand_y")


class Camera:
    """Films one panel at a time. `stage` must see every frame; only those that are wanted need be shot."""

    def __init__(self):
        if not PROGRAM.exists():
            raise SystemExit("build the camera first: ninja -C build film")
        self.process = subprocess.Popen([PROGRAM], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.panel = None
        self.landmarks = {}
        self.view = None

    def close(self):
        self.process.communicate()

    def _order(self, *words):
        self.process.stdin.write(" ".join(map(str, words)).encode() + b"\n")
        self.process.stdin.flush()

    def stage(self, panel, time, centre, jolt):
        """Puts everybody in place, with the point that the camera looks at on the page's column `centre`."""
        if panel is not self.panel:
            self.panel = panel
            self._order("build", "-" if panel.place == "nowhere" else f"places/{panel.place}")
        self._order("step", 1 / FPS)
        x, y, zoom = panel.camera.at(time)
        scale = PIXELS_PER_UNIT * zoom
        self.view = (x - (centre + jolt[0]) / scale, y - (HEIGHT / 2 + jolt[1]) / scale, scale)
        self.landmarks = {}
        for role in sorted(panel.roles.values(), key=lambda role: not role.body):
            self.landmarks[role.name] = (self._put_figure if role.body else self._put_prop)(role, time)

    def _put_figure(self, role, time):
        (x, y), (lift,), face = role.place.at(time), role.lift.at(time), role.face.at(time)
        turn = math.radians(role.turn.at(time)[0] % 360)
        x, lift = x + WAIST * math.sin(turn), lift + WAIST * (1 - math.cos(turn))
        self._order("figure", role.name, role.body, *_mark(role, time, x, y + lift, -lift), role.animation,
                    role.clip.at(time), role.clip.age(time), FACES.index(face) if face else -1)
        answer = self.process.stdout.readline().split()
        if not answer:
            raise SystemExit(f"the camera stopped at {time:.1f} s")
        return Landmarks(*map(float, answer))

    def _put_prop(self, role, time):
        (x, ground), (lift,) = role.place.at(time), role.lift.at(time)
        y = ground + lift
        if holder := role.holder.at(time):
            x, y = self.landmarks[holder].hand_x, self.landmarks[holder].hand_y
            ground = self.panel.roles[holder].place.at(time)[1] - 0.01
        self._order("prop", role.name, role.picture, *_mark(role, time, x, y, ground - y))
        return Landmarks(x, y, y + 0.5, x, y)

    def on_page(self, x, y):
        left, bottom, scale = self.view
        return (x - left) * scale, HEIGHT - (y - bottom) * scale

    def shoot(self, time):
        left, bottom, scale = self.view
        self._order("shoot", left, bottom, left + WIDTH / scale, bottom + HEIGHT / scale, *self.panel.blackout.at(time))
        return Image.frombytes("RGB", (WIDTH, HEIGHT), self.process.stdout.read(WIDTH * HEIGHT * 4), "raw", "RGBX")


def _mark(role, time, x, y, depth):
    (scale,), (turn,) = role.scale.at(time), role.turn.at(time)
    colour = role.colour.at(time) if role.shown.at(time) else (0, 0, 0, 0)
    return x, y, turn, scale * role.facing.at(time), scale, *colour, LAYERS.index(role.layer), round(depth, 4)


def jolt(shakes, time):
    """How far the picture is thrown by the blows of the last moment, in pixels."""
    age = min((time - shake for shake in shakes if shake <= time), default=1)
    strength = 16 * max(1 - age / 0.3, 0)
    return strength * math.cos(age * 70), strength * math.sin(age * 55) * 0.6
