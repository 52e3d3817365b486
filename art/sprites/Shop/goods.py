"""What the shop sells: ever bigger loads of gold bricks, and the three cash boxes."""

from kit.palette import BLUE, CORAL, CREAM, INK, NAVY, RED, SEA, SUN, TEAL, WHITE, WOOD, light
from kit.ui import props
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import arc, box, disc, oval, polar, polygon, star

LEATHER = "#B5683A"


def picture(paint):
    d = Drawing(260, 236, contour=4.4, scale=1.3)
    paint(d)
    return d.svg()


def scatter(d, prop, *places):
    """Each place is (x, y, zoom) or (x, y, zoom, turn)."""
    for place in places:
        with d.placed(*place):
            prop(d)


def glints(d, *places):
    for place in places:
        props.sparkle(d, *place)


def pyramid(d, x, y, zoom, base):
    """Bricks stacked `base` wide, with the middle of the lowest layer at (x, y)."""
    for layer in range(base):
        for index in range(base - layer):
            along = index - (base - layer - 1) / 2
            scatter(d, props.brick, (x + along * 41 * zoom, y + (along * 23.5 - layer * 30) * zoom, zoom))


def heap(d, x, y, zoom, rows):
    """Tumbled bricks; `rows` counts them from the top row down to the one at y."""
    for row, count in enumerate(rows):
        for index in range(count):
            tilt = (index * 37 + row * 23) % 40 - 14
            at = x + (index - (count - 1) / 2) * 68 * zoom, y - (len(rows) - 1 - row) * 38 * zoom
            with d.placed(*at, zoom, tilt if index % 2 else -tilt, mirror=(index + row) % 2 == 1):
                props.brick(d)


def few_bricks(d):
    pyramid(d, 130, 142, 1.05, 2)


def stack(d):
    pyramid(d, 130, 150, 1.08, 3)
    glints(d, (186, 88, 14))


def bucket(d):
    d.tube(arc(124, 112, 76, -90, 90), SUN, 7)
    d.facet(oval(124, 108, 72, 16), shade(BLUE, 0.5), edge(BLUE))
    heap(d, 124, 100, 0.66, (1, 2, 3))
    d.solid("M56 116H192L177 206Q124 226 71 206Z", BLUE, depth=12)
    d.solid("M48 106Q124 128 200 106Q206 116 199 126Q124 148 49 126Q42 116 48 106Z", light(BLUE, 0.2), depth=5)
    d.solid(star(124, 176, 28, 0.55, blunt=6), CORAL, depth=3)
    d.shine("M72 148L78 190", 6, 0.6)
    scatter(d, props.brick, (206, 192, 0.66))


def barrow(d):
    d.tube("M92 172L76 212M18 122L70 168H190", WOOD, 10)
    heap(d, 142, 108, 0.64, (2, 3, 4))
    d.solid(polygon((54, 120), (238, 120), (196, 180), (80, 180), blunt=12), CORAL, depth=11)
    d.solid(box(44, 112, 202, 18, 9), light(CORAL, 0.15), depth=4)
    d.line("M106 140L112 168M142 140V168M180 140L172 168", shade(CORAL, 0.3), 5)
    d.solid(disc(188, 190, 32), "#4A5872", depth=4)
    d.solid(disc(188, 190, 18), CREAM, depth=3)
    d.fill(disc(188, 190, 6), CORAL)


def chest(d):
    d.solid("M46 118L38 44Q38 12 76 12H184Q222 12 222 44L214 118Z", WOOD, depth=6)
    d.facet("M58 118L52 48Q52 28 80 28H180Q208 28 208 48L202 118Z", shade(RED, 0.3), edge(WOOD))
    heap(d, 130, 120, 0.62, (2, 3, 4))
    d.solid(box(38, 134, 184, 80, 6, 14), LEATHER, depth=9)
    d.line("M42 166H218M42 190H218", edge(LEATHER), 2.5, 0.5)
    for x in (60, 180):
        d.solid(box(x, 138, 20, 76, 2), props.STEEL, depth=3)
    d.solid(box(30, 128, 200, 20, 8), props.STEEL, depth=4)
    d.solid(box(110, 132, 40, 48, 6, 18), SUN, depth=5)
    d.fill(disc(130, 152, 6), INK)
    d.line("M130 154V166", INK, 5)
    scatter(d, props.brick, (42, 202, 0.56), (218, 202, 0.56))


def boat(d):
    d.tube("M62 140V14", WOOD, 7)
    d.solid("M66 12Q92 8 122 26Q94 32 66 44Z", CORAL, depth=4)
    heap(d, 136, 134, 0.56, (1, 2, 3, 4, 5))
    d.solid("M14 138Q130 160 248 126Q238 206 186 210H66Q24 204 14 138Z", CREAM, depth=12)
    d.line("M32 178Q130 196 228 170", RED, 10)
    d.tube("M14 138Q130 160 246 126", NAVY, 11)
    d.tube(disc(134, 176, 17), WHITE, 11)
    for start in (20, 110, 200, 290):
        d.line(arc(134, 176, 17, start + 12, start + 30), CORAL, 10)
    d.solid("M12 206q15-18 30-4t30 0t30 2t30 2t30-2t30-2t30 0t26 4q0 18-22 18H34q-22 0-22-18Z", SEA, depth=6)
    glints(d, (196, 72, 15), (100, 84, 11))


def wallet(d):
    scatter(d, props.note, (100, 82, 1.05, -62), (160, 80, 1.05, 64), (130, 72, 1.05, 88))
    d.solid(box(40, 92, 176, 116, 22), LEATHER, depth=10)
    for x in range(60, 196, 18):
        d.line(f"M{x} 106h9M{x} 190h9", light(LEATHER, 0.55), 3)
    d.solid(box(156, 128, 70, 44, 18), shade(LEATHER, 0.2), depth=4)
    d.solid(disc(180, 150, 11), SUN, depth=3)
    scatter(d, props.coin, (50, 192, 0.52))


def case(d):
    d.solid(polygon((34, 22), (226, 22), (216, 130), (44, 130), blunt=18), TEAL, depth=6)
    d.facet(polygon((48, 36), (212, 36), (204, 130), (56, 130), blunt=10), shade(TEAL, 0.55), edge(TEAL))
    scatter(d, props.cash, (102, 84, 0.7), (160, 84, 0.7), (74, 120, 0.7), (130, 116, 0.7), (186, 120, 0.7))
    d.solid(box(22, 140, 216, 62, 8, 18), TEAL, depth=9)
    d.solid(box(18, 134, 224, 15, 7), props.STEEL, depth=3)
    for x in (52, 184):
        d.solid(box(x, 140, 24, 28, 6), SUN, depth=3)
    d.tube("M102 168V198Q102 212 116 212H144Q158 212 158 198V168", LEATHER, 11)


def safe(d):
    body = "#7E93C4"
    for x in (48, 152):
        d.solid(box(x, 196, 32, 22, 7), NAVY, depth=3)
    d.solid(box(30, 18, 172, 186, 24), body, depth=10)
    d.facet(box(46, 34, 138, 150, 12), shade(NAVY, 0.4), edge(body))
    scatter(d, props.cash, *((x, y, 0.6) for y in (150, 126, 102, 78) for x in (86, 136)))
    d.solid(polygon((178, 30), (246, 16), (246, 212), (178, 190), blunt=12), light(body, 0.2), depth=7)
    for angle in range(0, 360, 60):
        x, y = polar(0, 0, 34, angle)
        d.tube(f"M214 112l{x * 0.62:.1f} {y:.1f}", SUN, 7)
    d.solid(oval(214, 112, 13, 19), SUN, depth=4)
    scatter(d, props.cash, (52, 194, 0.62), (112, 198, 0.56))
    scatter(d, props.coin, (160, 204, 0.36))


def sprites():
    for number, paint in enumerate((few_bricks, stack, bucket, barrow, chest, boat), 1):
        yield f"gold_pile_{number}", picture(paint)
    for number, paint in enumerate((wallet, case, safe), 1):
        yield f"cash_box_{number}", picture(paint)
    yield "diamond_4", picture(stack)
