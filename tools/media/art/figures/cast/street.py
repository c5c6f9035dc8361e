"""The Landlord's crew, met on the streets. Each kind has a silhouette of its own."""

from .. import garments, hair, headwear, props
from ..body import Arms, Body, Build, Face, Legs
from ..drawing import GOLD, INK, IRON, LEATHER, STEEL, WHITE
from .skins import BROWN, DEEP, FAIR, OLIVE, PALE, TAN

BODIES = {
    "punk": Body(
        PALE, build=Build(size=0.97, chest=27, waist=17, neck=8, stoop=4, arm_girth=0.8, leg_girth=0.85),
        face=Face("long"), head=[hair.mohawk("#b6f23a"), headwear.earring()],
        trunk=[garments.shirt("#d7d2e8"), garments.hoops("#3a2f55", width=5),
               garments.open_jacket("#6a3fa8", studs=True), garments.belt(buckle=STEEL)],
        arms=Arms(cuff=LEATHER, tattoo="#3b5a9a", shoulder=props.shoulder_pad("#3f3356", spiked=True)),
        legs=Legs("#a3324c", "tight", shoe="boot", shoe_colour="#3f3356")),
    "hoodlum": Body(
        OLIVE, build=Build(size=0.96, chest=30, waist=25, belly=3, stoop=5, leg_length=0.92, foot=1.1),
        face=Face("round", "broad", beard=hair.stubble("#3a2418")),
        head=[hair.cropped("#3a2418"), headwear.cap("#d8413c", WHITE, backwards=True)],
        trunk=[garments.hoodie("#6fa83c")], arms=Arms("long", "#6fa83c", cuff="#4f7a3a"),
        legs=Legs("#59628a", "baggy", shoe_colour="#ece6f4", sole="#d8413c")),
    "derby": Body(
        FAIR, build=Build(size=0.97, chest=26, waist=17, bust=5, trunk=0.92, neck=7, arm_girth=0.84, hand=0.9,
                          leg_girth=0.92),
        face=Face("fine", "small", "lashes", lips="#7a2a78"), head=[headwear.plaster(), hair.bunches("#ff5fa2")],
        trunk=[garments.tank("#ffe066"), garments.open_jacket("#33406e", "#ff5fa2"), garments.belt(buckle=STEEL)],
        arms=Arms("rolled", "#33406e", glove=LEATHER, fingerless=True),
        extras=[props.skirt("#c22f5e", "#2a2238", 20, 18)],
        legs=Legs("#2a2238", "shorts", knee="#33406e", sock=WHITE, shoe="boot", shoe_colour="#8a3fb0")),
    "guard": Body(
        TAN, build=Build(size=1.02, chest=36, waist=23, neck=12, head=0.94, arm_girth=1.12, hand=1.1),
        face=Face("lantern", "straight", moustache=hair.handlebar("#2b1a2e")),
        head=[hair.shaved("#2b1a2e"), headwear.shades(), headwear.peaked_cap("#8f2440", INK)],
        trunk=[garments.double_breasted("#8f2440", GOLD), garments.badge(), garments.belt()],
        arms=Arms("long", "#8f2440", glove=WHITE, shoulder=props.shoulder_pad(GOLD)),
        legs=Legs("#2f2a48", stripe=GOLD, shoe="boot", shoe_colour="#2a2238")),
    "agent": Body(
        BROWN, build=Build(chest=26, waist=16, bust=5, trunk=0.92, neck=7, arm_girth=0.8, hand=0.88, leg_length=1.06,
                           leg_girth=0.86),
        face=Face("fine", "small", "lashes", lips="#c9304a"), head=[hair.bob("#ece6f4"), headwear.earpiece()],
        trunk=[garments.shirt(INK), garments.suit(GOLD), garments.scarf("#8f2440")],
        arms=Arms("long", GOLD, cuff=WHITE), extras=props.coat_tails(GOLD, 26, 18),
        legs=Legs("#2f2a48", "tight", shoe="dress", shoe_colour="#c9304a")),
    "bruiser": Body(
        FAIR, build=Build(size=1.1, chest=42, waist=32, belly=20, trunk=1.1, neck=15, stoop=8, head=0.9, arm_girth=1.36,
                          hand=1.3, leg_length=0.82, leg_girth=1.25, foot=1.1),
        face=Face("round", "bulb", "beady", "#8a3f1c", beard=hair.full_beard("#b5561f")),
        head=[hair.bald(), headwear.earring()],
        trunk=[garments.tank("#efe6d2"), garments.braces("#d8413c"), garments.belt()], arms=Arms(tattoo="#2f6f7a"),
        legs=Legs("#4c5a48", shoe="boot", shoe_colour="#7a4a2a")),
    "stumbler": Body(
        PALE, build=Build(chest=23, waist=19, belly=11, neck=6, stoop=9, arm_length=1.08, arm_girth=0.78,
                          leg_girth=0.74, foot=1.15),
        face=Face("long", "bulb", "sleepy", "#6a5a5a", nose_colour="#f0605e", beard=hair.stubble("#4a3f55")),
        head=[hair.mane("#8a7a70"), headwear.bucket_hat("#8f9a5a", "#5a4a3a")],
        trunk=[garments.shirt("#e9dfe8"), garments.open_jacket("#b08a56"), garments.tie("#d8413c", loose=True)],
        arms=Arms("long", "#b08a56"), extras=props.coat_tails("#b08a56", 50, 20),
        legs=Legs("#6a5a86", sock="#ffd23f", shoe="dress", shoe_colour="#6b3d24")),
    "thrower": Body(
        BROWN, build=Build(size=0.93, chest=26, waist=19, neck=8, stoop=5, head=1.05, arm_girth=0.84, leg_girth=0.85),
        face=Face("fine", "broad", "wild", beard=hair.goatee("#2b1a2e")), head=[headwear.beanie("#f0762b", WHITE)],
        trunk=[garments.shirt("#2f8fb0"), garments.hoops(WHITE, width=4), garments.bandolier("#7a4a2a"),
               garments.belt()],
        arms=Arms("short", "#2f8fb0", cuff=WHITE),
        extras=[props.bottle_crate(("#3fb56a", "#c9772b", "#3fb56a")), props.bottle("#3fb56a")],
        legs=Legs("#c9b080", "shorts", sock=WHITE, stripe="#f0762b", shoe_colour="#33406e")),
    "gym_rat": Body(
        "#e08a4c", build=Build(size=1.04, chest=48, waist=18, trunk=1.1, neck=15, stoop=3, head=0.82, arm_girth=1.5,
                               hand=1.15, leg_length=0.92, leg_girth=0.8, foot=0.9),
        face=Face("lantern", moustache=hair.walrus("#5a3420")),
        head=[hair.mane("#5a3420"), hair.cropped("#5a3420"), headwear.headband("#ff4f9a", tails=False)],
        trunk=[garments.muscles(), garments.tank("#ff4f9a"), garments.emblem("#ffe066"),
               garments.belt("#7a4a2a", STEEL)],
        arms=Arms(cuff="#57e0ff"), legs=Legs("#35b8e0", "shorts", stripe=WHITE, sock=WHITE, shoe_colour="#ffe066")),
    "bouncer": Body(
        DEEP, build=Build(size=1.08, chest=44, waist=30, belly=4, trunk=1.08, neck=15, stoop=4, head=0.86,
                          arm_girth=1.25, hand=1.2, leg_length=0.92, leg_girth=1.12),
        face=Face("lantern", "broad"), head=[hair.bald(), headwear.shades(), headwear.earpiece()],
        trunk=[garments.shirt(WHITE), garments.tie("#b03ad0"), garments.suit("#3d4260")],
        arms=Arms("long", "#3d4260", cuff=WHITE), legs=Legs("#33374f", shoe="dress")),
    "bouncer_knot": Body(
        OLIVE, build=Build(size=1.06, chest=41, waist=30, belly=13, trunk=1.06, neck=14, stoop=3, head=0.9,
                           arm_girth=1.28, hand=1.2, leg_length=0.9, leg_girth=1.18),
        face=Face("round", "broad", beard=hair.goatee("#2b1a2e")),
        head=[hair.topknot("#2f2440", "#b03ad0"), headwear.shades("#7a2a8f"), headwear.earpiece()],
        trunk=[garments.turtleneck("#5c2f78"), garments.chain(), garments.belt()],
        arms=Arms("short", "#5c2f78", tattoo="#2f2440", glove=LEATHER, fingerless=True),
        legs=Legs("#33374f", shoe="dress")),
    "jetpack": Body(
        FAIR, build=Build(size=0.94, chest=27, waist=18, neck=8, arm_girth=0.86, leg_girth=0.86),
        face=Face("fine", moustache=hair.pencil()), head=[headwear.flight_helmet("#ece6f4", "#ff5a3c")],
        trunk=[garments.armour("#e0a62b", "#57e0ff"), garments.belt(buckle=STEEL)],
        arms=Arms("long", "#e0a62b", glove=IRON),
        extras=[*props.jet_pack("#ff5a3c"), props.blaster("#ece6f4", "#57e0ff")],
        legs=Legs("#e0a62b", knee=IRON, shoe="boot", shoe_colour=IRON)),
    "long_arm": Body(
        PALE, build=Build(size=1.03, chest=25, waist=15, trunk=1.04, neck=6, stoop=7, head=0.9, arm_length=1.55,
                          arm_girth=0.78, hand=1.4, leg_length=1.1, leg_girth=0.72, foot=1.15),
        face=Face("long", "straight", "sleepy", "#a8481f"),
        head=[hair.afro("#e0702b"), headwear.headband(WHITE, tails=False)],
        trunk=[garments.tank("#ece6f4"), garments.hoops("#2f9a6a", (-40,)), garments.belt("#f2c12e", "#f2c12e")],
        arms=Arms(cuff=WHITE, glove="#e5383b"),
        legs=Legs("#2f9a6a", "shorts", stripe="#f2c12e", sock=WHITE, shoe_colour="#ece6f4", sole="#2f9a6a")),
    "teleporter": Body(
        "#b9a6d6", build=Build(size=0.97, chest=25, waist=16, neck=7, stoop=5, arm_girth=0.78, hand=0.9, leg_girth=0.86,
                               foot=0.9),
        face=Face("fine", "small"), head=[headwear.face_scarf("#262040"), headwear.hood("#3f3a8f", "#57f0d8")],
        trunk=[garments.wrap("#3f3a8f", "#57f0d8"), garments.belt("#262040", "#57f0d8"), garments.scarf("#2fc9b8")],
        arms=Arms("long", "#3f3a8f", cuff="#57f0d8", glove="#262040"),
        extras=props.coat_tails("#3f3a8f", 42, 17, "#57f0d8"),
        legs=Legs("#302a58", "baggy", sock="#8f88c0", shoe="slipper", shoe_colour="#262040", sole="#57f0d8")),
    "rugby": Body(
        TAN, build=Build(size=1.04, chest=42, waist=28, belly=5, neck=17, stoop=13, head=0.92, arm_girth=1.22,
                         hand=1.15, leg_length=0.88, leg_girth=1.35),
        face=Face("lantern", "broad", "beady", beard=hair.stubble("#3a2418")),
        head=[headwear.plaster(), headwear.scrum_cap("#33406e")],
        trunk=[garments.shirt("#c9303c"), garments.hoops("#f6e9c9")],
        arms=Arms("short", "#c9303c", stripe="#f6e9c9", cuff=WHITE, shoulder=props.shoulder_pad("#c9303c")),
        legs=Legs("#ece6f4", "shorts", sock="#c9303c", stripe="#33406e", shoe_colour="#2f2440", sole="#f2c12e")),
    "minion": Body(
        "#8f98b0", build=Build(size=0.74, chest=26, waist=23, belly=5, trunk=0.85, neck=7, head=1.25, arm_girth=0.7,
                               hand=1.25, leg_length=0.8, leg_girth=0.72, foot=1.2),
        face=Face("fine", "small"), head=[headwear.paint_tin("#d9c9a8", "#3fb5a8", "#ffe14a")],
        trunk=[garments.armour("#c96a32", "#ffe14a"), garments.belt(IRON, STEEL)],
        arms=Arms(cuff=IRON, glove="#c96a32"),
        legs=Legs("#6f7896", "tight", knee="#c96a32", shoe="boot", shoe_colour="#c96a32")),
}
