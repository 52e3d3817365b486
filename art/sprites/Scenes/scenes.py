"""The seafront by night, at sunrise and on a gala evening. Each leaves its middle free for a window to fill."""

import random

from kit.palette import (BLUE, CORAL, CREAM, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SEA, SKY, SUN, TEAL, WHITE,
                         WOOD, light, mix)
from kit.ui import props
from kit.ui.drawing import Drawing, shade
from kit.ui.paths import box, disc, oval, polar, polygon, twinkle, wedge

WIDTH, HEIGHT = 840, 380
SHORE = 290
LAMP = "#FFE9A0"
MIDNIGHT = "#1D2A66"


def framed(paint):
    d = Drawing(WIDTH, HEIGHT)
    frame = box(4, 4, WIDTH - 8, HEIGHT - 8, 40)
    with d.inside(frame):
        paint(d)
    d.line(frame, shade(SAND, 0.25), 6)
    return d.svg()


def sky(d, *colours):
    d.fill(box(0, 0, WIDTH, SHORE + 2), d.gradient(*colours))


def halo(d, x, y, radius, colour, strength=0.6):
    d.fill(disc(x, y, radius), d.gradient((0, colour, strength), (1, colour, 0), radial=True))


def stars(d, count):
    dice = random.Random(count)
    for index in range(count):
        x, y = dice.randrange(20, WIDTH - 20), dice.randrange(16, 170)
        d.fill(twinkle(x, y, 9) if index % 4 == 0 else disc(x, y, 2), WHITE, dice.uniform(0.5, 1))


def sea(d, top, far, near, glints):
    d.fill(box(0, top, WIDTH, HEIGHT - top), d.gradient(far, near))
    dice = random.Random(top)
    for _ in range(26):
        d.line(f"M{dice.randrange(WIDTH)} {dice.randrange(top + 14, HEIGHT)}h{dice.randrange(16, 56)}", glints, 4, 0.45)


def house(d, x, width, height, wall, roof, window):
    top = SHORE - height
    d.fill(box(x, top, width, height), wall)
    d.fill(box(x + width - 12, top, 12, height), shade(wall, 0.18))
    d.fill(polygon((x - 7, top + 3), (x + 14, top - 22), (x + width - 14, top - 22), (x + width + 7, top + 3), blunt=4),
           roof)
    for y in range(top + 16, SHORE - 24, 32):
        for left in range(x + 11, x + width - 26, 24):
            d.fill(box(left, y, 14, 19, 4), window)


def big_wheel(d, x, y, radius, steel):
    d.line(f"M{x - radius * 0.45} {SHORE}L{x} {y}L{x + radius * 0.45} {SHORE}", steel, 8)
    d.line(disc(x, y, radius) + disc(x, y, radius * 0.6), steel, 4)
    for index in range(10):
        cx, cy = polar(x, y, radius, index * 36)
        colour = (CORAL, SUN, TEAL, PINK, SKY)[index % 5]
        d.line(f"M{x} {y}L{cx} {cy}", steel, 3)
        halo(d, cx, cy + 6, 30, colour, 0.5)
        d.fill(box(cx - 12, cy - 4, 24, 22, 5, 10), colour)
        d.fill(box(cx - 7, cy, 14, 7, 2), WHITE, 0.8)
    d.fill(disc(x, y, 11), SUN)


def palm(d, x, y, zoom, leaves, trunk, mirror=False):
    with d.moved(x, y, zoom, mirror=mirror):
        d.line("M0 0Q-4 -80 22 -150", trunk, 14)
        for turn, flipped in ((-48, False), (-8, False), (30, False), (-42, True), (0, True), (36, True)):
            with d.moved(22, -150, turn=-turn if flipped else turn, mirror=flipped):
                d.fill("M0 0Q44 -40 88 10Q44 -6 0 4Z", leaves if turn > -10 else light(leaves, 0.15))


def night(d):
    sky(d, MIDNIGHT, "#4448A8", "#9A6CC8")
    stars(d, 44)
    halo(d, 110, 76, 110, LAMP, 0.45)
    d.fill("M118 32A44 44 0 1 0 152 96A38 38 0 0 1 118 32Z", LAMP)
    big_wheel(d, 700, 160, 96, "#CFC8F5")
    for x, width, height, colour in ((14, 72, 96, CORAL), (88, 94, 136, CREAM), (186, 72, 84, TEAL),
                                     (262, 70, 110, PINK), (516, 70, 88, SUN), (780, 72, 68, SKY)):
        house(d, x, width, height, mix(colour, MIDNIGHT, 0.55), mix(CORAL, MIDNIGHT, 0.45), LAMP)
    sea(d, SHORE, "#33429B", MIDNIGHT, LAMP)
    d.fill(box(0, SHORE - 4, WIDTH, 16), mix(SAND, MIDNIGHT, 0.45))
    for x in range(20, WIDTH, 50):
        halo(d, x, SHORE + 4, 16, SUN, 0.8)
        d.fill(disc(x, SHORE + 4, 4), LAMP)


def crane(d, x):
    d.line(f"M{x} {SHORE}V80M{x + 22} {SHORE}V80M{x - 70} 80H{x + 180}M{x - 70} 80L{x + 11} 44L{x + 180} 80", ORANGE, 6)
    d.line(f"M{x} 80" + "l22 21l-22 21" * 5, ORANGE, 3.5)
    d.fill(box(x - 74, 80, 36, 26, 4), NAVY)
    d.solid(box(x + 16, 84, 34, 28, 6), SUN, depth=3)
    d.line(f"M{x + 140} 82v44l-28 22M{x + 140} 126l28 22", NAVY, 3)
    d.solid(polygon((x + 94, 172), (x + 112, 146), (x + 168, 146), (x + 186, 172), blunt=4), CORAL, depth=3)


def sunrise(d):
    horizon = 226
    sky(d, "#62BDF5", "#BDE8FA", "#FFE2A6", "#FFB98A")
    for turn in range(-84, 90, 24):
        d.fill(wedge(WIDTH / 2, horizon, 560, turn - 5, turn + 5), WHITE, 0.22)
    halo(d, WIDTH / 2, horizon, 280, SUN, 0.8)
    d.fill(disc(WIDTH / 2, horizon, 180), "#FFE27A")
    for x, y in ((610, 60), (655, 40), (570, 34)):
        d.line(f"M{x - 16} {y}q9 -10 16 2q7 -12 16 -2", NAVY, 3.5)
    sea(d, horizon, light(SEA, 0.3), SEA, WHITE)
    beach = f"M0 276Q210 262 420 300T{WIDTH} 280V{HEIGHT}H0Z"
    d.line(beach, WHITE, 16, 0.8)
    d.fill(beach, d.gradient(SAND, shade(SAND, 0.12)))
    crane(d, 90)
    house(d, 188, 84, 62, CREAM, WOOD, SKY)
    with d.placed(640, 196, 0.7):
        props.ship(d)
    palm(d, 796, 350, 1.25, LEAF, WOOD, mirror=True)
    for x, y in ((52, 334), (96, 334), (74, 314)):
        d.solid(box(x, y, 42, 20, 4), CORAL, depth=3)


def firework(d, x, y, radius, colour):
    halo(d, x, y, radius * 1.4, colour, 0.45)
    for turn in range(0, 360, 30):
        (x0, y0), (x1, y1) = polar(x, y, radius * 0.35, turn), polar(x, y, radius * 0.8, turn)
        d.line(f"M{x0} {y0}L{x1} {y1}", light(colour, 0.4), 4)
        d.fill(disc(*polar(x, y, radius, turn), 3.5), WHITE)


def rope(d, posts):
    for (x0, y0, zoom), (x1, y1, _) in zip(posts, posts[1:]):
        d.tube(f"M{x0} {y0 - 52 * zoom}Q{(x0 + x1) / 2} {y1 - 14} {x1} {y1 - 60 * zoom}", RED, 6)
    for x, y, zoom in posts:
        with d.moved(x, y, zoom):
            d.solid(oval(0, 0, 15, 6), SUN, depth=2)
            d.tube("M0 -2V-56", SUN, 6)
            d.solid(disc(0, -62, 9), SUN, depth=2)


def admirer(d, clothes, hair, gown):
    """Stands on the origin, and waves to the right."""
    d.fill(oval(0, 0, 30, 7), MIDNIGHT, 0.45)
    for x in (-10, 10):
        d.tube(f"M{x} -30V-5", props.SKIN if gown else MIDNIGHT, 10)
    d.tube("M-17 -62L-28 -40M17 -62L38 -88", props.SKIN if gown else clothes, 9)
    for x, y in ((-29, -38), (40, -92)):
        d.solid(disc(x, y, 6), props.SKIN, depth=1, outline=2)
    hem, hem_y = (30, -16) if gown else (21, -26)
    d.solid(polygon((-18, -72), (18, -72), (hem, hem_y), (-hem, hem_y), blunt=8), clothes, depth=4)
    if gown:
        d.line("M-20 -50H20", WHITE, 5)
        d.solid(box(-31, -122, 62, 56, 28, 12), hair, depth=3)
    else:
        d.fill(polygon((-9, -70), (9, -70), (0, -42)), WHITE)
        d.fill(polygon((-8, -68), (8, -60), (8, -68), (-8, -60)), RED)
    with d.placed(0, -80, 0.82):
        props.head(d, hair)


def gala(d):
    middle, floor = WIDTH / 2, 240
    sky(d, "#38217E", PURPLE, PINK)
    stars(d, 30)
    for foot, head in ((330, 150), (510, 690)):
        d.fill(polygon((foot, floor), (head - 70, 0), (head + 70, 0)), d.gradient((0, WHITE, 0.05), (1, LAMP, 0.5)))
    for x, y, radius, colour in ((150, 70, 52, SUN), (690, 66, 48, TEAL), (590, 124, 28, CORAL), (256, 130, 26, SKY)):
        firework(d, x, y, radius, colour)
    halo(d, middle, 160, 210, LAMP, 0.9)
    d.fill(box(0, floor, WIDTH, HEIGHT - floor), d.gradient("#7C5BC9", "#452B94"))
    carpet = polygon((middle - 70, floor), (middle + 70, floor), (middle + 190, HEIGHT + 8), (middle - 190, HEIGHT + 8))
    d.fill(carpet, d.gradient(CORAL, shade(RED, 0.15)))
    d.line(carpet, SUN, 6)
    for side, crowd in ((-1, ((TEAL, SUN, True), (BLUE, NAVY, False))),
                        (1, ((CREAM, props.HAIR, False), (PINK, ORANGE, True)))):
        palm(d, middle + side * 390, 290, 1.05, "#2C1C6B", "#2C1C6B", mirror=side > 0)
        for index, look in enumerate(crowd):
            with d.moved(middle + side * (215 + index * 100), 296 + index * 62, 0.9 + index * 0.25, mirror=side > 0):
                admirer(d, *look)
        rope(d, [(middle + side * (100 + step * 56), 262 + step * 54, 0.75 + step * 0.2) for step in range(3)])


def cloud_bank():
    d = Drawing(1000, 560, scale=0.6)
    puffs = ((150, 330, 130), (300, 220, 160), (520, 190, 175), (720, 250, 150), (860, 340, 120), (680, 400, 140),
             (470, 390, 155), (280, 410, 125))
    for x, y, radius in puffs:
        d.fill(disc(x, y, radius), "#A9D2F4", blur=5)
    for x, y, radius in puffs:
        d.fill(disc(x - 4, y - 8, radius - 10), "#D9EDFD")
    for x, y, radius in puffs:
        d.fill(disc(x - 12, y - 30, radius - 40), WHITE, blur=14)
    return d.svg()


def sprites():
    yield "scene_night", framed(night)
    yield "scene_sunrise", framed(sunrise)
    yield "scene_gala", framed(gala)
    yield "cloud_bank", cloud_bank()
