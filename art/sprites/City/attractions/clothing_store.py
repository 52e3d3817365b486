"""The clothing store: a pink boutique with a giant dress on its roof."""

from kit.iso import door, window, windows
from kit.palette import BLUE, CORAL, CREAM, NAVY, PINK, RED, SAND, SKY, SUN, TEAL, WHITE, light, mix
from kit.pen import arc, spread
from sprites.City.attractions.design import Design
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, PARTY

WALL = light(PINK, 0.35)
SLATE = mix(TEAL, NAVY, 0.25)


def display(wall, x, colour):
    window(wall, x, 16, 42, 54, glass=(light(SKY, 0.4), WHITE), arched=True)
    emblems.dress(wall.lit().at(x, 39, 0.4), colour)


def giant_dress(pic, colour=CORAL):
    pic.cylinder(0, 0, 0, 22, 6, GOLD)
    pic.pole(0, 0, 6, 24, GOLD, 7)
    pic.lathe(0, 0, 32, [(44, 0), (42, 8)], WHITE, cap=False)
    pic.lathe(0, 0, 39, [(42, 0), (36, 22), (25, 44), (12, 60)], [colour, light(colour, 0.2)])
    pen = pic.upright(0, 0, 96)
    pen.line([(0, 50), (0, 62)], CREAM, 11)
    pen.ball(0, 68, 7, GOLD)
    pen.path("M-22 44 Q0 60 22 44 L16 20 L-16 20 Z", CREAM)
    pen.path("M-15 0 L-23 32 Q-12 43 0 32 Q12 43 23 32 L15 0 Z", colour)
    for x in (-25, 25):
        pen.ball(x, 40, 10, colour)
    pen.rect(-18, -5, 36, 10, SUN, 4)
    pen.polygon([(-14, 9), (14, -9), (14, 9), (-14, -9)], GOLD)
    for x, y in ((-32, -52), (-16, -30), (-8, -62), (10, -40), (28, -58), (24, -28), (42, -46)):
        pen.circle(x, y, 4, WHITE)


def sun_hat(pic):
    pic.lathe(0, 0, 0, [(56, 0), (54, 4), (30, 12)], light(SUN, 0.4))
    pic.cylinder(0, 0, 12, 30, 12, CORAL)
    pic.dome(0, 0, 24, 30, 28, light(SUN, 0.4))
    flower = pic.upright(-28, -10, 22)
    for x, y in arc(0, 0, 8, steps=6):
        flower.circle(x, y, 5.5, WHITE)
    flower.circle(0, 0, 5, GOLD)


def draw(pic, look):
    du, dv = (200, 170) if look == 1 else (200, 200) if look == 2 else (246, 210)
    walls = facade.storey(pic, -100, -70, 0, du, dv, 92, WALL, base=SLATE)
    for x, colour in zip(spread(6, dv - 6, 3), (BLUE, SUN, TEAL)):
        display(walls.left, x, colour)
    for x, colour in zip((38, 162, 216)[:3 if look == 3 else 2], (CORAL, mix(PINK, NAVY, 0.4), TEAL)):
        display(walls.right, x, colour)
    door(walls.right, 100, 0, 40, 58, SLATE)
    pic.awning("right", -32, -70, 82, 64, [SLATE, WHITE], stripe=9)
    top = facade.slab(pic, -100, -70, 92, du, dv, WHITE, height=8)
    for _ in range(look - 1):
        upper = facade.storey(pic, -100, -70, top, du, dv, 52, mix(PINK, WALL, 0.5))
        for wall in upper[:2]:
            count = round(wall.width / 48)
            windows(wall, count, 13, 18, 29, panes=2)
            for x in spread(6, wall.width - 6, count):
                for shutter in (-18, 12):
                    wall.rect(x + shutter, 12, 6, 31, SLATE, 1)
                props.bush(wall.at(x, 3), 7, RED)
        top = facade.slab(pic, -100, -70, top + 52, du, dv, WHITE, height=6, over=4)
    pic.hip_roof(-104, -74, top, du + 8, dv + 8, 36, SLATE, inset=22)
    pic.floor(top + 40).rect(-76, -46, du - 48, dv - 48, light(SAND, 0.4))
    for row, u in enumerate(spread(-72, du - 128, 7)):
        for v in spread(-42, dv - 98, 7)[row % 2::2]:
            pic.floor(top + 40).circle(u, v, 6, WALL)
    dormers = [pic.left(-98, v, top + 8) for v in spread(-50, dv - 90, 3)]
    for dormer in dormers + [pic.right(u, -68, top + 8) for u in spread(-80, du - 120, 3)]:
        dormer.arch(-13, 0, 26, 30, WHITE)
        dormer.circle(0, 16, 8, SKY)
    giant_dress(pic.at(du / 2 - 100 + 24 * (look == 3), dv / 2 - 70 + 12 * (look == 3), top + 40, 0.95 + 0.05 * look))
    if look == 3:
        pic.cylinder(-92, -62, 92, 30, 140, WALL)
        for z in (92, 152, 210):
            pic.lathe(-92, -62, z, [(32, 0), (32, 6)], WHITE, cap=False)
        for z in (96, 154):
            window(pic.upright(-92, -62, z), 0, -2, 22, 34, panes=2, arched=True)
        sun_hat(pic.at(-92, -62, 236, 0.85))


def rack(pic):
    pic.shadow(-32, -8, 64, 16, 40)
    rail = pic.right(0, 0).lit()
    rail.line([(-32, 0), (-32, 54), (32, 54), (32, 0)], GOLD, 3.4)
    for i, u in enumerate((22, 7, -8, -22)):
        emblems.dress(pic.upright(u, 0, 33).at(0, 0, 0.36), PARTY[i])


def hat_boxes(pic):
    pic.round_shadow(0, 0, 22, 30)
    for z, radius, colour in ((0, 22, TEAL), (20, 17, CORAL)):
        pic.cylinder(0, 0, z, radius, 15, [colour, WHITE])
        pic.cylinder(0, 0, z + 15, radius + 1.5, 5, colour)
    sun_hat(pic.at(0, 0, 42, 0.4))


def fitting_tent(pic):
    pic.round_shadow(0, 0, 23, 50)
    pic.cylinder(0, 0, 0, 23, 54, [PINK, WHITE])
    pic.upright(-16, -16).path("M-13 1 Q-3 20 0 46 Q3 20 13 1 Q0 -2 -13 1 Z", SLATE)
    pic.cone(0, 0, 54, 27, 30, [SLATE, WHITE])
    facade.pennant(pic, 0, 0, 82, CORAL, 20)


DESIGN = Design("ClothingStore", PINK, SLATE, light(PINK, 0.75), emblems.dress, draw, (rack, hat_boxes, fitting_tent))
