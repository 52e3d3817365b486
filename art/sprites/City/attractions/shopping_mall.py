"""The shopping mall: rounded glass floors and giant shopping bags."""

from kit.iso import door
from kit.palette import BLUE, CORAL, GRASS, NAVY, PINK, PURPLE, RED, SKY, STONE, SUN, TEAL, WHITE, light
from kit.pen import shaded, spread
from sprites.City.attractions.design import Design
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, MARBLE, PARTY, TYRE


def percent(pen):
    pen.line([(-22, -30), (22, 30)], WHITE, 10)
    for side in (-1, 1):
        pen.circle(side * 22, -side * 18, 11, None, stroke=WHITE, width=8)


def giant_bag(pic, colour, mark):
    def handle(v):
        pic.right(0, v, 78).lit().path("M-20 0 C-22 52 22 52 20 0", None, stroke=NAVY, width=6)

    handle(18)
    bag = pic.block(0, 0, 0, 78, 36, 88, colour)
    bag.top.rect(3, 3, 72, 30, shaded(colour, 2.2))
    bag.left.line([(2, 2), (18, 18), (34, 2), (18, 18), (18, 86)], shaded(colour), 1.6)
    handle(-18)
    mark(bag.right.lit().at(39, 38, 0.62))


def star(pen):
    pen.star(0, 0, 44, WHITE)


def level(pic, u, v, z, du, dv, height, colour, deck):
    facade.glass_storey(pic, u, v, z, du, dv, height, radius=34)
    pic.box(u - 6, v - 6, z + height, du + 12, dv + 12, 14, colour, radius=40)
    return facade.slab(pic, u, v, z + height + 14, du, dv, WHITE, deck, height=5, over=7, radius=34)


def draw(pic, look):
    du, dv = (210, 190) if look == 1 else (248, 216)
    pic.shadow(-90, -64, du - 14, dv - 14, 110)
    pic.box(-102, -72, 0, du + 4, dv + 4, 8, MARBLE, radius=36)
    top = level(pic, -100, -70, 8, du, dv, 64, TEAL, light(TEAL, 0.7) if look == 1 else GRASS)
    for i, x in enumerate(spread(36, dv - 36, 3)):
        banner = pic.left(-107, dv - 70, 0)
        banner.polygon([(x - 13, 80), (x + 13, 80), (x + 13, 34), (x, 25), (x - 13, 34)], PARTY[i * 4 % 6])
        percent(banner.at(x, 56, 0.26))
    if look > 1:
        top = level(pic, -76, -44, top, du - 30, dv - 32, 42, CORAL, light(CORAL, 0.7) if look == 2 else GRASS)
    if look == 3:
        top = level(pic, -50, -18, top, du - 62, dv - 64, 42, SUN, light(SUN, 0.6))
        pic.cylinder(88, 70, top, 44, 8, WHITE)
        pic.dome(88, 70, top + 8, 42, 56, [SKY, light(SKY, 0.45)])
        facade.pennant(pic, 88, 70, top + 62, CORAL)
    centre = pic.at(14 * look - 18, 12 * look + 4, top, 0.95 + 0.07 * look)
    giant_bag(centre.at(-4, 44, 0, 1.12), CORAL, star)
    if look > 1:
        props.gift(centre.at(64, -34), 30, PURPLE)
    giant_bag(centre.at(-2, -22, 0, 0.8), SUN if look < 3 else BLUE, percent)
    portal = pic.box(-40, -82, 0, 80, 14, 104, WHITE)
    portal.right.rect(5, 0, 70, 99, CORAL)
    door(portal.right, 40, 0, 52, 56, TEAL)
    facade.badge(portal.right, 40, 88, 23, emblems.bag, GOLD)


def trolleys(pic):
    pic.shadow(-30, -10, 60, 20, 16)
    for u, colour in ((20, PINK), (-18, SUN)):
        props.gift(pic.at(u, 0, 22), 15, colour, RED)
        side = pic.right(u, -9).lit()
        side.polygon([(-15, 32), (17, 32), (12, 14), (-11, 14)], light(SKY, 0.5), stroke=NAVY, width=2.2, opacity=0.9)
        for x in (-6, 1, 8):
            side.line([(x, 15), (x, 31)], NAVY, 1.2)
        side.line([(-22, 40), (-17, 39), (-10, 7), (13, 7)], NAVY, 2.4)
        for x in (-8, 11):
            side.circle(x, 3, 3.4, TYRE)


def gifts(pic):
    pic.round_shadow(0, 0, 26, 30)
    props.gift(pic.at(6, 8), 32, BLUE)
    props.gift(pic.at(6, 8, 32), 20, CORAL, WHITE)
    props.gift(pic.at(14, -22), 18, PURPLE)
    props.gift(pic.at(-22, -2), 20, PINK, WHITE)


def balloon_stall(pic):
    props.balloons(pic.upright(14, 0, 50), PARTY[:5])
    props.cart(pic, BLUE, emblems.bag)


DESIGN = Design("ShoppingMall", TEAL, CORAL, light(STONE, 0.65), emblems.bag, draw, (trolleys, gifts, balloon_stall))
