"""The beach on which the daily windows play, and the gull who is their host."""

from kit.palette import BLUE, CORAL, CREAM, INK, LEAF, NAVY, ORANGE, PINK, RED, SAND, SEA, SKY, SUN, WHITE, WOOD, light
from kit.ui import props
from kit.ui.drawing import Drawing, edge, icon, shade
from kit.ui.paths import box, disc, oval, polar, star
from kit.ui.props import GREEN, STEEL


def gull():
    d = Drawing(320, 340, contour=4.5, scale=1.2)
    for x in (132, 184):
        d.tube(f"M{x} 280V312", ORANGE, 9)
        d.solid(f"M{x - 26} 324Q{x} 298 {x + 26} 324Z", ORANGE, depth=2)
    d.solid("M214 190C254 186 296 150 304 100Q286 104 278 116Q278 96 268 90C250 120 226 140 204 148Z", STEEL, depth=6)
    d.solid("M158 56C204 56 222 92 222 132C222 160 240 186 240 222C240 268 204 292 158 292S76 268 76 222"
            "C76 186 94 160 94 132C94 92 112 56 158 56Z", WHITE, depth=10)
    d.solid("M92 180C56 190 42 232 46 270C80 264 108 232 106 192Z", STEEL, depth=6)
    d.solid("M150 190L124 232L152 226L160 204L172 230L198 228L168 190Z", CORAL, depth=3)
    d.solid("M90 160Q158 190 226 160L230 178Q158 212 86 178Z", CORAL, depth=4)
    for x in (130, 186):
        d.fill(oval(x, 116, 9, 12), INK)
        d.fill(disc(x - 3, 111, 3.6), WHITE)
    d.fill(oval(112, 140, 11, 7) + oval(204, 140, 11, 7), PINK, 0.8)
    d.facet("M142 142Q158 180 174 142Z", CORAL, edge(ORANGE))
    d.solid("M132 138Q158 110 184 138Q158 160 132 138Z", SUN, depth=4)
    with d.moved(154, 66, turn=-8):
        d.solid("M-54 0C-86 -40 -40 -52 0 -52S86 -40 54 0Z", WHITE, depth=6)
        d.solid(box(-56, -10, 112, 24, 9), NAVY, depth=3)
        d.solid(star(0, -22, 17, blunt=2), SUN, depth=2)
    return d.svg()


def palm(d):
    """Its foot is at the origin."""
    d.tube("M0 0Q-6 -130 44 -236", WOOD, 26)
    d.line("M-11 -40h20M-6 -88l20 3M4 -136l19 5M19 -182l18 7", shade(WOOD, 0.4), 4)
    for turn, mirror, colour in ((22, False, LEAF), (26, True, LEAF), (-58, False, LEAF), (-12, False, GREEN),
                                 (-8, True, GREEN), (-50, True, GREEN)):
        with d.moved(44, -240, mirror=mirror), d.moved(turn=turn):
            d.solid("M0 0C30 -48 104 -42 136 16L106 6L100 -8L86 6L64 2L58 -10L46 4Z", colour, depth=5)
    for x, y in ((32, -226), (58, -224)):
        d.solid(disc(x, y, 14), shade(WOOD, 0.3), depth=3)


def starfish(d):
    d.solid(star(64, 68, 56, 0.45, blunt=14), CORAL, depth=6)
    for arm in range(5):
        for reach in (14, 29):
            d.fill(disc(*polar(63, 66, reach, arm * 72), 3.4), CREAM)


def scallop(d):
    d.solid(box(44, 92, 40, 20, 7), PINK, depth=3)
    d.solid("M64 106L14 62Q10 40 30 36Q36 16 54 22Q64 10 74 22Q92 16 98 36Q118 40 114 62Z", light(PINK, 0.3), depth=5)
    d.line("M60 94L32 42M63 92L54 28M66 92L74 28M69 94L96 42", shade(PINK, 0.2), 3.5)


def crab(d):
    for mirror in (False, True):
        with d.moved(64, 0, mirror=mirror):
            d.tube("M28 84L48 90L52 102M22 92L36 102L36 111M28 70Q44 64 44 48M12 60V46", RED, 5)
            d.solid("M44 54C24 46 30 22 40 18L45 34L54 20C64 32 60 50 44 54Z", CORAL, depth=3)
            d.facet(disc(12, 44, 9), WHITE, INK)
            d.fill(disc(11, 45, 4), INK)
    d.solid(oval(64, 78, 36, 24), CORAL)
    d.line("M53 76Q64 88 75 76", INK, 3.5)


def shore():
    """The sand's upper edge, to be tiled."""
    d = Drawing(360, 110)
    for y, colour in ((26, WHITE), (46, shade(SAND, 0.1)), (74, SAND)):
        d.fill(f"M-180 {y}q90 36 180 0t180 0t180 0t180 0V120H-180Z", colour)
    return d.svg()


def postcard():
    """A view of the beach for the head of a dialog."""
    width, height = 800, 440
    d = Drawing(width, height)
    frame = box(4, 4, width - 8, height - 8, 40)
    with d.inside(frame):
        d.fill(box(0, 0, width, 250), d.gradient(SKY, light(SKY, 0.75)))
        d.fill(disc(690, 84, 76), WHITE, 0.45)
        d.fill(disc(690, 84, 48), light(SUN, 0.3))
        for x, y in ((330, 70), (520, 140)):
            for puff in (box(x - 70, y, 150, 34, 17), disc(x - 18, y + 2, 27), disc(x + 24, y + 6, 22)):
                d.fill(puff, WHITE)
        d.fill(box(0, 220, width, 120), d.gradient(light(BLUE, 0.15), light(SEA, 0.35)))
        d.line("M190 244h60M600 240h80M690 262h50M30 258h40", WHITE, 5, 0.7)
        for y, colour in ((288, WHITE), (302, shade(SAND, 0.1)), (318, SAND)):
            d.fill(f"M0 {y}q100 -26 200 0t200 0t200 0t200 0V{height}H0Z", colour)
        with d.moved(70, 370, zoom=0.95):
            palm(d)
        with d.placed(742, 388, 0.5, 14):
            starfish(d)
        with d.placed(56, 402, 0.38, -16):
            scallop(d)
    d.line(frame, shade(SAND, 0.25), 6)
    return d.svg()


def open_gift():
    """A present that brims with gold bricks."""
    d = Drawing(400, 360, contour=4.5)
    with d.moved(250, 92, turn=20):
        for mirror in (False, True):
            with d.moved(mirror=mirror):
                d.solid("M0 -18C20 -76 84 -70 70 -34Q60 -16 0 -18Z", SUN, depth=5)
        d.solid(box(-130, -22, 260, 52, 12), CORAL, depth=7)
        d.solid(box(-22, -24, 44, 56, 5), SUN, depth=4)
    props.bricks(d, ((176, 142, 0.95), (120, 180, 0.95), (240, 180, 0.95)))
    d.solid(box(66, 196, 236, 146, 8, 20), CORAL, depth=10)
    d.solid(box(160, 195, 46, 148, 3), SUN, depth=4)
    for x, y in ((100, 232), (130, 272), (98, 308), (236, 232), (268, 272), (236, 308)):
        d.fill(disc(x, y, 9), WHITE, 0.75)
    return d.svg()


def ban_sign():
    d = Drawing(280, 280, contour=4)
    d.tube(disc(140, 138, 112) + "M61 59L219 217", RED, 24)
    return d.svg()


def sprites():
    yield "beach_gull", gull()
    yield "beach_shore", shore()
    yield "beach_postcard", postcard()
    yield "beach_gift", open_gift()
    yield "beach_ban_sign", ban_sign()
    for name, paint in (("starfish", starfish), ("scallop", scallop), ("crab", crab)):
        yield f"beach_{name}", icon(paint)
