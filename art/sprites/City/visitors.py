"""The twenty visitors and their mood bubbles."""

from kit.iso import Picture
from kit.palette import BLUE, CORAL, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SKY, SUN, TEAL, WHITE, WOOD
from kit.pen import arc
from sprites.City.parts.figures import BLACK, BLOND, CHESTNUT, DEEP, FAIR, GINGER, OLIVE, SILVER, TAN, Figure, person

VISITORS = (
    Figure(FAIR, CHESTNUT, "short", CORAL, NAVY, "cap", "pack", BLUE),
    Figure(TAN, BLOND, "long", PINK, None, "straw", accent=RED),
    Figure(DEEP, BLACK, "curls", SUN, BLUE, carries="camera"),
    Figure(FAIR, GINGER, "tail", TEAL, None, carries="bag", accent=CORAL),
    Figure(OLIVE, BLACK, "short", BLUE, WHITE, face="shades"),
    Figure(FAIR, SILVER, "bun", PURPLE, None, carries="bag", accent=SUN),
    Figure(TAN, BLOND, "short", ORANGE, TEAL, carries="board", accent=BLUE),
    Figure(FAIR, BLACK, "long", RED, None, carries="cone"),
    Figure(TAN, SILVER, "short", LEAF, WOOD, "straw", "camera", NAVY, "beard"),
    Figure(DEEP, BLACK, "bun", CORAL, None, face="shades"),
    Figure(FAIR, GINGER, "curls", SKY, RED, carries="ring", accent=CORAL),
    Figure(OLIVE, CHESTNUT, "tail", SUN, None, carries="balloon", accent=RED),
    Figure(FAIR, BLACK, "short", NAVY, NAVY, carries="bag", accent=WOOD),
    Figure(TAN, PINK, "tail", PURPLE, INK, carries="pack", accent=SUN),
    Figure(DEEP, BLACK, "short", TEAL, ORANGE, "cap", accent=RED),
    Figure(OLIVE, CHESTNUT, "long", BLUE, None, "straw", "bag", PINK, "shades"),
    Figure(FAIR, CHESTNUT, "short", RED, BLUE, face="beard"),
    Figure(FAIR, BLOND, "bun", BLUE, PINK, carries="ring", accent=SUN),
    Figure(TAN, BLACK, "short", PURPLE, SUN, "cap", "balloon", TEAL),
    Figure(DEEP, CHESTNUT, "curls", LEAF, None, carries="cone"),
)


def visitor(pen, figure, front):
    """Larger than the staff and the bathers, so that the eye finds a visitor from afar."""
    person(pen.at(0, 0, 1.22), figure, front)


def bubble(pen):
    for grow, colour in ((5, INK), (1, WHITE)):
        pen.polygon([(-6, -16), (0, -25), (6, -16)], colour, stroke=colour, width=grow)
        pen.rect(-23, -17, 46, 42, colour, 18, stroke=colour, width=grow)


def mood(pen, kind, frame):
    bubble(pen)
    face = pen.at(0, 4, 1 if frame == 1 else 1.07, turn=0 if frame == 1 else 8)
    face.circle(0, 0, 16.5, (RED, CORAL) if kind == "anger" else (ORANGE, SUN) if kind == "happy" else SUN)
    for side in (-1, 1):
        eye = face.at(side * 6.2, 3.5, flip=side < 0)
        if kind == "happy" and frame == 2:
            eye.path("M0 -4.5 C-8 1 -3 7 0 2.5 C3 7 8 1 0 -4.5 Z", RED)
        elif kind == "happy" or (kind, frame, side) == ("smile", 2, 1):
            eye.path("M-3 -1 Q0 4 3 -1", None, stroke=INK, width=2.2)
        else:
            eye.ellipse(0, -0.5, 2, 2.8, INK)
        if kind == "anger":
            eye.line([(-3.5, 2.5), (4, 6.5)], INK, 2.4)
    if kind == "happy":
        face.path("M-9 -3 L9 -3 C8 -15 -8 -15 -9 -3 Z", INK)
        face.ellipse(0, -9.5, 4, 2.2, CORAL)
    else:
        face.path("M-7 -5 Q0 -12 7 -5" if kind == "smile" else "M-6 -9 Q0 -3 6 -9", None, stroke=INK, width=2.4)


def puff(pen):
    for x, y in [*arc(0, 0, 11, steps=6), (0, 0)]:
        pen.circle(x, y, 9, WHITE)


def sprites():
    for number, figure in enumerate(VISITORS, 1):
        for facing, front in (("down", True), ("up", False)):
            yield f"people_{facing}_{number}", Picture.flat(visitor, figure, front).outlined(2.1, 0.9).svg(1.1)
    for kind in ("smile", "happy", "anger"):
        for frame in (1, 2):
            yield f"emoji_{kind}_{frame}", Picture.flat(mood, kind, frame).svg(1.5)
    yield "emoji_bubble", Picture.flat(bubble).svg(1.5)
    yield "emoji_dot", Picture.flat(lambda pen: pen.circle(0, 0, 3.8, INK)).svg(2)
    yield "people_puff", Picture.flat(puff).svg()
