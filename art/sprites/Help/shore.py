"""The seaside in front of which the help pages pose their buildings and prizes."""

from kit.palette import BLUE, SAND, SEA, SKY, SUN, WHITE, light, mix
from kit.ui.drawing import Drawing, shade
from kit.ui.paths import box, disc, oval

WIDTH, HEIGHT = 880, 480
HORIZON, TIDE_LINE = 190, 270


def cloud(d, x, y, zoom):
    with d.moved(x, y, zoom):
        for puff in (box(-60, -8, 120, 28, 14), disc(-18, -10, 24), disc(16, -6, 18)):
            d.fill(puff, WHITE)


def beach(top):
    return f"M0 {top + 24}C150 {top + 40} 260 {top - 12} 440 {top}S740 {top + 16} {WIDTH} {top - 22}V{HEIGHT}H0Z"


def shore():
    d = Drawing(WIDTH, HEIGHT)
    frame = box(3, 3, WIDTH - 6, HEIGHT - 6, 32)
    with d.inside(frame):
        d.fill(box(0, 0, WIDTH, HORIZON), d.gradient(mix(SKY, BLUE, 0.45), light(SKY, 0.6)))
        d.fill(disc(690, HORIZON - 8, 70), light(SUN, 0.6), 0.7, blur=14)
        d.fill(disc(690, HORIZON - 8, 42), light(SUN, 0.35))
        for place in ((70, 130, 0.8), (380, 140, 0.6), (830, 110, 0.7)):
            cloud(d, *place)
        d.fill(box(0, HORIZON, WIDTH, HEIGHT), d.gradient((0, SEA, 1), (0.25, light(SEA, 0.45), 1)))
        for x, y in ((30, 215), (190, 240), (330, 208), (480, 232), (660, 206), (690, 226), (810, 212)):
            d.line(f"M{x} {y}q10 7 20 0q10 7 20 0", WHITE, 3, 0.7)
        d.fill(beach(TIDE_LINE - 10), WHITE, 0.9)
        d.fill(beach(TIDE_LINE), shade(SAND, 0.08))
        d.fill(beach(TIDE_LINE + 14), d.gradient(light(SAND, 0.4), SAND))
        for x, y in ((40, 370), (230, 455), (400, 345), (560, 462), (700, 350), (845, 380)):
            d.fill(oval(x, y, 7, 3) + oval(x + 16, y + 6, 4, 2), shade(SAND, 0.15))
    d.line(frame, shade(SAND, 0.25), 6)
    return d.svg()


def sprites():
    yield "help_shore", shore()
