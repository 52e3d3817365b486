"""Pieces that many buildings share."""

from kit.iso import GLASS, screen, window
from kit.palette import INK, WHITE, light
from kit.pen import arc, rounded, shaded, spread
from sprites.City.parts.colours import GLOW, GOLD, MARBLE, PANE, THATCH, WATER


def storey(pic, u, v, z, du, dv, height, colour, base=None):
    """Four walls, darker under the eaves, with a band of `base` along their foot. On the ground they cast a shadow."""
    if z == 0:
        pic.shadow(u, v, du, dv, 110)
    walls = pic.box(u, v, z, du, dv, height, colour)
    for wall in walls[:2]:
        wall.rect(0, height - 8, wall.width, 8, INK, opacity=0.1)
        if base:
            wall.rect(0, 0, wall.width, 12, base)
    return walls


def glass_storey(pic, u, v, z, du, dv, height, radius=0, frame=WHITE, glass=PANE, bay=26):
    """A floor that is all windows."""
    walls = pic.box(u, v, z, du, dv, height, glass, radius=radius)
    for wall in walls[:2]:
        span = wall.width - 2 * radius
        count = max(1, round(span / bay))
        for i in range(count + 1):
            x = radius + span * i / count
            if i % 3 == 1 and i < count:
                wall.polygon([(x, 0), (x + bay * 0.45, 0), (x + bay, height), (x + bay * 0.55, height)], WHITE,
                             opacity=0.3)
            wall.rect(max(0, min(x - 1.2, wall.width - 2.4)), 0, 2.4, height, frame)
        wall.rect(radius, height - 7, span, 7, INK, opacity=0.14)
    return walls


def slab(pic, u, v, z, du, dv, colour, deck=None, height=10, over=6, radius=0):
    """A cornice that overhangs walls of this size, with a roof `deck` inside its rim. Returns its top's height."""
    pic.box(u - over, v - over, z, du + 2 * over, dv + 2 * over, height, colour, radius=radius and radius + over)
    if deck:
        top, corner = pic.floor(z + height), max(0, radius - 4)
        top.rect(u + 3, v + 3, du - 6, dv - 6, shaded(deck, 0.9), corner)
        top.rect(u + 3, v + 3, du - 10, dv - 12, deck, corner)
    return z + height


def shopfront(wall, x, width, frame=WHITE, glass=GLASS, height=42, panes=2):
    window(wall, x, 16, width, height, frame, glass, panes)


def badge(wall, x, y, radius, emblem, rim, face=WHITE):
    """A round sign that shows an emblem."""
    wall = wall.lit()
    wall.circle(x + 2, y - 2, radius, INK, opacity=0.2)
    wall.circle(x, y, radius, face, stroke=rim, width=radius * 0.17)
    emblem(wall.at(x, y, radius / 68))


def bulbs(wall, x, y, width, gap=11, colour=GLOW):
    for middle in spread(x, x + width, round(width / gap)):
        wall.lit().circle(middle, y, 2.5, colour)


def neon(wall, points, colour):
    wall.lit().line(points, colour, 7, opacity=0.35)
    wall.lit().line(points, light(colour, 0.45), 2.6)


def column(pic, u, v, z, height, colour=MARBLE, trim=MARBLE, radius=6):
    pic.block(u, v, z, radius * 2.6, radius * 2.6, 5, trim)
    pic.cylinder(u, v, z + 5, radius, height - 10, colour)
    pic.block(u, v, z + height - 5, radius * 2.6, radius * 2.6, 5, trim)


def steps(pic, u, v, width, count=3, colour=MARBLE):
    """Steps up to a door at (u, v) in a right wall."""
    for i in range(count):
        depth = (count - i) * 7
        pic.box(u - width / 2, v - depth, i * 3, width, depth, 3, colour)


def pennant(pic, u, v, z, colour, height=34):
    pic.pole(u, v, z, height, WHITE, 2.6)
    flag = pic.upright(u, v, z + height)
    flag.path("M1 0 Q10 2 15 -3 Q20 -7 28 -6 Q20 -14 12 -13 Q6 -13 1 -16 Z", colour)
    flag.circle(0, 1.5, 2.6, GOLD)


def front_rail(pic, u, v, z, du, dv, colour=WHITE, height=14):
    """A railing along the two edges of a terrace that face the viewer."""
    pic.railing([(u, v + dv), (u, v), (u + du, v)], z, height, colour)


def glass_rail(pic, u, v, z, du, dv, radius=8):
    path = rounded(u, v, du, dv, radius)[11:19]
    pic.upright().polygon([*(screen(*p, z) for p in path), *(screen(*p, z + 13) for p in reversed(path))], WATER,
                          opacity=0.6)
    pic.line([(*p, z + 13) for p in path], WHITE, 2)


def thatch(pic, u, v, z, radius, height):
    """A round straw roof in three shaggy layers."""
    for layer in range(3):
        reach, foot = radius * (1 - layer * 0.29), z + height * layer * 0.29
        colour = light(THATCH, layer * 0.08)
        for x, y in arc(u, v, reach - 1, None, 135, 315, max(6, int(reach / 2.4))):
            pic.line([(x, y, foot + 2), (x, y, foot - 5)], shaded(colour, 1.2), 6)
        pic.cone(u, v, foot, reach, height * (1 - layer * 0.29) * (0.8 + layer * 0.1), [colour, shaded(colour, 0.25)])


def vent(pic, u, v, z):
    unit = pic.block(u, v, z, 26, 22, 14, MARBLE)
    unit.top.circle(13, 11, 8, shaded(MARBLE, 2))
    unit.top.star(13, 11, 7, WHITE, 4, 0.3)
    for y in (4, 8):
        unit.left.line([(4, y), (18, y)], shaded(MARBLE, 1.6), 1.4)
