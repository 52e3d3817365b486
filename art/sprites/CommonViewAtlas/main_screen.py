"""The main screen's own pieces: the surf along its foot, and what its buttons stand on."""

from kit.palette import BLUE, CORAL, NAVY, PURPLE, SEA, SKY, WHITE, light, mix
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import box, disc

WAVE = 216  # The length of one wave; Main/Surf.xml drifts by as much.


def crest(top, swing):
    """The line of the water, running a whole wave beyond both sides so that tiles meet with no seam."""
    half, quarter = WAVE / 2, WAVE / 4
    swings = "".join(f"c{quarter} 0 {quarter} {way} {half} {way}" for way in (swing, -swing) * 3)
    return f"M{-WAVE} {top}{swings}"


def surf(height, *colours):
    d = Drawing(WAVE, height)
    d.line(crest(16, 18), NAVY, 16, 0.14)
    d.fill(f"{crest(18, 18)}V{height}H{-WAVE}Z", d.gradient(*colours))
    d.line(crest(28, 20), light(SKY, 0.4), 12, 0.6)
    d.line(crest(18, 18), WHITE, 10)
    return d.svg()


def buoy():
    """A lifebuoy around a royal purple disc, for the button in the middle of the bar."""
    d = Drawing(240, 240, contour=4)
    d.solid(disc(120, 116, 110), WHITE, depth=8)
    with d.inside(disc(120, 116, 109)):
        for turn in range(45, 360, 90):
            with d.moved(120, 116, turn=turn):
                d.fill("M0 0L-48 -120H48Z", CORAL)
        d.line(disc(117, 110, 115), shade(BLUE, 0.6), 14, 0.16)
    d.shine("M34 76A96 96 0 0 1 84 28", 7)
    d.fill(disc(120, 116, 83), edge(PURPLE))
    d.fill(disc(120, 116, 80), shade(PURPLE, 0.4))
    with d.inside(disc(120, 116, 80)):
        d.fill(disc(122, 122, 80), d.gradient(light(PURPLE, 0.45), shade(PURPLE, 0.15), radial=True))
    return d.svg()


def float_plate():
    """A raft of light for a picture that stands in the surf."""
    d = Drawing(184, 150)
    d.fill(box(2, 8, 180, 140, 40), mix(NAVY, BLUE, 0.2), 0.55)
    d.fill(box(2, 2, 180, 138, 40), light(SKY, 0.7))
    d.fill(box(6, 6, 172, 130, 36), d.gradient(light(SKY, 0.35), SEA))
    d.fill(box(14, 12, 156, 50, 28), d.gradient((0, WHITE, 0.5), (1, WHITE, 0)))
    return d.svg()


def sprites():
    yield "surf_far", surf(120, light(SEA, 0.35), SEA)
    yield "surf_near", surf(220, mix(SEA, BLUE, 0.35), shade(BLUE, 0.25))
    yield "surf_buoy", buoy()
    yield "surf_float", float_plate()
