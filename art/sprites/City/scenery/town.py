"""Street furniture and the hotel's two garages."""

from kit.iso import Picture, windows
from kit.palette import (ASPHALT, BLUE, CORAL, CREAM, INK, MINT, NAVY, PINK, SKY, STONE, SUN, TEAL, WHITE, WOOD, light,
                         mix)
from kit.pen import arc, spread
from map import colours, layout


def lamp(pic):
    pic.round_shadow(0, 0, 6, 40)
    pic.lathe(0, 0, 0, [(6, 0), (5, 10), (2.5, 15)], NAVY, 12)
    pic.pole(0, 0, 12, 72, NAVY, 4.5)
    pen = pic.upright(0, 0, 82)
    pen.path("M -15 4 Q 0 -14 15 4", None, stroke=NAVY, width=3)
    for x, y in ((-15, 10), (15, 10), (0, 16)):
        pen.rect(x - 3.5, y - 10, 7, 5, NAVY, 1)
        pen.circle(x, y, 7.5, mix(CREAM, SUN, 0.55))
        pen.circle(x - 1.2, y + 1.2, 5.4, WHITE)
    pen.line([(0, 0), (0, 8)], NAVY, 3)


def bench(pic):
    """Along u, facing the lower right."""
    pic.shadow(-26, -9, 52, 18, 14)
    for u in (18, -22):
        pic.box(u, -8, 0, 4, 16, 11, NAVY)
        pic.box(u, 7, 11, 4, 3, 17, NAVY)
    pic.box(-27, -10, 11, 54, 17, 3, light(WOOD, 0.15))
    for z in (17, 24):
        pic.box(-27, 5, z, 54, 2, 5, light(WOOD, 0.3))


def fountain(pic):
    pic.round_shadow(0, 0, 52, 14)
    pic.cylinder(0, 0, 0, 52, 14, CREAM)
    pic.floor(14).circle(0, 0, 44, colours.WATERS[1])
    pic.floor(14).circle(0, 0, 30, None, stroke=WHITE, width=2, opacity=0.7)
    pic.lathe(0, 0, 14, [(10, 0), (6, 22), (22, 32), (23, 36)], CREAM)
    pic.floor(50).circle(0, 0, 18, colours.WATERS[0])
    for reach in (-44, -24, 24, 44):
        pic.upright(0, 0, 50).path(f"M 0 0 Q {reach * 0.6} {78 - abs(reach) * 0.5} {reach} {-abs(reach) * 0.75}", None,
                                   stroke=light(SKY, 0.6), width=3.6, opacity=0.9)
    pic.upright(0, 0, 50).line([(0, 0), (0, 40)], WHITE, 5)


def bandstand(pic):
    pic.round_shadow(0, 0, 60, 70)
    pic.lathe(0, 0, 0, [(62, 0), (62, 12)], CREAM, 8)
    posts = sorted(arc(0, 0, 53, steps=8), key=sum, reverse=True)
    for u, v in posts:
        pic.pole(u, v, 12, 62, WHITE, 6)
    pic.railing(arc(0, 0, 53, None, 135, 315, 4), 12, 18)
    pic.lathe(0, 0, 70, [(68, 0), (68, 7), (30, 32), (0, 66)], [TEAL, WHITE], 16, cap=False)
    pic.upright(0, 0, 138).ball(0, 0, 6, SUN)


def ice_cream_cart(pic):
    pic.shadow(-26, -15, 52, 30, 40)
    cart = pic.block(0, 0, 9, 52, 30, 26, light(PINK, 0.3), top=WHITE)
    cart.right.polygon([(20, 14), (32, 14), (26, 2)], WOOD)
    cart.right.circle(26, 17, 6, WHITE)
    for x in (7, 45):
        cart.right.circle(x, -1, 8, NAVY)
        cart.right.circle(x, -1, 3.5, WHITE)
    for u, colour in ((14, MINT), (0, SUN), (-14, CORAL)):
        pic.upright(u, -3, 38).ball(0, 0, 6.5, colour)
    pic.pole(0, 8, 35, 42, WHITE)
    pic.cone(0, 8, 74, 34, 22, [PINK, WHITE])


def garage(pic, area, doorway):
    """A parking deck over `area`, drawn about its centre. `doorway` is the side and where along it cars pass."""
    size_u, size_v = area.u1 - area.u0, area.v1 - area.v0
    u, v = -size_u / 2, -size_v / 2
    pic.shadow(u, v, size_u, size_v, 90)
    walls = pic.box(u, v, 0, size_u, size_v, 86, CREAM)
    side, middle = doorway
    front, flank = (walls.left, walls.right) if side == "left" else (walls.right, walls.left)
    for wall in (front, flank):
        wall.rect(0, 0, wall.width, 9, STONE)
    windows(flank, 4, 36, 32, 24, margin=12, frame=None, glass=(NAVY, INK))
    front.rect(middle - 50, 0, 100, 72, BLUE, 5)
    front.rect(middle - 43, 0, 86, 64, (mix(ASPHALT, INK, 0.6), INK), 3)
    for index, x in enumerate(spread(middle - 43, middle + 43, 7)):
        front.rect(x - 6.2, 58, 12.4, 7, INK if index % 2 else SUN)
    pic.flat_roof(u - 4, v - 4, 84, size_u + 8, size_v + 8, BLUE, light(ASPHALT, 0.3), height=12)
    roof = pic.floor(96)
    roof.circle(-6, -6, 58, BLUE, stroke=WHITE, width=6)
    letter = roof.at(-6, -6, turn=0 if side == "right" else -90)
    letter.path("M -14 -32 L -14 30 L 4 30 C 30 30 30 -4 4 -4 L -14 -4", None, stroke=WHITE, width=13)


def sprites():
    def drawn(name, draw, *arguments):
        pic = Picture()
        draw(pic, *arguments)
        return f"prop_{name}", pic.svg(0.9)

    for draw in (lamp, bench, fountain, bandstand, ice_cream_cart):
        yield drawn(draw.__name__, draw)
    yield drawn("garage_in", garage, layout.GARAGE_IN, ("right", layout.DRIVE_IN.centre[0] - layout.GARAGE_IN.u0))
    yield drawn("garage_out", garage, layout.GARAGE_OUT, ("left", layout.GARAGE_OUT.v1 - layout.DRIVE_OUT.centre[1]))
