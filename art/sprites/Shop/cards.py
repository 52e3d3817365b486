"""The cards that a pack's rewards stand on, and the three wrapped gift cards."""

from kit.palette import CORAL, PINK, PURPLE, SEA, SUN, WHITE, light
from kit.ui import props
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import box, disc, wedge

REWARD_COLOURS = {"blue": "#4FA5F5", "purple": "#A96BF0", "orange": "#FFAE3D", "wathet": "#9C9BFA",
                  "green": props.GREEN, "gray": "#D2B48F"}


def sunburst_card(d, x, y, width, height, colour, focus):
    face = box(x + 6, y + 6, width - 12, height - 18, 24)
    d.fill(box(x, y, width, height, 30), edge(colour))
    d.fill(box(x + 3, y + 3, width - 6, height - 6, 27), shade(colour, 0.25))
    d.fill(face, d.gradient(light(colour, 0.2), colour))
    with d.inside(face):
        for start in range(0, 360, 30):
            d.fill(wedge(*focus, height, start, start + 14), WHITE, 0.14)
        d.fill(disc(*focus, width * 0.55), d.gradient((0, WHITE, 0.75), (1, WHITE, 0), radial=True))
    d.line(face, WHITE, 3, 0.55)


def reward_card(colour):
    d = Drawing(224, 300, scale=1.2)
    sunburst_card(d, 0, 0, 224, 300, colour, (112, 104))
    return d.svg()


def bow(d, colour):
    """Centred on the origin."""
    for mirror in (False, True):
        with d.moved(mirror=mirror):
            d.solid("M4 4L44 44L28 44L22 58L-4 10Z", shade(colour, 0.12), depth=3)
            d.solid("M4-4C24-40 70-44 70-10C70 22 30 18 4 8Z", colour, depth=6)
            d.line("M16 0Q32-12 46-10", shade(colour, 0.35), 4)
    d.solid(box(-14, -14, 28, 30, 10), colour, depth=4)


def gift_card(colour, ribbon):
    d = Drawing(328, 660)
    sunburst_card(d, 0, 30, 328, 630, colour, (164, 220))
    d.facet(box(5, 62, 318, 20), ribbon, edge(ribbon))
    with d.moved(246, 62, 1, 10):
        bow(d, ribbon)
    return d.svg()


def open_gift():
    d = Drawing(400, 300, contour=5)
    for prop, place in ((props.gold_star, (96, 118, 0.5, -20)), (props.note, (150, 116, 0.9, -56)),
                        (props.coin, (176, 50, 0.42)), (props.brick, (218, 128, 0.95, -8))):
        with d.placed(*place):
            prop(d)
    d.solid(box(104, 158, 192, 130, 6, 16), SEA, depth=12)
    d.solid(box(182, 158, 36, 130), SUN, depth=3)
    with d.moved(312, 100, 1, 42):
        d.solid(box(-92, -6, 184, 38, 9), light(SEA, 0.15), depth=6)
        d.solid(box(-17, -6, 34, 38), SUN, depth=3)
        with d.moved(0, -18, 0.8):
            bow(d, SUN)
    return d.svg()


def sprites():
    for name, colour in REWARD_COLOURS.items():
        yield f"bg_reward_{name}", reward_card(colour)
    for index, colours in enumerate(((props.GREEN, CORAL), (SEA, SUN), (PURPLE, PINK))):
        yield f"gift_card_{index}", gift_card(*colours)
    yield "gift_open", open_gift()
