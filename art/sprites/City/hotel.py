"""The hotel, which is the city's landmark, and the lounge on the pier."""

from kit.iso import Picture, door, window, windows
from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, RED, SAND, SKY, SUN, TEAL, WHITE, mix
from kit.pen import spread
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, LAMPLIT, MARBLE

WALL = mix(SAND, SUN, 0.22)
ROSE = mix(CORAL, CREAM, 0.42)
LOBBY = 84
FLOOR = 52


def rooms(pic, u, v, du, dv, floors, colour):
    """Floors of balconied rooms on top of the lobby. Returns the height of their roof."""
    walls = facade.storey(pic, u, v, LOBBY + 10, du, dv, floors * FLOOR + 6, colour)
    for side, wall in enumerate(walls[:2]):
        for x in (0, wall.width - 6):
            wall.rect(x, 0, 6, wall.height - 8, WHITE)
        for floor in range(floors):
            y = floor * FLOOR
            wall.rect(0, y, wall.width, 3, WHITE)
            for i, x in enumerate(spread(8, wall.width - 8, round(wall.width / 42))):
                lit = {"glass": LAMPLIT} if (i * 3 + floor * 2 + side) % 7 == 0 else {}
                window(wall, x, y + 12, 19, 31, panes=2, arched=True, sill=False, **lit)
                wall.rect(x - 15, y + 5, 30, 4, INK, opacity=0.15)
                wall.rect(x - 15, y + 8, 30, 3, WHITE)
                for bar in spread(x - 15, x + 15, 6):
                    wall.rect(bar - 0.7, y + 10, 1.4, 9, TEAL)
                wall.rect(x - 15, y + 18, 30, 2.2, TEAL)
    return facade.slab(pic, u, v, LOBBY + 16 + floors * FLOOR, du, dv, WHITE, height=8)


def wing(pic, v, floors):
    """Returns the height of its roof."""
    top = rooms(pic, -52, v, 132, 125, floors, WALL)
    pic.hip_roof(-56, v - 4, top, 140, 133, 38, CORAL, inset=38)
    return top + 42


def cupola(pic):
    pic.cylinder(0, 0, 0, 17, 20, WHITE)
    pic.dome(0, 0, 20, 20, 26, TEAL)
    facade.pennant(pic, 0, 0, 44, SUN)


def tower(pic, floors, grand):
    top = rooms(pic, -76, -70, 140, 140, floors, ROSE)
    crown = facade.storey(pic, -62, -56, top, 112, 112, 54, WALL)
    windows(crown.right, 3, 10, 18, 30, arched=True)
    crown.left.rect(4, 10, 104, 32, NAVY, 6)
    for x in spread(8, 104, 5 if grand else 3):
        crown.left.star(x, 26, 10, SUN)
    top = facade.slab(pic, -62, -56, top + 54, 112, 112, WHITE, height=8)
    if not grand:
        pic.hip_roof(-66, -60, top, 120, 120, 44, CORAL)
        return
    pic.cylinder(-6, 0, top, 50, 10, GOLD)
    pic.dome(-6, 0, top + 10, 48, 70, [TEAL, mix(TEAL, WHITE, 0.25)])
    pic.lathe(-6, 0, top + 76, [(11, 0), (7, 6), (7, 16), (10, 18), (0, 32)], GOLD, 16)
    facade.pennant(pic, -6, 0, top + 104, CORAL)


def hotel(pic, grand):
    """It faces the car park on its lower left, and it steps down to the right so that the restaurant shows."""
    lobby = facade.storey(pic, -85, -200, 0, 170, 400, LOBBY, WALL, base=ROSE)
    windows(lobby.right, 3, 18, 30, 50, arched=True, panes=2, glass=LAMPLIT)
    for v in (170, 124, 78, -78, -124, -170):
        window(lobby.left, 200 - v, 16, 30, 48, panes=2, glass=LAMPLIT)
        pic.awning("left", -85, v - 18, 74, 36, [CORAL, WHITE], depth=13, stripe=7)
    door(lobby.left, 200, 0, 56, 60, TEAL, GOLD)
    facade.slab(pic, -85, -200, LOBBY, 170, 400, WHITE, SAND)
    tower(pic.at(0, 126), 4 if grand else 3, grand)
    cupola(pic.at(14, -8, wing(pic, -70, 2)))
    wing(pic, -195, 1)
    facade.front_rail(pic, -87, -202, LOBBY + 10, 174, 404, TEAL)
    for v in (190, 101):
        props.flower_pot(pic.at(-100, v), CORAL)
    pic.floor().rect(-132, -22, 47, 44, RED)
    for v in (44, -44):
        facade.column(pic, -118, v, 0, 72, trim=GOLD, radius=5)
    pic.box(-128, -54, 72, 44, 108, 12, WHITE).left.rect(0, 3, 108, 4, GOLD)
    gable = pic.gable_roof(-126, -52, 84, 48, 104, 30, CORAL, WALL)
    facade.badge(gable, 52, 12, 12, emblems.sunset, GOLD)
    for v in (-101, -190):
        props.flower_pot(pic.at(-100, v), CORAL)


def vacancy_sign(pic):
    """The number of free rooms is written over its dark half."""
    board = props.panel(pic, 132, 66, 50, GOLD, NAVY)
    board.rect(-62, -29, 124, 58, INK, 6)
    board.rect(-57, -23, 42, 46, BLUE, 6)
    bed = board.at(-36, 0)
    bed.line([(-14, 11), (-14, -11), (-14, -5), (14, -5), (14, -11)], WHITE, 3.6)
    bed.circle(-7, 3, 4, WHITE)
    bed.rect(-1, -2, 16, 9, WHITE, 3)


def lounge(pic):
    walls = facade.storey(pic, -80, -60, 0, 160, 120, 76, MARBLE, base=BLUE)
    for x in spread(6, 114, 3):
        walls.left.circle(x, 42, 12, SKY, stroke=GOLD, width=4)
    for x in (28, 132):
        window(walls.right, x, 20, 28, 40, BLUE, panes=2, arched=True)
    door(walls.right, 80, 0, 40, 56, BLUE)
    pic.hip_roof(-90, -70, 76, 180, 140, 38, BLUE, inset=46)
    pic.awning("right", -30, -62, 72, 60, [BLUE, WHITE])
    for i in range(3):
        pic.cylinder(0, 0, 118 + i * 15, 21 - i * 1.5, 15, WHITE if i % 2 else CORAL)
    pic.cylinder(0, 0, 163, 24, 4, WHITE)
    pic.cylinder(0, 0, 167, 13, 20, SUN)
    pic.cone(0, 0, 187, 19, 22, CORAL)
    facade.pennant(pic, 0, 0, 206, BLUE, 24)


def sprites():
    yield "hotel", Picture.of(hotel, True).outlined().svg()
    yield "hotel_plain", Picture.of(hotel, False).svg(0.4)
    yield "hotel_sign", Picture.of(vacancy_sign).outlined().svg()
    yield "lounge", Picture.of(lounge).outlined().svg()
