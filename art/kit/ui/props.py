"""Things that appear in many icons. Each paints itself on the 128-unit square; use `Drawing.placed` to arrange them."""

from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, ORANGE, RED, SAND, SEA, SKY, SUN, WHITE, light
from kit.ui.drawing import edge, shade
from kit.ui.paths import arc, arrow, box, disc, dollar, oval, polar, polygon, star, twinkle

GREEN = "#5CCB4A"
MONEY = "#62CF62"
STEEL = "#B9C7DA"
SKIN = "#FFD2A6"
HAIR = "#8A5230"
GOLD_LINE = "#B9670F"


def sparkle(d, x, y, radius):
    d.fill(twinkle(x, y, radius), WHITE)


def note(d):
    d.solid(box(12, 36, 104, 56, 7), MONEY, depth=3)
    d.line(box(21, 44, 86, 39, 6), light(MONEY, 0.65), 3)
    d.fill(disc(64, 63, 17), light(MONEY, 0.75))
    d.line(dollar(64, 63, 23), shade(MONEY, 0.45), 4.2)
    d.fill(disc(33, 63, 4) + disc(95, 63, 4), light(MONEY, 0.7))


def cash(d):
    """A banded wad of notes."""
    left, far, right, near = (10, 56), (72, 22), (118, 48), (56, 84)

    def down(point, by=25):
        return point[0], point[1] + by

    d.facet(polygon(left, near, down(near), down(left)), shade(MONEY, 0.16), edge(MONEY))
    d.facet(polygon(near, right, down(right), down(near)), shade(MONEY, 0.36), edge(MONEY))
    for drop in (8.5, 17):
        d.line("M{} {}L{} {}L{} {}".format(*down((12, 57), drop), *down(near, drop), *down((116, 49), drop)),
               light(MONEY, 0.7), 2.4, 0.85)
    d.facet(polygon(left, far, right, near), light(MONEY, 0.18), edge(MONEY))
    d.line(polygon((24, 56), (72, 30), (104, 48), (56, 76), blunt=5), light(MONEY, 0.75), 3)
    d.facet(polygon((33, 43.4), (50, 34), (96, 61), (79, 70.6)), "#FFE98F", GOLD_LINE)
    d.facet(polygon((79, 70.6), (96, 61), (96, 86), (79, 95.6)), shade(SUN, 0.1), GOLD_LINE)
    d.fill(oval(64, 52, 19, 13), shade(MONEY, 0.35))
    d.fill(oval(64, 51.5, 16.5, 11), light(MONEY, 0.8))
    d.line(dollar(64, 51.5, 17), shade(MONEY, 0.5), 3.4)


def coin(d):
    d.solid(disc(64, 64, 50), SUN, depth=7)
    d.fill(disc(64, 63, 36), shade(SUN, 0.22))
    d.fill(disc(65, 65, 34), d.gradient(shade(SUN, 0.06), light(SUN, 0.15)))
    d.embossed(dollar(64, 62, 44), SUN, 8, "#FFF6C4")
    d.shine(arc(64, 64, 43, 295, 335), 4)


def brick(d):
    back, right, front, left = (80, 26), (106, 40), (50, 68), (24, 53)
    d.facet(polygon(left, front, (50, 104), (10, 81)), SUN, GOLD_LINE)
    d.facet(polygon(front, right, (119, 68), (50, 104)), shade(SUN, 0.2), GOLD_LINE)
    d.facet(polygon(back, right, front, left), "#FFEE96", GOLD_LINE)
    d.fill(polygon((50, 41), (60, 36), (74, 55), (64, 60)) + polygon((65, 34), (69, 32), (83, 51), (79, 53)), WHITE,
           0.75)
    d.fill(polygon((58, 73), (102, 50), (107, 63), (58, 88), blunt=3), light(SUN, 0.1), 0.55)
    d.shine("M27 56L50 69L103 42M50 69V98", 2.4, 0.9)
    sparkle(d, 30, 56, 13)


def bricks(d, places):
    for x, y, zoom in places:
        with d.placed(x, y, zoom):
            brick(d)


def diamond(d):
    line = edge(SEA)
    d.facet(polygon((34, 22), (94, 22), (117, 52), (64, 112), (11, 52), blunt=4), SEA, line)
    for colour, points in ((light(SKY, 0.35), ((34, 23), (42, 52), (12, 52))),
                           (light(SKY, 0.75), ((34, 23), (64, 23), (42, 52))),
                           (light(SKY, 0.3), ((64, 23), (86, 52), (42, 52))), (SKY, ((64, 23), (94, 23), (86, 52))),
                           (SKY, ((42, 52), (86, 52), (64, 109))), (shade(SEA), ((86, 52), (115, 52), (64, 109)))):
        d.fill(polygon(*points), colour)
    sparkle(d, 38, 42, 14)


def up_arrow(d, colour=GREEN):
    d.solid(arrow(64, 63, 104, 104), colour, depth=8)
    d.shine("M58 32L38 55", 6)


def gold_star(d, colour=SUN):
    d.solid(star(64, 68, 60, 0.55, blunt=10), colour, depth=8)
    d.shine("M61 30L54 47L34 51", 5)


def clock(d, colour=BLUE):
    d.solid(disc(64, 64, 50), colour, depth=6)
    d.facet(disc(64, 63, 37), "#DCEBF7", edge(colour))
    d.fill(disc(65, 65, 34), WHITE)
    for hour in range(0, 360, 90):
        d.fill(disc(*polar(64, 64, 29, hour), 2.8), colour)
    d.line("M64 42V64", INK, 6.5)
    d.line("M64 64L80 73", CORAL, 6.5)
    d.fill(disc(64, 64, 5.5), INK)


def stopwatch(d, colour=CORAL):
    d.tube("M64 26V16M96 38L102 31", STEEL, 9)
    d.solid(box(49, 8, 30, 12, 5), colour, depth=3)
    with d.placed(64, 72, 0.9):
        clock(d, colour)


def bolt(d):
    d.solid(polygon((52, 9), (96, 9), (76, 48), (106, 48), (42, 122), (54, 72), (24, 72), blunt=6), SUN, depth=7)
    d.shine("M57 21L43 52")


def head(d, hair):
    d.solid(disc(64, 46, 32), SKIN, depth=4)
    d.solid("M31 48C26 20 46 10 64 10S102 20 97 48C92 44 88 38 86 31C74 39 54 40 42 33C40 40 36 45 31 48Z", hair,
            depth=3)
    d.fill(oval(52, 52, 3.6, 4.8) + oval(76, 52, 3.6, 4.8), INK)
    d.fill(oval(44, 61, 5.5, 3.5) + oval(84, 61, 5.5, 3.5), CORAL, 0.45)
    d.line("M56 63Q64 71 72 63", "#A8432F", 3.2)


def person(d, shirt=BLUE, hair=HAIR):
    d.solid("M20 108C20 82 40 74 64 74S108 82 108 108Q108 116 100 116H28Q20 116 20 108Z", shirt, depth=6)
    d.facet("M50 76Q64 100 78 76Z", shade(SKIN, 0.12), edge(shirt))
    head(d, hair)


def crowd(d):
    for x, y, zoom, shirt, hair in ((36, 56, 0.6, CORAL, SUN), (92, 56, 0.6, GREEN, NAVY), (64, 74, 0.76, BLUE, HAIR)):
        with d.placed(x, y, zoom):
            person(d, shirt, hair)


def car(d, colour=CORAL):
    d.solid("M9 84V72Q9 61 24 58L33 37Q36 29 46 29H74Q82 29 87 37L98 56Q119 59 119 74V84Q119 92 111 92H17Q9 92 9 84Z",
            colour, depth=8)
    for window in ("M34 57L41 40Q42 37 46 37H57V57Z", "M64 37H73Q78 37 80 41L89 57H64Z"):
        d.fill(window, d.gradient(WHITE, SKY))
        d.line(window, edge(colour), 2.5)
    d.facet(oval(111, 70, 5, 5.5), "#FFF3B0", edge(colour))
    d.line("M66 66h8", edge(colour), 3)
    for x in (35, 93):
        d.solid(disc(x, 91, 15), "#4A5872", depth=2)
        d.fill(disc(x, 91, 7), "#E4ECF5")


def ship(d):
    d.solid(polygon((50, 16), (70, 16), (73, 42), (47, 42), blunt=3), CORAL, depth=0)
    d.fill(polygon((50, 23), (70.5, 23), (71.2, 30), (49.2, 30)), WHITE)
    d.solid(polygon((34, 38), (82, 38), (90, 56), (34, 56), blunt=4), WHITE, depth=3)
    d.solid(polygon((21, 54), (94, 54), (104, 76), (21, 76), blunt=4), WHITE, depth=3)
    d.line("M43 47h5M56 47h5M69 47h6M31 64h6M45 64h6M59 64h6M73 64h6M87 64h4", SEA, 5.5)
    d.solid(polygon((11, 74), (76, 74), (121, 66), (102, 104), (20, 104), blunt=5), NAVY)
    d.line("M17 82H78L110 76", SUN, 3.5)
    d.solid("M9 102q9-10 18-3t19 0t18 0t19 0t18 0t18 3q0 13-14 13H23q-14 0-14-13Z", SEA, depth=4)


def gauge(d):
    d.solid("M20 104A54 54 0 1 1 108 104Q104 108 98 108H30Q24 108 20 104Z", BLUE, depth=5)
    d.facet("M29 97A43 43 0 1 1 99 97Z", WHITE, edge(BLUE))
    for start, colour in ((-108, GREEN), (-32, SUN), (44, CORAL)):
        d.line(arc(64, 73, 32, start, start + 60), colour, 10)
    d.facet(polygon((58, 70), (93, 47), (68, 81), blunt=2), RED, edge(RED))
    d.solid(disc(63, 76, 9), NAVY, depth=2)


def crown(d):
    d.solid(polygon((14, 38), (42, 62), (64, 24), (86, 62), (114, 38), (103, 96), (25, 96), blunt=4), SUN, depth=6)
    for x, y in ((17, 38), (64, 23), (111, 38)):
        d.solid(disc(x, y, 8.5), SUN, depth=3)
    d.solid(box(21, 90, 86, 19, 7), ORANGE, depth=4)
    d.solid(polygon((64, 56), (75, 71), (64, 86), (53, 71), blunt=2), RED, depth=3)
    d.fill(disc(39, 77, 5) + disc(89, 77, 5), SEA)


def money_bag(d):
    d.solid("M48 40L37 16Q46 9 55 16Q64 7 73 16Q82 9 91 16L80 40Z", SAND, depth=3)
    d.solid("M48 38H80C104 54 114 76 112 94Q110 116 64 116T16 94C14 76 24 54 48 38Z", "#F3CF88", depth=9)
    d.tube("M46 39H82", CORAL, 7)
    d.embossed(dollar(64, 78, 44), MONEY, 8, light(MONEY, 0.1))


def token(d, colour):
    """A round plate for a white symbol."""
    d.solid(disc(64, 63, 52), colour, depth=8)
    d.shine(arc(64, 63, 43, 300, 335), 5, 0.7)


def paper(d, x, y, width, height):
    d.solid(box(x, y, width, height, 8), CREAM, depth=3)


def with_badge(base, badge):
    """An icon made of `base` with a small `badge` at its lower right."""
    def paint(d):
        with d.placed(57, 58, 0.88):
            base(d)
        with d.placed(95, 92, 0.52):
            badge(d)
    return paint
