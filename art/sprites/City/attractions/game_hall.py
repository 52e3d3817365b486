"""The game hall: stacked blocks, pixel art and a giant arcade machine."""

from kit.iso import door
from kit.palette import BLUE, CORAL, GRASS, INK, NAVY, PINK, PURPLE, RED, SKY, SUN, TEAL, WHITE, light, mix
from kit.pen import spread
from sprites.City.attractions.design import Design
from sprites.City.parts import emblems, facade
from sprites.City.parts.colours import GOLD, PARTY

WALL = mix(NAVY, BLUE, 0.2)
HEART = (".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X...")
FISH = ("..XX...", ".XXXX.X", "X.XXXXX", "XXXXXXX", ".XXXX.X", "..XX...")
BOLT = ("...XX..", "..XX...", ".XXXXX.", "...XX..", "..XX...", "..X....")


def pixels(pen, rows, size, colour):
    for y, row in enumerate(reversed(rows)):
        for x, cell in enumerate(row):
            if cell == "X":
                pen.rect((x - len(row) / 2) * size, (y - len(rows) / 2) * size, size * 1.04, size * 1.04, colour)


def cube(pic, u, v, z, colour, size=32):
    for face in pic.block(u, v, z, size, size, size, colour):
        face.rect(size * 0.16, size * 0.16, size * 0.68, size * 0.68, WHITE, 2, opacity=0.25)


def cabinet(pic, colour=CORAL):
    """An arcade machine 100 tall that faces the lower right."""
    pic.extrude_u([(20, 0), (-20, 0), (-20, 34), (-30, 38), (-30, 44), (-10, 50), (-10, 84), (-22, 86), (-22, 100),
                   (20, 100)],
                  -26, 52, colour)
    display = pic.right(-26, -10, 50).lit()
    display.rect(4, 2, 44, 29, INK, 3)
    pixels(display.at(26, 16), FISH, 3.4, GRASS)
    header = pic.right(-26, -22, 86).lit()
    header.rect(3, 2, 46, 10, SUN, 2)
    for x in (14, 26, 38):
        header.star(x, 7, 4.4, RED)
    pic.right(-26, -20, 0).rect(18, 10, 16, 16, INK, 2)
    pic.pole(-12, -22, 46, 9, INK, 2.4)
    pic.upright(-12, -22, 57).ball(0, 0, 4, RED)
    for u, button in ((6, SUN), (16, SKY)):
        pic.floor(47).circle(u, -22, 3.4, button)
    pixels(pic.left(-26, 4, 50), BOLT, 4.4, WHITE)


def joystick(pic):
    pic.block(0, 0, 0, 48, 48, 16, NAVY, radius=8)
    pic.cylinder(-13, -13, 16, 6, 4, SUN)
    pic.cylinder(4, 4, 16, 10, 4, INK)
    pic.upright(4, 4, 20).line([(0, 0), (-6, 34)], WHITE, 7)
    pic.upright(4, 4, 20).ball(-7, 42, 15, RED)


def draw(pic, look):
    du, dv = (200, 180) if look == 1 else (246, 214)
    walls = facade.storey(pic, -100, -70, 0, du, dv, 96, WALL, base=INK)
    for x, art, colour in zip(spread(8, dv - 8, 3), (HEART, FISH, BOLT), (PINK, GRASS, SUN)):
        walls.left.rect(x - 25, 24, 50, 50, INK, 5)
        pixels(walls.left.at(x, 49), art, 5.6, colour)
    for x, art, colour in ((32, FISH, SKY), (168, HEART, CORAL), (218, BOLT, SUN))[:2 if look == 1 else 3]:
        pixels(walls.right.lit().at(x, 48), art, 5.6, colour)
    for wall in walls[:2]:
        facade.neon(wall, [(3, 84), (wall.width - 3, 84)], PINK)
        facade.neon(wall, [(3, 13), (wall.width - 3, 13)], TEAL)
    for i, colour in enumerate((PINK, SUN, TEAL)):
        walls.right.lit().rect(64 + i * 5, 0, 72 - i * 10, 76 - i * 5, colour)
    door(walls.right, 100, 0, 40, 58, PURPLE, INK)
    top = facade.slab(pic, -100, -70, 96, du, dv, PURPLE, light(WALL, 0.2))
    for part in spread(0, 1, 7):
        facade.neon(pic.floor(top), [(-94 + (du - 16) * part, -64), (-94 + (du - 16) * part, dv - 82)], BLUE)
        facade.neon(pic.floor(top), [(-94, -64 + (dv - 18) * part), (du - 110, -64 + (dv - 18) * part)], BLUE)
    if look == 3:
        for i, wall in enumerate(facade.storey(pic, -60, -10, top, 200, 150, 56, PURPLE)[:2]):
            for j, x in enumerate(spread(6, wall.width - 6, int(wall.width // 15))):
                for level in range(1 + (j * 7 + i) % 4):
                    wall.lit().rect(x - 5.5, 7 + level * 10, 11, 7.5, (TEAL, GRASS, SUN, PINK)[level], 1)
        roof = facade.slab(pic, -60, -10, top + 56, 200, 150, PINK, light(WALL, 0.2), height=8, over=4)
        joystick(pic.at(112, 18, roof))
        cabinet(pic.at(26, 86, roof, 1.9))
    elif look == 2:
        joystick(pic.at(108, -14, top, 1.1))
        cabinet(pic.at(40, 90, top, 1.7))
    stack = ((2, 0), (2, 1), (1, 0), (1, 1), (1, 2), (0, 0)) if look < 3 else ((2, 0), (2, 1), (2, 2), (1, 0), (0, 0))
    for i, (along, level) in enumerate(stack):
        cube(pic, -80, dv - 154 + along * 30, top + level * 30, PARTY[i % 6], 30)
    sign = pic.right(0, -72, top + 26).lit() if look > 1 else pic.right(26, 0, top + 62).lit()
    if look == 1:
        for u in (50, 2):
            pic.pole(u, 0, top, 50, WHITE, 7)
    emblems.gamepad(sign.at(0, 0, 1.55 if look == 1 else 1), WHITE)


def cabinets(pic):
    pic.shadow(-34, -14, 68, 28, 50)
    for u, colour in ((18, TEAL), (-18, PINK)):
        cabinet(pic.at(u, 0, 0, 0.62), colour)


def dance_floor(pic):
    top = pic.block(0, 0, 0, 56, 56, 7, NAVY).top
    for i in range(9):
        top.rect(3 + i % 3 * 17, 3 + i // 3 * 17, 16, 16, light(PARTY[i * 2 % 5], 0.15), 2)
    joystick(pic.at(8, 8, 7, 0.6))


def claw_machine(pic):
    pic.shadow(-19, -19, 38, 38, 60)
    pic.block(0, 0, 0, 38, 38, 26, PINK).right.rect(12, 6, 14, 12, INK, 2)
    pic.block(0, 0, 26, 35, 35, 38, light(SKY, 0.5))
    pen = pic.upright(0, 0, 26)
    for i, (x, y) in enumerate(((-22, 4), (20, 4), (-8, 0), (7, -2), (0, 9))):
        pen.ball(x, y, 7, PARTY[i])
    pen.line([(-7, 14), (-6, 20), (0, 23), (6, 20), (7, 14)], NAVY, 2)
    pic.block(0, 0, 64, 40, 40, 10, GOLD)


DESIGN = Design("GameExperienceHall", PURPLE, TEAL, light(BLUE, 0.72), emblems.gamepad, draw,
                (cabinets, dance_floor, claw_machine))
