"""The science museum: an observatory with a rocket beside it."""

from kit.iso import door
from kit.palette import BLUE, CORAL, CREAM, INK, LEAF, NAVY, ORANGE, RED, SKY, STONE, SUN, TEAL, WHITE, light
from kit.pen import arc, shaded, spread
from sprites.City.attractions.design import Design, Motion
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, MARBLE


def rocket(pic, boosters):
    pen = pic.upright()
    pic.lathe(0, 0, 4, [(16, 0), (11, 18)], NAVY)
    for flip in (False, True):
        side = pen.at(0, 0, flip=flip)
        side.path("M20 76 Q52 46 50 0 Q36 24 16 26 Z", RED if flip else shaded(RED))
    pic.lathe(0, 0, 20, [(14, 0), (20, 26), (22, 60), (21, 96), (17, 124)], MARBLE)
    pic.lathe(0, 0, 144, [(17, 0), (11, 22), (0, 46)], RED, cap=False)
    pic.lathe(0, 0, 62, [(21.4, 0), (22.2, 10)], [RED, WHITE], cap=False)
    pen.circle(-2, 104, 12, (BLUE, SKY), stroke=GOLD, width=4.5)
    pen.line([(0, 44), (0, -4)], RED, 7)
    if boosters:
        for u, v in ((-24, 6), (6, -24)):
            pic.lathe(u, v, 2, [(9, 0), (7, 8), (9, 12), (9, 56), (0, 78)], ORANGE, 16, cap=False)


def observatory(pic, colour):
    pic.cylinder(0, 0, 0, 60, 30, MARBLE)
    for u, v in arc(0, 0, 60, None, 155, 295, 5):
        pic.upright(u, v, 15).ellipse(0, 0, 6, 7, BLUE)
    pic.cylinder(0, 0, 30, 63, 6, GOLD)
    pic.dome(0, 0, 36, 58, 74, [colour, light(colour, 0.15)])
    slit = arc(0, 36, 58, 74, 8, 88, 10)
    pic.face([*((-r, 12, z) for r, z in slit), *((-r, -12, z) for r, z in reversed(slit))], INK, stroke=WHITE, width=3)
    tube = pic.upright(-38, 0, 84).at(0, 0, turn=142)
    tube.rect(-6, -9, 44, 18, WHITE, 3)
    tube.rect(34, -12, 30, 24, GOLD, 3)
    tube.ellipse(64, 0, 5, 12, SKY, stroke=WHITE, width=2)


def atom(pen):
    for turn in (0, 60, 120):
        pen.at(0, 0, turn=turn).ellipse(0, 0, 46, 17, None, stroke=TEAL, width=6)
    pen.ball(0, 0, 12, CORAL)


def draw(pic, look):
    if look > 1:
        pic.round_shadow(122, -20, 30, 100)
        for u in (146, 130):
            pic.pole(u, 26, 0, 110 + 40 * look, CORAL, 5)
        pic.line([(130 + 16 * (i % 2), 26, i * 19) for i in range(6 + 2 * look)], CORAL, 3)
        pic.cylinder(122, -20, 0, 32, 12, [SUN, INK], top=STONE)
        rocket(pic.at(122, -20, 12, 0.8 + 0.26 * look), look == 3)
    dv = 186 if look == 1 else 214
    walls = facade.storey(pic, -100, -70, 0, 176, dv, 88, MARBLE, base=BLUE)
    walls.left.rect(10, 20, dv - 20, 54, (INK, NAVY), 8)
    for i, x in enumerate(spread(16, dv - 16, 11)):
        emblems.sparkle(walls.left, x, 28 + i * 17 % 40, 3.4)
    for x, radius, colour in zip(spread(14, dv - 14, 4), (18, 7, 11, 9), (SUN, CORAL, SKY, TEAL)):
        walls.left.ball(x, 47, radius, colour)
    for x in (22, 52, 152):
        walls.right.circle(x, 48, 11, (BLUE, SKY), stroke=BLUE, width=3)
    door(walls.right, 100, 0, 44, 58, BLUE)
    top = facade.slab(pic, -100, -70, 88, 176, dv, BLUE, light(SKY, 0.5))
    if look == 1:
        rocket(pic.at(52, -36, top, 0.62), False)
    if look == 3:
        facade.glass_storey(pic, -88, -46, top, 152, 178, 42, radius=30)
        top = facade.slab(pic, -88, -46, top + 42, 152, 178, WHITE, light(SKY, 0.5), radius=30)
    observatory(pic.at(-16, dv - 156, top, 0.86 + 0.11 * look), (TEAL, BLUE, NAVY)[look - 1])
    if look > 1:
        pic.pole(-16, dv - 156, top + 96 + 11 * look, 24, GOLD, 5)
        emblems.planet(pic.upright(-16, dv - 156, top + 128 + 16 * look).at(0, 0, 0.3 + 0.22 * look))
    facade.badge(pic.right(0, -77), 0, 86, 21, atom, BLUE)


def dinosaur(pic):
    pic.shadow(-34, -16, 68, 32, 20)
    pic.block(0, 0, 0, 70, 32, 6, CREAM, radius=12)
    pen, skin = pic.upright(0, 0, 6), light(LEAF, 0.12)
    for x, tone in ((-7, shaded(skin)), (19, shaded(skin)), (-14, skin), (11, skin)):
        pen.line([(x, 20), (x, x * 0.3 + 2)], tone, 9)
    for x, y in ((-4, 44), (8, 44), (19, 38), (30, 30)):
        pen.star(x, y, 8, ORANGE, 3, 0.5)
    pen.path("M-22 22 Q-30 40 -28 68 L-17 68 Q-18 46 -8 42 Q14 48 26 30 Q38 24 52 32 Q42 10 20 15 Q-6 6 -22 22 Z", skin)
    pen.ellipse(-28, 70, 13, 8.5, skin)
    pen.circle(-29, 73, 2, INK)


def atom_sculpture(pic):
    atom(props.plinth(pic, 16).at(0, 30, 0.66))


def dish(pic):
    pic.round_shadow(0, 0, 18, 40)
    pic.lathe(0, 0, 0, [(16, 0), (16, 6), (6, 14), (5, 40)], BLUE, 16)
    pen = pic.upright(0, 0, 52).at(0, 0, turn=32)
    pen.path("M-32 0 C-26 -30 26 -30 32 0 Z", STONE)
    pen.ellipse(0, 0, 32, 13, (WHITE, light(STONE, 0.3)), stroke=WHITE, width=2)
    pen.line([(-18, 0), (0, 28), (18, 0)], NAVY, 2)
    pen.ball(0, 29, 4.5, RED)


def satellite(pic):
    pen = pic.upright().at(0, 0, turn=20)
    pen.line([(-20, 0), (20, 0)], WHITE, 3)
    for x in (-36, 13):
        pen.rect(x, -8, 23, 16, BLUE, 2, stroke=WHITE, width=1.6)
    pen.ball(0, 0, 10, GOLD)


DESIGN = Design("ScienceMuseum", BLUE, ORANGE, light(SKY, 0.6), emblems.planet, draw, (dinosaur, atom_sculpture, dish),
                (Motion("orbit", "museum_satellite", (-16, 58, 250), {"": satellite}, first=12),))
