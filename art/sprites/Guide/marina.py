"""Marina, the tutorial's guide. Her other faces and her waving arm are laid over the portrait."""

from kit.palette import CORAL, INK, NAVY, PINK, SEA, SUN, WHITE, light
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import box, disc, oval, polar, polygon, star
from kit.ui.props import SKIN

ZOOM = 1.4
AUBURN = "#D9612E"
LIPS = "#9B2F2F"
TORSO = "M50 350C46 272 92 246 150 246S254 272 250 350Z"
EYES = (117, 183)


def canvas(contour=0):
    """The origin is the middle of her waist."""
    return Drawing(300 * ZOOM, 360 * ZOOM, contour=contour, pivot=(150 * ZOOM, 345 * ZOOM), scale=1.1)


def hair_behind(d):
    d.solid("M66 130C40 176 62 204 40 232C58 262 104 258 120 240H180C196 258 242 262 260 232C238 204 260 176 234 130Z",
            shade(AUBURN, 0.16), depth=8)


def blouse(d):
    d.solid(TORSO, WHITE, depth=10)
    with d.inside(TORSO):
        d.line("M40 306H260M40 330H260", SEA, 10)
    d.solid("M112 246L150 300L188 246L222 260Q196 300 150 312Q104 300 78 260Z", NAVY, depth=3)
    d.line("M92 263Q114 293 146 303M208 263Q186 293 154 303", WHITE, 3)
    d.facet("M128 224V246Q136 268 150 284Q164 268 172 246V224Z", shade(SKIN, 0.12), edge(SKIN))
    for mirror, x in ((False, 0), (True, 300)):
        with d.moved(x, 0, mirror=mirror):
            d.solid(polygon((150, 298), (116, 312), (130, 334), blunt=6), CORAL, depth=3)
    d.solid(disc(150, 300, 10), CORAL, depth=2)


def cheeks(d):
    d.fill(oval(99, 194, 14, 9) + oval(201, 194, 14, 9), CORAL, 0.4)
    d.fill("".join(disc(150 + side * x, y, 1.5) for side in (-1, 1) for x, y in ((44, 191), (52, 196), (58, 190))),
           AUBURN, 0.7)
    d.fill(oval(150, 186, 6, 4.5), shade(SKIN, 0.22))


def head(d):
    for x in (76, 224):
        d.solid(disc(x, 174, 14), SKIN, depth=4)
        d.solid(star(x, 197, 11, blunt=2), SUN, depth=2)
    d.solid(oval(150, 164, 76, 74), SKIN, depth=7)
    d.solid("M70 176C48 106 92 66 150 66S252 106 230 176C220 160 214 144 210 124C196 132 182 128 174 112"
            "C154 134 118 138 92 130C88 146 82 162 70 176Z", AUBURN, depth=6)
    d.shine("M92 114Q104 100 120 96", 5, 0.4)
    d.line("M104 145q12-7 24-3M196 145q-12-7-24-3", shade(AUBURN, 0.35), 4)
    cheeks(d)


def sailor_cap(d):
    with d.moved(146, 76, turn=-9):
        d.solid("M-62 2Q-92-34-52-46Q0-62 52-46Q92-34 62 2Z", WHITE, depth=8)
        d.solid("M-66-8Q0-22 66-8L64 16Q0 2-64 16Z", NAVY, depth=3)
        d.tube("M0-46V-24M-7-40H7M-12-32Q0-16 12-32", SUN, 3.6)
    for turn in range(0, 360, 72):
        d.solid(disc(*polar(218, 98, 14, turn), 11), PINK, depth=2, outline=2)
    d.solid(disc(218, 98, 8), SUN, depth=2, outline=2)


def open_eyes(d):
    for x, side in zip(EYES, (-1, 1)):
        d.fill(oval(x, 170, 11, 14), INK)
        d.fill(oval(x, 177, 7, 5), SEA, 0.75)
        d.fill(disc(x - 3.5, 164, 4.4) + disc(x + 4.5, 174, 2), WHITE)
        d.line(f"M{x + side * 7} 160l{side * 9}-4M{x + side * 10} 165l{side * 8}-1", INK, 3)


def shut_eyes(d, bend):
    for x, side in zip(EYES, (-1, 1)):
        d.line(f"M{x - 12} 173q12 {bend} 24 0M{x + side * 12} 173l{side * 6}-4", INK, 4.6)


def mouth(d, half_width, depth):
    lips = f"M{150 - half_width} 200H{150 + half_width}Q{147 + half_width} {200 + depth} 150 {200 + depth}T{150 - half_width} 200Z"
    with d.inside(lips):
        d.fill(lips, LIPS)
        d.fill(oval(150, 200 + depth, half_width * 0.7, depth * 0.4), PINK)
        d.fill(box(120, 200, 60, depth * 0.26), WHITE)


def portrait(d):
    hair_behind(d)
    blouse(d)
    head(d)
    sailor_cap(d)
    open_eyes(d)
    mouth(d, 15, 16)


def bare_eyes(d):
    """Paints the open eyes over with the face itself."""
    with d.inside("".join(box(x - 21, 152, 42, 34, 6) for x in EYES)):
        d.solid(oval(150, 164, 76, 74), SKIN, depth=7)


def blink(d):
    bare_eyes(d)
    shut_eyes(d, 9)


def smile(d):
    bare_eyes(d)
    shut_eyes(d, -19)
    mouth(d, 23, 26)


def arm():
    """Turns about the elbow."""
    d = Drawing(150, 250, contour=6, pivot=(60, 230), scale=1.1)
    with d.moved(60, 230, ZOOM):
        d.tube("M0-10L10-84", SKIN, 27)
        for tip in ((-19, -108), (-3, -139), (12, -145), (26, -140), (37, -127)):
            d.tube(f"M12-98L{tip[0]} {tip[1]}", SKIN, 12)
        d.fill(oval(13, -104, 20, 21), light(SKIN, 0.05))
        d.tube("M-6-68L22-64", SEA, 8)
    return d.svg()


def badge():
    """Her head alone, for the calls on the map."""
    d = Drawing(140, 140, contour=3, scale=1.2)
    d.solid(disc(70, 68, 62), light(SEA, 0.5), depth=4)
    with d.inside(disc(70, 68, 59)), d.moved(70 - 150 * 0.5, -2, 0.5):
        portrait(d)
    return d.svg()


def sprites():
    for name, paint, contour in (("portrait", portrait, 6), ("blink", blink, 0), ("smile", smile, 0)):
        d = canvas(contour)
        with d.moved(zoom=ZOOM):
            paint(d)
        yield f"guide_{name}", d.svg()
    yield "guide_arm", arm()
    yield "guide_badge", badge()
