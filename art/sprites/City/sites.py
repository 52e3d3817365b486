"""Plots before their attraction stands: vacant lots, signs and the building site."""

from kit.iso import Picture
from kit.palette import (CORAL, CREAM, INK, LEAF, NAVY, ORANGE, PINK, RED, SAND, SKY, STONE, SUN, TEAL, WHITE, WOOD,
                         light, mix)
from kit.pen import arc, shaded, spread
from sprites.City.parts import props
from sprites.City.parts.colours import GOLD, TIMBER


def hammer(pen):
    pen = pen.at(0, 0, turn=-35)
    pen.rect(-7, -48, 14, 76, WOOD, 6)
    pen.rect(-8, -48, 16, 30, RED, 6)
    pen.rect(-30, 16, 60, 30, NAVY, 7)
    pen.rect(-25, 34, 50, 7, light(NAVY, 0.45), 3)


def build_marker(pen):
    pen.ellipse(0, 0, 22, 9, INK, opacity=0.2)
    pen.path("M0 4 C-14 30 -50 48 -50 88 C-50 154 50 154 50 88 C50 48 14 30 0 4 Z", (ORANGE, SUN), stroke=WHITE,
             width=5)
    pen.circle(0, 89, 37, WHITE)
    hammer(pen.at(0, 89, 0.58))


def board(pen, width, height):
    """A wooden sign on two posts, about its middle. The words on it are labels."""
    left, low = -width / 2, -height / 2
    for x in (left + 50, -left - 50):
        pen.ellipse(x + 8, low - 36, 20, 7, INK, opacity=0.2)
        pen.rect(x - 8, low - 38, 16, 60, TIMBER, 4)
    pen.rect(left, low, width, height, WOOD, 16)
    pen.rect(left + 7, low + 11, width - 14, height - 17, mix(SAND, WOOD, 0.15), 11)
    for x in (left + 21, -left - 21):
        pen.circle(x, -low - 20, 4, WOOD)


def heap(pic, radius, colour):
    pic.round_shadow(0, 0, radius, 14)
    pic.lathe(0, 0, 0, [(radius, 0), (radius * 0.6, radius * 0.55), (radius * 0.25, radius * 0.9), (0, radius)], colour,
              cap=False)


def rock(pic, size):
    pic.round_shadow(0, 0, size, 14)
    pic.lathe(0, 0, 0, [(size, 0), (size * 0.9, size * 0.6), (size * 0.45, size * 1.1)], STONE, 7)


def planks(pic):
    pic.shadow(-40, -16, 80, 32, 14)
    for v, z in ((6, 0), (-6, 0), (-18, 0), (0, 7), (-12, 7)):
        pic.box(-40 + z, v, z, 80, 10, 6, WOOD)


def barricade(pic):
    board = props.panel(pic, 62, 14, 18, WHITE, NAVY)
    for x in (-29, -9, 11):
        board.polygon([(x, -7), (x + 10, -7), (x + 17, 7), (x + 7, 7)], ORANGE)


def crates(pic):
    pic.shadow(-40, -24, 80, 48, 30)
    for u, v, z, size in ((20, 6, 0, 36), (-18, 6, 0, 34), (2, 6, 36, 28), (6, -30, 0, 22)):
        props.crate(pic, u, v, z, size)


def meadow(pic):
    for u, v, radius, blossom in ((20, 20, 30, PINK), (-26, 10, 20, SUN), (14, -28, 17, WHITE)):
        pic.round_shadow(u, v, radius * 0.8, 14)
        props.bush(pic.upright(u, v), radius, blossom)


def old_tyres(pic):
    for u, v, count in ((14, 16, 4), (18, -16, 2), (-16, 4, 1)):
        props.tyres(pic.at(u, v, 0, 1.35), count)


def dig(pic):
    pit = pic.floor()
    pit.rect(-48, -36, 96, 72, TIMBER, 14)
    pit.rect(-48, -36, 88, 62, WOOD, 14)
    pit.line([(-32, -4), (26, -4)], CREAM, 5)
    for x, reach in ((-20, 10), (-8, 17), (4, 15)):
        pit.line([(x - 4, -4 - reach), (x, -4), (x - 4, reach - 4)], CREAM, 4)
    pit.ellipse(27, -4, 11, 8, CREAM)
    props.rope_posts(pic, [(-54, 42), (-54, -42), (54, -42)], RED)


def dunes(pic):
    heap(pic.at(16, 10), 44, SAND)
    props.palm(pic.at(-20, -10), 100, -14)
    pic.floor().star(10, -52, 12, CORAL)


def rocks(pic):
    """The part of a vacant lot that is darkened while its block is for sale."""
    rock(pic.at(104, -10), 17)
    rock(pic.at(92, -38), 9)


def vacant_lot(pic, centrepiece):
    centrepiece(pic.at(30, 84))
    heap(pic.at(-84, 70), 30, shaded(SAND, 0.4))
    for u, v in ((110, 50), (-110, 10), (60, -96), (-70, -84)):
        for lean in (-7, 0, 7):
            pic.upright(u, v).line([(lean * 0.4, 0), (lean, 14 - abs(lean) * 0.5)], LEAF, 3.4)


def construction_site(pic):
    pic.shadow(-100, -70, 200, 190, 60)
    crane(pic.at(124, 110))
    walls = pic.box(-92, -62, 0, 184, 174, 140, light(TEAL, 0.45), top=shaded(STONE, 0.3))
    for wall in walls[:2]:
        for x in spread(0, wall.width, 4):
            wall.line([(x - 20, 4), (x + 20, 68), (x - 20, 136)], WHITE, 2.4)
    for u in spread(0, 184, 5):
        walls.top.rect(u - 5, 0, 10, 174, light(WOOD, 0.2))
    for u, v in ((40, 70), (-40, 20)):
        props.crate(pic, u, v, 140, 26)
    for z in (0, 70):
        for along in (1, 0.75, 0.5, 0.25, 0):
            for u, v in ((-102 + 200 * along, -72), (-102, -72 + 190 * along)):
                pic.pole(u, v, z, 82, ORANGE, 4.5)
        pic.prism([(-106, -76), (100, -76), (100, -62), (-92, -62), (-92, 120), (-106, 120)], z + 66, 5, WOOD)
    planks(pic.at(84, -116))
    heap(pic.at(-128, 20), 26, SAND)
    for u in (-10, -90):
        barricade(pic.at(u, -130))


def crane(pic):
    pen = pic.upright()
    for x in (-11, 11):
        pen.line([(x, 0), (x, 250)], GOLD, 5)
    pen.line([(11 if i % 2 else -11, i * 21) for i in range(13)], SUN, 3.4)
    pen.line([(-170, 250), (0, 288), (60, 250)], NAVY, 2)
    pen.line([(0, 250), (0, 288)], GOLD, 5)
    pen.rect(-180, 240, 250, 13, SUN, 3)
    pen.rect(42, 220, 28, 24, STONE, 3)
    pen.rect(-26, 212, 34, 28, ORANGE, 5)
    pen.rect(-22, 221, 17, 15, SKY, 3)
    pen.line([(-150, 240), (-150, 190)], NAVY, 2.4)
    pen.rect(-186, 178, 72, 12, RED, 2)


def dust(pen):
    for shift, colour in ((-5, shaded(CREAM, 0.7)), (2, WHITE)):
        for i, (x, y) in enumerate([*arc(0, 0, 40, 22, steps=7), (0, 0)]):
            pen.circle(x, y + shift, 22 + i % 3 * 4, colour)


def sprites():
    yield "build_marker", Picture.flat(build_marker).svg()
    yield "build_board", Picture.flat(board, 308, 136).svg(0.6)
    yield "for_sale_sign", Picture.flat(board, 350, 240).svg(0.7)
    yield "construction_site", Picture.of(construction_site).svg(0.7)
    yield "construction_dust", Picture.flat(dust).svg()
    yield "construction_hammer", Picture.flat(hammer).svg()
    yield "construction_star", Picture.flat(lambda pen: pen.star(0, 0, 20, SUN, stroke=WHITE, width=4)).svg()
    yield "cover_rocks", Picture.of(rocks).svg()
    for name, centrepiece in (("crates", crates), ("meadow", meadow), ("tyres", old_tyres), ("dig", dig),
                              ("dunes", dunes)):
        yield f"cover_{name}", Picture.of(vacant_lot, centrepiece).svg(0.7)
