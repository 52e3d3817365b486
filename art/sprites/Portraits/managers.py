"""The town's manager at each reset level: the same cheerful face in ever grander clothes."""

from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SEA, SUN, TEAL, WHITE, light
from kit.ui import props
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import box, disc, oval, polar, polygon, star
from kit.ui.props import GREEN, HAIR, SKIN

TORSO = "M34 312C34 250 84 232 150 232S266 250 266 312Q266 328 250 328H50Q34 328 34 312Z"
CHARCOAL = "#46526E"
SILVER = "#DDE3EC"


def neck(d):
    d.facet("M122 222V238Q150 276 178 238V222Z", shade(SKIN, 0.14), edge(SKIN))


def collar(d, colour):
    for mirror, x in ((False, 0), (True, 300)):
        with d.moved(x, 0, mirror=mirror):
            d.solid(polygon((120, 226), (150, 258), (126, 278), (102, 240), blunt=4), colour, depth=3)


def t_shirt(d):
    d.solid(TORSO, WHITE, depth=10)
    with d.inside(TORSO):
        d.line("M20 272H280M20 296H280M20 320H280", SEA, 11)
    neck(d)
    d.line("M118 236Q150 280 182 236", SEA, 8)


def beach_shirt(d):
    d.solid(TORSO, TEAL, depth=10)
    for x, y in ((72, 284), (108, 306), (226, 282), (192, 304)):
        for turn in range(0, 360, 72):
            d.fill(disc(*polar(x, y, 9, turn + x), 6.5), CREAM)
        d.fill(disc(x, y, 5), ORANGE)
    neck(d)
    d.line("M150 258V326", edge(TEAL), 3)
    collar(d, light(TEAL, 0.3))


def tie(d, colour):
    d.solid(polygon((143, 270), (157, 270), (166, 312), (150, 327), (134, 312), blunt=3), colour, depth=3)
    d.solid(polygon((137, 256), (163, 256), (157, 275), (143, 275), blunt=4), colour, depth=2)


def bow_tie(d, colour):
    d.solid(polygon((118, 248), (182, 282), (182, 248), (118, 282), blunt=6), colour, depth=3)
    d.solid(disc(150, 265, 9), colour, depth=2)


def shirt(colour, neckwear, accent):
    def paint(d):
        d.solid(TORSO, colour, depth=10)
        neck(d)
        collar(d, WHITE)
        neckwear(d, accent)
        for x in (92, 208):
            d.line(f"M{x} 246V324", NAVY, 13)
            d.fill(box(x - 9, 296, 18, 11, 3), SUN)
    return paint


def jacket(colour, neckwear, accent, medals=0, epaulettes=False, chain=False):
    def paint(d):
        d.solid(TORSO, colour, depth=10)
        d.fill(polygon((108, 236), (192, 236), (162, 327), (138, 327)), WHITE)
        neck(d)
        collar(d, WHITE)
        neckwear(d, accent)
        for mirror, x in ((False, 0), (True, 300)):
            with d.moved(x, 0, mirror=mirror):
                d.solid(polygon((112, 232), (142, 327), (94, 282), (104, 268), (88, 258), (98, 236), blunt=3),
                        light(colour, 0.12), 3)
                if epaulettes:
                    d.tube("M42 272v14M53 266v16M64 261v16M75 256v14", SUN, 6)
                    d.tube("M44 266L86 245", SUN, 15)
        for i in range(medals):
            d.facet(box(211 + 26 * i - 13 * (medals - 1), 288, 14, 14, 1), (CORAL, SEA)[i])
            d.solid(star(218 + 26 * i - 13 * (medals - 1), 309, 13, blunt=2), SUN, depth=2)
        if chain:
            for turn in range(100, 261, 16):
                d.solid(disc(*polar(150, 238, 66, turn), 9), SUN, depth=3)
            d.solid(star(150, 304, 23, 0.8, 10, blunt=2), SUN, depth=4)
            d.solid(disc(150, 304, 10), SEA, depth=2)
    return paint


def robe(d):
    jacket(RED, bow_tie, SUN)(d)
    for mirror, x in ((False, 0), (True, 300)):
        with d.moved(x, 0, mirror=mirror):
            d.solid("M112 226Q104 280 130 328H84Q58 292 52 256Q70 228 112 226Z", WHITE, depth=8)
            d.fill(oval(80, 256, 3.5, 7) + oval(92, 286, 3.5, 7) + oval(106, 312, 3.5, 7), INK)
    with d.placed(150, 304, 0.32):
        props.diamond(d)


def face(d, hair, moustache):
    for x in (74, 226):
        d.solid(disc(x, 168, 16), SKIN, depth=4)
    d.solid(oval(150, 158, 77, 76), SKIN, depth=7)
    d.solid("M74 156C60 96 100 70 150 70S240 96 226 156C216 148 212 136 208 120C182 134 124 132 96 118C92 136 86 148 74 156Z", hair)
    d.fill(oval(121, 166, 8.5, 11.5) + oval(179, 166, 8.5, 11.5), INK)
    d.fill(disc(118, 161, 3.2) + disc(176, 161, 3.2), WHITE)
    d.line("M108 147q12-8 24-3M192 147q-12-8-24-3", shade(hair, 0.3), 5)
    d.fill(oval(101, 190, 13, 8) + oval(199, 190, 13, 8), CORAL, 0.4)
    smile = "M127 195H173Q170 220 150 220T127 195Z"
    with d.inside(smile):
        d.fill(smile, "#9B2F2F")
        d.fill(oval(150, 220, 15, 9), PINK)
        d.fill(box(127, 195, 46, 7), WHITE)
    d.fill(oval(150, 181, 9, 6.5), shade(SKIN, 0.22))
    if moustache:
        d.solid("M150 187C134 178 126 194 110 186C114 206 140 204 150 195C160 204 186 206 190 186C174 194 166 178 150 187Z", hair, 2)


def cap(d):
    d.solid("M76 118C72 36 228 36 224 118Z", CORAL, depth=6)
    d.solid(disc(150, 55, 8), SUN, depth=2)
    d.solid("M70 116Q150 92 230 116Q244 138 220 134Q150 116 80 134Q56 138 70 116Z", WHITE, depth=4)
    d.embossed(star(150, 84, 15, blunt=2), CORAL)


def brimmed(colour, band, height, brim, taper):
    def paint(d):
        top = 110 - height
        d.solid(oval(150, 110, brim, 22), colour, depth=6)
        d.solid(polygon((86 + taper, top), (214 - taper, top), (214, 122), (150, 128), (86, 122), blunt=22), colour,
                depth=4)
        d.solid("M87 92Q150 102 213 92L214 111Q150 124 86 111Z", band, depth=3)
    return paint


def captains_cap(d):
    d.solid("M84 102Q44 62 92 48Q150 28 208 48Q256 62 216 102Z", WHITE, depth=8)
    d.solid(box(80, 92, 140, 24, 6), NAVY, depth=3)
    d.solid("M78 114H222Q212 136 150 136T78 114Z", CHARCOAL, depth=3)
    d.tube("M88 108H212", SUN, 5)
    d.tube("M150 58V88M140 65H160M133 77Q150 100 167 77", SUN, 5)


def crown(d):
    with d.placed(150, 66, 1.16):
        d.solid("M24 92C14 30 114 30 104 92Z", RED)
        props.crown(d)


def bare(_):
    pass


def sprites():
    outfits = (
        (t_shirt, cap, HAIR, False),
        (beach_shirt, brimmed(SAND, CORAL, 62, 122, 10), HAIR, False),
        (shirt(light(BLUE, 0.55), tie, ORANGE), bare, HAIR, False),
        (jacket(BLUE, tie, SUN), brimmed(CREAM, NAVY, 66, 104, 12), HAIR, False),
        (jacket(NAVY, tie, CORAL, medals=1, epaulettes=True), captains_cap, HAIR, True),
        (jacket(CHARCOAL, bow_tie, RED, medals=2), brimmed(CHARCOAL, RED, 96, 98, -8), HAIR, True),
        (jacket(PURPLE, bow_tie, GREEN, epaulettes=True, chain=True), brimmed(PURPLE, SUN, 98, 102, -10), SILVER, True),
        (robe, crown, SILVER, True),
    )
    for level, (clothes, hat, hair, moustache) in enumerate(outfits, 1):
        d = Drawing(300, 340, contour=5, scale=1.3)
        clothes(d)
        face(d, hair, moustache)
        hat(d)
        yield f"manager_{level}", d.svg()
