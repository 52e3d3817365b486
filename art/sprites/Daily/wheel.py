"""The prize wheel: a ship's helm in fairground colours. Slot 0 is at the top, and the others follow anticlockwise."""

from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, ORANGE, PINK, PURPLE, RED, SEA, SUN, WHITE, WOOD, light
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import arc, box, disc, polygon, star, wedge
from kit.ui.props import GREEN

FACE = 372
RIM = 432
SLOT_COLOURS = (SEA, PINK, ORANGE, GREEN, PURPLE, SUN)
SLOT = 360 / len(SLOT_COLOURS)


def face():
    d = Drawing(2 * FACE + 16, 2 * FACE + 16)
    with d.moved(FACE + 8, FACE + 8):
        for index, colour in enumerate(SLOT_COLOURS):
            with d.moved(turn=-index * SLOT):
                slot = wedge(0, 0, FACE + 6, -SLOT / 2, SLOT / 2)
                d.fill(slot, colour)
                with d.inside(slot):
                    d.fill(disc(0, -200, 140), d.gradient((0.2, CREAM, 0.85), (1, CREAM, 0), radial=True))
                    d.line(disc(0, 0, FACE - 44), shade(colour, 0.16), 104)
                    d.line(disc(0, 0, FACE - 96), light(colour, 0.55), 4)
        for index in range(len(SLOT_COLOURS)):
            with d.moved(turn=(index + 0.5) * SLOT):
                d.line(f"M0 0V{-FACE}", INK, 18, 0.25)
                d.line(f"M0 0V{-FACE}", CREAM, 10)
                d.solid(disc(0, 24 - FACE, 15), SUN, depth=3)
    return d.svg()


def handle():
    """It turns with the face, behind the rim."""
    d = Drawing(84, 120, contour=4)
    d.solid("M29 116V84C29 70 14 58 14 38A28 30 0 0 1 70 38C70 58 55 70 55 84V116Z", WOOD, depth=7)
    d.solid(box(20, 78, 44, 14, 7), SUN, depth=3)
    d.shine("M27 40Q27 24 38 20", 6, 0.6)
    return d.svg()


def rim():
    size = 2 * RIM + 28
    d = Drawing(size, size)
    middle = (RIM + FACE) / 2
    with d.moved(size / 2, size / 2):
        with d.inside(disc(0, 0, FACE)):
            d.line(disc(4, 10, FACE + 6), INK, 34, 0.2)
        d.line(disc(0, 6, middle), INK, RIM - FACE + 14, 0.3)
        d.line(disc(0, 0, middle), INK, RIM - FACE + 14)
        d.solid(disc(0, 0, RIM) + disc(0, 0, FACE), RED, depth=9)
        for radius in (RIM - 2, FACE + 2):
            d.tube(disc(0, 0, radius), SUN, 9)
        d.shine(arc(0, 0, middle + 14, -72, -22), 6, 0.45)
    return d.svg()


def hub():
    d = Drawing(190, 190, contour=4)
    d.solid(disc(95, 92, 82), SUN, depth=9)
    d.solid(disc(95, 91, 62), BLUE, depth=6)
    d.embossed("M95 66V128M77 82H113M58 104Q66 130 95 130T132 104" + disc(95, 57, 9), BLUE, width=9)
    return d.svg()


def pointer():
    d = Drawing(120, 160, contour=4.5, pivot=(60, 54))
    d.solid("M60 148C44 116 16 88 16 54A44 44 0 0 1 104 54C104 88 76 116 60 148Z", SUN, depth=9)
    d.solid(disc(60, 54, 24), CORAL, depth=4)
    d.fill(star(60, 55, 15, blunt=2), WHITE)
    return d.svg()


def bulb(is_lit):
    d = Drawing(80, 80)
    if is_lit:
        d.fill(disc(40, 40, 39), d.gradient((0.35, "#FFF3A8", 0.95), (1, SUN, 0), radial=True))
        d.fill(disc(40, 40, 15), WHITE)
    else:
        d.solid(disc(40, 40, 14), ORANGE, depth=3)
    return d.svg()


def winning_slot():
    """Lies over the slot under the pointer; its pivot is the wheel's centre."""
    d = Drawing(FACE + 40, FACE + 30, pivot=(FACE / 2 + 20, FACE + 15))
    slot = wedge(FACE / 2 + 20, FACE + 15, FACE - 6, -SLOT / 2, SLOT / 2)
    d.fill(slot, WHITE, 0.35)
    d.line(slot, "#FFF3A8", 24, 0.6)
    d.line(slot, WHITE, 11)
    return d.svg()


def stand():
    d = Drawing(640, 300, contour=4.5)
    d.solid(polygon((230, 10), (410, 10), (490, 240), (150, 240), blunt=8), BLUE, depth=12)
    with d.inside(polygon((232, 12), (408, 12), (488, 240), (152, 240))):
        for x in (-110, 0, 110):
            d.fill(polygon((306 + x * 0.5, 0), (334 + x * 0.5, 0), (348 + x * 1.2, 240), (292 + x * 1.2, 240)), WHITE,
                   0.85)
    d.solid(box(70, 222, 500, 60, 26), NAVY, depth=8)
    for x in range(120, 521, 80):
        d.solid(disc(x, 249, 9), SUN, depth=2)
    return d.svg()


def bunting():
    d = Drawing(560, 170)
    d.line("M0 14Q280 150 560 14", edge(WOOD), 5)
    for index, colour in enumerate((CORAL, SUN, SEA, PINK, GREEN, ORANGE, PURPLE)):
        share = (index + 0.5) / 7
        with d.moved(560 * share, 14 + 272 * share * (1 - share), turn=26 - 52 * share):
            d.solid(polygon((-32, 0), (32, 0), (0, 72), blunt=5), colour, depth=4)
    return d.svg()


def sprites():
    yield "wheel_face", face()
    yield "wheel_handle", handle()
    yield "wheel_rim", rim()
    yield "wheel_hub", hub()
    yield "wheel_pointer", pointer()
    yield "wheel_bulb", bulb(False)
    yield "wheel_bulb_lit", bulb(True)
    yield "wheel_winning_slot", winning_slot()
    yield "wheel_stand", stand()
    yield "wheel_bunting", bunting()
