"""The toll station: a booth, a lamp and a barrier for each lane, and the office beside them."""

from kit.iso import Picture, door, window, windows
from kit.palette import BLUE, CORAL, CREAM, GRASS, INK, NAVY, RED, STONE, SUN, WHITE
from kit.pen import shaded
from map.colours import SOIL
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.figures import TAN

ARM = 50


def booth(pic):
    pic.shadow(-22, -10, 44, 20, 50)
    island = pic.box(-34, -11, 0, 68, 22, 5, SUN, radius=9)
    for x in range(10, 56, 12):
        island.right.rect(x, 0, 6, 5, INK)
    walls = facade.storey(pic, -20, -9, 5, 40, 18, 56, CREAM)
    for wall in walls[:2]:
        wall.rect(0, 0, wall.width, 20, BLUE)
        window(wall, wall.width / 2, 24, wall.width - 9, 24)
    walls.right.rect(13, 24, 15, 7, NAVY, 3)
    walls.right.circle(20.5, 36, 6.5, TAN)
    walls.right.rect(13, 39, 15, 5, NAVY, 2.5)
    emblems.coin(walls.right.at(20, 10, 0.15))
    pic.hip_roof(-25, -14, 60, 50, 28, 11, CORAL, courses=1)
    pic.pole(0, 0, 73, 10, NAVY, 4)
    pic.cylinder(-28, 0, 5, 3, 14, SUN)


def barrier(pic):
    pic.shadow(-4, -4, 8, 8, 20)
    pic.block(0, 0, 0, 9, 9, 27, SUN)
    arm = pic.left(-5, 0, 22).at(0, 0, turn=72)
    arm.rect(-6, -3, ARM + 6, 6, WHITE, 3)
    for x in range(6, ARM - 4, 16):
        arm.rect(x, -3, 8, 6, RED)
    arm.circle(0, 0, 3.4, NAVY)


def roadworks(pic):
    """A lane that is not built yet: bare earth behind a barricade."""
    earth = pic.floor()
    earth.rect(-62, -27, 150, 54, SOIL, 8)
    for u, v, radius in ((-10, 12, 4), (14, -14, 3), (66, 10, 5), (74, -12, 3)):
        earth.circle(u, v, radius, shaded(SOIL))
    props.traffic_cone(pic.at(40, 0, 0, 1.3))
    for v in (19, -19):
        pic.pole(-52, v, 0, 30, WHITE, 4)
    board = pic.left(-54, 26, 15)
    board.rect(0, 0, 52, 15, WHITE, 2)
    for x in (3, 19, 35):
        board.polygon([(x, 0), (x + 8, 0), (x + 14, 15), (x + 6, 15)], RED)


def lamp(pen):
    pen.rect(-14, -14, 28, 28, INK, 8, stroke=WHITE, width=2.4)
    pen.line([(0, -7), (0, 7)], GRASS, 4.4)
    pen.line([(-7, 1), (0, 8), (7, 1)], GRASS, 4.4)


def office(pic):
    walls = facade.storey(pic, -55, -45, 0, 110, 90, 72, CREAM, base=BLUE)
    windows(walls.left, 2, 24, 24, 32, panes=2)
    door(walls.right, 30, 0, 26, 52, BLUE)
    window(walls.right, 78, 24, 36, 32, panes=2)
    pic.hip_roof(-63, -53, 72, 126, 106, 36, CORAL)
    pic.pole(0, 0, 108, 20, STONE, 6)
    emblems.coin(pic.upright(0, 0, 148).at(0, 0, 0.56))


def sprites():
    yield "toll_booth", Picture.of(booth).outlined().svg()
    yield "toll_barrier", Picture.of(barrier).svg()
    yield "toll_roadworks", Picture.of(roadworks).svg()
    yield "toll_lamp", Picture.flat(lamp).svg()
    yield "toll_office", Picture.of(office).outlined().svg()
