"""The two fighters."""

from .. import garments, hair, headwear
from ..body import Arms, Body, Build, Face, Legs
from ..drawing import WHITE
from .skins import BROWN, TAN

BODIES = {
    "rook": Body(
        TAN, faces="right", backdrop="#ff9f1c", build=Build(chest=34, arm_girth=1.04, hand=1.08),
        face=Face(brows="#5a1f16"), head=[headwear.plaster(), hair.spikes("#8a3018")],
        trunk=[garments.shirt(WHITE), garments.open_jacket("#ff9f1c", "#ffc457"), garments.belt()],
        arms=Arms(cuff=WHITE, glove="#6a4cff", fingerless=True),
        legs=Legs("#2f62c9", shoe_colour="#ff4757")),
    "juno": Body(
        BROWN, faces="right", backdrop="#19c6b0",
        build=Build(chest=26, waist=16, bust=5, trunk=0.94, neck=7, head=0.98, arm_girth=0.8, hand=0.94,
                    leg_length=1.04, leg_girth=0.9, foot=0.9),
        face=Face("fine", "small", "lashes", lips="#8c2f48"),
        head=[hair.ponytail("#f7eedd", "#ffd23f"), headwear.earring()],
        trunk=[garments.tank("#1d3550", hem=-27), garments.open_jacket("#19c6b0", "#8af0dc"), garments.sash("#ffd23f")],
        arms=Arms(cuff="#1d3550", glove="#ffd23f", fingerless=True),
        legs=Legs("#f2e6d0", "baggy", stripe="#19c6b0", shoe_colour="#12a392")),
}
