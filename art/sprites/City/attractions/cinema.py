"""The cinema: a picture palace with a marquee, popcorn and a film camera."""

from kit.iso import door, window
from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, PURPLE, RED, STONE, SUN, WHITE, light, mix
from kit.pen import arc, spread
from sprites.City.attractions.design import Design, Motion
from sprites.City.parts import emblems, facade
from sprites.City.parts.colours import GLOW, GOLD

WALL = mix(NAVY, PURPLE, 0.35)
PLUSH = mix(RED, PURPLE, 0.45)
MARQUEE = (-62, -108, 66)
MARQUEE_WIDTH = 124


def poster(wall, x, y, width, emblem, colour):
    wall.rect(x - width / 2 - 3, y - 3, width + 6, width * 1.4 + 6, GOLD, 2)
    wall.lit().rect(x - width / 2, y, width, width * 1.4, (colour, light(colour, 0.5)))
    emblem(wall.lit().at(x, y + width * 0.8, width / 120))
    wall.rect(x - width * 0.3, y + 4, width * 0.6, 3.5, WHITE)


def popcorn(pic):
    pic.lathe(0, 0, 0, [(22, 0), (32, 66)], [RED, WHITE])
    pic.cylinder(0, 0, 64, 33, 4, WHITE)
    pen = pic.upright(0, 0, 68)
    for y, count in ((30, 2), (20, 4), (8, 6), (-4, 5)):
        for i in range(count):
            x, lift = (i - (count - 1) / 2) * 14.5, y + i % 2 * 4
            pen.circle(x + 1, lift - 1.5, 10, SUN)
            pen.circle(x - 1, lift + 1, 8.4, CREAM)


def reel(pen, radius):
    pen.circle(5, 2, radius, INK)
    pen.circle(0, 0, radius, light(STONE, 0.5), stroke=WHITE, width=2)
    for x, y in arc(0, 0, radius * 0.58, None, 18, 378, 5):
        pen.circle(x, y, radius * 0.23, INK)
    pen.circle(0, 0, radius * 0.13, RED)


def camera(pic):
    for u, v in ((22, 16), (-26, 6), (8, -24)):
        pic.line([(u, v, 0), (0, 0, 40)], GOLD, 6)
    side = pic.right(0, -14, 36).lit()
    side.polygon([(30, 18), (66, 2), (66, 50), (30, 34)], INK, stroke=INK, width=4)
    side.ellipse(67, 26, 5, 24, GLOW)
    for x, radius in ((22, 25), (-24, 30)):
        reel(pic.right(0, -2, 36).lit().at(x, 46 + radius), radius)
    body = pic.block(0, 0, 36, 76, 28, 48, CORAL, radius=4)
    body.right.lit().star(38, 24, 15, WHITE)


def draw(pic, look):
    du, dv, height = ((200, 180, 112), (200, 210, 152), (246, 216, 180))[look - 1]
    walls = facade.storey(pic, -100, -70, 0, du, dv, height, WALL if look < 3 else PLUSH, base=RED)
    films = ((emblems.planet, BLUE), (emblems.sunset, CORAL), (emblems.roadster, SUN))
    for x, film in zip(spread(8, dv - 8, 3), films):
        poster(walls.left, x, 22, 38, *film)
    for x, film in zip((20, 180, 222)[:3 if look == 3 else 2], films[::-1]):
        poster(walls.right, x, 22, 26, *film)
    for wall in walls[:2]:
        wall.rect(0, height - 28, wall.width, 24, INK)
        for x in spread(0, wall.width, round(wall.width / 26)):
            wall.rect(x - 10, height - 22, 20, 12, GLOW, 2)
        if look > 1:
            for x in spread(0, wall.width, 6):
                wall.lit().star(x, (height + 56) / 2, 5 + 3 * look, SUN)
    for x in (76, 124):
        door(walls.right, x, 0, 38, 54, RED, GOLD)
    top = facade.slab(pic, -100, -70, height, du, dv, GOLD, light(WALL, 0.3), height=4 + 4 * look, over=4)
    pic.floor(top).rect(-84, -54, du - 36, dv - 38, None, 10, stroke=GOLD, width=3)
    pic.floor(top).star(du / 2 - 124, dv / 2 - 100, 44, light(WALL, 0.55))
    if look > 1:
        camera(pic.at(du - 165, 70, top, 0.75 + 0.15 * look))
    else:
        pic.block(40, 50, top, 50, 20, 12, GOLD)
        reel(pic.right(40, 50, top + 54).lit(), 46)
    popcorn(pic.at(-52, dv - 122, top, 0.75 + 0.12 * look))
    if look == 3:
        for u in (126, -80):
            pic.cylinder(u, -52, top, 18, 20, [RED, CREAM])
            pic.dome(u, -52, top + 20, 21, 28, GOLD)
            pic.upright(u, -52, top + 58).star(0, 0, 13, SUN, stroke=WHITE, width=2)
    for width, rise in ((104, 12), (76, 30), (46, 48)):
        front = pic.box(-width / 2, -76 - rise / 8, 96, width, 10, height - 96 + rise, RED)
        front.right.rect(0, front.right.height - 5, width, 5, GOLD)
    front.right.lit().star(23, front.right.height - 28, 18, SUN)
    if look > 1:
        for x in (13, 23, 33):
            facade.neon(front.right, [(x, 14), (x, front.right.height - 54)], SUN)
    marquee = pic.box(*MARQUEE, MARQUEE_WIDTH, 38, 36, RED)
    for wall in marquee[:2]:
        wall.lit().rect(4, 9, wall.width - 8, 18, CREAM, 2)
        for x in spread(6, wall.width - 6, round(wall.width / 24)):
            wall.lit().star(x, 18, 7.5, RED)


def marquee_lights(frame):
    def draw_lights(pic):
        for wall, width in ((pic.right(0, 0), MARQUEE_WIDTH), (pic.left(0, 38), 38)):
            for i, x in enumerate(spread(0, width, width // 9)):
                for y in (4.5, 31.5):
                    wall.lit().circle(x, y, 2.8, WHITE if (i + frame) % 2 else GOLD)

    return draw_lights


def ticket_booth(pic):
    pic.shadow(-18, -18, 36, 36, 50)
    walls = pic.block(0, 0, 0, 34, 34, 54, RED)
    for wall in walls[:2]:
        window(wall, 17, 24, 22, 24, GOLD, arched=True)
        wall.star(17, 10, 6, SUN)
    pic.block(0, 0, 54, 40, 40, 5, GOLD)
    pic.dome(0, 0, 59, 16, 18, [RED, WHITE])


def popcorn_stand(pic):
    pic.round_shadow(0, 0, 22, 40)
    pic.cylinder(0, 0, 0, 24, 7, GOLD)
    popcorn(pic.at(0, 0, 7, 0.58))


def searchlight(pic):
    pic.round_shadow(0, 0, 16, 20)
    pic.cylinder(0, 0, 0, 16, 8, NAVY)
    pen = pic.upright(0, 0, 24).at(0, 0, turn=14)
    for length in (150, 115, 80):
        pen.path(f"M-13 14 L{-13 - length / 9} {length} Q0 {length + 14} {13 + length / 9} {length} L13 14 Z", GLOW,
                 opacity=0.3)
    pen.rect(-14, -16, 28, 32, WALL, 8)
    pen.ellipse(0, 15, 15, 6, WHITE, stroke=GOLD, width=3)


DESIGN = Design("CinemaMall", RED, WALL, light(WALL, 0.78), emblems.clapper, draw,
                (ticket_booth, popcorn_stand, searchlight),
                (Motion("frames", "cinema_lights_", MARQUEE, {str(frame): marquee_lights(frame) for frame in (1, 2)}),))
