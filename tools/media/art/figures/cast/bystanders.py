"""The people of the quizzes, the videos and the specials."""

from .. import garments, hair, headwear, props
from ..body import Arms, Body, Build, Face, Legs
from ..drawing import WHITE
from .skins import BROWN, DEEP, FAIR, OLIVE

BODIES = {
    "rugby_home": Body(
        BROWN, build=Build(chest=38, waist=25, neck=15, stoop=8, arm_girth=1.15, leg_length=0.92, leg_girth=1.25),
        face=Face("square", "broad", kindly=True),
        head=[hair.cropped("#2b1a2e"), headwear.headband(WHITE, tails=False)],
        trunk=[garments.shirt("#2f9a6a"), garments.hoops("#ffd23f")], arms=Arms("short", "#2f9a6a", stripe="#ffd23f"),
        legs=Legs("#ece6f4", "shorts", sock="#2f9a6a", stripe="#ffd23f", shoe_colour="#2f2440")),
    "officer": Body(
        BROWN, backdrop="#35528f", build=Build(chest=31, waist=26, belly=14, neck=12, leg_length=0.96),
        face=Face("round", "broad", "sleepy", moustache=hair.walrus("#2b1a2e")),
        head=[hair.shaved("#2b1a2e"), headwear.peaked_cap(WHITE, "#27406e")],
        trunk=[garments.shirt("#8fb8e8"), garments.tie("#27406e"), garments.safety_vest("#c9f02e"), garments.badge(),
               garments.belt()],
        arms=Arms("short", "#8fb8e8", glove=WHITE), extras=[props.lollipop_sign()], legs=Legs("#27406e", shoe="dress")),
    "loan_shark": Body(
        FAIR, backdrop="#2f6f8f", build=Build(size=1.04, chest=36, waist=22, belly=4, stoop=6, leg_girth=0.88),
        face=Face("lantern", "straight", moustache=hair.pencil()),
        head=[hair.slicked("#2b1a2e"), headwear.fedora("#5f7f9f", WHITE), headwear.cigar()],
        trunk=[garments.shirt("#2a2238"), garments.tie(WHITE), garments.suit("#5f7f9f", pinstripe="#b9d0e8"),
               garments.fur_collar("#d9dfee")],
        arms=Arms("long", "#5f7f9f", cuff=WHITE), extras=props.coat_tails("#5f7f9f", 36, 23),
        legs=Legs("#5f7f9f", pinstripe="#b9d0e8", shoe="dress", shoe_colour="#ece6f4")),
    "coach": Body(
        DEEP, backdrop="#c9772b", build=Build(size=0.93, chest=29, waist=24, belly=9, stoop=10, head=1.06,
                                              leg_length=0.88, leg_girth=0.9),
        face=Face("square", "bulb", "beady", "#ece6f4", kindly=True, moustache=hair.walrus("#ece6f4")),
        head=[hair.cropped("#d9d4e4"), headwear.cap("#7a6a58", "#5f5044")],
        trunk=[garments.tracksuit("#a8323c", WHITE), garments.whistle()], arms=Arms("long", "#a8323c", stripe=WHITE),
        legs=Legs("#7f8298", "baggy", shoe_colour="#ece6f4", sole="#a8323c")),
    "vendor": Body(
        OLIVE, backdrop="#2f8f6a",
        build=Build(size=0.92, chest=27, waist=24, belly=8, bust=7, neck=8, head=1.05, arm_girth=0.92, hand=0.88,
                    leg_length=0.88, leg_girth=0.88, foot=0.85),
        face=Face("round", "small", "lashes", kindly=True, lips="#c9304a"),
        head=[headwear.headwrap("#e5484d", "#ffe9a8"), headwear.earring()],
        trunk=[garments.shirt("#3fa88f"), garments.spots("#ffe9a8"), garments.dungarees(WHITE)],
        arms=Arms("short", "#3fa88f"), extras=[props.skirt("#3fa88f", "#ffe9a8", 50, 26), props.ladle()],
        legs=Legs("#2f7a6a", "shorts", shoe="slipper", shoe_colour="#e5484d")),
}
