"""The building blocks of every sound. A signal is a float array at RATE; stereo ones have the shape (samples, 2)."""

import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100
TAU = 2 * np.pi


def seeded(name):
    """A random generator that depends on nothing but the name, so a rerun gives the same files."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def curve(values, count):
    """A number, or values at even distances, stretched to `count` samples."""
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def glide(frequencies, count):
    """Like `curve`, but even in pitch rather than in hertz."""
    return np.exp(curve(np.log(frequencies), count))


def wander(rng, count, speed):
    """Smooth noise of about unit size that turns `speed` times a second."""
    return curve(rng.standard_normal(int(count / RATE * speed) + 2), count)


def sine(seconds, frequencies):
    return np.sin(TAU * np.cumsum(glide(frequencies, samples(seconds))) / RATE)


def saw(seconds, frequencies):
    """A sawtooth whose jump is rounded off over two samples, which keeps aliasing down."""
    step = glide(frequencies, samples(seconds)) / RATE
    phase = np.cumsum(step) % 1
    after, before = np.maximum(1 - phase / step, 0), np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + after**2 - before**2


def square(seconds, frequencies):
    return np.tanh(4 * sine(seconds, frequencies))


def unit(sound):
    """Scaled to a peak of 1, so that layers can be balanced by plain factors."""
    return sound / max(np.abs(sound).max(), 1e-9)


def lowpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "low", fs=RATE, output="sos"), sound, axis=0)


def highpass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), sound, axis=0)


def noise(rng, seconds, low, high):
    return unit(lowpass(highpass(rng.standard_normal(samples(seconds)), low), high))


def resonate(sound, centres, widths, band=False):
    """Runs a sound through moving resonances in series; `centres` and `widths` are (resonances, samples) in hertz.

    They let the lows through, as a throat does, unless `band` is set.
    """
    block = 48
    radius = np.exp(-np.pi * widths[:, ::block].T / RATE)
    sections = np.zeros(radius.shape + (6,))
    sections[..., 3] = 1
    sections[..., 4] = -2 * radius * np.cos(TAU * centres[:, ::block].T / RATE)
    sections[..., 5] = radius**2
    if band:
        sections[..., 0] = (1 - radius**2) / 2
        sections[..., 2] = -sections[..., 0]
    else:
        sections[..., 0] = sections[..., 3:].sum(axis=-1)
    state, result = np.zeros((len(centres), 2)), np.empty(len(sound))
    for index, section in enumerate(sections):
        span = slice(index * block, (index + 1) * block)
        result[span], state = signal.sosfilt(section, sound[span], zi=state)
    return result


def sweep(sound, frequencies, sharpness=2):
    """A band-pass filter that glides through the frequencies."""
    centres = glide(frequencies, len(sound))[np.newaxis]
    return unit(resonate(sound, centres, centres / sharpness, band=True))


def shape(sound, levels):
    return sound * curve(levels, len(sound))


def decay(sound, attack=0.001, depth=6):
    """A struck envelope that dies away over the sound's own length."""
    progress = np.linspace(0, 1, len(sound))
    rise = np.minimum(np.arange(len(sound)) / (attack * RATE), 1)
    return sound * rise * (np.exp(-depth * progress) - np.exp(-depth))


def fade(sound, rise=0.005, fall=0.02):
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)


def flutter(sound, speeds, depth=0.5):
    return sound * (1 - depth * (0.5 + 0.5 * sine(len(sound) / RATE, speeds)))


def drive(sound, amount):
    return unit(np.tanh(amount * unit(sound)))


def repitch(sound, semitones):
    """Plays a sound faster or slower, like a tape."""
    return signal.resample_poly(sound, 120, round(120 * 2 ** (semitones / 12)))


def after(seconds, sound):
    return np.concatenate([np.zeros(samples(seconds)), sound])


def mix(*layers):
    result = np.zeros(max(map(len, layers)))
    for layer in layers:
        result[: len(layer)] += layer
    return result


def room(rng, sound, seconds=0.3, wet=0.2):
    """Adds a reverberation that lasts `seconds`."""
    echoes = after(0.012, decay(noise(rng, seconds, 200, 5000), 0.004))
    return mix(sound, wet * signal.fftconvolve(sound, echoes / np.linalg.norm(echoes)))


def limit(sound, ceiling, seconds=0.004, mode="nearest"):
    """Turns a sound down just around the peaks that pass the ceiling. Loops use the mode "wrap"."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    width = samples(seconds) | 1
    needed = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), width, mode=mode)
    return (sound.T * ndimage.uniform_filter1d(needed, width, mode=mode)).T
