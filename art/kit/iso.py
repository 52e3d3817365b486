"""Solids in the game's one projection, lit from the upper left.

A point is (u, v, z): u runs to the upper right of the screen, v to the upper left, z straight up. Things are painted in
the order of the calls, so draw from the back (high u and v) to the front and from the bottom up. Of a box one sees the
top, the `left` wall (at its lowest u) and the shaded `right` wall (at its lowest v).

    pic = Picture()
    pic.shadow(-40, -30, 80, 60, height=50)
    hut = pic.box(-40, -30, 0, 80, 60, 50, CREAM)
    door(hut.right, 40, 0, 22, 36, WOOD)
    pic.hip_roof(-46, -36, 50, 92, 72, 30, CORAL)
    yield "hut", pic.svg()      # cropped to the drawing, with the point (0, 0, 0) as its pivot
"""

import math
from collections import namedtuple

from kit import palette
from kit.palette import INK, WHITE
from kit.pen import Pen, Sheet, arc, rounded, shaded, spread

SLOPE = 0.467
SHADOW_OPACITY = 0.2
GLASS = ("#5FB4EE", "#B4E8FC")

Box = namedtuple("Box", "left right top")


def screen(u, v, z=0):
    """Where a point appears, with y up."""
    return u - v, (u + v) * SLOPE + z


def ground(x, y):
    """The (u, v) of the ground that appears at a place on the screen."""
    return (y / SLOPE + x) / 2, (y / SLOPE - x) / 2


def rectangle(u, v, du, dv):
    return [(u, v), (u + du, v), (u + du, v + dv), (u, v + dv)]


def _normal(points):
    """The unit normal of a polygon, on the side from which its points run anticlockwise."""
    total = [0, 0, 0]
    for p, q in zip(points, points[1:] + points[:1]):
        for axis in range(3):
            i, j = (axis + 1) % 3, (axis + 2) % 3
            total[axis] += (p[i] - q[i]) * (p[j] + q[j])
    length = math.hypot(*total) or 1
    return [part / length for part in total]


def _faces_viewer(normal):
    return -normal[0] - normal[1] + 2 * SLOPE * normal[2] > 1e-6


def _lit(colour, normal):
    nu, nv, nz = normal
    brightness = max(-1.3, min(1.2, nz + nv * (1.35 if 0.1 < nz < 0.99 else 1) - max(nu, 0) * 0.7))
    return palette.light(colour, brightness * 0.25) if brightness > 0 else shaded(colour, -brightness)


def _anticlockwise(outline):
    outline = list(outline)
    return outline if _normal([(*point, 0) for point in outline])[2] > 0 else outline[::-1]


def _hull(points):
    def half(ordered):
        chain = []
        for p in ordered:
            while len(chain) > 1 and _normal([(*q, 0) for q in (*chain[-2:], p)])[2] <= 0:
                chain.pop()
            chain.append(p)
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


class Picture:
    """One sprite in the making."""

    def __init__(self, sheet=None, origin=(0, 0), zoom=1):
        self.sheet, self.origin, self.zoom = sheet or Sheet(), origin, zoom

    @classmethod
    def of(cls, draw, *arguments):
        """A new picture, drawn by `draw(picture, *arguments)`."""
        picture = cls()
        draw(picture, *arguments)
        return picture

    @classmethod
    def flat(cls, draw, *arguments):
        """A new picture, drawn by `draw(pen, *arguments)` on a sheet that faces the viewer."""
        return cls.of(lambda picture: draw(picture.upright(), *arguments))

    def at(self, u, v, z=0, scale=1):
        """The same picture with its origin moved, for drawing a part that knows nothing of the whole."""
        return Picture(self.sheet, self._place(u, v, z), self.zoom * scale)

    def outlined(self, width=3.2, opacity=0.85):
        """What the player owns or watches has a contour, which lifts it from the scenery."""
        self.sheet.contour(width, opacity)
        return self

    def svg(self, scale=1, frame=None):
        return self.sheet.svg(scale, frame)

    # Planes for flat drawing. Each has its origin at the given point.

    def left(self, u, v, z=0, width=0, height=0):
        """A wall that faces the lower left; x runs down v."""
        return self._pen((1, SLOPE, 0, -1), u, v, z, 0, width, height)

    def right(self, u, v, z=0, width=0, height=0):
        """A wall that faces the lower right; x runs along u."""
        return self._pen((1, -SLOPE, 0, -1), u, v, z, 0.45, width, height)

    def floor(self, z=0, u=0, v=0, width=0, height=0):
        """A level plane; x is u and y is v."""
        return self._pen((1, -SLOPE, -1, -SLOPE), u, v, z, 0, width, height)

    def upright(self, u=0, v=0, z=0):
        """A sheet that faces the viewer."""
        return self._pen((1, 0, 0, -1), u, v, z, 0, 0, 0)

    # Faces, lines and shadows.

    def face(self, points, colour, cull=False, **options):
        """A polygon in space, lit by the way it faces. With `cull` it shows only where its points run anticlockwise."""
        normal = _normal(list(points))
        if not _faces_viewer(normal):
            if cull:
                return
            normal = [-part for part in normal]
        colour = _lit(colour, normal)
        # A hairline of the same colour closes the seams between neighbouring faces.
        seam = {} if options else {"stroke": colour, "width": 0.7}
        self.upright().polygon([screen(*point) for point in points], colour, **seam, **options)

    def line(self, points, colour, width=2, **options):
        self.upright().line([screen(*point) for point in points], colour, width, **options)

    def shadow(self, u, v, du, dv, height=0, z=0):
        self.shadow_of(rectangle(u, v, du, dv), height, z)

    def round_shadow(self, u, v, radius, height=0, z=0):
        self.shadow_of(arc(u, v, radius, steps=16), height, z)

    def shadow_of(self, outline, height=0, z=0):
        """The soft shadow that a solid of this outline and height throws to the lower right."""
        reach = min(height * 0.3, 36)
        cast = [(u + reach * 0.25, v - reach) for u, v in outline]
        self.floor(z).polygon(_hull([*outline, *cast]), INK, stroke=INK, width=3, opacity=SHADOW_OPACITY, blur=2)

    # Solids.

    def loft(self, lower, upper, colours, cap=True):
        """The skin between two anticlockwise rings of points. A list of colours makes stripes."""
        colours = [colours] if isinstance(colours, str) else colours
        count = len(lower)
        sides = [(i, (i + 1) % count) for i in range(count)]
        for i, j in sorted(sides, key=lambda side: -sum(lower[k][0] + lower[k][1] for k in side)):
            self.face([lower[i], lower[j], upper[j], upper[i]], colours[i % len(colours)], cull=True)
        if cap:
            self.face(upper, colours[0], cull=True)

    def prism(self, outline, z, height, colour, top=None):
        """An outline of (u, v) points raised from `z`; `top` is the exact colour of its lid."""
        outline = _anticlockwise(outline)
        self.loft([(*p, z) for p in outline], [(*p, z + height) for p in outline], colour, cap=not top)
        if top:
            self.floor(z + height).polygon(outline, top, stroke=top, width=0.5)

    def box(self, u, v, z, du, dv, height, colour, top=None, radius=0):
        """A box from its nearest bottom corner. Returns a pen for each face, with the origin at its lower left."""
        self.prism(rounded(u, v, du, dv, radius) if radius else rectangle(u, v, du, dv), z, height, colour, top)
        return Box(self.left(u, v + dv, z, dv, height), self.right(u, v, z, du, height),
                   self.floor(z + height, u, v, du, dv))

    def block(self, u, v, z, du, dv, height, colour, top=None, radius=0):
        """A box from the middle of its bottom."""
        return self.box(u - du / 2, v - dv / 2, z, du, dv, height, colour, top, radius)

    def extrude_u(self, profile, u, du, colour):
        """A profile of (v, z) points drawn out along u."""
        profile = _anticlockwise(profile)
        self._extrude([(u + du, *p) for p in profile][::-1], [(u, *p) for p in profile][::-1], colour)

    def extrude_v(self, profile, v, dv, colour):
        """A profile of (u, z) points drawn out along v."""
        profile = _anticlockwise(profile)
        self._extrude([(u, v + dv, z) for u, z in profile], [(u, v, z) for u, z in profile], colour)

    def lathe(self, u, v, z, profile, colours, sides=32, cap=True):
        """A round solid from its (radius, height) pairs, bottom first. A list of colours makes 16 upright stripes."""
        if not isinstance(colours, str):
            colours = [colours[i * min(16, sides) // sides % len(colours)] for i in range(sides)]
        rings = [[(*p, z + height) for p in arc(u, v, radius, steps=sides)] for radius, height in profile]
        for lower, upper in zip(rings, rings[1:]):
            self.loft(lower, upper, colours, cap=cap and upper is rings[-1])

    def cylinder(self, u, v, z, radius, height, colour, top=None):
        self.lathe(u, v, z, [(radius, 0), (radius, height)], colour, 32 if radius > 8 else 12, cap=not top)
        if top:
            self.floor(z + height).circle(u, v, radius + 0.2, top)

    def cone(self, u, v, z, radius, height, colours, sides=32):
        self.lathe(u, v, z, [(radius, 0), (0, height)], colours, sides, cap=False)

    def dome(self, u, v, z, radius, height, colours):
        self.lathe(u, v, z, arc(0, 0, radius, height, 0, 90, 9), colours, cap=False)

    def hip_roof(self, u, v, z, du, dv, height, colour, inset=None, courses=4):
        """A tiled roof that slopes on all four sides; a small `inset` leaves it a flat top."""
        inset = min(du, dv) / 2 if inset is None else inset

        def ring(part):
            gap = inset * part
            return [(*p, z + 4 + height * part) for p in rectangle(u + gap, v + gap, du - 2 * gap, dv - 2 * gap)]

        self.box(u, v, z, du, dv, 4, shaded(colour, 0.8))
        self.loft(ring(0), ring(1), colour)
        for course in range(1, courses):
            near, right, _, left = ring(course / courses)
            self.line([left, near, right], palette.dark(colour, 0.4), 1.2, opacity=0.35)
        near, right, _, left = ring(1)
        for ridge in ([ring(0)[0], near], [left, near, right]):
            self.line(ridge, palette.light(colour, 0.45), 2.2)

    def gable_roof(self, u, v, z, du, dv, height, colour, wall, along="u", eaves=6):
        """A pitched roof on a box of this size, with its ridge `along` u or v. Returns a pen on the gable."""
        start, span, near, length = (v, dv, u, du) if along == "u" else (u, du, v, dv)
        extrude = self.extrude_u if along == "u" else self.extrude_v
        middle, low = start + span / 2, z - eaves * height * 2 / span
        first, last = start - eaves, start + span + eaves
        extrude([(start, z), (start + span, z), (middle, z + height)], near, length, wall)
        extrude([(first, low), (middle, z + height), (last, low), (last, low + 6), (middle, z + height + 6),
                 (first, low + 6)], near - eaves, length + 2 * eaves, colour)
        for part in (0.25, 0.5, 0.75, 1):
            across, level = first + (middle - first) * part, low + 6 + (z + height - low) * part
            ends = [(end, across) if along == "u" else (across, end) for end in (near - eaves, near + length + eaves)]
            tone = palette.light(colour, 0.45) if part == 1 else palette.dark(colour, 0.3)
            self.line([(*end, level) for end in ends], tone, 2.2 if part == 1 else 1.1)
        return self.left(u, v + dv, z, dv, height) if along == "u" else self.right(u, v, z, du, height)

    def flat_roof(self, u, v, z, du, dv, colour, deck, rim=7, height=8):
        """A parapet around a sunken deck, whose floor is at `z + height / 2`."""
        self.box(u, v, z, du, dv, height, colour)
        self.floor(z + height).rect(u + rim, v + rim, du - 2 * rim, dv - 2 * rim, palette.dark(deck, 0.2))
        self.floor(z + height).rect(u + rim, v + rim, du - 2 * rim - height / 2, dv - 2 * rim - height * 0.8, deck)

    # Fittings.

    def awning(self, side, u, v, z, length, colours, depth=20, drop=13, stripe=13):
        """A striped awning with a scalloped edge, hung at (u, v, z) on a "left" or "right" wall and running back."""
        def point(along, out, down):
            return (u - out, v + along, z - down) if side == "left" else (u + along, v - out, z - down)

        count = max(1, round(length / stripe)) | 1
        step = length / count
        self.face([point(0, 0, 0), point(length, 0, 0), point(length, 0, drop + 16), point(0, 0, drop + 16)], INK,
                  opacity=0.16)
        self.face([point(0, 0, 0), point(0, depth, drop), point(0, 0, drop)], colours[0])
        for i in range(count):
            a, b, colour = i * step, (i + 1) * step, colours[i % len(colours)]
            self.face([point(a, 0, 0), point(b, 0, 0), point(b, depth, drop), point(a, depth, drop)], colour)
            scallop = [point(x, depth, drop + y) for x, y in arc(a + step / 2, 3, step / 2, 5, 0, 180, 6)]
            self.face([point(a, depth, drop), point(b, depth, drop), *scallop], colour)

    def railing(self, path, z, height=14, colour=WHITE, gap=12, width=2):
        """Posts and a handrail along a path of (u, v) points."""
        for (u0, v0), (u1, v1) in zip(path, path[1:]):
            count = max(1, round(math.hypot(u1 - u0, v1 - v0) / gap))
            for i in range(count + 1):
                u, v = u0 + (u1 - u0) * i / count, v0 + (v1 - v0) * i / count
                self.line([(u, v, z), (u, v, z + height)], palette.dark(colour, 0.08), width * 0.8)
        self.line([(*point, z + height) for point in path], colour, width * 1.3)

    def pole(self, u, v, z, height, colour, width=3):
        self.line([(u, v, z), (u, v, z + height)], shaded(colour), width)
        self.upright(u, v, z).line([(-width * 0.2, 0), (-width * 0.2, height)], colour, width * 0.55)

    def _extrude(self, far, near, colour):
        sides = [(i, (i + 1) % len(far)) for i in range(len(far))]
        for i, j in sorted(sides, key=lambda side: sum(far[k][2] - far[k][0] - far[k][1] for k in side)):
            self.face([far[i], far[j], near[j], near[i]], colour, cull=True)
        self.face(near, colour)

    def _place(self, u, v, z):
        x, y = screen(u, v, z)
        return self.origin[0] + x * self.zoom, self.origin[1] - y * self.zoom

    def _pen(self, axes, u, v, z, shade, width, height):
        return Pen(self.sheet, (*(part * self.zoom for part in axes), *self._place(u, v, z)), shade, width, height)


def window(wall, x, y, width, height, frame=WHITE, glass=GLASS, panes=1, arched=False, sill=True):
    """A glazed window whose bottom edge has its middle at (x, y)."""
    shape, left = wall.arch if arched else wall.rect, x - width / 2
    if frame:
        shape(left - 2, y - 2, width + 4, height + 4, frame)
    shape(left, y, width, height, glass)
    top = y + height - (width / 2 if arched else 0)
    slant = min(width * 0.35, (top - y) * 0.5)
    start = left + width * 0.15
    wall.polygon([(start, y), (start + width * 0.2, y), (start + width * 0.2 + slant, top), (start + slant, top)],
                 WHITE,
                 opacity=0.3)
    if not arched:
        wall.rect(left, top - 2.5, width, 2.5, INK, opacity=0.2)
    for i in range(1, panes):
        wall.rect(left + width * i / panes - 0.8, y, 1.6, height, frame or WHITE)
    if frame and sill:
        wall.rect(left - 3, y - 5.5, width + 6, 2, INK, opacity=0.15)
        wall.rect(left - 4, y - 3.5, width + 8, 3, frame, radius=1)


def windows(wall, count, y, width, height, margin=6, **style):
    """A row of windows spread evenly over a box's wall."""
    for x in spread(margin, wall.width - margin, count):
        window(wall, x, y, width, height, **style)


def door(wall, x, y, width, height, colour, frame=WHITE, arched=False):
    """A glazed door, in two leaves if it is wide, whose bottom edge has its middle at (x, y)."""
    shape, left = wall.arch if arched else wall.rect, x - width / 2
    shape(left - 3, y, width + 6, height + 3, frame)
    shape(left, y, width, height, colour)
    leaves = 2 if width > 26 else 1
    pane, top = width / leaves - 7, height - (width * 0.3 if arched else 5)
    for middle in spread(left, left + width, leaves):
        wall.rect(middle - pane / 2, y + height * 0.36, pane, top - height * 0.36, GLASS, radius=1.5)
        wall.circle(middle + (pane / 2 if middle <= x else -pane / 2), y + height * 0.28, 1.5, palette.SUN)
    if leaves == 2:
        wall.rect(x - 0.5, y, 1, height, INK, opacity=0.35)
