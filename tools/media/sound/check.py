"""Measures the rendered files, as decoded: peaks, loudness, and whether each track loops without a gap or a click."""

from typing import NamedTuple

import numpy as np

from . import files, music
from .dsp import RATE, decibels, samples
from .loudness import integrated, loudest_moment

BUDGET_MEGABYTES = 22
HIGHEST_PEAK = -0.5
ONE_SHOT_LOUDNESS = (-32, -9)
DEEPEST_GAP = -30
LOUDEST_CLICK = 6


class Report(NamedTuple):
    figures: dict
    faults: list


def gap(loop):
    """The quietest 5 ms around the seam against the whole track, in decibels."""
    around = np.concatenate([loop[-samples(0.05):], loop[: samples(0.05)]])
    powers = np.convolve((around**2).mean(axis=1), np.full(samples(0.005), 1 / samples(0.005)), "valid")
    return decibels(np.sqrt(powers.min() / (loop**2).mean()))


def click(loop):
    """The kink in the wave at the seam against the sharpest one in the 50 ms before it, in decibels.

    What follows the seam is no yardstick: the drums' downbeat would hide anything.
    """
    kinks = np.abs(np.diff(np.concatenate([loop[-samples(0.05):], loop[:2]]), 2, axis=0))
    return decibels(kinks[-2:].max()) - decibels(kinks[:-2].max())


def _report(sound, figures, rules):
    figures = {"seconds": len(sound) / RATE, "peak": decibels(np.abs(sound).max())} | figures
    rules = {"clips": figures["peak"] > HIGHEST_PEAK} | rules
    return Report(figures, [fault for fault, broken in rules.items() if broken])


def measure_loop(sound):
    figures = {"loudness": integrated(sound), "gap": gap(sound), "click": click(sound)}
    return _report(sound, figures, {
        "is too loud or too quiet": abs(figures["loudness"] - music.LOUDNESS) > 1,
        "has a gap at the seam": figures["gap"] < DEEPEST_GAP,
        "clicks at the seam": figures["click"] > LOUDEST_CLICK,
    })


def measure_one_shot(sound):
    loudness = loudest_moment(sound)
    return _report(sound, {"loudness": loudness}, {
        "is too loud or too quiet": not ONE_SHOT_LOUDNESS[0] <= loudness <= ONE_SHOT_LOUDNESS[1],
        "is not mono": sound.shape[1] != 1,
        "is cut off": np.abs(sound[-1]).max() > 0.01,
    })


def _measure(name):
    measure = measure_loop if name.startswith("music/") else measure_one_shot
    return name, measure(files.read(files.path_of(name)))


def _print_table(reports):
    """A line for each track, and one with the range of each other folder."""
    rows = {}
    for name, report in reports.items():
        rows.setdefault(name if name.startswith("music/") else name.split("/")[0], []).append(report.figures)
    for title, group in rows.items():
        cells = []
        for figure in group[0]:
            values = [figures[figure] for figures in group]
            cells.append(f"{figure} {min(values):5.1f}" + (f" to {max(values):.1f}" if len(group) > 1 else ""))
        print(f"{title:18}", *cells, *([f"({len(group)} files)"] if len(group) > 1 else []), sep="  ")


def make(patterns):
    paths = sorted(files.AUDIO.rglob("*.ogg"))
    names = [path.relative_to(files.AUDIO).with_suffix("").as_posix() for path in paths]
    reports = dict(files.for_each(_measure, names, patterns))
    _print_table(reports)
    megabytes = sum(path.stat().st_size for path in paths) / 1e6
    print(f"{megabytes:.1f} MB of {BUDGET_MEGABYTES} MB")
    faults = [f"{name} {fault}" for name, report in reports.items() for fault in report.faults]
    if megabytes > BUDGET_MEGABYTES:
        faults.append("the audio is over its budget")
    if faults:
        raise SystemExit("\n".join(faults))
