"""Flat drawing on any plane of a picture: a wall, the ground, or an upright sheet that faces the viewer."""

import math
import re

from kit import palette


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".")


def shaded(colour, amount=1):
    """A colour on the side away from the sun. Warm colours stay warm there, so that no wall turns grey."""
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    warmth = max(0, min(1, (red - blue) / 40))
    losses = (cool + (warm - cool) * warmth for cool, warm in ((0.24, 0.11), (0.19, 0.2), (0.09, 0.2)))
    return "#" + "".join(f"{round(part * (1 - loss * amount)):02X}" for part, loss in zip((red, green, blue), losses))


def arc(x, y, rx, ry=None, start=0, end=360, steps=32):
    """Points along an ellipse, anticlockwise, in degrees; a whole turn does not repeat its first point."""
    count = steps if abs(end - start) == 360 else steps + 1
    angles = (math.radians(start + (end - start) * i / steps) for i in range(count))
    return [(x + rx * math.cos(a), y + (rx if ry is None else ry) * math.sin(a)) for a in angles]


def rounded(x, y, width, height, radius, steps=5):
    """The outline of a rectangle with round corners, anticlockwise."""
    left, right, low, high = x + radius, x + width - radius, y + radius, y + height - radius
    corners = ((right, high), (left, high), (left, low), (right, low))
    return [p for i, corner in enumerate(corners) for p in arc(*corner, radius, None, 90 * i, 90 * i + 90, steps)]


def spread(start, end, count):
    """The middles of `count` equal parts of a stretch."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


class Sheet:
    """The elements of one picture and the box that they cover."""

    def __init__(self):
        self.elements = []
        self.definitions = {}
        self.left = self.top = math.inf
        self.right = self.bottom = -math.inf

    def add(self, element, points, margin=0):
        self.elements.append(element)
        for x, y in points:
            self.left, self.right = min(self.left, x - margin), max(self.right, x + margin)
            self.top, self.bottom = min(self.top, y - margin), max(self.bottom, y + margin)

    def define(self, tag, attributes, content):
        """Stores a gradient or filter once and returns the reference to it."""
        name = self.definitions.setdefault((tag, attributes, content), f"d{len(self.definitions)}")
        return f"url(#{name})"

    def contour(self, width, opacity):
        """Draws a line of ink round all that is solid so far. Shadows are too faint to count."""
        steps = ('<feComponentTransfer in="SourceAlpha"><feFuncA type="linear" slope="4" intercept="-2"/>'
                 f'</feComponentTransfer><feGaussianBlur stdDeviation="{number(width * 0.7)}"/>'
                 '<feComponentTransfer result="grown"><feFuncA type="linear" slope="9" intercept="-0.3"/>'
                 f'</feComponentTransfer><feFlood flood-color="{palette.INK}" flood-opacity="{opacity}"/>'
                 '<feComposite in2="grown" operator="in" result="line"/><feComposite in="SourceGraphic" in2="line"/>')
        region = 'x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB"'
        drawing, self.elements = "".join(self.elements), []
        self.add(f'<g filter="{self.define("filter", region, steps)}">{drawing}</g>',
                 [(self.left, self.top), (self.right, self.bottom)], width)

    def svg(self, scale=1, frame=None):
        """The finished file, with the origin as its pivot. `frame` = (width, height) fits it into that size instead."""
        left, top = math.floor(self.left) - 1, math.floor(self.top) - 1
        width, height = math.ceil(self.right) + 1 - left, math.ceil(self.bottom) + 1 - top
        if frame:
            zoom = min(frame[0] / width, frame[1] / height)
            root = f'width="{frame[0]}" height="{frame[1]}"'
            move = (f"translate({frame[0] / 2} {frame[1] / 2}) scale({zoom:.4f}) "
                    f"translate({-left - width / 2} {-top - height / 2})")
        else:
            root = f'width="{width}" height="{height}" data-pivot="{-left} {-top}"'
            move = f"translate({-left} {-top})"
        if scale != 1:
            root += f' data-scale="{scale}"'
        definitions = "".join(f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
                              for (tag, attributes, content), name in self.definitions.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" {root}><defs>{definitions}</defs>'
                f'<g transform="{move}" stroke-linejoin="round" stroke-linecap="round">'
                f'{"".join(self.elements)}</g></svg>')


class Pen:
    """Draws on one plane, x to the right and y up. On a shaded wall it darkens every colour to match.

    Every shape takes the options `stroke` (colour), `width` (of the stroke), `opacity` and `blur`. A fill is a colour,
    None, or a pair of colours that fade from bottom to top.
    """

    def __init__(self, sheet, matrix, shade=0, width=0, height=0):
        self.sheet, self.matrix, self.shade = sheet, matrix, shade
        self.width, self.height = width, height

    def at(self, x, y, scale=1, turn=0, flip=False):
        """A pen whose origin is (x, y), turned anticlockwise by `turn` degrees and mirrored if `flip`."""
        a, b, c, d, _, _ = self.matrix
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        side = -1 if flip else 1
        axes = (side * (a * cos + c * sin), side * (b * cos + d * sin), c * cos - a * sin, d * cos - b * sin)
        return type(self)(self.sheet, (*axes, *self._place(x, y)), self.shade)

    def lit(self):
        """The same plane without its shade, for whatever glows."""
        return Pen(self.sheet, self.matrix, 0, self.width, self.height)

    def rect(self, x, y, w, h, fill, radius=0, **options):
        shape = f'rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" rx="{number(radius)}"'
        self._emit(shape, [(x, y), (x + w, y), (x, y + h), (x + w, y + h)], fill, **options)

    def ellipse(self, x, y, rx, ry, fill, **options):
        shape = f'ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}"'
        self._emit(shape, arc(x, y, rx * 1.02, ry * 1.02, steps=16), fill, **options)

    def circle(self, x, y, radius, fill, **options):
        self.ellipse(x, y, radius, radius, fill, **options)

    def polygon(self, points, fill, **options):
        self._emit(f'polygon points="{self._list(points)}"', points, fill, **options)

    def line(self, points, colour, width=2, **options):
        self._emit(f'polyline points="{self._list(points)}"', points, None, stroke=colour, width=width, **options)

    def path(self, data, fill, **options):
        """`data` may use the absolute commands M, L, Q, C and Z."""
        values = [float(value) for value in re.findall(r"-?\d*\.?\d+", data)]
        self._emit(f'path d="{data}"', list(zip(values[::2], values[1::2])), fill, **options)

    def star(self, x, y, radius, fill, points=5, inner=0.48, **options):
        tips = arc(x, y, radius, None, 90, 450, points * 2)
        self.polygon([(x + (px - x) * inner, y + (py - y) * inner) if i % 2 else (px, py)
                      for i, (px, py) in enumerate(tips)], fill, **options)

    def arch(self, x, y, w, h, fill, **options):
        """A rectangle whose top is a half circle."""
        self.polygon([(x, y), (x + w, y), *arc(x + w / 2, y + h - w / 2, w / 2, None, 0, 180, 12)], fill, **options)

    def ball(self, x, y, radius, colour):
        """A sphere in three tones."""
        self.circle(x, y, radius, shaded(colour))
        self.circle(x - radius * 0.11, y + radius * 0.11, radius * 0.84, colour)
        self.circle(x - radius * 0.33, y + radius * 0.35, radius * 0.36, palette.light(colour, 0.35))

    def _place(self, x, y):
        a, b, c, d, e, f = self.matrix
        return a * x + c * y + e, b * x + d * y + f

    @staticmethod
    def _list(points):
        return " ".join(f"{number(x)},{number(y)}" for x, y in points)

    def _paint(self, fill):
        if fill is None:
            return "none"
        if isinstance(fill, str):
            return shaded(fill, self.shade)
        stops = "".join(f'<stop offset="{i}" stop-color="{self._paint(colour)}"/>' for i, colour in enumerate(fill))
        return self.sheet.define("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', stops)

    def _emit(self, shape, points, fill, stroke=None, width=2, opacity=1, blur=0):
        style = f'fill="{self._paint(fill)}"'
        if stroke:
            style += f' stroke="{self._paint(stroke)}" stroke-width="{number(width)}"'
        if opacity != 1:
            style += f' opacity="{opacity}"'
        if blur:
            region = 'x="-50%" y="-50%" width="200%" height="200%"'
            effect = self.sheet.define("filter", region, f'<feGaussianBlur stdDeviation="{blur}"/>')
            style += f' filter="{effect}"'
        a, b, c, d, _, _ = self.matrix
        reach = ((width / 2 if stroke else 0) + blur * 2) * max(math.hypot(a, c), math.hypot(b, d))
        element = f'<{shape} {style} transform="matrix({" ".join(map(number, self.matrix))})"/>'
        self.sheet.add(element, [self._place(*point) for point in points], reach)
