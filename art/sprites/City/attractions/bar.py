"""The bar: a bamboo hut that grows into a neon club, under a giant cocktail."""

from kit.iso import door
from kit.palette import CORAL, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SKY, SUN, TEAL, WHITE, WOOD, light, mix
from kit.pen import arc, shaded, spread
from sprites.City.attractions.design import Design
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GLOW, GOLD, LAMPLIT, PARTY, THATCH, TIMBER

PLANKS = light(TEAL, 0.3)
CRYSTAL = light(SKY, 0.55)


def cocktail(pic, drink=CORAL):
    pic.lathe(0, 0, 0, [(26, 0), (26, 3), (5, 10), (4, 52)], CRYSTAL)
    pen = pic.upright()
    pen.circle(62, 122, 22, light(SUN, 0.3), stroke=LEAF, width=6)
    for x, y in arc(62, 122, 18, steps=8):
        pen.line([(62, 122), (x, y)], WHITE, 1.8)
    pen.polygon([(-66, 112), (-5, 46), (5, 46), (66, 112)], CRYSTAL, stroke=CRYSTAL, width=4)
    pen.ellipse(0, 116, 68, 26, light(SKY, 0.3), stroke=WHITE, width=4)
    pen.polygon([(-55, 105), (0, 52), (55, 105)], (SUN, drink))
    pen.ellipse(0, 108, 56, 19, light(drink, 0.3))
    pen.line([(-14, 106), (-36, 166), (-60, 172)], TEAL, 8)
    pen.ball(16, 113, 11, RED)
    pen.line(arc(0, 116, 68, 26, 180, 360, 16), WHITE, 4)
    pen.line([(-30, 84), (-12, 64)], WHITE, 4, opacity=0.7)


def planking(wall, height):
    for x in spread(0, wall.width, round(wall.width / 8)):
        wall.line([(x, 1), (x, height - 1)], shaded(PLANKS), 1.2)


def hatch(wall, x, width):
    wall.rect(x, 30, width, 44, shaded(TIMBER, 2))
    wall.rect(x, 46, width, 2.5, WOOD)
    for i, at in enumerate(spread(x + 3, x + width - 3, round(width / 12))):
        wall.lit().rect(at - 3, 32, 6, 11, PARTY[i % 6], 2)
        wall.lit().rect(at - 1.2, 42, 2.4, 5, PARTY[i % 6])
    wall.rect(x - 4, 25, width + 8, 7, TIMBER, 2)


def straw_roof(pic, u, v, z, du, dv, height, inset):
    for along in spread(0, 1, 30):
        for foot in ((u + du * along, v), (u, v + dv * along)):
            pic.line([(*foot, z + 2), (*foot, z - 5)], shaded(THATCH, 0.9), 7)
    pic.hip_roof(u, v, z, du, dv, height, THATCH, inset, courses=3)
    for along in spread(0.06, 0.94, 16):
        pic.line([(u + du * along, v, z + 4), (u + inset + (du - 2 * inset) * along, v + inset, z + height + 4)], WOOD,
                 1, opacity=0.5)
        pic.line([(u, v + dv * along, z + 4), (u + inset, v + inset + (dv - 2 * inset) * along, z + height + 4)], WOOD,
                 1, opacity=0.4)
    for i, along in enumerate(spread(0, 1, 9)):
        for foot in ((u + du * along, v), (u, v + dv * along)):
            pic.upright(*foot, z - 7).circle(0, 0, 4.6, light(PARTY[i % 6], 0.2), stroke=WHITE, width=1.4)
    return z + height + 4


def club_floor(pic, u, v, z, du, dv, colour):
    walls = facade.storey(pic, u, v, z, du, dv, 62, colour)
    for wall in walls[:2]:
        for i, x in enumerate(spread(8, wall.width - 8, round(wall.width / 46))):
            wall.lit().arch(x - 13, 8, 26, 40, LAMPLIT)
            facade.neon(wall, [(x + 15, 8), *arc(x, 35, 15, None, 0, 180, 8), (x - 15, 8)], (PINK, TEAL)[i % 2])
    return z + 62


def draw(pic, look):
    du, dv = (200, 176) if look == 1 else (200, 210) if look == 2 else (246, 214)
    walls = facade.storey(pic, -100, -70, 0, du, dv, 90, PLANKS)
    for wall in walls[:2]:
        planking(wall, 90)
        wall.rect(0, 0, wall.width, 9, TIMBER)
    hatch(walls.left, 16, dv - 32)
    hatch(walls.right, 14, 52)
    hatch(walls.right, 134, du - 148)
    door(walls.right, 100, 0, 40, 62, CORAL, WHITE, arched=True)
    for u, v in ((du - 100, -70), (-100, dv - 70), (-100, -70)):
        pic.cylinder(u, v, 0, 5, 90, WOOD)
    for u in (76, 50, -50, -76):
        props.stool(pic.at(u, -82), CORAL)
    if look == 1:
        cocktail(pic.at(0, 18, straw_roof(pic, -112, -82, 92, 224, 200, 48, 70)))
        return
    top = straw_roof(pic, -112, -82, 92, du + 24, dv + 24, 20, 30)
    pic.floor(top).rect(-82, -52, du - 36, dv - 36, WOOD)
    top_floor = club_floor(pic, -66, -24, top, du - 60, dv - 70, PURPLE)
    if look == 2:
        cocktail(pic.at(4, 46, straw_roof(pic, -78, -36, top_floor, 164, 164, 26, 48), 1.05))
    else:
        roof = facade.slab(pic, -66, -24, top_floor, 186, 144, NAVY)
        for i in range(30):
            pic.floor(roof).rect(-64 + i % 6 * 30.5, -22 + i // 6 * 28, 29, 26.5,
                                 light(PARTY[(i + i // 6 * 2) % 6], 0.2))
        facade.neon(pic.right(-72, -30), [(2, roof - 5), (196, roof - 5)], PINK)
        facade.neon(pic.left(-72, 126), [(2, roof - 5), (154, roof - 5)], PINK)
        cocktail(pic.at(26, 56, roof, 1.3), mix(PINK, PURPLE, 0.3))
        for u, v in ((102, -8), (-48, 102)):
            speaker(pic.at(u, v, roof))
    facade.front_rail(pic, -82, -52, top, du - 36, dv - 36, TIMBER)


def speaker(pic):
    box = pic.block(0, 0, 0, 24, 22, 44, NAVY)
    for y, radius in ((14, 8), (33, 5)):
        box.right.lit().circle(12, y, radius, INK, stroke=PINK, width=2)


def barrels(pic):
    pic.round_shadow(0, 0, 26, 30)
    for u, v, z in ((14, 4, 0), (-14, 4, 0), (0, 4, 28)):
        pic.lathe(u, v, z, [(11, 0), (13.5, 9), (13.5, 19), (11, 28)], [WOOD, light(WOOD, 0.15)], 16)
        for hoop in (8, 20):
            pic.line([(*p, z + hoop) for p in arc(u, v, 13.5, None, 135, 315, 10)], NAVY, 2)
    cocktail(pic.at(0, 4, 56, 0.17), ORANGE)


def totem(pic):
    pic.round_shadow(0, 0, 22, 40)
    pic.cylinder(0, 0, 0, 16, 58, WOOD)
    face = pic.upright(-9, -9, 10)
    for x in (-9, 9):
        face.circle(x, 34, 6, WHITE, stroke=TEAL, width=2.6)
        face.circle(x, 34, 2.4, INK)
    face.polygon([(0, 32), (-5, 21), (5, 21)], CORAL)
    face.rect(-13, 4, 26, 12, WHITE, 5, stroke=RED, width=3)
    for turn, colour in ((-38, TEAL), (38, TEAL), (0, CORAL)):
        pic.upright(0, 0, 58).at(0, 0, turn=turn).ellipse(0, 13, 6.5, 15, colour)
    for u, v in ((-20, 20), (20, -20)):
        pic.pole(u, v, 0, 40, TIMBER, 4)
        pic.upright(u, v, 40).path("M0 -2 C-11 2 -4 11 1 19 C3 11 11 3 0 -2 Z", (ORANGE, GLOW))


def straw_shade(pic):
    pic.round_shadow(0, 0, 24, 30)
    pic.cylinder(0, 0, 0, 15, 24, WOOD)
    cocktail(pic.at(-6, -4, 24, 0.11))
    pic.pole(0, 0, 24, 36, TIMBER, 5)
    facade.thatch(pic, 0, 0, 62, 29, 32)


DESIGN = Design("Bar", PURPLE, GOLD, mix(SAND, WOOD, 0.3), emblems.cocktail, draw, (barrels, totem, straw_shade))
