"""What lies flat on the beach and the water, and the decks that people walk on."""

import random

from kit.iso import Picture
from kit.palette import BLUE, CORAL, NAVY, PINK, TEAL, WHITE, WOOD, dark, light
from kit.pen import spread
from map import colours, layout


def ripples(count):
    pic = Picture()
    for row in range(count):
        pen = pic.upright().at(row * 34 - 20, -row * 17)
        pen.path("M -36 0 Q -27 -9 -18 1 Q -9 -9 0 1 Q 9 -9 18 0", None, stroke=WHITE, width=3.6,
                 opacity=0.75 - row * 0.25)
    return pic.svg()


def fish():
    pic = Picture()
    for u, v in ((0, 0), (-34, 22), (-28, -26), (-66, -4), (26, -30)):
        pic.floor().at(u, v).path("M 14 0 Q 2 9 -9 1 L -16 6 L -16 -6 L -9 -1 Q 2 -9 14 0 Z", NAVY, opacity=0.25)
    return pic.svg()


def towel(colour):
    pic = Picture()
    pic.floor().rect(-17, -32, 34, 64, colour, 3)
    for v in (-24, -4, 16):
        pic.floor().rect(-17, v, 34, 8, WHITE)
    return pic.svg()


def shells(seed):
    pic, chance = Picture(), random.Random(seed)
    for _ in range(9):
        pic.floor().circle(chance.uniform(-45, 45), chance.uniform(-45, 45), chance.uniform(1.5, 3), colours.WET_SAND)
    if seed:
        pic.floor().star(8, 4, 12, CORAL, inner=0.42, stroke=CORAL, width=3)
    else:
        pic.upright().path("M 0 -3 L -8 4 Q 0 13 8 4 Z", WHITE, stroke=light(PINK), width=1.5)
    return pic.svg()


def deck(size_u, size_v, piles):
    """Planks across u, with the pivot at the near corner. The piles reach down to the water."""
    pic = Picture()
    if piles:
        pic.floor(-34).rect(4, 0, size_u + 14, size_v, NAVY, opacity=0.18)
        feet = [(6, v) for v in spread(0, size_v, round(size_v / 70))] + [(u, 6)
                                                                          for u in spread(0, size_u,
                                                                                          round(size_u / 60))]
        for u, v in feet:
            pic.floor(-34).circle(u, v, 11, None, stroke=WHITE, width=2.5, opacity=0.6)
            pic.cylinder(u, v, -34, 6, 30, dark(WOOD, 0.15))
    pic.box(0, 0, -9, size_u, size_v, 9, WOOD, top=colours.PLANK)
    count = round(size_v / 18)
    for plank in range(count):
        v = size_v * plank / count
        if plank % 3 == 1:
            pic.floor().rect(0, v, size_u, size_v / count, light(WOOD, 0.42))
        pic.floor().rect(0, v, size_u, 1.6, colours.PLANK_GAP)
    return pic.svg()


def sprites():
    yield "ground_ripples_0", ripples(1)
    yield "ground_ripples_1", ripples(2)
    yield "ground_fish", fish()
    for index, colour in enumerate((CORAL, BLUE, TEAL)):
        yield f"ground_towel_{index}", towel(colour)
    for index in range(2):
        yield f"ground_shells_{index}", shells(index)
    width, head = layout.PIER.u1 - layout.PIER.u0, layout.PIER_HEAD
    yield "ground_pier", deck(width, layout.PIER_SPAN, piles=True)
    yield "ground_boardwalk", deck(width, layout.PIER_SPAN, piles=False)
    yield "ground_pier_head", deck(head.u1 - head.u0, head.v1 - head.v0, piles=True)
    yield "ground_terrace", deck(170, 130, piles=False)
