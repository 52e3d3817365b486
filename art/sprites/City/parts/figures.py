"""People, 60 units tall, seen from the front (facing lower left) or from behind (facing upper right)."""

from collections import namedtuple

from kit.palette import CORAL, INK, NAVY, PINK, RED, SAND, SUN, TEAL, WHITE, WOOD, light, mix
from kit.pen import shaded

FAIR, TAN, OLIVE, DEEP = "#FBC59E", "#EBAC7A", "#D39462", "#96603F"
BLACK, CHESTNUT, BLOND, GINGER, SILVER = "#33304A", "#7A4627", "#F7C948", "#E0702F", "#BCC4D6"

# Without `legs` the figure wears a dress. `accent` colours the hat and whatever is carried.
Figure = namedtuple("Figure", "skin hair cut shirt legs hat carries accent face", defaults=(None, None, RED, None))
GUARD = Figure(TAN, BLACK, "short", NAVY, INK, "peaked", accent=NAVY, face="shades")


def person(pen, figure, front=True):
    pen.ellipse(1.5, 0, 13, 5, INK, opacity=0.2)
    pen = pen.at(0, 0, flip=not front)
    if front:
        _long_hair(pen, figure)
    else:
        _carried(pen, figure, front)
    _body(pen, figure, front)
    _head(pen, figure, front)
    if front:
        _carried(pen, figure, front)
    else:
        _long_hair(pen.at(-3, 0), figure)
    _worn(pen, figure, front)
    _hat(pen, figure, front)


def _body(pen, figure, front):
    for hip, foot, sole in ((-3.5, -5, 2 if front else 4), (3.5, 4.5, 4 if front else 2)):
        pen.line([(hip, 16), (foot, sole + 1)], figure.skin, 4.6)
        pen.ellipse(foot - 1, sole - 0.5, 4, 2.5, INK if figure.legs else shaded(figure.shirt, 1.5))
        if figure.legs:
            pen.line([(hip, 17), ((hip + foot) / 2, 11)], figure.legs, 6.6)
    for side in (-1, 1):
        pen.line([(side * 8, 30), (side * 11.5, 19 - side)], figure.skin, 4.2)
        pen.line([(side * 7.5, 30.5), (side * 9, 27)], figure.shirt, 5.6)
    hem, flare = (15, 8.5) if figure.legs else (11, 11.5)
    pen.path(f"M{-flare} {hem} Q0 {hem - 4} {flare} {hem} L7.5 31 Q0 37 -7.5 31 Z", figure.shirt)
    side = 1 if front else -1
    pen.polygon([(side * flare, hem), (side * 7.5, 31), (side * 4.5, 32), (side * flare * 0.5, hem - 1.5)],
                shaded(figure.shirt, 0.8))
    if figure.legs:
        pen.path("M-8 23 Q0 20 8 23", None, stroke=light(figure.shirt, 0.7), width=2.2)
    else:
        pen.path("M-10.3 14.5 Q0 11 10.3 14.5", None, stroke=WHITE, width=1.8)


def _head(pen, figure, front):
    if figure.cut == "curls":
        for x, y in ((-10, 50), (-5, 56), (4, 57), (11, 52), (12, 44)):
            pen.circle(x, y, 6.5, figure.hair)
    if figure.cut == "bun":
        pen.circle(4, 59, 5.5, figure.hair)
    pen.ellipse(0, 44.5, 12.8, 12, figure.skin)
    if not front:
        pen.path("M-12.5 47 C-13 61 14 62 13.5 45 Q13 34 1 34.5 Q-7 35 -8 43 Z", figure.hair)
        pen.path("M-6 53 Q0 57 6 54", None, stroke=light(figure.hair, 0.3), width=2)
        pen.circle(-8.5, 42.5, 2.4, shaded(figure.skin, 0.4))
        return
    pen.path("M-13.2 45 C-15 62 16 63 13.5 42 L11.5 38 L8 44 Q7 48 4 50.5 Q-4 47 -10 50 Z", figure.hair)
    pen.path("M-7 54.5 Q-2 57.5 4 56", None, stroke=light(figure.hair, 0.3), width=1.8)
    for x in (-7.5, 1.5):
        pen.ellipse(x, 43.5, 1.5, 2, INK)
        pen.ellipse(x * 1.35 + 1, 39.6, 2.2, 1.4, CORAL, opacity=0.45)
    if figure.face == "beard":
        pen.path("M-11 40 Q-3 42 9 41 Q8 30 -2 30 Q-10 31 -11 40 Z", figure.hair)
    pen.path("M-5.3 38.8 Q-3 36.4 -0.7 38.8", None, stroke=mix(RED, INK, 0.4), width=1.2)
    if figure.face == "shades":
        pen.line([(-11, 45), (9, 45)], INK, 1.4)
        for x in (-11.2, -2):
            pen.rect(x, 41, 7.4, 5, INK, 2.2)


def _long_hair(pen, figure):
    if figure.cut == "long":
        pen.path("M-11 46 Q-14 32 -9 27 Q3 24 14 28 Q17 36 13 48 Z", figure.hair)
    if figure.cut == "tail":
        pen.path("M8 52 Q21 54 18 33 Q10 37 8 52 Z", figure.hair)


def _hat(pen, figure, front):
    if figure.hat == "straw":
        pen.ellipse(0, 52.5, 18.5, 5.5, shaded(SAND, 0.5))
        pen.path("M-10 53 C-10 66 10 66 10 53 Q0 49.5 -10 53 Z", SAND)
        pen.path("M-9.5 54.5 Q0 51 9.5 54.5", None, stroke=figure.accent, width=2.6)
    elif figure.hat in ("cap", "peaked"):
        pen.ellipse(-10, 50 if front else 52, 9, 3, INK if figure.hat == "peaked" else shaded(figure.accent))
        pen.path("M-12.5 50 C-12 64 13 64 13 49 Q0 47.5 -12.5 50 Z", figure.accent)
        if front:
            pen.circle(-4, 54.5, 2.4, SUN if figure.hat == "peaked" else WHITE)


def _carried(pen, figure, front):
    if figure.carries == "bag":
        pen.path("M-16 15 Q-13 25 -10 15", None, stroke=INK, width=1.2)
        pen.rect(-19, 5, 12, 12, figure.accent, 1.5)
        pen.circle(-13, 11, 2.4, WHITE)
    elif figure.carries == "balloon":
        pen.line([(-12, 20), (-19, 54)], WHITE, 1)
        pen.ball(-20, 61, 8, figure.accent)
    elif figure.carries == "cone":
        pen.polygon([(-14, 17), (-18, 28), (-10, 28)], WOOD)
        pen.ball(-14, 30.5, 4.6, PINK)
    elif figure.carries == "board":
        pen.ellipse(-17, 26, 6, 25, figure.accent)
        pen.line([(-17, 4), (-17, 48)], WHITE, 1.8)
    elif figure.carries == "camera" and front:
        pen.rect(-8, 20, 12, 8, INK, 1.6)
        pen.circle(-2.5, 24, 2.5, TEAL, stroke=WHITE, width=1)


def _worn(pen, figure, front):
    if figure.carries == "ring":
        pen.path("M-10 21 C-17 13 17 13 10 21", None, stroke=figure.accent, width=7)
        for x in (-6, 6):
            pen.line([(x, 18), (x * 1.15, 13.5)], WHITE, 3)
    elif figure.carries == "pack" and not front:
        pen.rect(-4, 16, 15, 17, figure.accent, 4.5)
        pen.rect(0, 18, 9, 6, light(figure.accent, 0.45), 2)
    elif figure.carries == "pack":
        for x in (-5.5, 4):
            pen.line([(x, 31), (x, 22)], figure.accent, 2.2)
