"""The roadside billboard, which advertises the newest attraction and grows showier with each block."""

from kit.iso import Picture
from kit.palette import BLUE, CORAL, NAVY, ORANGE, PINK, PURPLE, SEA, SKY, STONE, SUN, TEAL, WHITE, WOOD, light
from kit.pen import spread
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, TIMBER

WIDTH, HEIGHT, LEGS = 240, 140, 70
# The colours of frame and legs, by the first block that has them.
MATERIALS = {1: (WOOD, TIMBER), 3: (WHITE, STONE), 5: (NAVY, STONE), 8: (GOLD, NAVY)}
POSTERS = ((emblems.sunset, SKY), (emblems.clapper, CORAL), (emblems.wheel, light(SUN, 0.3)), (emblems.roadster, TEAL),
           (emblems.gem, PURPLE), (emblems.watch, ORANGE), (emblems.gamepad, PINK), (emblems.planet, BLUE),
           (emblems.chart, light(SUN, 0.3)), (emblems.cocktail, SEA))


def poster(pen, emblem, colour):
    pen.rect(-112, -62, 224, 124, (colour, light(colour, 0.35)), 3)
    pen.path("M-112 -62 L-112 -38 Q-84 -24 -56 -38 Q-28 -52 0 -38 Q28 -24 56 -38 Q84 -52 112 -38 L112 -62 Z", WHITE,
             opacity=0.4)
    pen.star(-50, 0, 60, WHITE, 14, 0.84)
    emblem(pen.at(-50, 0, 0.86))
    for x in spread(18, 106, 3):
        pen.star(x, 34, 14, SUN, stroke=WHITE, width=2.5)
    pen.polygon([(22, -24), (74, -24), (74, -38), (104, -14), (74, 10), (74, -4), (22, -4)], NAVY, stroke=WHITE,
                width=4)


def billboard(pic, block):
    frame, legs = MATERIALS[max(first for first in MATERIALS if first <= block)]
    if block >= 7:
        crest = pic.right(0, 0, LEGS + HEIGHT).lit()
        crest.ellipse(0, 0, 64, 34, frame)
        for x, y, size in ((-40, 26, 15), (40, 26, 15), (0, 38, 24))[0 if block >= 9 else 2:]:
            crest.star(x, y, size, SUN, stroke=WHITE, width=3)
    if block >= 4:
        for u in (114, -114):
            facade.pennant(pic, u, 0, LEGS + HEIGHT, CORAL, 40)
    board = props.panel(pic, WIDTH, HEIGHT, LEGS, frame, legs)
    poster(board, *POSTERS[block - 1])
    if block >= 5:
        for y in (-66, 66):
            facade.bulbs(board, -WIDTH / 2, y, WIDTH)
    pic.box(-WIDTH / 2, -20, LEGS - 6, WIDTH, 17, 5, legs)
    for u in spread(-WIDTH / 2, WIDTH / 2, 3):
        pic.block(u, -16, LEGS - 1, 14, 7, 7, NAVY, top=light(SUN, 0.5))
    for u in (96, 60, -58, -96):
        props.bush(pic.upright(u, -12), 15, PINK if block > 1 else None)


def sprites():
    for block in range(1, len(POSTERS) + 1):
        yield f"billboard_{block}", Picture.of(billboard, block).outlined().svg(0.8)
