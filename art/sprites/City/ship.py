"""The cruise ship."""

from kit.iso import Picture
from kit.palette import BLUE, CORAL, INK, NAVY, ORANGE, RED, SKY, SUN, TEAL, WHITE, WOOD, light
from kit.pen import spread
from sprites.City.parts import hulls, props
from sprites.City.parts.colours import MARBLE, PARTY

LENGTH, BEAM, FREEBOARD, DECK = 620, 150, 76, 34
# Each deck's ends, measured from amidships towards the bow, and its width.
DECKS = ((-200, 170, 124), (-170, 146, 112), (-136, 122, 100))


def funnel(pic):
    for z, height, colour in ((0, 22, CORAL), (22, 12, WHITE), (34, 10, CORAL), (44, 9, NAVY)):
        pic.block(0, 0, z, 38, 48, height, colour, radius=18)
    pic.floor(53).ellipse(0, 0, 12, 17, INK)


def cabins(pic, heading):
    for level, (stern, bow, width) in enumerate(DECKS):
        z, near, length = FREEBOARD + level * DECK, min(stern * heading, bow * heading), bow - stern
        walls = pic.box(-width / 2, near, z, width, length, DECK - 5, MARBLE, radius=22)
        for wall in walls[:2]:
            for x in spread(22, wall.width - 22, round((wall.width - 44) / 24)):
                wall.rect(x - 9, 6, 18, 15, (BLUE, SKY), 4)
        pic.box(-width / 2 - 4, near - 4, z + DECK - 5, width + 8, length + 8, 5, TEAL, top=WHITE, radius=26)
    return FREEBOARD + len(DECKS) * DECK


def bridge(pic):
    pic.block(0, 0, 0, 84, 44, 8, MARBLE, radius=14)
    pic.block(0, 0, 8, 82, 42, 14, BLUE, radius=14)
    pic.block(0, 0, 22, 92, 50, 5, WHITE, radius=16)
    pic.pole(0, 0, 27, 56, WHITE, 4)
    pic.upright(18, 0, 35).ball(0, 0, 9, MARBLE)


def pool_deck(pic):
    props.pool(pic, -34, -24, 68, 48, radius=14)
    props.swim_ring(pic.at(6, 0, 4, 0.8))


def foredeck(pic):
    pic.floor().circle(0, 0, 32, TEAL, stroke=WHITE, width=3)
    pic.floor().star(0, 0, 22, WHITE)


def bunting(pic, start, end):
    pic.line([start, end], WHITE, 1.6)
    for i, part in enumerate(spread(0, 1, 12)):
        spot = pic.upright(*(a + (b - a) * part for a, b in zip(start, end)))
        spot.polygon([(-6, 0), (6, 0), (0, -14)], PARTY[i % 6])


def ship(pic, heading, under_way):
    pic.shadow_of(hulls.outline(LENGTH * 0.92, BEAM, heading), 60)
    if under_way:
        hulls.wake(pic, LENGTH, BEAM, heading)
    pic.floor().polygon(hulls.outline(LENGTH * 0.93, BEAM, heading), WHITE, opacity=0.8)
    hulls.hull(pic, LENGTH, BEAM, heading, ((9, RED), (50, NAVY), (55, SUN), (FREEBOARD, WHITE)), light(WOOD, 0.4))
    for v in spread(-230, 120, 12):
        pic.left(-BEAM * 0.475, v * heading, 33).circle(0, 0, 6, SKY, stroke=WHITE, width=2.4)
    foredeck(pic.at(0, 226 * heading, FREEBOARD))
    pool_deck(pic.at(0, -252 * heading, FREEBOARD))
    top = cabins(pic, heading)
    pic.floor(top).rect(-44, min(-128 * heading, 114 * heading), 88, 242, light(WOOD, 0.4), 18)
    fittings = ((88, bridge), (34, lambda spot: props.parasol(spot.at(-20, 0, 0, 0.6), SUN)), (-20, funnel),
                (-88, funnel))
    for v, draw in fittings[::heading]:
        draw(pic.at(0, v * heading, top))
    for v in spread(-150, 110, 4):
        pic.block(-BEAM / 2, v * heading, FREEBOARD + 2, 16, 44, 9, ORANGE, top=WHITE, radius=7.5)
    pic.pole(0, 296 * heading, FREEBOARD, 26, WHITE)
    bunting(pic, (0, 88 * heading, top + 82), (0, 296 * heading, FREEBOARD + 26))


def sprites():
    yield "ship_come", Picture.of(ship, 1, True).outlined().svg(0.7)
    yield "ship_leave", Picture.of(ship, -1, True).outlined().svg(0.7)
    yield "ship_remain", Picture.of(ship, 1, False).outlined().svg(0.85)
