"""The egg game: nine painted eggs, whole and in halves, their nest, and what may hatch."""

from kit.palette import BLUE, BROWN, CORAL, CREAM, INK, NAVY, ORANGE, PINK, PURPLE, SEA, SUN, TEAL, WHITE, WOOD, light
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import box, disc, oval, polar, polygon, star
from kit.ui.props import GREEN, STEEL

WIDTH, HEIGHT = 200, 250
FOOT = (100, 232)
SHELL = "M100 12C148 12 184 92 184 150C184 202 148 234 100 234S16 202 16 150C16 92 52 12 100 12Z"
BREAK = "L19 124L44 146L68 118L98 148L128 118L154 146L181 124"
UPPER_HALF = f"M0 0V124{BREAK}H200V0Z"
LOWER_HALF = f"M0 250V124{BREAK}H200V250Z"


def band(y):
    return f"M0 {y}Q100 {y + 34} 200 {y}"


def stripes(d, first, second):
    for y, colour, width in ((52, first, 13), (92, second, 20), (134, first, 13), (174, second, 20)):
        d.line(band(y), colour, width)


def dots(d, first, second):
    for row, y in enumerate(range(44, 230, 42)):
        for x in range(10 + row % 2 * 30, 200, 60):
            d.fill(disc(x, y, 14), second if row % 2 else first)


def zigzags(d, first, second):
    for y, colour in ((70, first), (124, second), (178, first)):
        d.line(f"M-20 {y}" + "l24 22l24 -22" * 5, colour, 15)


def stars(d, first, second):
    d.line(band(118), first, 64)
    for x, y in ((42, 131), (100, 137), (158, 131)):
        d.fill(star(x, y, 24, blunt=3), second)
    for y in (62, 178):
        d.line(band(y), second, 9)


def waves(d, first, second):
    for y, colour in ((104, first), (146, second), (188, first)):
        d.fill(f"M-25 {y}" + "q25 26 50 0" * 5 + "V250H-25Z", colour)
    d.fill(disc(112, 62, 19), SUN)


def flowers(d, first, second):
    for x, y in ((84, 66), (148, 116), (52, 142), (116, 190)):
        for petal in range(5):
            d.fill(disc(*polar(x, y, 16, petal * 72), 11), first)
        d.fill(disc(x, y, 9), second)


PAINTINGS = ((CORAL, stripes, WHITE, SUN), (SEA, dots, WHITE, SUN), (SUN, zigzags, CORAL, WHITE),
             (GREEN, flowers, WHITE, SUN), (PURPLE, stars, NAVY, SUN), (PINK, dots, WHITE, PURPLE),
             (CREAM, waves, SEA, BLUE), (ORANGE, flowers, CREAM, CORAL), (TEAL, zigzags, WHITE, SUN))


def shell(d, colour, pattern, first, second):
    d.line(SHELL, INK, 9)
    d.fill(SHELL, d.gradient(light(colour, 0.3), colour))
    with d.inside(SHELL):
        pattern(d, first, second)
        d.fill(box(0, 0, WIDTH, HEIGHT) + oval(84, 112, 88, 106), shade(colour, 0.6), 0.3)
    d.line(SHELL, edge(colour), 2.5)
    d.shine("M70 42Q52 62 44 90", 11, 0.75)
    d.shine("M40 110v1", 11, 0.75)


def egg(painting, part=None, pivot=FOOT):
    d = Drawing(WIDTH, HEIGHT, pivot=pivot, scale=1.25)
    with d.inside(part or box(0, 0, WIDTH, HEIGHT)):
        shell(d, *painting)
        if part:
            with d.inside(SHELL):
                d.line("M0 124" + BREAK, CREAM, 20)
    if part:
        d.line("M" + BREAK[1:], INK, 5)
    return d.svg()


def cracks():
    d = Drawing(WIDTH, HEIGHT, pivot=FOOT)
    lines = "M" + BREAK[1:] + "M68 118L76 92L64 76M128 118L122 96M98 148L106 174L96 190"
    d.line(lines, "#FFF3A8", 13, 0.8)
    d.line(lines, INK, 5.5)
    return d.svg()


def nest_back():
    d = Drawing(300, 150, pivot=(150, 84))
    d.fill(oval(160, 112, 128, 26), BROWN, 0.22, blur=5)
    d.solid(oval(150, 52, 118, 40), WOOD, depth=0, outline=4)
    d.fill(oval(150, 56, 96, 27), BROWN)
    return d.svg()


def nest_front():
    d = Drawing(300, 150, contour=3, pivot=(150, 84))
    straw = "#E7B25F"
    d.tube("M40 66L14 52M260 66L288 56M52 92L24 96M246 94L274 102", straw, 5)
    d.solid("M30 52Q150 104 270 52C276 100 220 126 150 126S24 100 30 52Z", straw, depth=9)
    for twig in ("M42 72Q80 98 130 98", "M104 86Q160 98 214 80", "M180 100Q226 96 256 72", "M84 108Q140 122 200 110"):
        d.line(twig, shade(straw, 0.35), 5)
        with d.moved(-2, -5):
            d.line(twig, light(straw, 0.55), 4)
    return d.svg()


def chick():
    d = Drawing(220, 200, contour=4, scale=1.25)
    for mirror in (False, True):
        with d.moved(110, 0, mirror=mirror):
            d.solid("M46 140C76 142 100 108 98 76C80 80 60 96 48 112Z", SUN, depth=4)
    d.tube("M110 40Q100 22 90 22M110 40Q112 18 122 12", SUN, 8)
    d.solid(oval(110, 112, 66, 76), SUN, depth=9)
    for x in (84, 136):
        d.fill(oval(x, 86, 9, 12), INK)
        d.fill(disc(x - 3, 81, 3.6), WHITE)
    d.fill(oval(68, 108, 11, 7) + oval(152, 108, 11, 7), CORAL, 0.6)
    d.facet("M98 106Q110 136 122 106Z", CORAL, edge(ORANGE))
    d.solid(polygon((92, 104), (110, 90), (128, 104), (110, 112), blunt=4), ORANGE, depth=2)
    return d.svg()


def bomb():
    d = Drawing(200, 220, contour=4, pivot=(96, 134), scale=1.6)
    d.tube("M118 56Q128 24 158 32", "#E7B25F", 7)
    with d.moved(116, 66, turn=18):
        d.solid(box(-22, -16, 44, 30, 7), STEEL, depth=4)
    d.solid(disc(96, 134, 72), "#4A5878", depth=11)
    d.shine("M46 112Q54 88 76 80", 9, 0.55)
    for mirror in (False, True):
        with d.moved(98, 0, mirror=mirror):
            d.fill("M10 130L44 114Q50 146 28 146Q12 146 10 130Z", WHITE)
            d.fill(disc(25, 134, 7), INK)
    d.facet("M70 162Q98 172 126 160Q118 186 98 186T70 162Z", WHITE, INK)
    d.line("M88 167V183M108 166V183", INK, 2.5)
    d.solid(star(164, 32, 27, 0.5, 7, blunt=2), ORANGE, depth=0)
    d.fill(star(164, 32, 15, 0.5, 7), "#FFF3A8")
    return d.svg()


def blast():
    d = Drawing(360, 360)
    for radius, colour, turn in ((176, CORAL, 0), (136, ORANGE, 16), (98, SUN, 4), (56, WHITE, 20)):
        with d.moved(180, 180, turn=turn):
            d.fill(star(0, 0, radius, 0.62, 11, blunt=6), colour)
    return d.svg()


def sprites():
    for number, painting in enumerate(PAINTINGS, 1):
        yield f"egg_{number}", egg(painting)
        yield f"egg_{number}_top", egg(painting, UPPER_HALF, (100, 82))
        yield f"egg_{number}_bottom", egg(painting, LOWER_HALF)
    yield "egg_cracks", cracks()
    yield "egg_nest_back", nest_back()
    yield "egg_nest_front", nest_front()
    yield "egg_chick", chick()
    yield "egg_bomb", bomb()
    yield "egg_blast", blast()
