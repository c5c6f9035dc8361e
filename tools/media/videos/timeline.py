"""A film as data: what stands where, and what is seen and heard, at any moment."""

from dataclasses import dataclass, field

FPS = 24
WIDTH, HEIGHT = 1280, 720
EASES = {
    "linear": lambda share: share,
    "smooth": lambda share: share * share * (3 - 2 * share),
    "out": lambda share: 1 - (1 - share) ** 3,
    "arc": lambda share: 4 * share * (1 - share),
}


class Track:
    """A value over time. It jumps to what is set, and tuples of numbers can also glide."""

    def __init__(self, value):
        self.changes = [(float("-inf"), 0, value, value, "linear")]

    def set(self, time, value):
        self._add(time, 0, value, value, "linear")

    def glide(self, time, seconds, value, ease="smooth"):
        self._add(time, seconds, self.at(time), value, ease)

    def _add(self, *change):
        self.changes = [earlier for earlier in self.changes if earlier[0] <= change[0]] + [change]

    def _change_at(self, time):
        return next(change for change in reversed(self.changes) if change[0] <= time)

    def age(self, time):
        """Seconds since the last change began."""
        return time - max(self._change_at(time)[0], 0)

    def at(self, time):
        start, seconds, first, last, ease = self._change_at(time)
        if not seconds:
            return last
        share = EASES[ease](min((time - start) / seconds, 1))
        return tuple(a + (b - a) * share for a, b in zip(first, last))


class Role:
    """A figure, if it has a body, or else a prop."""

    def __init__(self, name, at, body=None, picture=None, scale=1, layer="Actors"):
        self.name, self.body, self.picture, self.layer = name, body, picture, layer
        self.voice = body
        self.animation = "figures/fighter" if body in ("rook", "juno") else "figures/enemy"
        self.place = Track(at)
        self.lift = Track((0,))
        self.turn = Track((0,))
        self.scale = Track((scale,))
        self.facing = Track(1)
        self.colour = Track((1, 1, 1, 1))
        self.shown = Track(False)
        self.clip = Track("stand")
        self.face = Track(None)
        self.holder = Track(None)


class Panel:
    """A place with its cast, seen through one camera: (x, y, zoom), where a zoom of 1 is the game's own."""

    def __init__(self, place, start):
        self.place, self.start = place, start
        self.roles = {}
        self.camera = Track((8.9, 0, 1))
        self.blackout = Track((0, 0))


@dataclass
class Shot:
    """One panel that fills the page, or two side by side."""

    start: float
    entrance: str
    panels: list


@dataclass
class Lettering:
    """Something written over the picture: a bubble, a shout, a caption, a hit word or a title."""

    kind: str
    start: float
    seconds: float
    text: str
    speaker: str = None
    at: tuple = None
    heading: str = ""


@dataclass
class Film:
    length: float = 0
    shots: list = field(default_factory=list)
    lettering: list = field(default_factory=list)
    shakes: list = field(default_factory=list)
    flashes: list = field(default_factory=list)
    sounds: list = field(default_factory=list)  # (time, name, decibels)
    lines: list = field(default_factory=list)  # (time, seconds, voice, text)
    music: list = field(default_factory=list)  # (time, track or None, seconds into it)
