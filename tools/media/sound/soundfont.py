"""Plays notes on the General MIDI soundfont, through FluidSynth."""

import re
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .dsp import RATE, samples

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"  # Where fluid-soundfont-gm installs it.
TAIL = 3  # Seconds that releases and reverberation get to ring out.
TICKS_PER_SECOND = 4000

INSTRUMENTS = {
    "piano": 0, "honky_tonk": 3, "electric_piano": 4, "bell_piano": 5, "harpsichord": 6, "clavinet": 7, "celesta": 8,
    "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13, "tubular_bells": 14, "dulcimer": 15,
    "organ": 16, "jazz_organ": 17, "rock_organ": 18, "church_organ": 19, "harmonica": 22, "nylon_guitar": 24,
    "jazz_guitar": 26, "clean_guitar": 27, "muted_guitar": 28, "overdrive_guitar": 29, "distortion_guitar": 30,
    "upright_bass": 32, "finger_bass": 33, "pick_bass": 34, "fretless_bass": 35, "slap_bass": 36, "synth_bass": 38,
    "rubber_bass": 39, "tremolo_strings": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48,
    "synth_strings": 50, "choir": 52, "orchestra_hit": 55, "trumpet": 56, "trombone": 57, "tuba": 58,
    "muted_trumpet": 59, "french_horn": 60, "brass": 61, "synth_brass": 62, "alto_sax": 65, "tenor_sax": 66,
    "baritone_sax": 67, "bassoon": 70, "clarinet": 71, "flute": 73, "square_lead": 80, "saw_lead": 81,
    "warm_pad": 89, "polysynth": 90, "koto": 107, "kalimba": 108, "steel_drums": 114,
}
KITS = {"standard_kit": 0, "room_kit": 8, "power_kit": 16, "electronic_kit": 24, "machine_kit": 25, "jazz_kit": 32,
        "brush_kit": 40}
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


class Note(NamedTuple):
    start: float  # In seconds, as is the length.
    length: float
    key: int
    velocity: int = 100
    scoop: bool = False  # Slides up into its pitch.


def pitch_class(name):
    """Semitones above C for a name like "f#" or "Bb"."""
    return STEPS[name[0].lower()] + {"": 0, "#": 1, "b": -1}[name[1:]]


def key_of(name):
    """The MIDI key of a name like "c4" (middle C) or "bb2"."""
    match = re.fullmatch(r"([a-g][#b]?)(\d)", name)
    if not match:
        raise ValueError(f'"{name}" is not a note, expected something like f#4')
    return pitch_class(match[1]) + 12 * (int(match[2]) + 1)


def _messages(instrument, notes, reverb, vibrato):
    """Timed MIDI messages. Sorting puts a note's end before the start of the next."""
    channel, program = (9, KITS[instrument]) if instrument in KITS else (0, INSTRUMENTS[instrument])
    control = 0xB0 | channel
    yield 0, (0xC0 | channel, program)
    yield 0, (control, 91, round(127 * reverb))
    for note in notes:
        start = note.start + 1 / TICKS_PER_SECOND
        yield start, (0x90 | channel, note.key, note.velocity)
        yield start + note.length, (0x80 | channel, note.key, 0)
        if note.scoop:
            for step in range(9):
                yield start + step * 0.009, (0xE0 | channel, 0, 16 + 6 * step)
        if vibrato and note.length > 0.35:
            yield start + 0.2, (control, 1, round(127 * vibrato))
            yield start + note.length, (control, 1, 0)
    yield max(note.start + note.length for note in notes) + TAIL, (control, 1, 0)


def _midi_file(messages):
    track, previous = bytearray(), 0
    for tick, message in sorted((round(time * TICKS_PER_SECOND), message) for time, message in messages):
        wait, previous = tick - previous, tick
        track += bytes(0x80 | wait >> shift & 0x7F for shift in (21, 14, 7) if wait >> shift)
        track += bytes([wait & 0x7F, *message])
    track += b"\x00\xff\x2f\x00"
    ticks_per_beat = TICKS_PER_SECOND // 2  # A file that names no tempo has two beats a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def play(instrument, notes, reverb=0.3, vibrato=0.0):
    """The stereo sound of one instrument playing the notes, with its tail."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi.write_bytes(_midi_file(_messages(instrument, notes, reverb, vibrato)))
        settings = ["synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0",
                    "synth.reverb.room-size=0.6", "synth.reverb.damp=0.4", "synth.reverb.width=0.9"]
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
                        *(f"-o{setting}" for setting in settings), SOUNDFONT, midi], check=True, capture_output=True)
        sound = np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)
    return sound[: samples(max(note.start + note.length for note in notes) + TAIL)]
