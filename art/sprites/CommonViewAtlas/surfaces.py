"""What windows are built on: cards, sheets, wells, ribbons and bubbles. Nearly all are nine-sliced."""

from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, PURPLE, RED, SKY, SUN, WHITE, light, mix
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import box, disc, polygon
from kit.ui.props import GREEN

FRAME = "#3DB2F2"
WELL = "#F3E2BD"
NIGHT = "#12284A"


def plain(colour):
    d = Drawing(8, 8)
    d.fill(box(0, 0, 8, 8), colour)
    return d.svg()


def rounded(radius, colour=WHITE, opacity=1):
    side = 2 * radius + 8
    d = Drawing(side, side, border=[radius + 2] * 4)
    d.fill(box(1, 1, side - 2, side - 2, radius), colour, opacity)
    return d.svg()


def toast():
    d = Drawing(112, 112, border=[52] * 4)
    d.fill(box(3, 3, 106, 106, 46), mix(NIGHT, NAVY, 0.4), 0.95)
    d.line(box(3, 3, 106, 106, 46), light(SKY), 4)
    return d.svg()


def sunken(d, x, y, width, height, radius, colour, shadow):
    hollow = box(x, y, width, height, radius)
    d.fill(hollow, shadow)
    with d.inside(hollow):
        d.fill(box(x, y + 6, width, height + 20, radius), colour, blur=1.5)


def dialog_card():
    d = Drawing(240, 260, border=(100, 100, 100, 120))
    d.fill(box(10, 22, 220, 228, 66), NIGHT, 0.35, blur=4)
    d.fill(box(4, 2, 232, 240, 70), edge(FRAME))
    d.fill(box(8, 6, 224, 232, 66), shade(FRAME, 0.25))
    d.fill(box(8, 6, 224, 221, 66), light(FRAME, 0.65))
    d.fill(box(9, 11, 222, 216, 64), d.gradient(light(FRAME, 0.15), FRAME))
    d.fill(box(23, 22, 194, 191, 53), shade(FRAME, 0.25))
    sunken(d, 26, 25, 188, 185, 50, CREAM, "#EBD7AE")
    return d.svg()


def sheet():
    """Its header band is 130 units tall; it has no bottom edge."""
    d = Drawing(240, 220, border=(100, 190, 100, 10))
    d.fill(box(4, 6, 232, 240, 66), NIGHT, 0.3, blur=4)
    d.fill(box(0, 10, 240, 260, 64), edge(FRAME))
    d.fill(box(4, 14, 232, 260, 60), light(FRAME, 0.65))
    d.fill(box(4, 20, 232, 125, 58, 0), d.gradient(light(FRAME, 0.12), shade(FRAME, 0.08)))
    d.fill(box(4, 132, 232, 10), shade(FRAME, 0.28))
    d.fill(box(0, 142, 240, 90), CREAM)
    d.fill(box(0, 142, 240, 16), d.gradient((0, "#B98B45", 0.35), (1, "#B98B45", 0)))
    return d.svg()


def card(face, rim):
    d = Drawing(112, 120, border=(44, 44, 44, 52))
    d.fill(box(3, 10, 106, 108, 34), "#7A5A2A", 0.14, blur=1)
    d.fill(box(2, 1, 108, 112, 34), rim)
    d.fill(box(5, 4, 102, 100, 31), light(face, 0.7))
    d.fill(box(5, 8, 102, 96, 30), face)
    return d.svg()


def well(colour, shadow):
    d = Drawing(96, 96, border=[40] * 4)
    sunken(d, 1, 1, 94, 94, 32, colour, shadow)
    return d.svg()


def slot(colour):
    """A coloured tile behind an icon."""
    d = Drawing(160, 160, border=[44] * 4)
    d.fill(box(1, 1, 158, 158, 36), shade(colour, 0.22))
    d.fill(box(5, 5, 150, 146, 32), d.gradient(light(colour, 0.3), colour))
    d.fill(disc(80, 78, 70), d.gradient((0, WHITE, 0.7), (1, WHITE, 0), radial=True))
    d.line(box(8, 8, 144, 140, 29), WHITE, 3, 0.45)
    return d.svg()


def ribbon(colour):
    d = Drawing(400, 160, border=(150, 0, 150, 0))
    for mirror, x in ((False, 0), (True, 400)):
        with d.moved(x, 0, mirror=mirror):
            tail = polygon((4, 44), (112, 44), (112, 148), (4, 148), (34, 96), blunt=9)
            d.fill(tail, d.gradient(shade(colour, 0.1), shade(colour, 0.25)))
            d.fill(polygon((66, 118), (112, 118), (112, 147)), shade(colour, 0.6))
            d.line(tail, edge(colour), 4)
    band = box(62, 4, 276, 122, 22, 14)
    d.fill(box(66, 20, 268, 116, 20), NIGHT, 0.22, blur=2)
    d.fill(band, shade(colour, 0.2))
    d.fill(box(62, 4, 276, 110, 22, 14), d.gradient(light(colour, 0.22), colour))
    d.fill(box(72, 12, 256, 44, 15, 8), d.gradient((0, WHITE, 0.38), (1, WHITE, 0.04)))
    d.line(band, edge(colour), 4)
    return d.svg()


def banner(colour):
    d = Drawing(160, 92, border=(60, 0, 60, 0))
    band = polygon((3, 44), (30, 4), (130, 4), (157, 44), (130, 84), (30, 84), blunt=12)
    with d.moved(0, 6):
        d.fill(band, NIGHT, 0.2)
    d.solid(band, colour, depth=8, outline=4)
    return d.svg()


def tag(colour):
    d = Drawing(160, 64, border=(30, 0, 40, 0))
    flag = polygon((3, 3), (158, 3), (140, 30), (158, 57), (3, 57), blunt=9)
    with d.moved(0, 5):
        d.fill(flag, NIGHT, 0.25)
    d.solid(flag, colour, depth=6, outline=3.5)
    return d.svg()


def bubble():
    d = Drawing(128, 132, border=(52, 52, 52, 56))
    d.fill(box(3, 10, 122, 120, 44), NIGHT, 0.25, blur=1)
    d.fill(box(2, 2, 124, 120, 44), INK)
    d.fill(box(6, 6, 116, 112, 40), "#DCEAF6")
    d.fill(box(6, 6, 116, 104, 40), WHITE)
    return d.svg()


def bubble_tail():
    """Its top 22 units overlap the bubble's bottom edge."""
    d = Drawing(64, 56)
    d.fill("M6 0H58V8L32 46L6 8Z", "#DCEAF6")
    d.line("M4 10H8L29 44Q32 48 35 44L56 10H60", INK, 4)
    return d.svg()


def awning():
    """Tiles sideways."""
    d = Drawing(180, 110)
    for x, colour in ((0, CORAL), (90, WHITE)):
        flap = box(x, 0, 90, 96, 0, 45)
        with d.moved(0, 11):
            d.fill(flap, NIGHT, 0.2)
        d.fill(flap, shade(colour, 0.16))
        d.fill(box(x, 0, 90, 88, 0, 45), d.gradient(shade(colour, 0.1), light(colour, 0.12), colour))
    return d.svg()


def top_bar():
    d = Drawing(16, 120, border=(0, 10, 0, 40))
    d.fill(box(0, 100, 16, 20), d.gradient((0, NIGHT, 0.35), (1, NIGHT, 0)))
    d.fill(box(0, 0, 16, 106), edge(FRAME))
    d.fill(box(0, 0, 16, 102), shade(FRAME, 0.28))
    d.fill(box(0, 0, 16, 92), d.gradient(shade(FRAME, 0.12), light(FRAME, 0.1)))
    return d.svg()


def wash(*stops, across=False):
    d = Drawing(*((256, 8) if across else (8, 256)))
    d.fill(box(0, 0, 256, 8) if across else box(0, 0, 8, 256), d.gradient(*stops, across=across))
    return d.svg()


def waves():
    """Tiles sideways; white, to be tinted."""
    d = Drawing(180, 60)
    d.fill("M0 8C45 8 45 32 90 32S135 8 180 8V60H0Z", WHITE)
    return d.svg()


def cloud():
    d = Drawing(300, 130)
    for puff in (box(4, 66, 292, 60, 30), disc(92, 70, 44), disc(160, 58, 54), disc(222, 78, 36)):
        d.fill(puff, WHITE)
    return d.svg()


def sprites():
    yield "white", plain(WHITE)
    yield "Mask02", plain(NIGHT)
    yield "white_round", rounded(30)
    yield "white_round_small", rounded(14)
    yield "pill_dark", rounded(24, NIGHT, 0.6)
    yield "toast", toast()
    yield "dialog_card", dialog_card()
    yield "sheet", sheet()
    yield "top_bar", top_bar()
    yield "awning", awning()
    yield "cloud", cloud()
    yield "waves", waves()
    yield "page_sky", wash("#6FCDF8", "#BDEBFB", "#FFF1CF")
    yield "fade_down", wash((0, WHITE, 1), (1, WHITE, 0))
    yield "fade_sides", wash((0, WHITE, 0), (0.25, WHITE, 1), (0.75, WHITE, 1), (1, WHITE, 0), across=True)
    yield "card", card(WHITE, "#E6CFA0")
    yield "card_gold", card("#FFF0B0", "#F2B233")
    yield "card_blue", card("#DDF3FF", "#7FC4EC")
    yield "card_green", card("#E2F8D2", "#84CC66")
    yield "card_purple", card("#EDE3FF", "#B19AEC")
    yield "card_gray", card("#E7EAEF", "#B4BDCB")
    yield "well", well(WELL, "#DEC696")
    yield "well_dark", well(mix(NAVY, BLUE, 0.2), shade(NAVY, 0.35))
    for name, colour in (("blue", SKY), ("gold", "#FFDD70"), ("green", "#A9E585"), ("purple", "#C3ACF7"),
                         ("pink", "#FFB3B0")):
        yield f"slot_{name}", slot(colour)
    for name, colour in (("red", CORAL), ("blue", BLUE), ("gold", shade(SUN, 0.08)), ("purple", PURPLE),
                         ("green", GREEN)):
        yield f"ribbon_{name}", ribbon(colour)
        yield f"banner_{name}", banner(colour)
    for name, colour in (("red", RED), ("purple", PURPLE), ("green", GREEN), ("blue", BLUE)):
        yield f"bg_tag_{name}", tag(colour)
    yield "bubble", bubble()
    yield "bubble_tail", bubble_tail()
