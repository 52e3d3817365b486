"""What stands on the beach and floats in the bay."""

from kit.iso import Picture, door, window
from kit.palette import (ASPHALT, BLUE, CORAL, GRASS, INK, NAVY, ORANGE, PINK, RED, SAND, SKY, STONE, SUN, TEAL, WHITE,
                         WOOD, dark, light, mix)
from kit.pen import arc
from map import colours

ROCK = mix(STONE, ASPHALT, 0.25)


def parasol(pic, colour):
    pic.floor().circle(2, -14, 36, INK, opacity=0.14, blur=1.5)
    for u in (16, -36):
        pic.box(u, -46, 3, 20, 38, 4, WHITE, top=light(colour, 0.45))
        pic.face([(u, -8, 7), (u + 20, -8, 7), (u + 20, 6, 22), (u, 6, 22)], light(colour, 0.2))
    pic.pole(0, 0, 0, 66, WHITE, 3.5)
    pic.lathe(0, 0, 58, [(37, 0), (37, 4), (24, 16), (0, 27)], [colour, WHITE], cap=False)
    pic.upright(0, 0, 86).ball(0, 0, 3.5, colour)


def hut(pic, colour):
    pic.shadow(-25, -27, 50, 54, 56)
    pic.block(0, -5, 0, 56, 70, 5, light(WOOD, 0.2))
    walls = pic.block(0, 0, 5, 50, 54, 52, WHITE)
    for wall in (walls.left, walls.right):
        for x in range(0, int(wall.width) - 4, 14):
            wall.rect(x, 0, 7, 52, colour)
    door(walls.right, 25, 0, 20, 40, colour)
    pic.gable_roof(-25, -27, 57, 50, 54, 22, colour, WHITE, along="v").circle(25, 8, 4, colour)


def lifeguard_tower(pic):
    pic.shadow(-24, -24, 48, 48, 90)
    for u, v in ((20, 20), (20, -20), (-20, 20), (-20, -20)):
        pic.line([(u * 1.2, v * 1.2, 0), (u, v, 52)], light(WOOD, 0.1), 5)
    pic.block(0, -4, 50, 56, 64, 5, light(WOOD, 0.2))
    cabin = pic.block(0, 4, 55, 42, 40, 42, WHITE)
    window(cabin.right, 21, 18, 28, 16, RED)
    cabin.left.circle(20, 22, 10, None, stroke=RED, width=6)
    pic.railing([(-27, 26), (-27, -35), (27, -35)], 55, 15, RED)
    pic.hip_roof(-27, -22, 97, 54, 52, 18, RED, courses=1)
    pic.pole(0, 4, 118, 30, WHITE)
    pic.upright(0, 4, 148).polygon([(1, 0), (24, -7), (1, -14)], SUN)


def sandcastle(pic):
    sand = mix(SAND, ORANGE, 0.22)
    pic.round_shadow(0, 0, 24, 12)
    pic.block(0, 0, 0, 32, 32, 12, sand).right.arch(11, 0, 10, 10, WOOD)
    for u, v, z in ((16, 16, 0), (0, 0, 12), (-16, 16, 0), (16, -16, 0), (-16, -16, 0)):
        pic.lathe(u, v, z, [(8, 0), (6, 20)], sand, 12)
    pic.pole(0, 0, 32, 16, WHITE, 2)
    pic.upright(0, 0, 48).polygon([(0, 0), (12, -4), (0, -8)], RED)
    pic.lathe(-14, -48, 0, [(6, 0), (8, 13)], BLUE, 12)


def surfboards(pic):
    pic.shadow(-22, -5, 50, 10, 40)
    for u, colour, turn in ((22, TEAL, -8), (0, SUN, 0), (-22, CORAL, 7)):
        pen = pic.upright(u, 0).at(0, 0, turn=turn)
        pen.path("M -7 0 C -14 30 -9 54 0 66 C 9 54 14 30 7 0 Z", colour)
        pen.path("M 0 0 L 0 66 C 9 54 14 30 7 0 Z", dark(colour, 0.12))
        pen.line([(0, 3), (0, 58)], WHITE, 3)


def volleyball(pic):
    pic.floor().rect(-75, -45, 150, 90, None, stroke=WHITE, width=3)
    for v in (48, -48):
        pic.pole(0, v, 0, 58, CORAL, 4)
    pic.left(0, 48, 30).rect(0, 0, 96, 24, WHITE, opacity=0.3)
    pic.railing([(0, 48), (0, -48)], 30, 24, gap=8, width=1.5)
    pic.round_shadow(-40, -12, 7)
    pic.upright(-40, -12).ball(0, 9, 9, SUN)


def _hull(pic, length, beam, colour):
    def ring(scale, z):
        outline = [(-1, -0.7), (-0.2, -1), (0.5, -0.8), (1.15, 0), (0.5, 0.8), (-0.2, 1), (-1, 0.7)]
        return [(u * length * (0.5 + scale / 2), v * beam * scale, z) for u, v in outline]

    pic.floor().ellipse(-4, -2, length * 1.25, beam * 1.3, WHITE, opacity=0.4, blur=1.5)
    pic.loft(ring(0.7, 0), ring(0.9, 10), colour, cap=False)
    pic.loft(ring(0.9, 10), ring(1, 17), WHITE)
    pic.floor(17).polygon([point[:2] for point in ring(0.75, 0)], colours.PLANK)


def sailing_boat(pic, colour):
    _hull(pic, 52, 21, colour)
    pic.pole(6, 0, 17, 118, WOOD, 4)
    sails = pic.right(6, 0, 28).lit()
    sails.path("M -3 0 L -3 104 Q -36 60 -56 0 Z", WHITE)
    sails.path("M -3 22 L -3 42 L -39 42 Q -44 32 -48 22 Z", colour)
    sails.path("M 4 0 L 4 90 Q 34 44 48 0 Z", light(colour, 0.3))
    sails.polygon([(0, 106), (0, 116), (-16, 111)], SUN)


def fishing_boat(pic):
    _hull(pic, 62, 27, RED)
    cabin = pic.block(-8, 0, 17, 42, 30, 32, WHITE)
    window(cabin.right, 21, 14, 28, 11, None)
    window(cabin.left, 15, 14, 18, 11, None)
    pic.block(-8, 0, 49, 50, 36, 5, BLUE)
    pic.cylinder(-12, 0, 54, 6, 16, SUN)


def buoy(pic):
    pic.floor().circle(0, 0, 17, WHITE, opacity=0.45)
    pic.lathe(0, 0, 0, [(12, 0), (11, 8)], RED, 16)
    pic.lathe(0, 0, 8, [(7, 0), (5, 12)], WHITE, 12)
    pic.lathe(0, 0, 20, [(5, 0), (3, 11)], RED, 12)
    pic.upright(0, 0, 34).ball(0, 0, 4, SUN)


def swim_ring(pic):
    pic.floor().circle(0, 0, 25, WHITE, opacity=0.35)
    pic.floor(1).circle(0, 0, 14, None, stroke=dark(PINK), width=11)
    pic.floor(5).circle(0, 0, 14, None, stroke=PINK, width=11)
    for start in (20, 140, 260):
        pic.floor(5).line(arc(0, 0, 14, None, start, start + 12, 2), WHITE, 10)


def rocks(pic):
    for u, v, radius in ((12, 12, 24), (-22, 10, 15), (6, -22, 12)):
        pic.round_shadow(u, v, radius, radius)
        pic.lathe(u, v, 0, [(radius, 0), (radius * 0.92, radius * 0.6), (radius * 0.5, radius * 1.15)], ROCK, 7)


def lighthouse(pic):
    pic.floor().circle(0, 0, 135, colours.WATERS[1], opacity=0.7, blur=5)
    pic.floor().circle(0, 0, 108, colours.FOAM)
    pic.lathe(0, 0, 0, [(102, 0), (96, 20), (84, 32)], ROCK, 11)
    pic.floor(32).polygon(arc(0, 0, 78, steps=11), GRASS)
    pic.round_shadow(6, 6, 38, 120, 32)
    for band in range(5):
        pic.lathe(6, 6, 32 + band * 40, [(38 - band * 2.8, 0), (35.2 - band * 2.8, 40)], WHITE if band % 2 else RED)
    face = pic.upright(6, 6, 32)
    face.arch(-20, -25, 22, 36, NAVY)
    for y in (32, 116):
        face.arch(-14, y, 12, 20, NAVY)
    pic.cylinder(6, 6, 232, 34, 7, NAVY)
    pic.cylinder(6, 6, 239, 19, 38, light(SUN, 0.4))
    pic.railing(arc(6, 6, 32, None, 120, 330, 8), 239, 14)
    pic.lathe(6, 6, 275, [(25, 0), (18, 14), (0, 28)], RED, cap=False)
    pic.upright(6, 6, 305).ball(0, 0, 5, SUN)
    rocks(pic.at(-98, -40))
    rocks(pic.at(40, -108, scale=0.8))


def kiosk(pic):
    pic.round_shadow(0, 0, 36, 60)
    pic.lathe(0, 0, 0, [(36, 0), (36, 26)], [WHITE, BLUE], 16)
    pic.cylinder(0, 0, 26, 30, 32, dark(SKY, 0.3))
    for u, v in arc(0, 0, 33, None, 135, 315, 4):
        pic.pole(u, v, 26, 32, WHITE, 4)
    pic.lathe(0, 0, 58, [(46, 0), (46, 6), (22, 26), (0, 54)], [CORAL, WHITE], cap=False)
    pic.pole(0, 0, 110, 24, WHITE)
    pic.upright(0, 0, 134).polygon([(1, 0), (22, -6), (1, -12)], SUN)


def pier_rail(pic):
    """Along v."""
    pic.railing([(0, -70), (0, 70)], 0, 22, gap=20, width=3)


def sprites():
    def drawn(name, draw, *arguments):
        pic = Picture()
        draw(pic, *arguments)
        return f"prop_{name}", pic.svg(0.9)

    for index, colour in enumerate((CORAL, BLUE, SUN, TEAL)):
        yield drawn(f"parasol_{index}", parasol, colour)
        yield drawn(f"hut_{index}", hut, colour)
    for index, colour in enumerate((CORAL, NAVY)):
        yield drawn(f"sailing_boat_{index}", sailing_boat, colour)
    for draw in (lifeguard_tower, sandcastle, surfboards, volleyball, fishing_boat, buoy, swim_ring, rocks, lighthouse,
                 kiosk, pier_rail):
        yield drawn(draw.__name__, draw)
