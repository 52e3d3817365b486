"""What lies flat in the town and on the roads."""

import random

from kit.iso import Picture
from kit.palette import CORAL, CREAM, ORANGE, PAVING, SAND, SEA, SUN, WHITE, WOOD, dark, light, mix
from kit.pen import spread
from map import colours, layout


def block():
    """An attraction's building site and its forecourt, with the pivot at the plot's centre."""
    pic = Picture()
    floor, half, front = pic.floor(), layout.HALF_PLOT, layout.FORECOURT.v0
    floor.rect(-half - 9, front + 6, 2 * half + 18, half - front + 3, colours.KERB, 12)
    floor.rect(-half, front + 3, 2 * half, half - front - 3, colours.FORECOURT, 6)
    runner = [(0, -half), *layout.QUEUE, (-14, layout.QUEUE[-1][1])]
    floor.line(runner, mix(colours.FORECOURT, WOOD, 0.3), 30)

    floor.rect(-half + 3, -half + 3, 2 * half - 6, 2 * half - 6, colours.TRACK, 8)
    floor.rect(-half + 14, -half + 14, 2 * half - 28, 2 * half - 28, light(SAND, 0.3), 14)
    chance = random.Random(3)
    for _ in range(26):
        u, v = chance.uniform(-135, 135), chance.uniform(-135, 135)
        floor.circle(u, v, chance.uniform(2, 6), chance.choice([colours.TRACK, CREAM]))
    for along in spread(-120, 120, 6):
        for side in (-120, 120):
            floor.line([(along - 10, side), (along + 10, side)], WOOD, 5, opacity=0.6)
            floor.line([(side, along - 10), (side, along + 10)], WOOD, 5, opacity=0.6)
    for u, v in layout.Area.around((0, 0), 120).corners():
        pic.pole(u, v, 0, 26, WHITE, 4)
        pic.upright(u, v, 26).polygon([(1, 0), (17, -6), (1, -12)], CORAL)
    return pic.svg()


def hotel_grounds():
    pic = Picture()
    floor, grounds = pic.floor(), layout.HOTEL_GROUNDS.moved([-part for part in layout.HOTEL])
    front = grounds.v0 + layout.HALF_STREET
    floor.rect(grounds.u0 + 8, front + 6, grounds.u1 - grounds.u0 + 1, grounds.v1 - front + 3, colours.KERB, 10)
    floor.rect(grounds.u0, front + 3, grounds.u1 - grounds.u0, grounds.v1 - front - 3, colours.FORECOURT)
    return pic.svg(0.7)


def pool():
    pic = Picture()
    floor = pic.floor()
    floor.rect(-165, -105, 330, 210, colours.KERB, 26)
    floor.rect(-159, -99, 318, 198, light(PAVING, 0.5), 22)
    floor.rect(-130, -66, 210, 132, dark(SEA, 0.15), 40, stroke=WHITE, width=9)
    floor.rect(-126, -62, 194, 114, colours.WATERS[1], 36)
    for u, v in ((-85, 10), (-20, -30), (20, 20)):
        pic.upright(u, v).path("M -16 0 Q -8 6 0 0 Q 8 6 16 0", None, stroke=WHITE, width=2.5, opacity=0.8)
    floor.circle(-45, 18, 11, None, stroke=SUN, width=9)
    return pic.svg(0.8)


def flagstones(seed, colour):
    """A few stones that stand out from a pavement."""
    pic, chance = Picture(), random.Random(seed)
    places = [(row * 14 + column * 29 - 45, row * 21 - 30) for row in range(3) for column in range(2)]
    for u, v in chance.sample(places, 4):
        tone = chance.choice([light(colour, 0.22), dark(colour, 0.07)])
        pic.floor().rect(u, v, 26, 18, tone, 4)
    return pic.svg()


def rosette():
    pic = Picture()
    floor, inlay = pic.floor(), light(colours.PAVEMENT, 0.4)
    floor.circle(0, 0, 44, None, stroke=inlay, width=5)
    floor.star(0, 0, 38, inlay, 4, 0.3)
    return pic.svg()


def wave_mosaic():
    """200 units of the pattern down the middle of the promenade, along u."""
    pic = Picture()
    for v, colour in ((-13, light(colours.PROMENADE, 0.35)), (13, mix(colours.PROMENADE, CORAL, 0.2))):
        crests = "".join(f" Q {u + 25} {v + side} {u + 50} {v}" for u, side in zip(range(-100, 100, 50), (18, -18) * 2))
        pic.floor().path(f"M -100 {v}{crests}", None, stroke=colour, width=9)
    return pic.svg()


def lane_dashes():
    pic = Picture()
    for gap in range(4):
        pic.floor().rect(-32, (gap - 1.5) * layout.LANE_WIDTH - 2.5, 64, 5, colours.PAINT, 2)
    return pic.svg()


def arrow(turn):
    pic = Picture()
    outline = [(-34, -5), (8, -5), (8, -16), (36, 0), (8, 16), (8, 5), (-34, 5)]
    pic.floor().at(0, 0, turn=turn).polygon(outline, colours.PAINT)
    return pic.svg()


def lane_arrow():
    """Marks a lane that cars rush through."""
    pic = Picture()
    for step in range(3):
        chevron = [(-12, -21), (4, -21), (22, 0), (4, 21), (-12, 21), (6, 0)]
        pic.floor().at(step * 30 - 30, 0).polygon(chevron, mix(SUN, ORANGE, 0.5 - step * 0.25), stroke=WHITE, width=3)
    return pic.svg()


def zebra():
    """Across a road that runs along v."""
    pic = Picture()
    for u in spread(-42, 42, 5):
        pic.floor().rect(u - 4.5, -26, 9, 52, colours.PAINT, 1.5)
    return pic.svg()


def parking_bays():
    pic = Picture()
    for bay in range(7):
        pic.floor().rect(bay * 62 - 188, -48, 4, 96, colours.PAINT, 2)
    pic.floor().rect(-188, 46, 376, 4, colours.PAINT, 2)
    return pic.svg()


def sprites():
    yield "ground_block", block()
    yield "ground_pool", pool()
    yield "ground_hotel", hotel_grounds()
    for index in range(3):
        yield f"ground_flagstones_{index}", flagstones(index, colours.PAVEMENT)
    yield "ground_rosette", rosette()
    yield "ground_mosaic", wave_mosaic()
    yield "ground_lane_dashes", lane_dashes()
    for name, turn in (("u", 0), ("v", 90), ("back_u", 180), ("back_v", 270)):
        yield f"ground_arrow_{name}", arrow(turn)
    yield "ground_lane_arrow", lane_arrow()
    yield "ground_zebra", zebra()
    yield "ground_parking_bays", parking_bays()
