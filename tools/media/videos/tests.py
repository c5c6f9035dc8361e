"""Tests of the faults that a storyboard's stills do not show."""

import unittest

from sound import files
from sound.voices import CAST

from . import screenplay


class Screenplays(unittest.TestCase):
    def test_every_film_has_its_sounds_and_lets_each_line_be_read(self):
        for file in screenplay.versions():
            with self.subTest(file):
                film = screenplay.read(file)
                names = [name for _, name, _ in film.sounds] + [f"music/{name}" for _, name, _ in film.music if name]
                self.assertEqual([name for name in names if not files.path_of(name).exists()], [])
                self.assertLessEqual({voice for _, _, voice, _ in film.lines}, set(CAST))

                bubbles = [piece for piece in film.lettering if piece.speaker]
                cuts = [shot.start for shot in film.shots] + [bubble.start for bubble in bubbles] + [film.length + 0.1]
                for bubble in bubbles:
                    shown = min(cut for cut in cuts if cut > bubble.start) - bubble.start
                    self.assertGreaterEqual(shown + 0.01, bubble.seconds, bubble.text)

    def test_a_gesture_during_a_run_does_not_leave_the_runner_running_on_the_spot(self):
        director = screenplay.Director()
        for direction in ("shot nowhere", "cast rook 0 0", "rook runs 4 0 idle", "rook says Hello talk"):
            director.direct(direction.split())
        self.assertEqual(director.role("rook").clip.at(director.now), "idle")
