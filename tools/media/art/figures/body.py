"""What there is to say about a body. The descriptions themselves are in `cast`."""

from dataclasses import dataclass, field

from .drawing import WHITE


@dataclass(frozen=True)
class Build:
    """Proportions: widths in pixels from the spine, and the rest as multiples of the standard figure."""
    size: float = 1
    chest: float = 32
    waist: float = 20
    belly: float = 0
    bust: float = 0
    trunk: float = 1
    neck: float = 10
    stoop: float = 0  # How far the head juts forward and sinks between the shoulders.
    head: float = 1
    arm_length: float = 1
    arm_girth: float = 1
    hand: float = 1
    leg_length: float = 1
    leg_girth: float = 1
    foot: float = 1


@dataclass(frozen=True)
class Extra:
    """A piece of its own that rides on a bone (head, chest, hips, near_hand or far_hand).

    `depth` is behind (everything), under or over (its bone). `motion` is fixed, loose (hangs and flies in the wind),
    flame (flickers) or held (a pose can let go of it).
    """
    name: str
    art: str
    on: str
    at: tuple = (0, 0)
    depth: str = "behind"
    motion: str = "fixed"


@dataclass(frozen=True)
class Wear:
    """Something worn on the head or the trunk: the shapes behind it, painted inside it and lying over it."""
    behind: str = ""
    inside: str = ""
    over: str = ""
    extras: tuple = ()


@dataclass(frozen=True)
class Face:
    jaw: str = "square"
    nose: str = "straight"
    eyes: str = "keen"
    brows: str = "#2b1a2e"
    kindly: bool = False  # Lifts the frown that everybody else wears.
    lips: str = None
    nose_colour: str = None
    beard: str = ""  # Shapes that lie between the skin and the mouth.
    moustache: str = ""


@dataclass(frozen=True)
class Arms:
    sleeve: str = "none"  # none, short, rolled or long
    colour: str = None
    stripe: str = None
    cuff: str = None
    glove: str = None
    fingerless: bool = False
    tattoo: str = None
    shoulder: str = ""  # Shapes that lie over the shoulder.


@dataclass(frozen=True)
class Legs:
    colour: str
    cut: str = "slim"  # slim, tight, baggy, flared or shorts
    stripe: str = None
    pinstripe: str = None
    knee: str = None
    sock: str = None
    shoe: str = "trainer"  # trainer, boot, dress or slipper
    shoe_colour: str = "#33283f"
    sole: str = WHITE


@dataclass(frozen=True)
class Body:
    skin: str
    legs: Legs = None  # None for a body that ends at the waist.
    face: Face = Face()  # None for a body that starts at the waist.
    build: Build = Build()
    arms: Arms = Arms()
    head: list = field(default_factory=list)
    trunk: list = field(default_factory=list)
    extras: list = field(default_factory=list)
    faces: str = "left"
    backdrop: str = "#8a3558"  # Behind the portrait.
