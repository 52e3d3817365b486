"""The theme park: a castle gate, a big top and a wheel that really turns."""

import math

from kit.iso import window
from kit.palette import BLUE, CORAL, CREAM, GRASS, NAVY, PINK, PURPLE, RED, SUN, TEAL, WHITE, light
from kit.pen import arc, shaded, spread
from sprites.City.attractions.design import LOOK_STAGES, Design, Motion
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GLOW, GOLD, PARTY

WHEEL = (84, 84)
WHEEL_RADII = {1: 84, 2: 108, 3: 128}
WHEEL_CLEARANCE = {1: 62, 2: 76, 3: 96}
CASTLE = light(PINK, 0.6)


def hub_height(look):
    return WHEEL_RADII[look] + WHEEL_CLEARANCE[look]


def wheel(look):
    def draw_wheel(pic):
        pen, radius = pic.upright(), WHEEL_RADII[look]
        seats = arc(0, 0, radius, steps=8 if look == 1 else 12)
        for seat in seats:
            pen.line([(0, 0), seat], WHITE, 3.6)
        pen.circle(0, 0, radius, None, stroke=CORAL, width=8)
        pen.circle(0, 0, radius * 0.62, None, stroke=SUN, width=5)
        for x, y in arc(0, 0, radius, steps=len(seats) * 4):
            pen.circle(x, y, 2.2, GLOW)
        if look == 3:
            pen.star(0, 0, radius * 0.6, None, 12, 0.62, stroke=TEAL, width=4)
        for i, (x, y) in enumerate(seats):
            pen.circle(x, y, 16, PARTY[(i + 1) % (4 if look == 1 else 6)], stroke=WHITE, width=2.5)
            pen.circle(x, y, 8, light(BLUE, 0.7))
        pen.circle(0, 0, 20, CORAL, stroke=WHITE, width=3)
        pen.star(0, 0, 14, SUN)

    return draw_wheel


def turret(pic, u, v, radius, height, roof):
    pic.cylinder(u, v, 0, radius, height, CASTLE)
    pic.lathe(u, v, height - 12, [(radius, 0), (radius + 4, 6), (radius + 4, 12)], WHITE)
    window(pic.upright(u - radius * 0.7, v - radius * 0.7, height - 40), 0, 0, 11, 20, arched=True, sill=False)
    pic.cone(u, v, height, radius + 5, radius * 2.5, roof)
    facade.pennant(pic, u, v, height + radius * 2.4, SUN, 20)


def big_top(pic):
    pic.round_shadow(0, 0, 46, 60)
    pic.cylinder(0, 0, 0, 46, 44, [RED, WHITE])
    pic.upright(-32, -32).path("M-17 1 Q-4 16 0 38 Q4 16 17 1 Q0 -2 -17 1 Z", NAVY)
    pic.lathe(0, 0, 40, [(51, 0), (51, 7)], [SUN, BLUE], cap=False)
    pic.lathe(0, 0, 47, [(51, 0), (24, 22), (9, 42), (0, 62)], [RED, WHITE], cap=False)
    facade.pennant(pic, 0, 0, 106, BLUE, 22)


def coaster(pic):
    track = [(u, 150, 70 + 52 * math.sin((u + 100) / 30) + (u + 100) * 0.12) for u in range(-104, 60, 4)]
    for u, v, z in track[::4]:
        pic.pole(u, v, 0, z, WHITE, 4)
    pic.line(track, shaded(TEAL), 10)
    pic.line([(u, v, z + 3) for u, v, z in track], light(TEAL, 0.2), 5)
    for index, colour in ((15, SUN), (11, CORAL), (7, PURPLE)):
        u, v, z = track[index]
        pic.block(u, v, z + 4, 13, 14, 12, colour, radius=4)


def draw(pic, look):
    if look == 3:
        coaster(pic)
    pic.round_shadow(*WHEEL, 56, 40)
    pic.cylinder(*WHEEL, 0, 58, 10, [BLUE, WHITE], top=light(BLUE, 0.6))
    frame, hub = pic.upright(*WHEEL, 10), hub_height(look) - 10
    frame.line([(-62, 0), (0, hub), (62, 0)], shaded(BLUE, 0.6), 12)
    frame.line([(-64, 0), (-2, hub)], light(BLUE, 0.3), 5)
    frame.line([(-46, hub * 0.25), (46, hub * 0.25)], BLUE, 6)
    if look > 1:
        pic.round_shadow(118, -22, 22, 80)
        pic.lathe(118, -22, 0, [(22, 0), (16, 96 + 12 * look)], [SUN, WHITE])
        for turn in range(3):
            pic.line([(*p, 96 - turn * 32 - i * 2) for i, p in enumerate(arc(118, -22, 25, None, 130, 320, 10))],
                     PURPLE, 8)
        pic.cone(118, -22, 96 + 12 * look, 23, 36, [PURPLE, WHITE])
    big_top(pic.at(-52, 84, 0, 0.82 + 0.06 * look))
    height = 62 + 8 * look
    pic.shadow(-76, -70, 152, 30, 90)
    turret(pic, 58, -54, 18, height + 20, BLUE)
    gate = pic.box(-44, -70, 0, 88, 28, height, CASTLE)
    for u in reversed(spread(-44, 44, 5)):
        pic.block(u, -66, height, 11, 8, 9, WHITE)
    gate.right.arch(18, 0, 52, 62, GOLD)
    gate.right.arch(23, 0, 42, 57, (PURPLE, NAVY))
    gate.right.lit().star(44, height - 6, 13, SUN, stroke=WHITE, width=2)
    turret(pic, -58, -54, 18, height + 20, BLUE)
    if look == 3:
        turret(pic, -88, -18, 15, 72, PURPLE)


def carousel(pic):
    pic.round_shadow(0, 0, 32, 30)
    pic.cylinder(0, 0, 0, 32, 7, TEAL, top=CREAM)
    pic.cylinder(0, 0, 7, 7, 46, PINK)
    for (u, v), colour in zip(arc(0, 0, 24, None, 160, 290, 2), (WHITE, SUN, light(PURPLE, 0.4))):
        pic.pole(u, v, 7, 46, GOLD, 2.2)
        horse = pic.upright(u, v, 22)
        horse.line([(-8, -9), (-6, 0), (6, 0), (8, -9)], colour, 3)
        horse.line([(6, 0), (-5, 0), (-8, 9), (-12, 7)], colour, 6.5)
        horse.circle(1, 3, 3, RED)
    pic.lathe(0, 0, 52, [(35, 0), (35, 6), (12, 20), (0, 32)], [PINK, WHITE], cap=False)
    facade.pennant(pic, 0, 0, 82, TEAL, 18)


def teacups(pic):
    pic.round_shadow(0, 0, 32, 8)
    pic.cylinder(0, 0, 0, 33, 5, PURPLE, top=light(PURPLE, 0.6))
    for (u, v), colour in zip(((12, 12), (-17, 7), (7, -17)), (SUN, CORAL, TEAL)):
        pic.upright(u, v, 16).circle(18, 0, 5, None, stroke=colour, width=3)
        pic.lathe(u, v, 5, [(6, 0), (11, 6), (13, 18)], colour, 16)
        pic.floor(23).circle(u, v, 10.5, CREAM)


def plain_post(pic):
    pic.pole(0, 0, 0, 26, WHITE, 4)
    pic.upright(0, 0, 28).ball(0, 0, 4, PINK)


def lollipop(colour):
    def draw_lollipop(pic):
        pic.pole(0, 0, 0, 34, WHITE, 4)
        pen = pic.upright(0, 0, 42)
        pen.circle(0, 0, 12, colour)
        pen.line([(i * 0.3 * math.cos(i / 2), i * 0.3 * math.sin(i / 2)) for i in range(32)], WHITE, 2)

    return draw_lollipop


# The posts along the left edge turn into lollipops, one for each of the first stages: (place, plain, upgraded).
SWAPS = [((-162, v, 0), plain_post, lollipop(colour)) for v, colour in zip(spread(-160, 140, 6), PARTY)]

DESIGN = Design("ThemePark", BLUE, SUN, light(GRASS, 0.35), emblems.wheel, draw,
                (carousel, teacups, lambda pic: props.cart(pic, PINK, lambda pen: pen.ball(0, 0, 40, PINK))),
                tuple(Motion("spin", f"theme_park_wheel_{look}", (*WHEEL, hub_height(look)), {"": wheel(look)}, *stages)
                      for look, stages in LOOK_STAGES.items()))
