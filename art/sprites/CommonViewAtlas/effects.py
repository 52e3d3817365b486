"""Light, particles and the pointing hand. The white ones are meant to be tinted."""

from kit.palette import BLUE, SUN, WHITE
from kit.ui import props
from kit.ui.drawing import Drawing, edge, icon
from kit.ui.paths import box, disc, star, twinkle, wedge


def glow():
    d = Drawing(256, 256, scale=0.75)
    d.fill(disc(128, 128, 127),
           d.gradient((0, WHITE, 1), (0.3, WHITE, 0.68), (0.65, WHITE, 0.2), (1, WHITE, 0), radial=True))
    return d.svg()


def rays():
    d = Drawing(640, 640, scale=0.8)
    beams = "".join(wedge(320, 320, 330, turn, turn + (17 if turn % 60 else 11)) for turn in range(0, 360, 30))
    with d.inside(beams):
        d.fill(disc(320, 320, 318), d.gradient((0, WHITE, 1), (0.45, WHITE, 0.6), (1, WHITE, 0), radial=True))
    d.fill(disc(320, 320, 190), d.gradient((0, WHITE, 0.9), (1, WHITE, 0), radial=True))
    return d.svg()


def sparkle():
    d = Drawing(96, 96)
    d.fill(disc(48, 48, 34), d.gradient((0, WHITE, 0.7), (1, WHITE, 0), radial=True))
    d.fill(twinkle(48, 48, 46), WHITE)
    return d.svg()


def white_shape(width, height, *paths):
    d = Drawing(width, height)
    for path in paths:
        d.fill(path, WHITE)
    return d.svg()


def ripple():
    d = Drawing(192, 192)
    d.fill(disc(96, 96, 94),
           d.gradient((0.55, WHITE, 0), (0.9, WHITE, 0.9), (0.96, WHITE, 1), (1, WHITE, 0), radial=True))
    return d.svg()


def hand():
    """Points up and to the left; its pivot is the fingertip."""
    d = Drawing(200, 200, contour=5, pivot=(49, 16), scale=1.3)
    with d.placed(96, 98, 1.45, turn=-24):
        d.solid("M44 70V15a11 11 0 0 1 22 0V46a10 10 0 0 1 19 3a9.5 9.5 0 0 1 17 5a8.5 8.5 0 0 1 14 8V78"
                "Q116 96 104 106H54Q40 96 22 72C14 60 28 51 37 61Z", WHITE, depth=7)
        d.line("M66 46V62M85 50V64M102 55V66", edge(WHITE), 2.5)
        d.solid(box(48, 101, 62, 18, 7), BLUE, depth=4)
        d.fill(disc(98, 109, 3.5), SUN)
    return d.svg()


def sprites():
    yield "glow", glow()
    yield "rays", rays()
    yield "ripple", ripple()
    yield "hand", hand()
    yield "particle_sparkle", sparkle()
    yield "particle_star", white_shape(64, 64, star(32, 34, 33, 0.52, blunt=5))
    yield "particle_confetti", white_shape(28, 44, "M3 3Q14 0 23 3Q19 22 26 41Q15 44 6 41Q0 22 3 3Z")
    yield "particle_puff", white_shape(128, 104, disc(36, 60, 32), disc(66, 38, 35), disc(96, 60, 29), disc(66, 72, 29))
    yield "particle_coin", icon(props.coin, size=64, sharp_to=96)
    yield "particle_note", icon(props.note, size=112, sharp_to=160)
