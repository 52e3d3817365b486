"""The hotel, which is the city's landmark, and the lounge on the pier."""

from kit.iso import Picture, door, window, windows
from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, PINK, RED, SAND, SKY, SUN, TEAL, WHITE, mix
from kit.pen import spread
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, LAMPLIT, MARBLE

WALL = mix(CREAM, SAND, 0.35)
ROSE = mix(PINK, SAND, 0.5)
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


def wing(pic, u, floors):
    top = rooms(pic, u, -60, 125, 170, floors, WALL)
    pic.hip_roof(u - 4, -64, top, 133, 178, 40, CORAL, inset=34)
    pic.cylinder(u + 62, 25, top + 44, 17, 20, WHITE)
    pic.dome(u + 62, 25, top + 64, 20, 26, TEAL)
    facade.pennant(pic, u + 62, 25, top + 88, SUN)


def tower(pic, floors, grand):
    top = rooms(pic, -70, -84, 140, 180, floors, ROSE)
    crown = facade.storey(pic, -56, -70, top, 112, 130, 54, WALL)
    windows(crown.left, 3, 10, 18, 30, arched=True)
    crown.right.rect(4, 10, 104, 32, NAVY, 6)
    for x in spread(8, 104, 5 if grand else 3):
        crown.right.lit().star(x, 26, 10, SUN)
    top = facade.slab(pic, -56, -70, top + 54, 112, 130, WHITE, height=8)
    if not grand:
        pic.hip_roof(-60, -74, top, 120, 138, 44, CORAL)
        return
    pic.cylinder(0, -5, top, 50, 10, GOLD)
    pic.dome(0, -5, top + 10, 48, 70, [TEAL, mix(TEAL, WHITE, 0.25)])
    pic.lathe(0, -5, top + 76, [(11, 0), (7, 6), (7, 16), (10, 18), (0, 32)], GOLD, 16)
    facade.pennant(pic, 0, -5, top + 104, CORAL)


def hotel(pic, grand):
    lobby = facade.storey(pic, -200, -95, 0, 400, 215, LOBBY, WALL, base=ROSE)
    windows(lobby.left, 4, 18, 30, 50, arched=True, panes=2, glass=LAMPLIT)
    for x in (30, 76, 122, 278, 324, 370):
        window(lobby.right, x, 16, 30, 48, panes=2, glass=LAMPLIT)
    for u in (152, 106, 60, -96, -142, -188):
        pic.awning("right", u, -95, 74, 36, [CORAL, WHITE], depth=13, stripe=7)
    door(lobby.right, 200, 0, 56, 60, GOLD)
    facade.slab(pic, -200, -95, LOBBY, 400, 215, WHITE, SAND)
    wing(pic, 70, 3 if grand else 2)
    tower(pic, 5 if grand else 3, grand)
    wing(pic, -195, 3 if grand else 2)
    facade.front_rail(pic, -202, -97, LOBBY + 10, 404, 215)
    pic.floor().rect(-22, -140, 44, 45, RED)
    for u in (44, -44):
        facade.column(pic, u, -128, 0, 72, trim=GOLD, radius=5)
    pic.box(-54, -138, 72, 108, 44, 12, WHITE).right.rect(0, 3, 108, 4, GOLD)
    gable = pic.gable_roof(-52, -136, 84, 104, 48, 30, CORAL, WALL, along="v")
    facade.badge(gable, 52, 12, 12, emblems.sunset, GOLD)
    for u in (180, 76, -76, -180):
        props.flower_pot(pic.at(u, -112), CORAL)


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
    yield "hotel", Picture.of(hotel, True).svg()
    yield "hotel_plain", Picture.of(hotel, False).svg(0.6)
    yield "hotel_sign", Picture.of(vacancy_sign).svg()
    yield "lounge", Picture.of(lounge).svg()
