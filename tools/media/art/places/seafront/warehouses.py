"""The warehouse district in the dusty light of early afternoon."""

from random import Random

from places import horizon, paving
from places.facade import arch, bricks, chain_link, drainpipe, ribbed, shutter
from places.paint import clip, fade, linear, tiled, write
from places.seafront.promenade import CREAM, KIT, NAVY
from places.shapes import stripes
from places.signs import fascia, fitted
from svg import circle, ellipse, group, light, line, path, rect, shade

SOOT = "#40384c"
TIMBER = "#a88458"
GREEN = "#4c7468"


def crate(x, y, size, colour=TIMBER):
    """A crate whose bottom left corner is (x, y)."""
    edge = size * 0.12
    return (
        rect(x, y - size, size, size, colour)
        + rect(x + edge, y - size + edge, size - 2 * edge, size - 2 * edge, shade(colour, 0.2))
        + line(f"M{x + edge} {y - edge}L{x + size - edge} {y - size + edge}", colour, edge)
    )


def sheeted_freight():
    """A pallet roped down under a tarpaulin, so that nobody takes it for crates that can be broken."""
    tarpaulin = "#687c84"
    outline = "M2 -14L6 -82Q8 -90 30 -92L38 -148Q70 -158 106 -148L116 -94L152 -88L162 -68L206 -64L212 -14Z"
    folds = line("M38 -144Q44 -80 30 -16M114 -94Q104 -60 112 -16M160 -68Q168 -40 160 -16", shade(tarpaulin, 0.2), 5)
    lit = path("M38 -148Q70 -158 106 -148L108 -136Q70 -144 36 -136Z", light(tarpaulin, 0.14))
    ropes = line("M62 -153L54 -12M86 -153L94 -12M136 -91L138 -12M186 -66L188 -12M4 -50Q110 -36 209 -42", "#b0a488", 3)
    pallet = rect(-4, -14, 220, 6, shade(TIMBER, 0.25))
    pallet += "".join(rect(x, -8, 24, 8, shade(TIMBER, 0.45)) for x in (0, 94, 188))
    return path(outline, tarpaulin) + folds + lit + ropes + pallet


def glazing(rng, x, y, width, height, frame):
    """A factory window of small panes, a few of them broken."""
    panes = "".join(
        rect(left, top, 15, 17, rng.choice(("#88a0a0", "#98b0a8", "#c8c8a8", "#88a0a0", "#88a0a0", SOOT)))
        for left in range(x + 3, x + width - 14, 18)
        for top in range(y + 3, y + height - 16, 20)
    )
    return rect(x, y, width, height, frame) + panes + rect(x - 5, y + height, width + 10, 6, "#c0a890")


def haze(rng):
    horizon.sky(KIT + "sky_haze", (0, "#2c6cb0"), (0.45, "#68b0cc"), (0.8, "#f0d8a0"), (1, "#f0d8a0"))
    far = "#b0a894"
    works = "".join(
        path(f"M{x - 12} 0l4 {-height}h16l4 {height}z", far) + rect(x - 9, 22 - height, 18, 14, "#c0988c")
        for x, height in ((90, 330), (130, 280), (560, 350))
    )
    works += "".join(path(f"M{x} 0q30 -130 14 -230h92q-16 100 14 230z", light(far, 0.15)) for x in (250, 380))
    works += path("M0 0v-130h200v40h300v-70h140v-50h90v90h134V0z", far)
    write(KIT + "far_works", (0, -352, 864, 352), works + rect(0, -200, 864, 200, fade("#f0d8a0", 0, 0.7)))
    mid = "#8c8078"
    sheds = (
        path("M0 0v-130" + "l84 -44v44" * 5 + "V0z", mid)
        + horizon.water_tank(470, -200, mid)
        + rect(420, -200, 130, 200, shade(mid, 0.06))
    )
    sheds += "".join(
        rect(x, -290, 70, 290, linear(light(mid, 0.25), mid, across=True), radius=24) for x in (590, 662, 734)
    )
    sheds += (
        line("M540 -190L625 -296H770", mid, 10)
        + rect(800, -110, 64, 110, mid)
        + horizon.lit_windows(rng, 0, -120, 540, -30, "#d8c8a0", 0.6, (18, 12), (28, 30))
    )
    write(KIT + "mid_sheds", (0, -304, 864, 304), tiled(sheds, 864))
    slab = "#7c6c78"
    rails = "".join(rect(0, y, 864, 7, SOOT, opacity=0.7) + rect(0, y, 864, 2.5, "#c8c0b8") for y in (14, 40))
    paving.ground(
        KIT + "yard",
        shade(slab, 0.25),
        paving.flags(rng, (0, 62, 140, 234, 350), 216, slab, 0.05, 3, False),
        paving.wear(rng, 60, slab)
        + rails
        + "".join(paving.slab(x, 72, 48, 7, "#f0c040", opacity=0.9) for x in range(0, 864, 72)),
        dusk="#302040",
    )
    write(
        KIT + "yard_lettering",
        (-200, -30, 400, 60),
        group(fitted(0, 0, "KEEP CLEAR", 300, 50, CREAM, font_style="italic"), scale=(1.05, 0.6), opacity=0.3),
    )
    paving.puddle(KIT + "oil", "#686080", "#585060")


def brick_store(name, brick, firm, motto):
    rng = Random(name)
    art = (
        bricks(rng, 0, -440, 576, 440, brick)
        + path("M188 -438l100 -84l100 84z", brick)
        + line("M-4 -440H188l100 -84l100 84H580", "#c8a888", 10)
    )
    art += "".join(glazing(rng, x, y, 57, 83, SOOT) for x in (34, 128, 392, 486) for y in (-400, -176))
    art += (
        rect(0, -288, 576, 68, "#4c4454")
        + fitted(288, -262, firm, 480, 42, "#e0d0b0")
        + fitted(288, -232, motto, 400, 14, "#e0d0b0")
    )
    art += (
        rect(240, -420, 96, 112, SOOT)
        + ribbed(244, -416, 44, 108, GREEN, 11)
        + arch(210, -206, 156, 206, "#c8a888")
        + arch(220, -196, 136, 196, GREEN)
    )
    art += line("M288 -194V0M224 -110h128M224 -14l60 -92M352 -14l-60 -92", shade(GREEN), 5) + drainpipe(562, -430, SOOT)
    write(KIT + name, (-10, -532, 596, 532), art)


def tin_shed(name, tin, number, firm, notice):
    rng = Random(name)
    roof = "M0 -280" + "l144 -70v70" * 4
    shed = path(roof + "z", shade(tin, 0.12)) + line(roof, "#c8c8b8", 6) + ribbed(0, -282, 576, 282, tin)
    shed += "".join(
        rect(rng.randrange(540), -282, rng.randint(14, 36), rng.randint(50, 150), fade("#a86038", 0.6, 0))
        for _ in range(9)
    )
    inside = "".join(
        crate(x, y, 50, "#7c6450") for x, y in ((170, 0), (224, 0), (196, -50), (300, 0), (300, -50), (300, -100))
    )
    shed += (
        rect(160, -200, 200, 200, linear("#2c2840", "#54484c"))
        + inside
        + ribbed(350, -204, 170, 204, "#b08848", 24)
        + rect(140, -212, 400, 9, SOOT)
    )
    shed += fitted(435, -110, number, 100, 130, CREAM, opacity=0.8) + fascia(
        18, -170, 120, 70, notice[0], CREAM, "#a84840", notice[1]
    )
    write(KIT + name, (-4, -356, 584, 356), shed + fitted(288, -246, firm, 520, 24, CREAM, opacity=0.85))


def sardine_works(rng):
    wall = "#b89870"
    cannery = (
        rect(560, -600, 52, 320, "#96604c")
        + rect(554, -604, 64, 14, SOOT)
        + bricks(rng, 0, -290, 648, 290, wall)
        + rect(-6, -298, 660, 12, CREAM)
    )
    cannery += "".join(
        shutter(x, -170, 150, 130, "#7c8c94") + stripes(x - 8, -40, 166, 12) for x in (30, 468)
    ) + rect(0, -28, 648, 28, shade(wall, 0.35))
    cannery += glazing(rng, 222, -170, 201, 103, SOOT) + fascia(
        110, -272, 428, 68, "PACKED IN", NAVY, CREAM, "SARDINES. NOW WITH LESS ROOM, BY ORDER OF THE LANDLORD"
    )
    can = rect(-170, -60, 340, 120, "#c8ccd0", radius=44) + rect(-158, -49, 316, 98, "#c89040", radius=36)
    for i, y in enumerate((-30, 0, 30)):
        can += group(
            path("M-140 0q40 -22 200 -6l30 -10v32l-30 -10q-160 16 -200 -6z", linear("#587ca0", "#d8e4e8"))
            + circle(-112, -2, 6, CREAM)
            + circle(-113, -2, 3, SOOT),
            i % 2 * 12,
            y,
        )
    can += path("M40 -56h86q40 0 40 40v32q0 40 -40 40H40z", "#c85048") + rect(
        26, -66, 32, 132, linear(CREAM, "#8890a0", across=True), radius=12
    )
    can += line("M42 -66v-14", "#8890a0", 7) + ellipse(42, -92, 22, 12, "none", stroke="#8890a0", stroke_width=7)
    write(
        KIT + "cannery",
        (-6, -606, 660, 606),
        line("M200 -296v-50M380 -296v-50", SOOT, 8) + cannery + group(can, 290, -366, -4, 0.92),
    )


def yard_things(rng):
    belt = line("M0 -262h432M0 -232h432M0 -232" + "l18 -30l18 30" * 12, "#7c5048", 5) + rect(0, -272, 432, 10, SOOT)
    write(
        KIT + "conveyor",
        (0, -272, 432, 272),
        belt + line("M196 0l12 -232M236 0l-12 -232M198 -40l34 -70l-28 -60", "#7c5048", 7),
    )
    write(
        KIT + "hoist",
        (-44, -8, 88, 170),
        circle(0, 2, 9, SOOT) + line("M0 0v70l-28 28M0 70l28 28", SOOT, 3) + crate(-32, 160, 64),
    )
    write(
        KIT + "parcels",
        (0, -48, 216, 48),
        crate(10, 0, 46) + rect(110, -32, 58, 32, "#c0a078") + rect(134, -32, 10, 32, CREAM),
    )
    write(
        KIT + "yard_fence",
        (0, -160, 432, 160),
        chain_link(0, -152, 432, 152, "#605860") + rect(0, -24, 432, 24, "#7c7068"),
    )
    write(KIT + "freight", (-4, -158, 220, 158), sheeted_freight())
    rust = "#8c5450"
    wagon = (
        ribbed(-200, -190, 400, 150, rust, 25)
        + path("M-208 -188q208 -40 416 0z", "#686070")
        + rect(-214, -46, 428, 14, SOOT)
    )
    wagon += rect(-60, -182, 120, 136, shade(rust, 0.15)) + line(
        "M-56 -178l112 128M56 -178l-112 128", light(rust, 0.15), 6
    )
    wagon += fitted(-130, -126, "THIS WAY", 110, 22, CREAM) + group(fitted(0, 0, "UP", 110, 40, CREAM), 130, -122, 180)
    write(
        KIT + "wagon",
        (-216, -210, 432, 210),
        wagon + "".join(circle(x, -22, 22, SOOT) + circle(x, -22, 8, "#887c80") for x in (-160, -110, 110, 160)),
    )
    paint = "#d0a040"
    truck = (
        line("M-44 -70v-80h66l24 80", SOOT, 6)
        + rect(-76, -80, 132, 60, paint, radius=12)
        + line("M64 -176V-8M64 -70h66", SOOT, 8)
    )
    truck += rect(-36, -108, 12, 32, SOOT, radius=4) + crate(72, -74, 60) + rect(-20, -164, 14, 12, "#f08838", radius=4)
    write(
        KIT + "forklift",
        (-78, -182, 214, 184),
        truck + "".join(circle(x, -22, 22, SOOT) + circle(x, -22, 9, paint) for x in (-44, 32)),
    )
    coil = circle(60, -20, 58, "#302840") + clip(
        line("M0 -56h120M0 -36h120M0 -16h120", "#484058", 3), circle(60, -20, 54, "#000000")
    )
    write(KIT + "near_reel", (0, -80, 210, 80), coil + crate(130, 16, 72, "#383048"))


def draw():
    for part in (haze, sardine_works, yard_things):
        part(Random(part.__name__))
    brick_store("brick_store", "#a06450", "BOXING & SONS", "WE PUT THINGS IN BOXES")
    brick_store("rope_works", "#78707c", "ON THE ROPES", "CORD, CABLE AND LOOSE ENDS")
    tin_shed("tin_shed", "#6c8890", "9", "FINDERS KEEPERS STORAGE", ("0 DAYS", "SINCE THE LAST BRAWL"))
    tin_shed("ice_shed", "#94705c", "10", "COLD SHOULDER FROZEN MEAT", ("DANGER", "NO PARTICULAR REASON"))
