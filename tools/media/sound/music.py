"""Records each player of a score alone, mixes them by measured loudness, and closes the result into a loop."""

import numpy as np

from . import files, score, soundfont
from .dsp import gain, highpass, limit, lowpass, samples
from .loudness import CEILING, integrated, loudest_moment

LOUDNESS = -20  # LUFS: low enough for blows and voices to stand out.

# Each drum's loudest stroke against the kick, in decibels. The hi-hats share a recording, so that one cuts off another.
DRUM_LEVELS = {
    "kick": 0, "snare": 0, "clap": -3, "rim": -7, "low_tom mid_tom high_tom": -1, "hat pedal_hat open_hat": -10,
    "crash china": -5, "ride ride_bell": -9, "tambourine": -12, "shaker": -15, "cowbell": -10, "agogo": -11,
    "bongo conga low_conga": -8, "timbale": -5, "block": -10,
}

# These are slow to speak and would drag behind the beat, so they play this many seconds early.
HEAD_STARTS = {"strings": 0.045, "tremolo_strings": 0.05, "pizzicato": 0.04, "flute": 0.035, "trombone": 0.025,
               "brass": 0.02, "clarinet": 0.015, "choir": 0.08, "warm_pad": 0.1}


def fold(sound, count):
    """Lays whatever rings on past `count` samples over the start, as it would sound on the second time round."""
    return np.pad(sound, ((0, -len(sound) % count), (0, 0))).reshape(-1, count, 2).sum(axis=0)


def _record_drums(player, count):
    kit = np.zeros((count, 2))
    for drums, level in DRUM_LEVELS.items():
        keys = [score.DRUM_KEYS[drum] for drum in drums.split()]
        if notes := [note for note in player.notes if note.key in keys]:
            sound = highpass(soundfont.play(player.instrument, notes, 0 if drums == "kick" else player.reverb), 35)
            kit += fold(sound, count) * gain(level - loudest_moment(sound))
    return kit


def _record_instrument(player, count, sixteenth):
    is_bass = player.instrument.endswith("bass")
    sound = soundfont.play(player.instrument, player.notes, 0 if is_bass else player.reverb, player.vibrato)
    sound = fold(highpass(sound, 35 if is_bass else 130), count)  # The lows are left to the bass and the kick.
    sound = np.roll(sound, -samples(HEAD_STARTS.get(player.instrument, 0)), axis=0)
    if player.echo:
        dull = fold(lowpass(np.pad(sound, ((0, samples(0.1)), (0, 0))), 3000), count).mean(axis=1)
        for repeat in range(1, 4):  # Dotted eighths, from side to side.
            sound[:, repeat % 2] += player.echo * 0.55 ** (repeat - 1) * np.roll(dull, samples(3 * repeat * sixteenth))
    return sound * np.sqrt([1 - player.pan, 1 + player.pan])


def record(player, piece):
    """One player's loop, at their level in the mix."""
    count = samples(piece.seconds)
    is_kit = player.instrument in soundfont.KITS
    sound = _record_drums(player, count) if is_kit else _record_instrument(player, count, piece.sixteenth)
    return sound * gain(player.level - integrated(sound))


def render(name):
    piece = score.load(name)
    sound = sum(record(player, piece) for player in piece.players.values())
    sound = limit(sound * gain(LOUDNESS - integrated(sound)), CEILING, 0.008, "wrap")
    files.write(files.path_of(f"music/{name}"), sound, quality=4)


def make(patterns):
    files.for_each(render, score.titles(), patterns)
