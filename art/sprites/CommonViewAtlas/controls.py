"""Buttons, tabs, switches, bars and badges."""

from kit.palette import CORAL, INK, NAVY, RED, SUN, WHITE, light
from kit.ui.drawing import Drawing, edge, icon, shade
from kit.ui.paths import arc, box, cross, disc, oval, star
from kit.ui.props import GREEN, STEEL

from .surfaces import FRAME, NIGHT, sunken

AZURE = "#3FA4F5"
COLOURS = {"yellow": SUN, "green": GREEN, "blue": AZURE, "red": CORAL, "purple": "#A57BF5", "gray": "#B8C0CC"}


def key(d, width, height, radius, colour, lip=11):
    """A glossy cap standing on a darker lip, with a shadow below."""
    tall = height - 7
    d.fill(box(2, 8, width - 4, tall - 2, radius), NIGHT, 0.22)
    d.fill(box(1, 1, width - 2, tall, radius), edge(colour))
    d.fill(box(4.5, 4.5, width - 9, tall - 7, radius - 3.5), shade(colour, 0.27))
    face = box(4.5, 4.5, width - 9, tall - 7 - lip, min(radius - 3.5, (tall - 7 - lip) / 2))
    d.fill(face, d.gradient(light(colour, 0.35), colour, shade(colour, 0.07)))
    with d.inside(face):
        d.line(face, d.gradient((0, WHITE, 0.8), (0.5, WHITE, 0.12), (1, WHITE, 0.3)), 7)


def button(colour):
    d = Drawing(140, 124, border=(52, 40, 52, 50))
    key(d, 140, 124, 34, colour)
    d.fill(box(13, 12, 114, 38, 22, 10), d.gradient((0, WHITE, 0.42), (1, WHITE, 0.08)))
    with d.moved(25, 22, turn=-35):
        d.fill(oval(0, 0, 9, 5), WHITE, 0.9)
    return d.svg()


def round_button(colour, symbol=None, width=0):
    d = Drawing(112, 119, scale=1.4)
    key(d, 112, 119, 55, colour, lip=8)
    d.fill(oval(56, 32, 35, 21), d.gradient((0, WHITE, 0.45), (1, WHITE, 0.03)))
    if symbol:
        d.embossed(symbol, colour, width)
    return d.svg()


def add_button():
    d = Drawing(72, 78, scale=1.5)
    key(d, 72, 78, 22, GREEN, lip=6)
    d.embossed(cross(36, 32, 18, 5.5), GREEN)
    return d.svg()


def tab(colour):
    d = Drawing(120, 104, border=(44, 38, 44, 44))
    key(d, 120, 104, 30, colour, lip=7)
    return d.svg()


def idle_tab():
    d = Drawing(120, 104, border=(44, 38, 44, 44))
    d.fill(box(1, 3, 118, 95, 30), "#16283F")
    d.fill(box(4, 6, 112, 86, 27), d.gradient("#54739A", "#425E83"))
    return d.svg()


def trough(width, height, colour, rim):
    d = Drawing(width, height, border=(height / 2, 0, height / 2, 0))
    d.fill(box(0.5, 0.5, width - 1, height - 1, height / 2 - 0.5), rim)
    sunken(d, 3.5, 3.5, width - 7, height - 7, height / 2 - 3.5, colour, shade(colour, 0.25))
    return d.svg()


def bar_fill(colour):
    d = Drawing(64, 36, border=(18, 0, 18, 0))
    d.fill(box(0, 0, 64, 36, 18), shade(colour, 0.2))
    d.fill(box(0, 0, 64, 31, 15.5), d.gradient(light(colour, 0.25), colour))
    d.fill(box(10, 4, 44, 9, 4.5), WHITE, 0.5)
    return d.svg()


def badge():
    d = Drawing(64, 56, border=(28, 0, 28, 0), scale=1.5)
    d.fill(box(1, 4, 62, 52, 26), NIGHT, 0.25)
    d.fill(box(1, 1, 62, 52, 26), WHITE)
    d.fill(box(5, 5, 54, 44, 22), d.gradient(light(CORAL, 0.1), shade(RED, 0.08)))
    return d.svg()


def red_dot():
    d = Drawing(48, 50, scale=1.5)
    d.fill(disc(24, 27, 23), NIGHT, 0.25)
    d.fill(disc(24, 24, 23), WHITE)
    d.fill(disc(24, 24, 19), d.gradient(light(CORAL, 0.1), shade(RED, 0.08)))
    d.line("M24 14V25M24 34v0.1", WHITE, 6.5)
    return d.svg()


def check_box():
    d = Drawing(72, 72, scale=1.5)
    d.fill(box(1, 1, 70, 70, 22), "#C9A96E")
    sunken(d, 5, 5, 62, 62, 18, WHITE, "#EBDDBF")
    return d.svg()


def white_disc(hole=0):
    d = Drawing(192, 192)
    d.fill(disc(96, 96, 95) + (disc(96, 96, hole) if hole else ""), WHITE)
    return d.svg()


def lifebuoy(d):
    d.solid(disc(64, 64, 52) + disc(64, 64, 26), WHITE, depth=5)
    with d.inside(disc(64, 64, 51) + disc(64, 64, 27)):
        for turn in range(0, 360, 90):
            d.fill(arc(64, 64, 60, turn + 22, turn + 68) + "L64 64Z", CORAL)
    d.shine(arc(64, 64, 44, 300, 335), 4)


def sprites():
    for name, colour in COLOURS.items():
        yield f"button_{name}", button(colour)
    for name in ("yellow", "green", "blue", "purple"):
        yield f"button_round_{name}", round_button(COLOURS[name])
    yield "button_round_white", round_button("#EDF6FD")
    yield "button_close", round_button(CORAL, "M39 35L73 69M73 35L39 69", 13)
    yield "button_help", round_button(AZURE, "M42 40C42 22 71 22 71 40C71 50 56 50 56 60M56 77v0.1", 11)
    yield "button_add", add_button()
    yield "video_bg", button(AZURE)
    yield "bg_gray", button(COLOURS["gray"])
    yield "tab_on", tab(AZURE)
    yield "tab_off", idle_tab()
    # The toy window gives the tab in front "No_Choose_Bg", and the one that can still be chosen "Choose_Bg".
    yield "No_Choose_Bg", tab(AZURE)
    yield "Choose_Bg", idle_tab()
    yield "switch_on", trough(160, 80, GREEN, edge(GREEN))
    yield "switch_off", trough(160, 80, STEEL, edge(STEEL))
    yield "check_box", check_box()
    yield "bar_track", trough(80, 46, light(NAVY, 0.12), INK)
    for name, colour in (("green", GREEN), ("yellow", SUN), ("blue", FRAME), ("purple", COLOURS["purple"])):
        yield f"bar_{name}", bar_fill(colour)
    yield "counter_plate", trough(120, 80, shade(NAVY, 0.15), WHITE)
    yield "badge", badge()
    yield "red_dot", red_dot()
    yield "badge_burst", icon(lambda d: d.solid(star(64, 63, 57, 0.82, 12, blunt=4), RED, depth=6), sharp_to=224)
    yield "white_disc", white_disc()
    yield "white_ring", white_disc(hole=74)
    yield "spinner", icon(lifebuoy)
