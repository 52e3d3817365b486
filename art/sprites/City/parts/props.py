"""Garden and street furniture for the attractions' yards. Each piece stands on its picture's origin."""

import math

from kit.palette import CORAL, GRASS, INK, LEAF, NAVY, ORANGE, PINK, STONE, SUN, WHITE, WOOD, light
from kit.pen import arc, rounded, shaded, spread
from sprites.City.parts.colours import CARDBOARD, GLOW, GOLD, MARBLE, TIMBER, WATER


def bush(pen, radius, blossom=None):
    for x, y, size in ((-0.55, 0.55, 0.62), (0.55, 0.55, 0.62), (0, 1, 0.75)):
        pen.ball(x * radius, y * radius, size * radius, LEAF)
    if blossom:
        for x, y in ((-0.7, 0.7), (-0.15, 1.35), (0.1, 0.6), (0.65, 0.95)):
            pen.circle(x * radius, y * radius, radius * 0.24, blossom)
            pen.circle(x * radius, y * radius, radius * 0.09, GLOW)


def flower_pot(pic, blossom=PINK):
    pic.round_shadow(0, 0, 9, 20)
    pic.lathe(0, 0, 0, [(7, 0), (10, 13), (11, 13), (11, 17)], light(ORANGE, 0.1), 16)
    bush(pic.upright(0, 0, 15), 13, blossom)


def hedge(pic, length):
    pic.box(0, 0, 0, length, 11, 13, LEAF, top=light(LEAF, 0.3), radius=5)
    for i, u in enumerate(spread(4, length - 4, round(length / 15))):
        blossom = pic.upright(u, 5, 14)
        blossom.circle(0, 0, 3.8, (PINK, WHITE, CORAL)[i % 3])
        blossom.circle(0, 0, 1.4, SUN)


def palm(pic, height=110, lean=14):
    pic.round_shadow(4, -8, 17, 30)
    pen = pic.upright()
    trunk = [(lean * (i / 8) ** 2, height * i / 8) for i in range(9)]
    for i, ends in enumerate(zip(trunk, trunk[1:])):
        pen.line(ends, shaded(WOOD, 0.7) if i % 2 else WOOD, 10 - i * 0.45)
    crown = pen.at(lean, height, 0.55 + height / 300)
    for turn, colour in ((-28, shaded(LEAF, 1.2)), (48, shaded(LEAF, 0.6)), (10, LEAF)):
        for flip in (False, True):
            frond = crown.at(0, 0, flip=flip).at(0, 0, turn=turn)
            frond.path("M0 0 C12 22 42 18 54 -12 L43 -4 L40 -9 L31 1 L27 -5 L19 3 Z", light(colour, 0.18 * flip))
            frond.path("M2 2 Q28 18 50 -6", None, stroke=light(GRASS, 0.1), width=1.4)
    for x, y in ((-5, -4), (4, -5)):
        crown.ball(x, y, 5, TIMBER)


def bench(pic, colour=WOOD):
    pic.shadow(-10, -26, 20, 52, 20)
    for v in (20, -20):
        pic.block(0, v, 0, 16, 4, 12, NAVY)
        pic.pole(9, v, 12, 20, NAVY)
    for z in (19, 27):
        pic.box(6, -26, z, 3, 52, 6, colour)
    for u in (-1, -10):
        pic.box(u, -26, 12, 8, 52, 3, colour)


def lamp(pic, colour=NAVY):
    pic.round_shadow(0, 0, 5, 24)
    pic.lathe(0, 0, 0, [(6, 0), (5, 6), (2, 12)], colour, 12)
    pic.pole(0, 0, 10, 58, colour, 4)
    pen = pic.upright(0, 0, 66)
    pen.path("M-11 2 Q-11 -10 0 -8 Q11 -10 11 2", None, stroke=colour, width=2.6)
    for x, y in ((-11, 6), (11, 6), (0, 12)):
        pen.circle(x, y, 9, GLOW, opacity=0.45, blur=2)
        pen.circle(x, y, 5.6, (SUN, WHITE))


def parasol(pic, colour, radius=26, height=52):
    pic.pole(0, 0, 0, height, WHITE)
    pic.lathe(0, 0, height - 4, [(radius, 0), (radius, 4), (radius * 0.6, 14), (0, 20)], [colour, colour, WHITE, WHITE],
              cap=False)
    pic.upright(0, 0, height + 17).circle(0, 0, 2.6, GOLD)


def stool(pic, colour):
    pic.pole(0, 0, 0, 12, NAVY, 4)
    pic.cylinder(0, 0, 11, 6.5, 4, colour)


def cafe_table(pic, colour):
    pic.round_shadow(0, 0, 22, 26)
    stool(pic.at(0, 21), colour)
    pic.pole(0, 0, 0, 20, NAVY, 4)
    pic.cylinder(0, 0, 19, 14, 3, WHITE)
    for u, v in ((0, -21), (-21, 0)):
        stool(pic.at(u, v), colour)
    parasol(pic.at(0, 0, 20), colour, height=36)


def lounger(pic, colour):
    pic.shadow(-9, -22, 18, 44, 10)
    pic.box(-9, -22, 3, 18, 32, 4, WHITE).top.rect(2, 2, 14, 30, colour)
    pic.extrude_u([(10, 3), (24, 17), (22, 20), (9, 7)], -9, 18, WHITE)
    pic.face([(-7, 9, 7.5), (7, 9, 7.5), (7, 21, 19.5), (-7, 21, 19.5)], colour)


def pool(pic, u, v, du, dv, z=0, radius=22):
    pic.prism(rounded(u - 7, v - 7, du + 14, dv + 14, radius + 7), z, 4, MARBLE)
    water = pic.floor(z + 4)
    water.rect(u, v, du, dv, shaded(WATER, 1.3), radius)
    water.rect(u, v, du - 5, dv - 6, WATER, radius)
    for i, x in enumerate(spread(u + 8, u + du - 22, max(2, round(du / 26)))):
        y = v + dv * (0.2 + 0.6 * (i * 0.618 % 1))
        water.at(x, y).path("M-8 0 Q-3 5 2 0 Q7 -5 12 0", None, stroke=WHITE, width=1.8, opacity=0.7)


def swim_ring(pic, colour=CORAL):
    pic.floor(0).circle(0, 0, 9, None, stroke=shaded(colour), width=7)
    pic.floor(2).circle(0, 0, 9, None, stroke=colour, width=6.5)
    for x, y in arc(0, 0, 9, steps=4):
        pic.floor(2).circle(x, y, 3, WHITE)


def fountain(pic):
    pic.round_shadow(0, 0, 26, 12)
    pic.cylinder(0, 0, 0, 27, 10, MARBLE)
    pic.floor(10).circle(0, 0, 22, WATER)
    pic.lathe(0, 0, 10, [(6, 0), (3, 12), (13, 19), (13, 21)], MARBLE, 16)
    pic.floor(31).circle(0, 0, 10.5, WATER)
    for flip in (False, True):
        jet = pic.upright(0, 0, 31).at(0, 0, flip=flip)
        for curve in ("M0 0 C2 36 24 30 25 -18", "M0 0 C1 42 12 32 12 0"):
            jet.path(curve, None, stroke=light(WATER, 0.3), width=4)
            jet.path(curve, None, stroke=WHITE, width=1.5)
        jet.ellipse(25, -20, 5, 2.4, WHITE)


def plinth(pic, height=22, width=30, colour=MARBLE):
    """Returns a pen on top of it."""
    pic.shadow(-width / 2, -width / 2, width, width, 50)
    pic.block(0, 0, 0, width + 6, width + 6, 5, colour)
    pic.block(0, 0, 5, width - 4, width - 4, height - 9, colour).right.rect(6, 3, width - 16, height - 16, GOLD, 1)
    pic.block(0, 0, height - 4, width, width, 4, colour)
    return pic.upright(0, 0, height)


def crate(pic, u, v, z, size, colour=CARDBOARD, tape=WHITE):
    box = pic.block(u, v, z, size, size, size, colour)
    box.top.rect(0, size * 0.4, size, size * 0.2, tape)
    box.left.rect(size * 0.4, size * 0.6, size * 0.2, size * 0.4, tape)
    box.right.rect(size * 0.5, size * 0.15, size * 0.34, size * 0.24, WHITE)
    return box


def gift(pic, size, colour, ribbon=SUN):
    box = pic.block(0, 0, 0, size, size, size, colour)
    for face in box:
        face.rect(size * 0.4, 0, size * 0.2, size, ribbon)
    box.top.rect(0, size * 0.4, size, size * 0.2, ribbon)
    for turn in (30, 150):
        pic.upright(0, 0, size).at(0, 0, size / 30, turn).ellipse(9, 0, 9, 5, None, stroke=ribbon, width=3.6)


def cart(pic, colour, emblem):
    """A vendor's barrow under a striped roof."""
    pic.shadow(-24, -14, 48, 28, 40)
    body = pic.box(-24, -14, 8, 48, 28, 24, colour)
    body.right.rect(0, 20, 48, 4, WHITE)
    for x in (9, 39):
        body.right.ellipse(x, 0, 7, 8, WHITE, stroke=NAVY, width=2.6)
    body.left.rect(4, 5, 20, 14, WHITE, 3)
    pic.pole(22, 12, 32, 32, WHITE)
    emblem(pic.upright(-4, -4, 43).at(0, 0, 0.28))
    for u, v in ((-22, 12), (22, -12), (-22, -12)):
        pic.pole(u, v, 32, 32, WHITE, 2.4)
    for i, u in enumerate(reversed(spread(-32, 24, 7))):
        pic.extrude_u([(-18, 64), (18, 64), (18, 68), (0, 77), (-18, 68)], u, 8, WHITE if i % 2 else colour)


def balloons(pen, colours):
    for i, colour in enumerate(colours):
        x, y = (i - (len(colours) - 1) / 2) * 10, 52 + 14 * math.sin(i * 2.2 + 0.4)
        pen.line([(0, 0), (x, y - 8)], WHITE, 1)
        pen.ball(x, y, 10, colour)


def traffic_cone(pic):
    pic.block(0, 0, 0, 13, 13, 2, ORANGE)
    for profile, colour in (([(5, 2), (3.8, 8)], ORANGE), ([(3.8, 8), (2.6, 14)], WHITE),
                            ([(2.6, 14), (1.2, 20)], ORANGE)):
        pic.lathe(0, 0, 0, profile, colour, 12)


def rope_posts(pic, path, rope):
    for (u0, v0), (u1, v1) in zip(path, path[1:]):
        sag = [(u0 + (u1 - u0) * i / 6, v0 + (v1 - v0) * i / 6, 20 - 8 * math.sin(math.pi * i / 6)) for i in range(7)]
        pic.line(sag, rope, 2.8)
    for u, v in path:
        pic.floor().circle(u, v, 4, shaded(GOLD))
        pic.pole(u, v, 0, 22, GOLD)
        pic.upright(u, v, 24).ball(0, 0, 3.4, GOLD)


def panel(pic, width, height, z, colour, legs=STONE):
    """A board on two legs that faces the lower right. Returns a pen with its origin in the board's middle."""
    pic.shadow(-width / 2, -3, width, 6, z + height)
    for u in (width * 0.32, -width * 0.32):
        pic.block(u, 2, 0, 3 + width * 0.03, 3 + width * 0.02, z + 2, legs)
    pic.box(-width / 2, -3, z, width, 6, height, colour)
    return pic.right(0, -3, z + height / 2).lit()


def tyres(pic, count):
    for i in range(count):
        pic.lathe(0, 0, i * 9, [(10, 0), (12, 2), (12, 7), (10, 9)], (INK, CORAL, WHITE)[i % 3], 16)
    pic.floor(count * 9).circle(0, 0, 5.5, shaded(INK, 2))
