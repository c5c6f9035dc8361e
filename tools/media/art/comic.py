"""Bursts, halos and colours that the shots of enemies and the effects of bosses share."""

import math

from svg import ellipse, radial_gradient

PLASMA = "#57e0ff"
DANGER = "#ff4b3e"


def star(spikes, outer, inner, flatten=1.0):
    """The corners of a comic burst with slightly uneven spikes."""
    corners = []
    for index in range(spikes * 2):
        angle = math.pi * index / spikes
        radius = inner if index % 2 else outer * (1 - 0.07 * (index % 3))
        corners.append((radius * math.cos(angle), radius * math.sin(angle) * flatten))
    return corners


def glow(colour, radius_x, radius_y):
    """A soft halo around the origin."""
    fade = radial_gradient("glow", [(0.35, colour, 0.7), (1, colour, 0)])
    return fade + ellipse(0, 0, radius_x, radius_y, "url(#glow)")


def ring_of(count, radius_x, radius_y, turn=0.0):
    """Points spread evenly round an ellipse."""
    angles = (2 * math.pi * (index + turn) / count for index in range(count))
    return [(radius_x * math.cos(angle), radius_y * math.sin(angle)) for angle in angles]
