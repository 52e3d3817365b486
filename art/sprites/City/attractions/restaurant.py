"""The restaurant: a diner under a giant burger."""

from kit.iso import door, window, windows
from kit.palette import CORAL, CREAM, INK, LEAF, ORANGE, RED, SAND, STONE, SUN, TEAL, WHITE, light, mix
from kit.pen import arc
from sprites.City.attractions.design import Design, Motion
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, LAMPLIT, TIMBER

BUN = mix(ORANGE, SUN, 0.35)
POT = (100, -114)


def burger(pic, patties=1):
    pic.floor().circle(6, -8, 56, INK, opacity=0.15)
    pic.lathe(0, 0, 0, [(42, 0), (50, 6), (50, 16)], BUN)
    z = 16
    for _ in range(patties):
        pic.lathe(0, 0, z, [(50, 0), (54, 4), (54, 11), (50, 15)], TIMBER)
        z += 15
        pic.cylinder(0, 0, z, 51, 2, SUN)
        for angle in (170, 225, 280):
            left, tip, right = arc(0, 0, 53, None, angle - 17, angle + 17, 2)
            pic.face([(*left, z + 2), (*tip, z - 12), (*right, z + 2)], SUN)
    pic.cylinder(0, 0, z + 2, 49, 8, RED)
    for u, v in arc(0, 0, 47, None, 125, 325, 13):
        pic.upright(u, v, z + 12).ellipse(0, 0, 11, 6.5, light(LEAF, 0.15), stroke=LEAF, width=1.5)
    pic.lathe(0, 0, z + 15, [(48, 0), *arc(0, 4, 51, 48, 0, 90, 9)], BUN, cap=False)
    for x, y, turn in ((-42, 24, 35), (-18, 14, 0), (-24, 40, 20), (4, 30, 0), (30, 16, -20), (26, 42, -25),
                       (48, 28, -45), (0, 52, 0)):
        pic.upright(0, 0, z + 15).at(x, y, turn=turn).ellipse(0, 0, 4.6, 2.4, CREAM)


def fries(pic):
    for u, v, height in ((12, 8, 80), (-2, 9, 90), (-13, 7, 76), (13, -5, 72), (1, -4, 82), (-12, -6, 68)):
        pic.block(u, v, 40, 9, 9, height - 40, SUN)
    lower = [(-16, -11, 0), (16, -11, 0), (16, 11, 0), (-16, 11, 0)]
    pic.loft(lower, [(u * 1.35, v * 1.35, 52) for u, v, _ in lower], RED, cap=False)
    pic.right(0, -13, 26).lit().star(0, 0, 12, WHITE)


def soda(pic):
    pic.lathe(0, 0, 0, [(17, 0), (24, 72)], [TEAL, TEAL, WHITE, WHITE])
    pic.cylinder(0, 0, 72, 26, 6, WHITE)
    pic.upright(0, 0, 78).line([(0, 0), (4, 32), (22, 38)], CORAL, 7)


def dining_floor(pic, du, dv):
    walls = facade.storey(pic, -100, -70, 0, du, dv, 88, CREAM)
    for wall in walls[:2]:
        for i in range(int(wall.width // 8)):
            wall.rect(i * 8, i % 2 * 7, 8, 7, RED)
    bays = round(dv / 62)
    windows(walls.left, bays, 22, 44, 42, panes=2, frame=RED)
    for u in (-62, 62, 120)[:2 if du == 200 else 3][::-1]:
        window(walls.right, u + 100, 22, 44, 42, RED, panes=2)
        pic.awning("right", u - 27, -70, 80, 54, [RED, WHITE], depth=15, stripe=9)
    door(walls.right, 100, 0, 42, 60, RED)
    for i in reversed(range(bays)):
        pic.awning("left", -100, -64 + (dv - 12) * (i + 0.5) / bays - 27, 80, 54, [RED, WHITE], depth=15, stripe=9)
    top = facade.slab(pic, -100, -70, 88, du, dv, RED, SAND, height=16)
    facade.bulbs(pic.right(-106, -76), 0, 96, du + 12)
    facade.bulbs(pic.left(-106, dv - 64), 0, 96, dv + 12)
    return top


def upper_floor(pic, u, v, z, du, dv):
    walls = facade.storey(pic, u, v, z, du, dv, 64, light(SUN, 0.3))
    for wall in walls[:2]:
        windows(wall, round(wall.width / 44), 14, 26, 38, panes=2, arched=True)
    return facade.slab(pic, u, v, z + 64, du, dv, RED, SAND, height=12)


def draw(pic, look):
    top = dining_floor(pic, 250 if look == 3 else 200, 180 if look == 1 else 210)
    if look == 1:
        facade.vent(pic, 72, -36, top)
        burger(pic.at(-6, 22, top, 1.08))
    elif look == 2:
        roof = upper_floor(pic, -50, -10, top, 146, 146)
        burger(pic.at(22, 62, roof, 1.18))
        for u, v in ((66, -42), (-76, 100)):
            props.cafe_table(pic.at(u, v, top, 0.8), TEAL)
        fries(pic.at(-70, -36, top, 0.9))
    else:
        roof = upper_floor(pic, -56, -14, top, 202, 150)
        soda(pic.at(116, 20, roof, 1.1))
        burger(pic.at(24, 66, roof, 1.32), patties=2)
        facade.pennant(pic, 24, 66, roof + 146, RED)
        for u, v in ((124, -44), (66, -44), (-78, 104)):
            props.cafe_table(pic.at(u, v, top, 0.8), TEAL)
        fries(pic.at(-68, -36, top, 1.05))
    if look > 1:
        facade.front_rail(pic, -102, -72, top, 254 if look == 3 else 204, 214)
    facade.badge(pic.right(0, -78), 0, 92, 21, cutlery, GOLD)


def cutlery(pen):
    pen.line([(-17, -40), (-17, 40)], RED, 8)
    pen.path("M-31 40 L-31 18 Q-17 0 -3 18 L-3 40", None, stroke=RED, width=7)
    pen.path("M20 -40 L20 42 Q40 22 32 -4 L20 -4", RED, stroke=RED, width=8)


def soup_pot(pic):
    pic.round_shadow(0, 0, 26, 30)
    pic.cylinder(0, 0, 0, 21, 10, INK)
    for u, v in arc(0, 0, 21, None, 160, 290, 4):
        pic.upright(u, v, 2).path("M-4 0 Q-5 5 0 11 Q5 5 4 0 Z", (ORANGE, SUN))
    pic.lathe(0, 0, 11, [(16, 0), (25, 8), (28, 24), (30, 26)], TEAL)
    pic.floor(37).circle(0, 0, 25, ORANGE)
    for u, v, colour in ((-9, 4, LEAF), (8, 9, CREAM), (4, -10, RED), (-12, -9, CREAM)):
        pic.floor(37).circle(u, v, 4.5, colour)


def lid(pic):
    pic.cylinder(0, 0, 0, 30, 3, light(STONE, 0.4))
    pic.dome(0, 0, 3, 27, 24, light(STONE, 0.4))
    pic.upright(0, 0, 31).ball(0, 0, 5.5, GOLD)


def grill(pic):
    pic.shadow(-24, -16, 48, 32, 26)
    counter = pic.box(-24, -16, 0, 48, 32, 26, RED)
    counter.right.rect(5, 6, 38, 13, INK, 3)
    counter.right.rect(8, 8, 32, 6, LAMPLIT, 2)
    counter.top.rect(3, 3, 42, 26, INK, 3)
    for u in (12, -12):
        burger(pic.at(u, 0, 26, 0.2))


DESIGN = Design("Restaurant", RED, SUN, mix(SAND, ORANGE, 0.12), emblems.burger, draw,
                (soup_pot, grill, lambda pic: props.cart(pic, TEAL, emblems.burger)),
                (Motion("lid", "restaurant_bowl_lid", (*POT, 37), {"": lid}, first=3),))
