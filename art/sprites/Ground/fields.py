"""Grass, fields and gardens. A field fits under a block's picture, so one can lie on each plot that is still wild."""

import math
import random

from kit.iso import Picture
from kit.palette import (BROWN, CORAL, CREAM, GRASS, INK, LEAF, MINT, ORANGE, PINK, PURPLE, RED, SAND, SUN, TEAL, WHITE,
                         WOOD, dark, light, mix)
from kit.pen import spread
from map import colours, layout

HALF = 152


def _tuft(pen, colour):
    for lean in (-6, 0, 6):
        pen.line([(lean * 0.45, 0), (lean, 9 - abs(lean) * 0.4)], colour, 2.6)


def _flower(pen, colour):
    for x, y in ((-3, 0), (3, 0), (0, 2.4), (0, -2.4)):
        pen.ellipse(x, y, 2.6, 2.1, colour)
    pen.circle(0, 0, 1.6, ORANGE if colour == SUN else SUN)


def grass():
    """Tiles without a seam."""
    side, chance, pic = 640, random.Random(8), Picture()
    pen = pic.upright()
    places = [(x + chance.uniform(-42, 42), y + chance.uniform(-36, 36))
              for x in spread(0, side, 5) for y in spread(-side, 0, 6)]
    for index, (x, y) in enumerate(places):
        if index % 4 == 0:
            pen.ellipse(min(max(x, 50), side - 50), min(max(y, 25 - side), -25), 46, 21, light(colours.TURF, 0.07))
    for index, (x, y) in enumerate(places):
        if index % 7 == 3:
            _flower(pen.at(x, y), WHITE)
        else:
            _tuft(pen.at(x, y), mix(GRASS, LEAF, 0.62) if index % 3 else light(GRASS, 0.15))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" data-pivot="0 {side}">'
            f'<rect width="{side}" height="{side}" fill="{colours.TURF}"/>'
            f'<g stroke-linecap="round">{"".join(pic.sheet.elements)}</g></svg>')


def lawn_for_sale():
    """Lies on a block that is not bought, and leaves only its darkened kerb to be seen."""
    pic, chance = Picture(), random.Random(5)
    floor, half, front = pic.floor(), layout.HALF_PLOT + 4, layout.FORECOURT.v0
    floor.rect(-half, front + 1, 2 * half, half - front - 1, light(GRASS, 0.3), 8)
    for v in range(front + 44, half - 44, 88):
        floor.rect(-half, v, 2 * half, 44, light(GRASS, 0.46))
    for u in spread(half - 20, 20 - half, 5):
        for v in spread(half - 20, front + 20, 8):
            pen = pic.upright(u + chance.uniform(-20, 20), v + chance.uniform(-20, 20))
            if chance.random() < 0.45:
                _tuft(pen, mix(GRASS, LEAF, 0.6))
            else:
                _flower(pen.at(0, 0, 1.4), chance.choice([WHITE, SUN, PINK]))
    corners = layout.Area(-half, front, half, half).grown(-14).corners()
    for side in (2, 1, 3, 0):  # The far ones first.
        _bunting(pic, corners[side], corners[(side + 1) % 4])
    return pic.svg()


def _bunting(pic, start, end):
    """A string of pennants on stakes."""
    spans, pennants = round(math.dist(start, end) / 105), 4
    steps = spans * (pennants + 1)
    string = [(start[0] + (end[0] - start[0]) * step / steps, start[1] + (end[1] - start[1]) * step / steps,
               34 - 9 * abs(math.sin(math.pi * step / (pennants + 1)))) for step in range(steps + 1)]
    pic.line(string, WHITE, 2.4)
    for step, (u, v, z) in enumerate(string):
        if step % (pennants + 1):
            pic.upright(u, v, z).polygon([(-7, 0), (7, 0), (0, -16)],
                                         (CORAL, SUN, TEAL, WHITE)[step % (pennants + 1) - 1])
        else:
            pic.pole(u, v, 0, z + 4, WOOD, 5)


def _bed(colour):
    pic = Picture()
    pic.floor().rect(-HALF, -HALF, 2 * HALF, 2 * HALF, dark(colour, 0.1), 22)
    pic.floor().rect(-HALF + 5, -HALF + 5, 2 * HALF - 10, 2 * HALF - 10, colour, 18)
    return pic


def _rows(pic, rows, count, furrow, plant):
    """Calls `plant` with an upright pen and the row's number for each plant, from the back."""
    for row, v in enumerate(spread(HALF - 12, -HALF + 12, rows)):
        pic.floor().line([(-HALF + 26, v), (HALF - 26, v)], furrow, 160 / rows)
        for u in spread(HALF - 18, -HALF + 18, count):
            plant(pic.upright(u, v), row)
    return pic.svg(0.8)


def tulips(shades):
    def plant(pen, row):
        pen.ellipse(0, 3, 9, 6, LEAF)
        for x, y in ((-5, 9), (5, 11), (0, 6)):
            pen.ball(x, y, 5, shades[row // 2 % len(shades)])

    return _rows(_bed(colours.SOIL), 8, 17, dark(LEAF, 0.1), plant)


def lavender():
    def plant(pen, _):
        pen.ball(0, 6, 13, light(PURPLE, 0.15))
        for x in (-7, 0, 7):
            pen.line([(x * 0.7, 10), (x, 21 - abs(x) * 0.4)], light(PURPLE, 0.5), 3.4)

    return _rows(_bed(light(colours.SOIL)), 6, 14, mix(colours.SOIL, PURPLE, 0.35), plant)


def cabbages():
    def plant(pen, row):
        if row % 3 == 1:
            pen.ellipse(0, 6, 12, 9, dark(ORANGE, 0.1))
            pen.ellipse(-1, 7, 7, 8, ORANGE)
            pen.line([(0, 14), (2, 18)], dark(LEAF), 3)
        else:
            pen.ellipse(0, 3, 14, 7, LEAF)
            pen.ball(0, 8, 8, mix(MINT, GRASS, 0.5))

    return _rows(_bed(colours.SOIL), 6, 8, WOOD, plant)


def sunflowers():
    def plant(pen, _):
        pen.line([(0, 0), (0, 18)], dark(LEAF), 2.5)
        pen.ellipse(0, 7, 10, 3.5, LEAF)
        pen.star(0, 21, 11, SUN, 9, 0.7)
        pen.circle(0, 21, 4.2, mix(BROWN, WOOD, 0.3))

    return _rows(_bed(mix(GRASS, LEAF, 0.7)), 6, 10, LEAF, plant)


def wheat():
    straw = mix(SUN, SAND, 0.45)

    def plant(pen, _):
        for x in (-5, 4):
            pen.line([(x, 0), (x + 1, 10)], mix(straw, WOOD, 0.5), 1.6)
            pen.ellipse(x + 1.5, 13, 2.6, 5.5, light(straw, 0.5))

    return _rows(_bed(straw), 8, 13, mix(straw, ORANGE, 0.28), plant)


def pond():
    pic = Picture()
    floor = pic.floor()
    lobes = [(-30, -25, 100), (45, 45, 85), (50, -45, 70)]
    for margin, colour in ((18, colours.WOODLAND), (9, SAND), (0, colours.WATERS[0]), (-14, colours.WATERS[1])):
        for u, v, radius in lobes:
            floor.circle(u, v, radius + margin, colour)
    for u, v in ((-75, -30), (-52, -66), (-85, 5), (80, 60), (58, 84)):
        floor.circle(u, v, 12, LEAF)
        if u % 2:
            _flower(pic.upright(u, v, 3).at(0, 0, 1.3), PINK)
    for u, v, scale, colour in ((10, 15, 1.2, WHITE), (28, -12, 0.7, SUN), (48, -32, 0.7, SUN)):
        floor.circle(u, v, 13 * scale, None, stroke=WHITE, width=1.6, opacity=0.6)
        duck = pic.upright(u, v).at(0, 0, scale)
        duck.path("M -10 5 Q -9 -2 0 -2 Q 11 -2 14 9 Q 4 7 -2 9 Z", colour)
        duck.circle(-7, 12, 5, colour)
        duck.polygon([(-11, 13.5), (-17, 11), (-11, 10)], ORANGE)
        duck.circle(-8, 13, 1, INK)
    for u, v in ((-105, 45), (-92, 58), (112, -10), (20, 122)):
        for x in (-6, 0, 6):
            pic.upright(u, v).line([(x * 0.5, 0), (x, 24 - abs(x))], dark(LEAF, 0.1), 2.4)
            pic.upright(u, v).ellipse(x, 25 - abs(x), 2.2, 5, mix(BROWN, WOOD, 0.5))
    return pic.svg(0.8)


def tennis_court():
    pic = Picture()
    floor = pic.floor()
    floor.rect(-105, -HALF, 210, 2 * HALF, light(CORAL, 0.15), 12, stroke=WHITE, width=5)
    floor.rect(-72, -120, 144, 240, TEAL, stroke=WHITE, width=3)
    floor.rect(-54, -120, 108, 240, None, stroke=WHITE, width=2.5)
    floor.rect(-54, -64, 108, 128, None, stroke=WHITE, width=2.5)
    floor.line([(0, -64), (0, 64)], WHITE, 2.5)
    pic.right(-80, 0).rect(0, 0, 160, 20, INK, opacity=0.25)
    pic.railing([(-80, 0), (80, 0)], 0, 20, gap=8, width=1.6)
    return pic.svg(0.8)


def paddock():
    pic = Picture()
    pic.railing([(-130, 130), (130, 130), (130, -130), (-130, -130), (-130, 130)], 0, 20, CREAM, 26, 4)
    return pic.svg(0.8)


def meadow():
    """Lies where a forecourt will be."""
    pic, chance = Picture(), random.Random(5)
    pic.floor().rect(-HALF, -82, 2 * HALF, 164, colours.WOODLAND, 50)
    for u in spread(135, -135, 9):
        for v in spread(66, -66, 4):
            pen = pic.upright(u + chance.uniform(-11, 11), v + chance.uniform(-11, 11))
            _tuft(pen, LEAF)
            _flower(pen.at(0, 9, 1.3), chance.choice([WHITE, WHITE, SUN, PINK]))
    return pic.svg(0.8)


def wild_flowers(seed, shades):
    pic, chance = Picture(), random.Random(seed)
    for index in range(11):
        pen = pic.upright(chance.uniform(-42, 42), chance.uniform(-42, 42))
        if index < 4:
            _tuft(pen, mix(GRASS, LEAF, 0.6))
        else:
            _flower(pen.at(0, 0, 1.25), chance.choice(shades))
    return pic.svg()


def sprites():
    yield "ground_grass", grass()
    yield "ground_for_sale", lawn_for_sale()
    yield "ground_tulips_0", tulips([RED, SUN, PINK, WHITE])
    yield "ground_tulips_1", tulips([PINK, PURPLE, ORANGE, CORAL])
    yield "ground_lavender", lavender()
    yield "ground_cabbages", cabbages()
    yield "ground_sunflowers", sunflowers()
    yield "ground_wheat", wheat()
    yield "ground_paddock", paddock()
    yield "ground_meadow", meadow()
    yield "ground_pond", pond()
    yield "ground_tennis", tennis_court()
    for index, shades in enumerate(([WHITE, SUN], [PINK, WHITE], [CORAL, SUN, WHITE])):
        yield f"ground_flowers_{index}", wild_flowers(index, shades)
