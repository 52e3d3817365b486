"""The villages, farms and the campsite around the town."""

from kit.iso import Picture, door, window, windows
from kit.palette import (ASPHALT, BLUE, BROWN, CORAL, CREAM, INK, LEAF, NAVY, ORANGE, PAVING, PINK, RED, SAND, SKY,
                         STONE, SUN, TEAL, WHITE, WOOD, dark, light, mix)
from map import colours

STRAW = mix(SUN, SAND, 0.4)


def _garden(pic):
    pic.floor().rect(-88, -96, 176, 176, colours.LAWN, 10)
    pic.floor().rect(-12, -100, 24, 64, PAVING, 3)
    pic.railing([(-86, 78), (86, 78), (86, -94)], 0, 15, width=2.6)


def _front_fence(pic):
    pic.railing([(86, -94), (18, -94)], 0, 15, width=2.6)
    pic.railing([(-86, 78), (-86, -94), (-18, -94)], 0, 15, width=2.6)


def cottage(pic, wall, roof):
    _garden(pic)
    pic.shadow(-56, -40, 112, 84, 70)
    walls = pic.box(-56, -40, 0, 112, 84, 58, wall)
    door(walls.right, 56, 0, 20, 40, roof)
    for x in (22, 90):
        window(walls.right, x, 22, 18, 22, panes=2)
    windows(walls.left, 2, 22, 18, 22, panes=2)
    pic.gable_roof(-56, -40, 58, 112, 84, 40, roof, wall).circle(42, 15, 7, SKY, stroke=WHITE, width=3)
    pic.block(30, -14, 86, 14, 14, 28, CREAM, top=INK)
    for u in (-38, 40):
        pic.upright(u, -56).ball(0, 8, 13, LEAF)
        pic.upright(u, -56).circle(-2, 12, 3.5, PINK)
    _front_fence(pic)


def villa(pic, wall, roof):
    _garden(pic)
    pic.shadow(-44, -36, 92, 88, 100)
    walls = pic.box(-44, -36, 0, 92, 88, 102, wall)
    door(walls.right, 44, 0, 22, 42, roof, arched=True)
    for side in (walls.left, walls.right):
        side.rect(0, 52, side.width, 4, WHITE)
        windows(side, 2, 66, 18, 24, panes=2)
    windows(walls.left, 2, 18, 18, 24, panes=2)
    pic.awning("right", -20, -36, 52, 42, [roof, WHITE], depth=16, drop=9, stripe=8)
    pic.hip_roof(-52, -44, 102, 108, 104, 36, roof)
    pic.upright(58, -60).ball(0, 10, 15, LEAF)
    _front_fence(pic)


def barn(pic):
    pic.floor().rect(-95, -115, 230, 205, colours.TRACK, 30)
    pic.round_shadow(92, 30, 28, 120)
    pic.cylinder(92, 30, 0, 28, 120, light(STONE, 0.4))
    pic.dome(92, 30, 120, 29, 26, BLUE)
    pic.shadow(-60, -65, 116, 135, 80)
    walls = pic.box(-60, -65, 0, 116, 135, 66, RED)
    walls.right.rect(30, 1, 56, 52, dark(RED, 0.12), stroke=WHITE, width=4)
    walls.right.line([(30, 1), (86, 53), (86, 1), (30, 53)], WHITE, 4)
    windows(walls.left, 3, 28, 18, 18, panes=2)
    window(pic.gable_roof(-60, -65, 66, 116, 135, 50, light(ASPHALT, 0.2), RED, along="v"), 58, 8, 18, 18, panes=2)


def windmill(pic):
    pic.round_shadow(0, 0, 44, 140)
    pic.lathe(0, 0, 0, [(46, 0), (44, 18)], STONE)
    pic.lathe(0, 0, 18, [(43, 0), (29, 128)], CREAM)
    pic.lathe(0, 0, 146, [(35, 0), (26, 24), (0, 48)], CORAL, cap=False)
    pic.upright().arch(-13, -29, 26, 44, WOOD)
    pic.upright().arch(-8, 52, 16, 24, NAVY)


def windmill_sails(pic):
    for turn in range(0, 360, 90):
        sail = pic.upright().at(0, 0, turn=turn)
        sail.rect(22, 0, 84, 27, WHITE, 2, stroke=light(WOOD, 0.2), width=2.5)
        for x in (43, 64, 85):
            sail.line([(x, 0), (x, 27)], light(WOOD, 0.2), 2)
        sail.line([(0, 0), (110, 0)], mix(WOOD, BROWN, 0.3), 5)
    pic.upright().ball(0, 0, 9, CORAL)


def hay_bales(pic):
    for u, v, z in ((4, 0, 0), (-36, 0, 0), (-16, 0, 22), (-10, -52, 0)):
        if z == 0:
            pic.shadow(u, v, 36, 26, 22)
        bale = pic.box(u, v, z, 36, 26, 22, STRAW)
        for x in (9, 25):
            bale.right.rect(x, 0, 2.4, 22, WOOD)
            bale.top.rect(x, 0, 2.4, 26, WOOD)


def _legs(pic, colour, reach):
    pic.floor().circle(0, -3, reach * 1.3, INK, opacity=0.16)
    for x in (-reach, -reach * 0.5, reach * 0.5, reach):
        pic.upright().line([(x, 0), (x, 14)], colour, 4)
    return pic.upright()


def sheep(pic):
    pen = _legs(pic, INK, 11)
    for x, y in ((10, 17), (0, 14), (-10, 17), (8, 26), (-5, 27)):
        pen.circle(x, y, 10, dark(WHITE, 0.1))
        pen.circle(x - 1, y + 2, 8.5, WHITE)
    pen.ellipse(-20, 22, 7, 8.5, mix(INK, ASPHALT, 0.4))
    pen.circle(-19, 30, 5, WHITE)
    pen.circle(-22.5, 23, 1.5, WHITE)


def cow(pic):
    pen = _legs(pic, dark(WHITE, 0.15), 17)
    pen.rect(-24, 10, 48, 28, WHITE, 11)
    for x, y, radius in ((-12, 29, 8), (6, 19, 6), (9, 33, 4.5)):
        pen.ellipse(x, y, radius * 1.15, radius, mix(BROWN, WOOD, 0.35))
    pen.ellipse(27, 41, 14, 3.4, mix(BROWN, WOOD, 0.35))
    pen.rect(17, 22, 20, 24, WHITE, 8)
    pen.ellipse(28, 25, 11, 6.5, light(PINK, 0.3))
    for x in (23, 32):
        pen.circle(x, 36, 1.7, INK)


def tent(pic, colour):
    pic.shadow(-32, -36, 64, 72, 30)
    pic.extrude_v([(-34, 0), (34, 0), (0, 52)], -36, 72, colour)
    flap = pic.right(-34, -36)
    flap.polygon([(20, 0), (48, 0), (34, 40)], INK)
    flap.polygon([(10, 0), (20, 0), (34, 40)], light(colour, 0.6))
    pic.line([(0, 36, 52), (0, -36, 52), (0, -62, 0)], WHITE, 2)


def caravan(pic):
    pic.shadow(-46, -22, 92, 44, 46)
    profile = [(-46, 9), (46, 9), (48, 34), (42, 50), (28, 58), (-28, 58), (-42, 50), (-48, 34)]
    pic.extrude_v(profile, -22, 44, WHITE)
    side = pic.right(-46, -22)
    side.rect(0, 15, 92, 10, TEAL)
    window(side, 26, 32, 26, 14, sill=False)
    door(side, 66, 11, 16, 36, SUN)
    side.circle(36, 8, 9, INK)
    side.circle(36, 8, 4, STONE)


def campfire(pic):
    pic.floor().circle(0, 0, 46, colours.TRACK)
    pic.floor().circle(0, 0, 14, ASPHALT, stroke=STONE, width=7)
    pic.block(0, 34, 0, 40, 10, 10, WOOD)
    pic.block(34, 0, 0, 10, 40, 10, WOOD)
    pic.upright().path("M 0 0 C -18 2 -8 20 0 32 C 8 20 18 2 0 0 Z", ORANGE)
    pic.upright().path("M 0 1 C -9 2 -4 11 0 18 C 4 11 9 2 0 1 Z", SUN)


def sprites():
    def drawn(name, draw, *arguments):
        pic = Picture()
        draw(pic, *arguments)
        return f"prop_{name}", pic.svg(0.8)

    for index, shades in enumerate(((CREAM, CORAL), (light(SKY, 0.45), NAVY), (light(SUN, 0.5), TEAL))):
        yield drawn(f"house_{index}", cottage, *shades)
    for index, shades in enumerate(((WHITE, BLUE), (light(PINK, 0.5), mix(CORAL, WOOD, 0.4)))):
        yield drawn(f"house_{index + 3}", villa, *shades)
    for index, colour in enumerate((ORANGE, BLUE)):
        yield drawn(f"tent_{index}", tent, colour)
    for draw in (barn, windmill, windmill_sails, hay_bales, sheep, cow, caravan, campfire):
        yield drawn(draw.__name__, draw)
