"""Lays out each frame as a comic page: panels in slanted borders, wipes between shots, and the lettering on top."""

from functools import cache

from PIL import Image, ImageDraw
from screens.style import CREAM, GOLD, NIGHT
from svg import INK

from . import lettering
from .camera import Camera, jolt
from .timeline import EASES, FPS, HEIGHT, WIDTH

SIZE = (WIDTH, HEIGHT)
# Shots take these borders in turn, so that every cut turns the page a little.
BORDERS = [((26, 12), (1268, 20), (1254, 708), (12, 700)), ((12, 20), (1254, 12), (1268, 700), (26, 708))]
GUTTER_LEAN = 60
WIPE_SECONDS = 0.34
SLIDE_SECONDS = 0.3
FADE_SECONDS = 0.3
POP = (0.6, 1.1, 1.04)  # The size of lettering in its first frames.


@cache
def _border(index):
    border = Image.new("RGBA", (WIDTH * 2, HEIGHT * 2), NIGHT)
    draw = ImageDraw.Draw(border)
    corners = [(x * 2, y * 2) for x, y in BORDERS[index % len(BORDERS)]]
    draw.polygon(corners, INK + "00")
    draw.line(corners + corners[:2], INK, 22, "curve")
    draw.line(corners + corners[:2], CREAM, 9, "curve")
    return border.reduce(2)


def _join(left, right, column, colour):
    """`left` up to a slanted gutter through `column`, and `right` beyond it."""
    top, bottom = (column + GUTTER_LEAN, -10), (column - GUTTER_LEAN, HEIGHT + 10)
    mask = Image.new("1", SIZE)
    ImageDraw.Draw(mask).polygon([top, (WIDTH * 2, 0), (WIDTH * 2, HEIGHT), bottom], 1)
    joined = Image.composite(right, left, mask)
    joined.paste(_gutter(colour), (round(column - _gutter(colour).width / 2), -10), _gutter(colour))
    return joined


@cache
def _gutter(colour):
    sheet = lettering.Sheet(GUTTER_LEAN * 2 + 40, HEIGHT + 20)
    end = HEIGHT / 2 + 10
    sheet.inked([[(GUTTER_LEAN - 5, -end), (GUTTER_LEAN + 5, -end), (5 - GUTTER_LEAN, end), (-5 - GUTTER_LEAN, end)]],
                colour, 5)
    return sheet.finish()


class Page:
    """Plays a film from its start."""

    def __init__(self, film):
        self.film = film
        self.cameras = [Camera() for _ in range(max(len(shot.panels) for shot in film.shots))]
        self.drawn = {}
        self.last = self.outgoing = Image.new("RGB", SIZE)

    def frames(self, only=None):
        """Every frame, or those with these numbers."""
        current = None
        for number in range(round(self.film.length * FPS)):
            time = number / FPS
            shot = next(shot for shot in reversed(self.film.shots) if shot.start <= time)
            if shot is not current:
                current, self.outgoing = shot, self.last
            gutter = self._stage(shot, time)
            showing = self._letter(shot, time)
            if only is None or number in only:
                yield self._draw(shot, time, gutter, showing)
        for camera in self.cameras:
            camera.close()

    def _stage(self, shot, time):
        """Returns the column where a second panel begins, if one has come in."""
        thrown = jolt(self.film.shakes, time)
        if len(shot.panels) == 1 or time < shot.panels[1].start:
            self.cameras[0].stage(shot.panels[0], time, WIDTH / 2, thrown)
            return None
        gutter = WIDTH - WIDTH / 2 * EASES["out"](min((time - shot.panels[1].start) / SLIDE_SECONDS, 1))
        self.cameras[0].stage(shot.panels[0], time, gutter / 2, thrown)
        self.cameras[1].stage(shot.panels[1], time, gutter + WIDTH / 4, thrown)
        return gutter

    def _letter(self, shot, time):
        """What is written on the page now. Each piece is laid out once, in the frame in which it appears."""
        showing = [piece for piece in self.film.lettering if piece.start <= time < piece.start + piece.seconds]
        for piece in showing:
            if id(piece) not in self.drawn:
                self.drawn[id(piece)] = self._lay_out(piece, [panel for panel in shot.panels if panel.start <= time])
        return showing

    def _lay_out(self, piece, panels):
        if piece.kind == "caption":
            return lettering.caption(piece.text)
        if piece.kind == "title":
            return lettering.title(piece.heading, piece.text, piece.at[1])
        if piece.kind == "word":
            return lettering.word(piece.text), self.cameras[len(panels) - 1].on_page(*piece.at)
        index = next(index for index, panel in enumerate(panels) if piece.speaker in panel.roles)
        camera = self.cameras[index]
        speaker = camera.landmarks[piece.speaker]
        columns = (0, WIDTH) if len(panels) == 1 else (index * WIDTH / 2, (index + 1) * WIDTH / 2)
        return lettering.bubble(piece.text, camera.on_page(speaker.x, speaker.y), camera.on_page(0, speaker.top)[1],
                                panels[index].roles[piece.speaker].facing.at(piece.start), columns,
                                piece.kind == "shout")

    def _draw(self, shot, time, gutter, showing):
        frame = self.cameras[0].shoot(time)
        if gutter:
            frame = _join(frame, self.cameras[1].shoot(time), gutter, CREAM)
        self.last = frame.copy()
        if shot.entrance == "wipe" and time - shot.start < WIPE_SECONDS:
            frame = _join(frame, self.outgoing, WIDTH * EASES["smooth"]((time - shot.start) / WIPE_SECONDS), GOLD)
        glare = max((1 - (time - flash) / 0.25 for flash in self.film.flashes if flash <= time), default=0)
        if glare > 0:
            frame = Image.blend(frame, Image.new("RGB", SIZE, CREAM), glare * 0.7)
        border = _border(self.film.shots.index(shot))
        frame.paste(border, mask=border)
        for piece in showing:
            _paste(frame, piece, time - piece.start, *self.drawn[id(piece)])
        light = min(time, self.film.length - time - 1 / FPS) / FADE_SECONDS
        return frame if light >= 1 else Image.blend(Image.new("RGB", SIZE), frame, max(light, 0))


def _paste(frame, piece, age, picture, middle):
    x, y = middle
    if piece.kind in ("caption", "title"):
        x -= picture.width * (1 - EASES["out"](min(age / SLIDE_SECONDS, 1)))
    elif int(age * FPS) < len(POP):
        picture = picture.resize([round(side * POP[int(age * FPS)]) for side in picture.size], Image.BILINEAR)
    frame.paste(picture, (round(x - picture.width / 2), round(y - picture.height / 2)), picture)
