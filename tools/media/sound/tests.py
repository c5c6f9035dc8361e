"""Tests of the parts whose mistakes nobody would see: the score's timing, and the check's power to fail."""

import unittest

import numpy as np

from . import check, files, score
from .babble import babble
from .dsp import RATE, samples, sine
from .loudness import integrated

SCORE = """
tempo: 60
swing: {of: 8, by: 0.5}
form: [verse]
players: {bass: {instrument: finger_bass, level: 0, centre: c2}}
beats: {}
sections: {verse: {chords: Am | C, bass: "%s"}}
"""


class ScoreTest(unittest.TestCase):
    def test_notes_follow_the_swing_and_the_chords(self):
        piece = score.Score("test", SCORE % "R:2 T .:10 R:2 | -:8 e2:4 A")
        played = [(note.start, note.key) for note in piece.players["bass"].notes]
        self.assertEqual(played, [(0, 33), (0.75, 36), (3.75, 36), (6, 40), (7, 32)])
        self.assertEqual(piece.seconds, 8)

    def test_mistakes_are_reported_with_their_place(self):
        for part, message in {"R:16 | R:15": "bar 2: 15", "h2:16": '"h2"', "R | R | R": "3 bars"}.items():
            with self.subTest(part), self.assertRaisesRegex(ValueError, f"test, verse, bass: {message}"):
                score.Score("test", SCORE % part)


class CheckTest(unittest.TestCase):
    def test_loudness_matches_the_reference_tone(self):
        self.assertAlmostEqual(integrated(sine(2, 997)), -3.01, delta=0.05)

    def test_a_damaged_loop_fails(self):
        loop = files.read(files.path_of("music/dialogue"))
        self.assertEqual(check.measure_loop(loop).faults, [])
        damaged = {
            "has a gap at the seam": np.pad(loop, ((0, samples(0.01)), (0, 0))),
            "clicks at the seam": loop[np.abs(loop[:RATE, 0]).argmax():],
            "clips": np.clip(loop * 2, -1, 1),
            "is too loud or too quiet": loop / 2,
        }
        for fault, sound in damaged.items():
            with self.subTest(fault):
                self.assertIn(fault, check.measure_loop(sound).faults)


class BabbleTest(unittest.TestCase):
    def test_any_text_is_spoken_in_the_time_given(self):
        for text in ("Hey, that's our gym! Who took it?", "...", "Hmm. Pfft!", "\u00a3500 by 9?"):
            with self.subTest(text):
                self.assertAlmostEqual(len(babble(text, "juno", seconds=2)) / RATE, 2, delta=0.2)
