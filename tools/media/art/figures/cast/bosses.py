"""The bosses, and the forms that some of them take."""

from dataclasses import replace

from .. import garments, hair, headwear, props
from ..body import Arms, Body, Build, Face, Legs
from ..drawing import GOLD, IRON, LEATHER, STEEL, WHITE
from .skins import BROWN, DEEP, FAIR, OLIVE, PALE, TAN

CARNIVAL = ("#ff4f6d", "#ffc93c", "#2fc9b8", "#7a5cff", "#ff8a2a", "#6fd84a", "#ff5fc0")


def _ruveve(colour, trim, build, head=(), trunk=(), extras=(), shoulder=""):
    """A masked back-street wrestler who gets up bigger and gaudier every time he is beaten."""
    return Body(
        TAN, build=build, backdrop=trim, face=Face("lantern" if build.chest > 36 else "fine", "broad"),
        head=[headwear.wrestling_mask(colour, trim), *head], trunk=[garments.muscles(), *trunk], extras=list(extras),
        arms=Arms(cuff=trim, shoulder=shoulder),
        legs=Legs(colour, "tight", stripe=trim, knee=trim, shoe="boot", shoe_colour=trim))


DIRK = Body(
    FAIR, build=Build(size=1.16, chest=45, waist=29, belly=8, trunk=1.08, neck=15, stoop=8, head=0.88, arm_girth=1.42,
                      hand=1.35, leg_length=0.86, leg_girth=1.2, foot=1.12),
    face=Face("lantern", "bulb", brows="#c9862b", beard=hair.full_beard("#e0a23c")), head=[headwear.beanie("#27406e")],
    trunk=[garments.shirt("#ece6dc"), garments.hoops("#27406e", width=6), garments.dungarees("#f2b81e")],
    arms=Arms("short", "#ece6dc", stripe="#27406e", tattoo="#27406e", glove="#8a5a34"), extras=[props.cargo_hook()],
    legs=Legs("#f2b81e", "baggy", shoe="boot", shoe_colour="#2f5a4a"))

EDDY = Body(
    "#b9cf9a", backdrop="#3f6a4a",
    build=Build(size=1.14, chest=34, waist=28, belly=16, neck=10, stoop=15, head=1.12, arm_length=1.25, arm_girth=0.98,
                hand=1.35, leg_length=0.8, leg_girth=0.9, foot=1.3),
    face=Face("round", "bulb", "wild", "#a8321f"), head=[hair.mane("#e0512b"), headwear.hard_hat("#ece6dc", "#fff27a")],
    trunk=[garments.shirt("#4a3f6a"), garments.safety_vest("#ff7a1f"), garments.belt(buckle=STEEL)],
    arms=Arms("rolled", "#4a3f6a", glove="#f2d22e"), extras=[props.spanner()],
    legs=Legs("#3f5a7a", "baggy", knee="#7a5a3a", shoe="boot", shoe_colour="#3f8a4a"))

PINSTRIPE, CHALK, CRIMSON = "#45306e", "#9a86c9", "#c22f4a"
LANDLORD = Body(
    "#d9d2c4", backdrop=CRIMSON,
    build=Build(size=1.14, chest=37, waist=19, trunk=1.08, neck=8, stoop=5, head=0.92, arm_length=1.12, arm_girth=0.92,
                hand=1.12, leg_length=1.1, leg_girth=0.84, foot=1.1),
    face=Face("long", "snooty", beard=hair.goatee("#3a3350")),
    head=[hair.slicked("#3a3350"), headwear.spectacles("#ff4f5e"), headwear.tower_hat("#3a3358", "#ffe07a")],
    trunk=[garments.high_collar(CRIMSON), garments.shirt(WHITE), garments.tie(GOLD),
           garments.suit(PINSTRIPE, CRIMSON, CHALK)],
    arms=Arms("long", PINSTRIPE, cuff=GOLD, glove=WHITE),
    extras=[props.cape("#2a2244", CRIMSON, 150), props.key_ring(), props.master_key()],
    legs=Legs(PINSTRIPE, pinstripe=CHALK, shoe="dress", shoe_colour="#ece6f4"))

BODIES = {
    "doorman": Body(
        BROWN, build=Build(size=1.2, chest=45, waist=32, belly=10, trunk=1.1, neck=14, stoop=3, head=0.86,
                           arm_girth=1.25, hand=1.35, leg_length=0.9, leg_girth=1.12, foot=1.1),
        face=Face("lantern", "broad", "sleepy", moustache=hair.handlebar("#2b1a2e")),
        head=[hair.shaved("#2b1a2e"), headwear.peaked_cap("#1f7a5f", GOLD, WHITE)],
        trunk=[garments.double_breasted("#1f7a5f", GOLD), garments.belt()],
        arms=Arms("long", "#1f7a5f", cuff=GOLD, glove=WHITE, shoulder=props.epaulette()),
        extras=props.coat_tails("#1f7a5f", 54, 34, GOLD), legs=Legs("#2f2a48", stripe=GOLD, shoe="dress")),
    "william": Body(
        FAIR, backdrop="#b03ad0", build=Build(size=1.12, chest=35, waist=21, belly=5, leg_length=1.08, leg_girth=0.95,
                                              foot=1.1),
        face=Face("lantern", beard=hair.goatee("#dfe4f8"), moustache=hair.pencil()),
        head=[hair.pompadour("#dfe4f8"), headwear.star_shades("#ff3f9a")],
        trunk=[garments.wrap("#2a2238", "#57e0ff"), garments.suit("#a63ad8", GOLD), garments.fur_collar("#ff8ac8"),
               garments.chain(7)],
        arms=Arms("long", "#a63ad8", cuff=GOLD),
        extras=[props.cape("#ff8ac8", "#c2508f", 124), props.mirror_ball_cane()],
        legs=Legs("#a63ad8", "flared", stripe=GOLD, shoe="dress", shoe_colour="#f4eefc")),
    "kim": Body(
        PALE, backdrop="#2fc9b8",
        build=Build(size=1.04, chest=25, waist=15, bust=4, trunk=0.94, neck=6.5, head=0.95, arm_girth=0.76, hand=0.86,
                    leg_length=1.12, leg_girth=0.88, foot=0.86),
        face=Face("fine", "small", "lashes", lips="#d8264a"),
        head=[headwear.hairpins(GOLD), hair.braid("#3d3478", "#57f0d8"), hair.bob("#3d3478"),
              headwear.headband("#57f0d8", tails=False)],
        trunk=[garments.high_collar("#57f0d8"), garments.wrap("#d8265e", GOLD), garments.sash("#57f0d8")],
        arms=Arms("long", "#d8265e", cuff=GOLD, glove="#3d3478", fingerless=True),
        extras=props.coat_tails("#d8265e", 62, 16, GOLD),
        legs=Legs("#3d3478", "baggy", sock=WHITE, shoe="slipper", shoe_colour="#d8265e", sole=GOLD)),
    "ruveve_1": _ruveve("#3f9a5a", WHITE, Build(size=0.9, chest=23, waist=16, neck=6, head=1.1, arm_girth=0.68,
                                                leg_girth=0.7),
                        trunk=[garments.tank("#ece6dc"), garments.belt()]),
    "ruveve_2": _ruveve("#2f7fd8", GOLD, Build(chest=31, waist=18, arm_girth=0.95, leg_girth=0.9),
                        [hair.mohawk(GOLD)], [garments.sash(GOLD)]),
    "ruveve_3": _ruveve("#f0762b", "#fff0b0", Build(size=1.08, chest=38, waist=29, belly=18, neck=14, arm_girth=1.2,
                                                    hand=1.15, leg_length=0.88, leg_girth=1.2),
                        [headwear.horns(WHITE, 0.7)],
                        [garments.tank("#f0762b"), garments.emblem("#fff0b0"), garments.belt()]),
    "ruveve_4": _ruveve("#7a3fc0", "#57f0d8", Build(size=1.16, chest=43, waist=22, neck=14, head=0.9, arm_girth=1.32,
                                                    hand=1.2, leg_girth=1.08),
                        [headwear.horns("#57f0d8", 1.1)], [garments.bandolier(LEATHER), garments.belt()],
                        [props.cape("#7a3fc0", "#35245f", 96)], props.shoulder_pad("#35245f", spiked=True)),
    "ruveve_5": _ruveve("#d8263c", GOLD, Build(size=1.26, chest=50, waist=25, trunk=1.08, neck=16, head=0.84,
                                               arm_girth=1.5, hand=1.4, leg_length=0.94, leg_girth=1.22, foot=1.1),
                        [headwear.plumes(CARNIVAL)], [garments.title_belt()], [props.cape(GOLD, "#8f1f3a", 136)],
                        props.shoulder_pad(GOLD, spiked=True)),
    "dirk": DIRK,
    "dirk_2": replace(
        DIRK, face=Face("lantern", "bulb", brows="#7a2a18", beard=hair.stubble("#7a2a18"),
                        moustache=hair.walrus("#b5431f")),
        head=[hair.cropped("#b5431f"), headwear.hard_hat("#f2b81e")], extras=[props.spanner()],
        trunk=[garments.tank("#3a4660"), garments.safety_vest("#ff6a2a"), garments.belt(buckle=STEEL)],
        arms=Arms(tattoo="#27406e", glove="#8a5a34"),
        legs=Legs("#35528f", "baggy", shoe="boot", shoe_colour="#8a5a34")),
    "zoem": Body(
        DEEP, backdrop="#2f8f6a",
        build=Build(size=1.16, chest=38, waist=28, belly=16, neck=13, head=0.96, arm_girth=1.15, hand=1.25,
                    leg_length=0.94, leg_girth=1.1, foot=1.15),
        face=Face("round", "broad", beard=hair.goatee("#2b1a2e")),
        head=[hair.dreadlocks("#35243f", GOLD), headwear.crown(), headwear.shades("#2f8f6a", GOLD)],
        trunk=[garments.tracksuit("#f7c91e", "#2f9a6a"), garments.chequers(-22), garments.fur_collar(WHITE),
               garments.chain(9)],
        arms=Arms("long", "#f7c91e", stripe="#2f9a6a", glove="#7a4a2a", fingerless=True),
        extras=[props.cape("#d8413c", "#8f1f3a", 120)],
        legs=Legs("#2f9a6a", "baggy", stripe=WHITE, shoe_colour="#ece6f4", sole="#2f8f6a")),
    "eddy": EDDY,
    "eddy_small": replace(EDDY, build=replace(EDDY.build, size=0.68, head=1.45, belly=10, stoop=10), extras=[]),
    "pelktello": Body(
        OLIVE, backdrop="#b9673a",
        build=Build(size=1.06, chest=29, waist=23, belly=10, trunk=0.94, neck=7, stoop=8, head=1.1, arm_length=1.1,
                    arm_girth=0.86, hand=1.45, leg_length=0.88, leg_girth=0.8, foot=1.2),
        face=Face("round", "bulb", beard=hair.full_beard("#6f7f9f")),
        head=[hair.tufts("#6f7f9f"), headwear.scrum_cap("#8a5a34"), headwear.goggles("#8af07a")],
        trunk=[garments.shirt("#3f8f8f"), garments.dungarees("#8a5a34"), garments.belt(buckle=STEEL)],
        arms=Arms("rolled", "#3f8f8f", cuff=IRON, glove=STEEL), extras=[*props.scrap_rotor(), props.spanner()],
        legs=Legs("#8a5a34", knee=STEEL, shoe="boot", shoe_colour=IRON)),
    "landlord": LANDLORD,
    "landlord_top": replace(LANDLORD, legs=None, extras=[props.cape("#2a2244", CRIMSON, 96), *props.waist_thruster(),
                                                         props.blaster(GOLD, "#57e0ff")]),
    "landlord_bottom": replace(LANDLORD, face=None, head=[], trunk=[], extras=[props.walking_safe(), props.key_ring()],
                               build=replace(LANDLORD.build, leg_girth=0.98, foot=1.3)),
    "landlord_final": replace(
        LANDLORD, build=Build(size=1.32, chest=54, waist=27, belly=3, trunk=1.16, neck=12, stoop=8, head=0.74,
                              arm_length=1.15, arm_girth=1.5, hand=1.55, leg_length=0.95, leg_girth=1.22, foot=1.3),
        face=replace(LANDLORD.face, eyes="wild"), head=[hair.mane("#ece6f4"), headwear.tower_hat("#3a3358", "#ff4f5e")],
        trunk=[garments.high_collar(CRIMSON), garments.vault_door(PINSTRIPE), garments.belt(IRON)],
        arms=Arms("long", IRON, stripe="#ff4f5e", cuff=STEEL, glove=GOLD,
                  shoulder=props.shoulder_pad(GOLD, spiked=True)),
        extras=[props.cape("#2a2244", CRIMSON, 140), props.chimneys("#a8483c"), props.key_ring()],
        legs=Legs(PINSTRIPE, pinstripe=CHALK, knee=GOLD, shoe="boot", shoe_colour=IRON)),
}
