"""The watch store: a timbered workshop around a clock tower."""

from kit.iso import door, window, windows
from kit.palette import CORAL, CREAM, LEAF, NAVY, SAND, SKY, STONE, TEAL, WHITE, WOOD, light, mix
from kit.pen import arc, shaded, spread
from sprites.City.attractions.design import Design
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, TIMBER

GREEN = mix(LEAF, mix(TEAL, NAVY, 0.4), 0.65)
BRICK = mix(CORAL, WOOD, 0.55)


def gear(pen, radius, colour=GOLD):
    for shift, tone in ((3, shaded(colour, 1.5)), (0, colour)):
        for turn in range(0, 360, 40):
            pen.at(shift, 0, turn=turn).rect(radius * 0.6, -radius * 0.15, radius * 0.4, radius * 0.3, tone, 1.5)
        pen.circle(shift, 0, radius * 0.55, None, stroke=tone, width=radius * 0.5)


def bricks(wall):
    for row, y in enumerate(range(16, int(wall.height) - 10, 13)):
        for x in range(6 + row % 2 * 14, int(wall.width) - 14, 30):
            wall.rect(x, y, 11, 4.5, light(BRICK, 0.22), 1)


def hall(pic, du, dv, floors, roof):
    walls = facade.storey(pic, -100, -56, 0, du, dv, 84, BRICK, base=STONE)
    for wall in walls[:2]:
        bricks(wall)
    places = [(walls.left, x) for x in spread(6, dv - 6, 3)] + [(walls.right, x) for x in (30, 172, 220) if x < du]
    for i, (wall, x) in enumerate(places):
        window(wall, x, 18, 36, 50, GREEN, (light(SKY, 0.4), WHITE))
        emblems.watch(wall.lit().at(x, 42, 0.42), (TIMBER, NAVY, CORAL)[i % 3])
    top = facade.slab(pic, -100, -56, 84, du, dv, TIMBER, height=6, over=4)
    for _ in range(floors):
        for wall in facade.storey(pic, -102, -58, top, du + 4, dv + 4, 50, CREAM)[:2]:
            bays = round(wall.width / 46)
            for i in range(bays + 1):
                wall.rect((wall.width - 4) * i / bays, 0, 4, 50, TIMBER)
            windows(wall, bays, 14, 20, 24, margin=2, panes=2, frame=GREEN)
        top = facade.slab(pic, -100, -56, top + 50, du, dv, TIMBER, height=5, over=4)
    gable = pic.gable_roof(-100, -56, top, du, dv, 66, roof, CREAM, eaves=9)
    gear(gable.at(dv / 2 - 20, 22), 20)
    gear(gable.at(dv / 2 + 14, 28), 15, CORAL)
    gear(gable.at(dv / 2 + 36, 13), 11, TEAL)


def draw(pic, look):
    hall(pic, 246 if look == 3 else 204, 140 + 20 * look, 0 if look == 1 else 1,
         mix(NAVY, TEAL, 0.2) if look == 3 else GREEN)
    height = (132, 196, 252)[look - 1]
    # Only the front of the tower's shaft stands clear of the hall.
    shaft = facade.storey(pic, -36, -76, 0, 72, 22, height, SAND, base=STONE)
    eaves = 90 if look == 1 else 145
    pic.face([(-36, -55, eaves), (-36, -4, eaves + 42), (-36, -4, height), (-36, -55, height)], SAND)
    door(shaft.right, 36, 0, 42, 62, GREEN, arched=True)
    for z in range(86, height - 36, 54):
        windows(shaft.right, 2, z, 14, 32, arched=True)
    pic.block(0, -40, height, 88, 88, 7, WHITE)
    clock = pic.block(0, -40, height + 7, 82, 82, 84, GOLD if look == 3 else CREAM)
    for wall in clock[:2]:
        wall.rect(4, 4, 74, 76, GREEN, 4)
        emblems.dial(wall.lit().at(41, 42, 0.74))
    top = height + 91
    pic.hip_roof(-48, -88, top, 96, 96, 30 + 14 * look, GOLD if look == 3 else GREEN)
    if look > 1:
        for u, v in ((42, -82), (-42, 2), (-42, -82)):
            pic.lathe(u, v, top + 4, [(7, 0), (7, 10), (0, 28)], GOLD, 12)
    facade.pennant(pic, 0, -40, top + 32 + 14 * look, CORAL, 26)


def giant_watch(pic):
    emblems.watch(props.plinth(pic, 14).at(0, 38, 0.78), CORAL)


def hourglass(pic):
    pic.round_shadow(0, 0, 20, 40)
    pic.cylinder(0, 0, 0, 20, 6, WOOD)
    pen = pic.upright(0, 0, 4)
    pen.path("M-18 0 C-22 22 -3 26 -3 32 C-3 38 -22 42 -18 62 L18 62 C22 42 3 38 3 32 C3 26 22 22 18 0 Q0 -8 -18 0 Z",
             light(SKY, 0.4))
    pen.path("M-16 2 Q0 -5 16 2 L1 17 L1 33 L12 46 L-12 46 L-1 33 L-1 17 Z", GOLD)
    for x in (-23, 23):
        pen.line([(x, 2), (x, 62)], TIMBER, 3.4)
    pic.cylinder(0, 0, 68, 20, 6, WOOD)


def sundial(pic):
    pic.round_shadow(0, 0, 26, 10)
    pic.cylinder(0, 0, 0, 28, 10, STONE, top=LEAF)
    for i, (u, v) in enumerate(arc(0, 0, 21, steps=12)):
        pic.floor(11).circle(u, v, 3.6, CORAL if i % 3 else WHITE)
    gear(pic.upright(0, 0, 36), 26)


DESIGN = Design("WatchStore", GREEN, GOLD, mix(SAND, STONE, 0.4), emblems.watch, draw,
                (giant_watch, hourglass, sundial))
