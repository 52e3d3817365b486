"""What the building, hotel and cash-shortage windows add to the skin."""

from kit.palette import CORAL, CREAM, INK, NAVY, RED, SKY, SUN, WHITE, WOOD, light
from kit.ui import props
from kit.ui.drawing import Drawing, edge, icon, shade
from kit.ui.paths import arc, box, disc, oval, polygon
from kit.ui.props import STEEL
from sprites.CommonViewAtlas.surfaces import slot
from sprites.Toys.cards import RARITIES

TOY_SLOTS = ("common_toy_icon_bg", "special_toy_icon_bg", "legent_toy_icon_bg")
EMPTY_SLOT = "#E4D5B4"


def empty_toy_slot():
    """The shadow of a bear that is yet to be found."""
    d = Drawing(160, 160)
    d.fill(box(1, 1, 158, 158, 50), shade(EMPTY_SLOT, 0.1))
    d.fill(box(7, 9, 146, 144, 44), EMPTY_SLOT)
    for part in (disc(47, 48, 19), disc(113, 48, 19), oval(80, 88, 49, 45)):
        d.fill(part, shade(EMPTY_SLOT, 0.2))
    d.line("M66 77a14 13 0 1 1 21 11q-7 4 -7 10", CREAM, 10)
    d.fill(disc(80, 114, 6.5), CREAM)
    return d.svg()


def security_camera(d):
    d.tube("M18 96H42Q54 96 54 74", STEEL, 11)
    d.solid(box(8, 78, 14, 38, 5), STEEL, depth=3)
    with d.placed(66, 52, turn=14):
        d.solid(box(94, 50, 22, 32, 7), NAVY, depth=2)
        d.solid(box(16, 44, 84, 43, 12), WHITE)
        d.solid(polygon((12, 34), (120, 34), (108, 52), (12, 52), blunt=6), CORAL, depth=3)
        d.facet(oval(109, 68, 5, 10), SKY)
        d.facet(disc(33, 68, 6), RED)
        d.line("M52 64h30M52 73h30", STEEL, 3.5)


def empty_purse(d):
    """Open, sad, and home to nothing but a moth."""
    d.solid(oval(60, 58, 38, 14), STEEL, depth=2)
    d.solid("M24 60H96Q116 84 108 104Q104 116 88 116H32Q16 116 12 104Q4 84 24 60Z", CORAL, depth=6)
    d.solid(oval(60, 60, 40, 12), SUN, depth=2)
    d.facet(oval(60, 59, 33, 7), shade(CORAL, 0.6))
    d.solid(disc(60, 72, 5), SUN, depth=2)
    d.fill(oval(44, 89, 3.6, 5) + oval(76, 89, 3.6, 5), INK)
    d.line("M37 82L47 78M83 82L73 78" + arc(60, 108, 10, -50, 50), INK, 3)
    d.fill(oval(33, 98, 6, 3.5) + oval(87, 98, 6, 3.5), light(CORAL, 0.45))
    d.shine("M21 76Q16 86 17 94", 4)
    for x, y in ((64, 39), (70, 33), (77, 31)):
        d.fill(disc(x, y, 1.8), edge(STEEL))
    with d.moved(96, 24, turn=25):
        for side in (-1, 1):
            d.solid(oval(side * 8, 7, 6.5, 5.5), CREAM, depth=1)
            d.solid(oval(side * 10, -3, 10, 8), WHITE, depth=2)
        d.solid(oval(0, 1, 3.5, 10), WOOD, depth=1)


def cash_heap(d):
    for x, y in ((40, 84), (88, 84), (64, 52)):
        with d.placed(x, y, 0.62):
            props.cash(d)
    with d.placed(22, 102, 0.3):
        props.coin(d)


def sprites():
    for name, (_, _, colour) in zip(TOY_SLOTS, RARITIES):
        yield name, slot(light(colour, 0.35))
    yield "toy_default_icon", empty_toy_slot()
    yield "icon_camera", icon(security_camera)
    yield "empty_purse", icon(empty_purse, sharp_to=384)
    yield "cash_heap", icon(cash_heap, sharp_to=256)
