"""Cars, 100 long and 46 wide. `heading` is 1 towards the upper right and -1 towards the lower left."""

from collections import namedtuple

from kit.iso import rectangle
from kit.palette import CORAL, INK, NAVY, PINK, RED, SKY, STONE, SUN, TEAL, WHITE, WOOD, light
from kit.pen import rounded, shaded
from sprites.City.parts.colours import CARDBOARD, GLOW, PANE, TYRE
from sprites.City.parts.figures import BLOND, TAN

# The cabin runs from `back` to `front` along the car; `rake` is how far the windscreen leans.
Shape = namedtuple("Shape", "waist back front rake roof length", defaults=(100,))
SALOON = Shape(28, -32, 24, 12, 49)
HATCH = Shape(29, -39, 20, 12, 53, 86)
VAN = Shape(34, -47, 42, 8, 60)
JEEP = Shape(34, -44, 18, 6, 57)
PICKUP = Shape(31, -10, 28, 8, 54)
SPORTS = Shape(23, -26, 20, 17, 39)
OPEN = Shape(27, -30, 20, 8, 0)

Car = namedtuple("Car", "shape colour roof extra", defaults=(None, None))
HALF_WIDTH = 23


def car(pic, model, heading=1):
    shape, half = model.shape, model.shape.length / 2
    pic.shadow_of(rounded(-half, -HALF_WIDTH, 2 * half, 2 * HALF_WIDTH, 10), 16)
    pic.box(-half - 2, -HALF_WIDTH + 1, 7, 2 * half + 4, 2 * HALF_WIDTH - 2, 6, STONE, radius=9)

    def ring(inset, z):
        return [(*p, z) for p in rounded(inset - half, inset - HALF_WIDTH, 2 * (half - inset),
                                         2 * (HALF_WIDTH - inset), 9 - inset)]

    pic.loft(ring(0, 11), ring(0, shape.waist - 4), model.colour, cap=False)
    pic.loft(ring(0, shape.waist - 4), ring(3, shape.waist), model.colour)
    _flank(pic.right(0, -HALF_WIDTH), model, half)
    _end(pic.left(-half, 0), shape.waist, heading)
    if model.extra in ("stripes", "spoiler"):
        for v in (-7, 2):
            pic.floor(shape.waist).rect(3 - half, v, 2 * half - 6, 5, WHITE)
    behind_cabin = model.extra in ("cargo", "spoiler")
    if behind_cabin and heading < 0:
        _extra(pic, model, heading)
    (_cabin if shape.roof else _seats)(pic, model, heading)
    if not behind_cabin or heading > 0:
        _extra(pic, model, heading)


def _flank(side, model, half):
    waist = model.shape.waist
    if model.extra == "taxi":
        for i in range(12):
            side.rect(-24 + i * 4, 16 + i % 2 * 4, 4, 4, INK)
    else:
        side.line([(8 - half, waist - 7), (half - 8, waist - 7)], light(model.colour, 0.6), 1.6)
    for u in (20 - half, half - 20):
        side.arch(u - 12.5, 7, 25, 17, shaded(model.colour, 2))
        side.ellipse(u, 10, 10, 11, TYRE)
        side.ellipse(u + 0.5, 10, 5.4, 6, WHITE)
        side.circle(u + 0.5, 10, 2, STONE)


def _end(face, waist, heading):
    for x in (-14, 14):
        if heading < 0:
            face.circle(x, waist - 9, 4.4, GLOW, stroke=WHITE, width=1.4)
        else:
            face.rect(x - 4.5, waist - 11.5, 9, 5, RED, 2, stroke=light(CORAL, 0.5), width=1)
    face.rect(-7, 13, 14, 6, INK if heading < 0 else WHITE, 2)


def _span(start, end, heading):
    return (start, end) if heading > 0 else (-end, -start)


def _cabin(pic, model, heading):
    shape, colour = model.shape, model.roof or model.colour
    low, high = _span(shape.back, shape.front, heading)
    top_low, top_high = _span(shape.back + shape.rake * 0.5, shape.front - shape.rake, heading)
    lower = [(*p, shape.waist) for p in rectangle(low, -20, high - low, 40)]
    upper = [(*p, shape.roof - 3) for p in rectangle(top_low, -17, top_high - top_low, 34)]
    pic.loft(lower, upper, light(SKY, 0.3))
    pic.face([(low, 10, shape.waist), (low, 3, shape.waist), (top_low, -5, shape.roof - 3),
              (top_low, 2, shape.roof - 3)], WHITE, opacity=0.45)
    for corner in (0, 1, 3):
        pic.line([lower[corner], upper[corner]], colour, 3.2)
    panes = max(1, round((high - low) / 29))
    for i in range(1, panes):
        u = top_low + (top_high - top_low) * i / panes
        pic.line([(u, -20, shape.waist), (u, -17, shape.roof - 3)], shaded(colour), 3)
    pic.box(top_low - 2, -19, shape.roof - 3, top_high - top_low + 4, 38, 3, colour, radius=5)


def _seats(pic, model, heading):
    waist = model.shape.waist
    low, high = _span(model.shape.back, model.shape.front, heading)
    pic.floor(waist).rect(low, -17, high - low, 34, shaded(WOOD, 1.6), 6)

    def windscreen():
        foot, top = model.shape.front * heading, (model.shape.front - 7) * heading
        pic.face([(foot, -19, waist), (foot, 19, waist), (top, 17, waist + 15), (top, -17, waist + 15)], PANE,
                 opacity=0.85, stroke=WHITE, width=2)

    if heading > 0:
        windscreen()
    pic.block(-20 * heading, 0, waist - 2, 7, 30, 9, WHITE, radius=3)
    driver = pic.upright(-4 * heading, 4 * heading, waist)
    driver.rect(-8, -3, 16, 12, TEAL, 5)
    driver.circle(0, 17, 10, BLOND)
    if heading < 0:
        driver.ellipse(-2, 14.5, 7.5, 7, TAN)
        driver.rect(-9, 14, 13, 4, INK, 2)
        windscreen()


def _extra(pic, model, heading):
    roof = model.shape.roof
    if model.extra == "taxi":
        pic.block(-6 * heading, 0, roof, 9, 20, 8, WHITE, radius=3)
    elif model.extra == "surf":
        for v, colour in ((8, SUN), (-8, CORAL)):
            pic.floor(roof + 2).ellipse(0, v, 42, 7.5, shaded(colour))
            pic.floor(roof + 5).ellipse(0, v, 42, 7.5, colour)
            pic.floor(roof + 5).line([(-38, v), (38, v)], WHITE, 2)
    elif model.extra == "luggage":
        for u, colour, height in sorted(((-22 * heading, WOOD, 12), (0, NAVY, 9)), reverse=True):
            pic.block(u, 0, roof, 18, 26, height, colour, radius=3).top.rect(7, 0, 4, 26, SUN)
    elif model.extra == "cargo":
        pic.floor(model.shape.waist).rect(-29 * heading - 16, -17, 32, 34, shaded(model.colour, 2), 3)
        pic.block(-29 * heading, 0, model.shape.waist - 1, 22, 24, 15, CARDBOARD).top.rect(0, 9, 22, 6, WHITE)
    elif model.extra == "spoiler":
        for v in (-13, 13):
            pic.pole(-43 * heading, v, model.shape.waist, 9, INK)
        pic.block(-44 * heading, 0, model.shape.waist + 8, 11, 46, 2.5, INK)
    elif model.extra == "cone":
        cone = pic.upright(0, 0, roof)
        cone.polygon([(-5, -2), (5, -2), (10, 17), (-10, 17)], CARDBOARD)
        cone.ball(0, 23, 12, PINK)
        cone.ball(1, 36, 4, RED)
    elif model.extra == "parcel":
        side = pic.right(0, -HALF_WIDTH + 2, 36)
        side.rect(-44 if heading > 0 else -14, 0, 58, 21, model.colour)
        side.rect(-15 * heading - 9, 2, 18, 15, CARDBOARD, 2, stroke=WHITE)
