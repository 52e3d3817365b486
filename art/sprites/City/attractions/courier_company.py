"""The courier company: a depot under a giant parcel with wings."""

from kit.iso import door, windows
from kit.palette import BLUE, CREAM, INK, NAVY, ORANGE, RED, SKY, STONE, SUN, WHITE, WOOD, light
from kit.pen import shaded, spread
from sprites.City.attractions.design import Design, Motion
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import CARDBOARD, GOLD, PANE, TYRE
from sprites.City.parts.vehicles import VAN, Car, car


def shutter(wall, x, width, is_open):
    wall.rect(x - 4, 0, width + 8, 68, SUN)
    for y in range(4, 64, 14):
        for edge in (x - 4, x + width):
            wall.rect(edge, y, 4, 7, INK)
    wall.rect(x, 0, width, 63, NAVY)
    if is_open:
        for left, y in ((6, 0), (24, 0), (14, 16)):
            wall.rect(x + left, y, 17, 15, CARDBOARD, 1)
    low = 40 if is_open else 0
    wall.rect(x, low, width, 63 - low, light(STONE, 0.5))
    for y in range(low + 6, 63, 7):
        wall.rect(x, y, width, 1.2, STONE)


def winged_parcel(pic, colour=CARDBOARD):
    pic.cylinder(0, 0, 0, 12, 22, STONE)
    for flip in (False, True):
        emblems.wing(pic.upright(0, 0, 66).at(-62 if flip else 62, 0, 1.15, flip=flip))
    box = pic.block(0, 0, 22, 66, 66, 68, colour)
    box.top.rect(0, 26, 66, 14, RED)
    box.left.rect(26, 0, 14, 68, RED)
    box.right.rect(26, 12, 32, 24, WHITE, 2)
    for x in (31, 35, 41, 44, 50, 53):
        box.right.rect(x, 16, 1.8, 10, INK)
    box.right.line([(14, 40), (14, 56)], INK, 3)
    box.right.line([(8, 50), (14, 57), (20, 50)], INK, 3)


def draw(pic, look):
    du, dv = (200, 180) if look == 1 else (246, 214)
    walls = facade.storey(pic, -100, -70, 0, du, dv, 88, CREAM, base=STONE)
    for wall in walls[:2]:
        wall.rect(0, 72, wall.width, 16, ORANGE)
    for i, x in enumerate(spread(8, dv - 8, 2 if look == 1 else 3)):
        shutter(walls.left, x - 25, 50, i % 2 == 0)
    facade.shopfront(walls.right, 38, 46, BLUE)
    shutter(walls.right, 138, du - 152, True)
    door(walls.right, 100, 0, 38, 56, BLUE)
    pic.box(-28, -88, 62, 56, 18, 6, BLUE)
    top = facade.slab(pic, -100, -70, 88, du, dv, BLUE, light(STONE, 0.4), height=8)
    teeth = 3 if look == 1 else 2
    tooth = du / 3 if look == 1 else 52
    if look > 1:
        floors = 1 if look == 2 else 2
        office = facade.storey(pic, 10, -50, top, 130, 180, 16 + floors * 50, ORANGE)
        for wall in office[:2]:
            for floor in range(floors):
                windows(wall, round(wall.width / 42), 22 + floor * 48, 28, 28, panes=2)
        roof = facade.slab(pic, 10, -50, top + 16 + floors * 50, 130, 180, WHITE, SKY)
        if look == 3:
            for v in (100, -20):
                props.crate(pic, 100, v, roof, 34)
        winged_parcel(pic.at(72, 40, roof, 1.0 + 0.18 * (look - 2)), GOLD if look == 3 else CARDBOARD)
    for i in reversed(range(teeth)):
        u = -100 + i * tooth
        pic.extrude_v([(u, top), (u + tooth, top), (u, top + 26)], -70, dv, BLUE)
        lights = pic.left(u, dv - 70, top)
        for x in spread(4, dv - 4, 7):
            lights.rect(x - 10, 6, 20, 15, (PANE, light(SKY, 0.5)))
        pic.line([(u, -70, top + 26), (u, dv - 70, top + 26)], WHITE, 2.5)
    if look == 1:
        winged_parcel(pic.at(0, 20, top + 22, 0.9))


def van(pic):
    car(pic.at(0, 0, 0, 0.78), Car(VAN, ORANGE, WHITE, "parcel"), -1)


def pallet(pic):
    pic.shadow(-26, -24, 52, 48, 30)
    pic.box(-26, -24, 0, 52, 48, 5, WOOD)
    for u, v, z, size in ((12, 11, 5, 23), (-12, 11, 5, 22), (12, -12, 5, 20), (-12, -12, 5, 17), (2, 11, 28, 21)):
        props.crate(pic, u, v, z, size, tape=RED)


def forklift(pic):
    pic.shadow(-16, -34, 32, 62, 30)
    body = pic.box(-15, -8, 5, 30, 38, 20, SUN, radius=4)
    for x in (8, 30):
        body.left.ellipse(x, 2, 7, 8, TYRE)
        body.left.circle(x, 2, 3, WHITE)
    pic.block(0, 16, 25, 18, 6, 14, NAVY)
    for u, v in ((12, 24), (-12, 24), (12, -6), (-12, -6)):
        pic.pole(u, v, 25, 28, NAVY)
    pic.box(-15, -9, 53, 30, 36, 3, shaded(SUN, 0.3))
    for u in (8, -8):
        pic.pole(u, -11, 3, 56, INK, 4)
    props.crate(pic, 0, -24, 12, 22, tape=RED)


def drone(pic):
    pen = pic.upright()
    pen.line([(0, 0), (0, -16)], INK, 1.6)
    props.crate(pic, 0, 0, -32, 14, tape=RED)
    pen.line([(-22, 8), (-20, 2), (20, 2), (22, 8)], NAVY, 3.4)
    pen.ellipse(0, 2, 12, 7, ORANGE)
    pen.circle(-3, 1, 3, WHITE)
    for x in (-22, 22):
        pen.ellipse(x, 10, 14, 3.6, WHITE, opacity=0.85)


DESIGN = Design("CourierCompany", ORANGE, BLUE, light(STONE, 0.45), emblems.parcel, draw, (van, pallet, forklift),
                (Motion("glide", "courier_drone", (-50, 30, 210), {"": drone}, first=6,
                        path=((0, 0), (90, -130), (0, 0))),))
