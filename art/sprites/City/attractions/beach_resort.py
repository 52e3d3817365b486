"""The beach resort: terraces and straw roofs around a pool with a slide."""

from kit.iso import door, windows
from kit.palette import BLUE, CORAL, INK, ORANGE, PINK, RED, SAND, SUN, TEAL, WHITE, WOOD, light
from kit.pen import shaded
from sprites.City.attractions.design import Design
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import MARBLE, THATCH, TIMBER, WATER


def hut(pic):
    pic.round_shadow(0, 0, 34, 60)
    pic.cylinder(0, 0, 0, 33, 56, [light(THATCH, 0.5), light(THATCH, 0.3)])
    door(pic.upright(-20, -26), 0, 0, 22, 40, TEAL, arched=True)
    facade.thatch(pic, 0, 0, 60, 44, 60)


def terraces(pic, floors):
    pic.shadow(-100, 78, 248, 72, 110)
    for floor in range(floors):
        u, z = -100 + floor * 34, floor * 54
        du = 148 - u
        walls = facade.storey(pic, u + 6, 88, z, du - 10, 60, 46, MARBLE)
        windows(walls.right, round(du / 40), 3, 28, 33, frame=TEAL, panes=2, sill=False)
        windows(walls.left, 1, 8, 36, 26, frame=TEAL, panes=2)
        pic.box(u, 76, z + 46, du, 76, 8, WHITE, top=SAND, radius=10)
    for floor in range(floors - 1):
        u = -100 + floor * 34
        props.parasol(pic.at(u + 14, 104, floor * 54 + 54, 0.62), (CORAL, SUN)[floor % 2])
        facade.glass_rail(pic, u, 76, floor * 54 + 54, 148 - u, 76)
        for along in range(int(u) + 30, 140, 58):
            props.bush(pic.upright(along, 76, floor * 54 + 46), 9, PINK)
    top, left = floors * 54, -100 + (floors - 1) * 34
    props.pool(pic, left + 16, 92, 52, 44, top, 10)
    props.palm(pic.at(136, 136, top), 70, 10)
    pic.pole(108, 104, top, 36, TIMBER, 5)
    facade.thatch(pic, 108, 104, top + 36, 32, 38)
    if floors > 3:
        emblems.sunset(pic.right(56, 148, top + 44).lit())


def slide(pic, height):
    pic.round_shadow(120, 20, 18, 60)
    pic.cylinder(120, 20, 0, 14, height, WHITE)
    pic.cylinder(120, 20, height, 22, 5, CORAL)
    props.parasol(pic.at(120, 20, height + 5, 0.85), SUN, height=40)
    chute = pic.upright(120, 20)
    curve = (f"M-8 {height - 6} C70 {height - 22} 52 {height * 0.45} 0 {height * 0.42} "
             f"C-56 {height * 0.36} -14 -22 -52 -44")
    chute.at(0, -4).path(curve, None, stroke=shaded(ORANGE), width=20)
    chute.path(curve, None, stroke=SUN, width=19)
    chute.path(curve, None, stroke=light(WATER, 0.3), width=9)
    for x, y in ((-64, -44), (-52, -52), (-42, -48)):
        chute.circle(x, y, 6, WHITE)


def flamingo(pic):
    props.swim_ring(pic, PINK)
    pen = pic.upright(-8, 4, 3)
    pen.path("M0 0 C-8 8 6 16 0 22 Q-4 25 -7 21", None, stroke=PINK, width=5)
    pen.line([(-8, 21), (-11, 17)], INK, 3)


def draw(pic, look):
    deck = pic.box(-100, -70, 0, 250, 220, 3, light(WOOD, 0.35), radius=14).top
    for v in range(12, 214, 12):
        deck.line([(5, v), (245, v)], WOOD, 1, opacity=0.5)
    if look == 1:
        props.palm(pic.at(132, 132, 3), 130, -12)
        for u in (72, -44):
            hut(pic.at(u, 106, 3, 1.1))
    else:
        terraces(pic, 3 if look == 2 else 5)
    props.pool(pic, -84, -50, 176, 104, 3, 36)
    flamingo(pic.at(-44, 14, 7, 1.3))
    props.swim_ring(pic.at(16, 26, 7), SUN)
    pic.upright(-14, -22, 13).ball(0, 0, 8, CORAL)
    if look == 1:
        for u in (132, 110):
            props.lounger(pic.at(u, -20, 3), CORAL)
        props.parasol(pic.at(122, 22, 3), TEAL)
    else:
        slide(pic, 50 + 30 * look)
    props.palm(pic.at(-92, 62, 3), 70 + 10 * look, -14)


def loungers(pic):
    props.parasol(pic.at(0, 20), CORAL)
    for u, colour in ((18, TEAL), (-18, SUN)):
        props.lounger(pic.at(u, -2), colour)


def sandcastle(pic):
    sand = shaded(SAND, 0.35)
    pic.round_shadow(0, 0, 26, 16)
    pic.block(0, 0, 0, 38, 38, 16, sand).right.arch(13, 0, 12, 13, TIMBER)
    for u, v, z, radius in ((18, 18, 0, 8), (0, 0, 16, 11), (18, -18, 0, 8), (-18, 18, 0, 8), (-18, -18, 0, 8)):
        pic.lathe(u, v, z, [(radius, 0), (radius * 0.8, 24), (radius, 25), (0, 38)], sand, 16, cap=False)
    facade.pennant(pic, 0, 0, 52, RED, 18)


def lifeguard_tower(pic):
    pic.shadow(-18, -18, 36, 36, 50)
    for u, v in ((16, 16), (16, -16), (-16, 16), (-16, -16)):
        pic.pole(u, v, 0, 38, WHITE, 4)
    pic.block(0, 0, 36, 44, 44, 4, WOOD)
    cabin = pic.block(0, 0, 40, 32, 32, 32, WHITE)
    cabin.right.rect(5, 12, 22, 14, BLUE, 2)
    cabin.left.circle(16, 16, 8, None, stroke=RED, width=4.5)
    pic.hip_roof(-22, -22, 72, 44, 44, 16, RED, courses=1)


DESIGN = Design("BeachResort", TEAL, CORAL, light(SAND, 0.1), emblems.sunset, draw,
                (loungers, sandcastle, lifeguard_tower))
