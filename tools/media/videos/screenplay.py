"""Reads a screenplay into a film. README.md lists the directions, which are the methods of `Director`."""

import shlex
from pathlib import Path

from .timeline import Film, Lettering, Panel, Role, Shot

SCRIPTS = Path(__file__).resolve().parent / "scripts"
SIDES = {"left": -1, "right": 1}
EVERYWHERE = 200


def reading_time(text):
    return max(0.75 + 0.048 * len(text), 1.2)


class Director:
    """Carries out directions at the present moment, which only speech and `wait` move on."""

    def __init__(self):
        self.film = Film()
        self.now = 0

    @property
    def panel(self):
        return self.film.shots[-1].panels[-1]

    def role(self, name):
        panels = self.film.shots[-1].panels if self.film.shots else []
        return next((panel.roles[name] for panel in panels if name in panel.roles), None)

    def direct(self, words):
        """`cut 4 1 2` calls cut(4, 1, 2), and `rook does wave face=grin` calls does(rook, "wave", face="grin")."""
        role = self.role(words[0])
        verb, *rest = words[1:] if role else words
        options = dict(word.split("=") for word in rest if "=" in word and " " not in word)
        values = [_value(word) for word in rest if "=" not in word or " " in word]
        getattr(self, verb)(*([role] if role else []), *values, **{key: _value(word) for key, word in options.items()})

    # Time and sound.

    def wait(self, seconds):
        self.now += seconds

    def music(self, track, start=0):
        self.film.music.append((self.now, None if track == "off" else track, start))

    def sound(self, name, decibels=0, delay=0):
        self.film.sounds.append((self.now + delay, name, decibels))

    # The page and the camera.

    def shot(self, place, entrance="cut"):
        self.film.shots.append(Shot(self.now, entrance, [Panel(place, self.now)]))
        if entrance == "wipe":
            self.sound("effects/swing_2", -6)

    def burst(self, colour, entrance="cut"):
        """A shot with nothing behind the cast but rays from (0, 0)."""
        self.shot("nowhere", entrance)
        self.prop("rays", "video/rays", layer="Sky", scale=1.3)
        self.tints(self.role("rays"), colour)
        self.cut(0, 0, 1)

    def beside(self, place):
        self.film.shots[-1].panels.append(Panel(place, self.now))
        self.sound("effects/swing_1", -6)

    def cut(self, x, y, zoom, push=0):
        self.panel.camera.set(self.now, (x, y, zoom))
        if push:
            self.panel.camera.glide(self.now, 8, (x, y, zoom * (1 + push * 8)), "linear")

    def pan(self, x, y, zoom, seconds, ease="smooth"):
        self.panel.camera.glide(self.now, seconds, (x, y, zoom), ease)

    def shake(self):
        self.film.shakes.append(self.now)

    def flash(self):
        self.film.flashes.append(self.now)

    def dark(self, left=-EVERYWHERE, right=EVERYWHERE):
        self.panel.blackout.set(self.now, (left, right))

    def light(self):
        self.dark(0, 0)

    # Lettering.

    def caption(self, text, seconds=None):
        self.film.lettering.append(Lettering("caption", self.now, seconds or reading_time(text) + 0.3, text))

    def word(self, text, x, y, seconds=0.7):
        self.film.lettering.append(Lettering("word", self.now, seconds, text, at=(x, y)))

    def hit(self, text, x, y, sound="effects/hit_finisher_1"):
        self.word(text, x, y)
        self.sound(sound)
        self.shake()

    def spark(self, x, y):
        name = f"spark@{self.now:.2f}"
        self.prop(name, "effects/spark_big", x, y, scale=0.7, layer="Effects")
        spark = self.role(name)
        self.grows(spark, 1.2, 0.15)
        spark.shown.set(self.now + 0.2, False)

    def title(self, heading, text, seconds=2.4, row=190):
        self.film.lettering.append(Lettering("title", self.now, seconds + 1, text, at=(0, row), heading=heading))
        self.sound("effects/wave_banner_1", -3)
        self.wait(seconds)

    def nameplate(self, name, motto):
        self.title(motto.upper(), name, 1.8, row=540)

    # Who and what is on the set.

    def cast(self, name, x, y, side="right", clip="stand", body=None, voice=None, face=None, animation=None, scale=1):
        role = self._enter(Role(name, (x, y), body=body or name, scale=scale))
        role.voice = voice or role.voice
        role.animation = animation or role.animation
        self.turns(role, side)
        self.does(role, clip, face)

    def prop(self, name, picture, x=0, y=0, scale=1, turn=0, layer="Actors", side="right", voice=None):
        role = self._enter(Role(name, (x, y), picture=picture, scale=scale, layer=layer))
        role.voice = voice
        role.turn.set(self.now, (turn,))
        self.turns(role, side)

    def _enter(self, role):
        self.panel.roles[role.name] = role
        role.shown.set(self.now, True)
        return role

    # What a role does.

    def does(self, role, clip, face=None):
        role.clip.set(self.now, clip)
        self.looks(role, face)

    def looks(self, role, face):
        role.face.set(self.now, face)

    def turns(self, role, side):
        role.facing.set(self.now, SIDES[side])

    def walks(self, role, x, y, clip="stroll", speed=2.5, then="stand"):
        start = role.place.at(self.now)
        seconds = ((x - start[0]) ** 2 + (y - start[1]) ** 2) ** 0.5 / speed
        self.turns(role, "right" if x > start[0] else "left")
        self.does(role, clip)
        role.place.glide(self.now, seconds, (x, y), "linear")
        role.clip.set(self.now + seconds, then)

    def runs(self, role, x, y, then="stand"):
        self.walks(role, x, y, "run", 8, then)

    def moves(self, role, x, y, seconds, ease="out", arc=0, spin=0):
        role.holder.set(self.now, None)
        role.place.glide(self.now, seconds, (x, y), ease)
        if arc:
            role.lift.glide(self.now, seconds, (arc,), "arc")
        if spin:
            role.turn.glide(self.now, seconds, (role.turn.at(self.now)[0] + spin,), ease)

    def grows(self, role, scale, seconds):
        role.scale.glide(self.now, seconds, (scale,), "out")

    def tints(self, role, colour, seconds=0):
        channels = tuple(channel / 255 for channel in bytes.fromhex(colour.lstrip("#").ljust(8, "f")))
        role.colour.glide(self.now, seconds, channels)

    def holds(self, role, prop):
        self.role(prop).holder.set(self.now, role.name)

    def leaves(self, role):
        role.shown.set(self.now, False)

    def says(self, role, text, clip=None, seconds=None, wait=None, kind="bubble"):
        seconds = seconds or reading_time(text)
        talking = min(0.25 + 0.042 * len(text), seconds - 0.25)
        if clip:
            after = role.clip.at(self.now + seconds)
            self.does(role, clip)
            role.clip.set(self.now + seconds - 0.01, after)
        self.film.lettering.append(Lettering(kind, self.now, seconds, text, speaker=role.name))
        self.film.lines.append((self.now + 0.05, talking, role.voice, text))
        self._move_lips(role, talking, "shout" if kind == "shout" else "talk")
        self.wait(seconds if wait is None else wait)

    def shouts(self, role, text, clip=None, seconds=None, wait=None):
        self.says(role, text, clip, seconds, wait, "shout")

    def _move_lips(self, role, seconds, mouth):
        resting = role.face.at(self.now)
        shut = "talk" if mouth == "shout" else resting if resting in ("grin", "hurt") else "calm"
        for beat in range(int(seconds / 0.11)):
            role.face.set(self.now + beat * 0.11, shut if beat % 2 else mouth)
        role.face.set(self.now + seconds, resting)


def _value(word):
    try:
        return float(word)
    except ValueError:
        return word


def _directions(script):
    for number, line in enumerate((SCRIPTS / f"{script}.txt").read_text().splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield number, shlex.split(line)


def versions():
    """For every file below assets/ that a screenplay makes: (script, the tag of that version's own lines)."""
    found = {}
    for script in sorted(file.stem for file in SCRIPTS.glob("*.txt")):
        for _, words in _directions(script):
            if words[0] == "file":
                found[words[1]] = (script, words[2] if len(words) > 2 else None)
    return found


def read(file):
    script, tag = versions()[file]
    director = Director()
    for number, words in _directions(script):
        if words[0] == "file" or (words[0].startswith("[") and words[0] != tag):
            continue
        try:
            director.direct(words[1:] if words[0] == tag else words)
        except (AttributeError, IndexError, KeyError, TypeError, ValueError) as error:
            raise SystemExit(f"{script}.txt:{number}: cannot follow this direction ({error})") from error
    director.film.length = round(director.now, 1)
    return director.film
