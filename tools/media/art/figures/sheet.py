"""Packs a body's pieces into one picture, and writes the file of measures that the game poses them by."""

import io
import re
import subprocess

from PIL import Image

import svg

from . import head, limbs, trunk
from .drawing import WHITE, clipped, disc

BODY_FOLDER = svg.ART_FOLDER.parent / "figures" / "bodies"
SHEET_WIDTH = 384
MARGIN = 2  # Keeps smoothing from picking up a neighbour's pixels.
LARGEST_PIECE = 480


def _extras(body):
    return [extra for wear in body.head + body.trunk for extra in wear.extras] + body.extras


def _extra_scale(body, extra):
    return {"head": body.build.head, "near_hand": body.build.hand, "far_hand": body.build.hand}.get(extra.on, 1)


def _extra_joint(body, extra):
    if extra.on == "chest":
        return trunk.fitting(body.build)(*extra.at)
    return tuple(value * _extra_scale(body, extra) for value in extra.at)


def _shadow(build):
    width = 30 + build.chest + build.belly / 2
    return (svg.radial_gradient("dusk", [(0.6, "#120a20", 0.45), (1, "#120a20", 0)])
            + svg.ellipse(4, 0, width, 14, "url(#dusk)"))


def _streak(build):
    """The air that a blow pushes aside on its way to the right."""
    wake = "M-70 -25L2 -28Q28 -24 29 0Q28 24 2 28L-58 26L0 22Q21 18 22 0Q21 -18 0 -22Z"
    lines = "M-88 -16L-20 -19L-20 -15ZM-78 18L-18 16L-18 20Z"
    return svg.group(svg.path(wake + lines, WHITE, opacity=0.8), scale=max(1, build.hand))


def _pieces(body):
    pieces = {"shadow": _shadow(body.build), "streak": _streak(body.build)}
    if body.legs:
        pieces |= limbs.leg_pieces(body)
    if body.face:
        pieces |= {"chest": trunk.piece(body)} | head.pieces(body) | limbs.arm_pieces(body)
    pieces |= {extra.name: svg.group(extra.art, scale=_extra_scale(body, extra)) for extra in _extras(body)}
    return {name: svg.group(art, scale=body.build.size) for name, art in pieces.items()}


def _with_shared_clips(content):
    """Defines each clipping outline once, however many shapes use it."""
    definition = r"<clipPath.*?</clipPath>"
    unique = dict.fromkeys(re.findall(definition, content))
    return svg.element("defs", "".join(unique)) + "\n" + re.sub(definition, "", content)


def _bounds(pieces):
    """Each piece's (left, top, right, bottom) around its pivot, found by painting them all in a row."""
    cell, half = LARGEST_PIECE, LARGEST_PIECE // 2
    row = "".join(svg.group(art, cell * index + half, half) for index, art in enumerate(pieces.values()))
    picture = svg.document((0, 0, cell * len(pieces), cell), _with_shared_clips(row))
    painted = subprocess.run(["rsvg-convert"], input=picture.encode(), capture_output=True, check=True).stdout
    cover = Image.open(io.BytesIO(painted)).getchannel("A")
    bounds = {}
    for index, name in enumerate(pieces):
        left, top, right, bottom = cover.crop((cell * index, 0, cell * (index + 1), cell)).getbbox()
        bounds[name] = (left - half - MARGIN, top - half - MARGIN, right - half + MARGIN, bottom - half + MARGIN)
    return bounds


def _pack(bounds):
    """Shelves the pieces, tallest first. Each gets (x, y, width, height, pivot x, pivot y) on the sheet."""
    places, x, y, shelf = {}, 0, 0, 0
    for name, (left, top, right, bottom) in sorted(bounds.items(), key=lambda item: item[1][1] - item[1][3]):
        width, height = right - left, bottom - top
        if x + width > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        places[name] = (x, y, width, height, x - left, y - top)
        x, shelf = x + width, max(shelf, height)
    return places, y + shelf


def _description(name, body, places):
    build = body.build

    def length(value):
        return f"{round(value * build.size, 1) + 0:g}"

    def point(x, y):
        return f"[{length(x)}, {length(-y)}]"
    lengths = {"thigh": limbs.THIGH * build.leg_length, "shin": limbs.SHIN * build.leg_length,
               "ankle": limbs.ANKLE * build.foot, "toe": limbs.TOE * build.foot, "hipSpread": limbs.hip_spread(build),
               "upperArm": limbs.UPPER_ARM * build.arm_length, "forearm": limbs.FOREARM * build.arm_length}
    lines = ["# Written by `tools/media/make figures`.", f"sheet: figures/{name}", f"faces: {body.faces}"]
    lines += [f"{measure}: {length(value)}" for measure, value in lengths.items()]
    lines += [f"neck: {point(*trunk.neck_joint(build))}", f"shoulder: {point(*trunk.shoulder_joint(build))}", "pieces:"]
    lines += ["  - {{name: {}, at: [{}, {}], size: [{}, {}], pivot: [{}, {}]}}".format(piece, *places[piece])
              for piece in sorted(places)]
    if _extras(body):
        lines.append("extras:")
        lines += [f"  - {{piece: {extra.name}, bone: {extra.on}, at: {point(*_extra_joint(body, extra))}, "
                  f"depth: {extra.depth}, motion: {extra.motion}}}" for extra in _extras(body)]
    return "\n".join(lines) + "\n"


def _bust(body):
    """Head and shoulders around the top of the neck; for a body without them, whatever it has instead."""
    if not body.face:
        return svg.group(body.extras[0].art, 2, 26, scale=0.82)
    neck_x, neck_y = trunk.neck_joint(body.build)
    loose = "".join(svg.group(extra.art, *extra.at) for extra in _extras(body) if extra.on == "head")
    bust = (svg.group(trunk.piece(body), -neck_x, -neck_y) + svg.group(loose, scale=body.build.head)
            + head.draw(body, "calm"))
    return svg.group(bust, scale=1 / body.build.head)


def _portrait(body):
    """A bust in a ring 80 px across; hair and hats break out of its top if the picture has room for them."""
    bust = svg.group(_bust(body), -3, 21, scale=0.86)
    has_room = _bounds({"bust": bust})["bust"][1] >= -60 - MARGIN
    framed = clipped("M-38 0A38 38 0 0 0 38 0L52 -12L52 -60L-52 -60L-52 -12Z" if has_room else disc(0, 0, 38), bust)
    glow = clipped(disc(0, 0, 40), svg.circle(10, -14, 36, svg.light(body.backdrop, 0.25)))
    return svg.circle(0, 0, 40, body.backdrop) + glow + svg.circle(0, 0, 40, "none", 4.5) + framed


def save(name, body):
    pieces = _pieces(body)
    places, height = _pack(_bounds(pieces))
    laid_out = "\n".join(svg.group(art, *places[piece][4:], id=piece) for piece, art in pieces.items())
    svg.save(f"figures/{name}", (0, 0, SHEET_WIDTH, height), _with_shared_clips(laid_out))
    BODY_FOLDER.mkdir(parents=True, exist_ok=True)
    (BODY_FOLDER / f"{name}.yaml").write_text(_description(name, body, places), encoding="utf-8")
    svg.save(f"ui/portraits/{name}", (-52, -60, 104, 104), _with_shared_clips(_portrait(body)))
