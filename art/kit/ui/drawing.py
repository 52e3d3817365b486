"""Paints outlines in the glossy, chunky manner of the game's windows."""

import colorsys
from contextlib import contextmanager

from kit.palette import INK, WHITE, light, mix

ROUND = 'stroke-linejoin="round" stroke-linecap="round"'


def shade(colour, amount=0.2):
    """Darker and richer. Yellows turn towards orange and the rest towards blue, so that neither goes muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))
    if saturation < 0.04:
        hue = 0.58
    warm = hue < 0.19 or hue > 0.85
    hue += amount * (-0.11 if warm else 0.07 if hue < 0.65 else 0) * (0.3 if hue < 0.05 or hue > 0.85 else 1)
    channels = colorsys.hsv_to_rgb(hue % 1, min(1, saturation + amount * 0.65), value * (1 - amount * 0.62))
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in channels)


def edge(colour):
    """The line around a part of this colour."""
    return mix(shade(colour, 0.55), INK, 0.25)


class Drawing:
    """One picture. With a `contour`, everything solid gets one dark line around it and a shadow, like a sticker."""

    def __init__(self, width, height, *, contour=0, border=None, pivot=None, scale=1):
        self._root = {"width": width, "height": height, "viewBox": f"0 0 {width} {height}", "data-scale": scale}
        for name, numbers in (("data-border", border), ("data-pivot", pivot)):
            if numbers:
                self._root[name] = " ".join(map(str, numbers))
        self._contour = contour
        self._definitions, self._silhouette, self._body = [], [], []
        self._zoom = 1

    def gradient(self, *stops, across=False, radial=False):
        """A paint. Each stop is a colour or (offset, colour, opacity); it runs downwards unless told otherwise."""
        stops = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop, 1) for i, stop in enumerate(stops)]
        inside = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                         for at, colour, alpha in stops)
        if radial:
            return self._define("radialGradient", "", inside)
        return self._define("linearGradient", f'x2="{int(across)}" y2="{int(not across)}"', inside)

    def fill(self, path, paint, opacity=1, blur=0):
        soft = ""
        if blur:
            region = 'filterUnits="userSpaceOnUse" x="-100%" y="-100%" width="300%" height="300%"'
            soft = ' filter="{}"'.format(self._define("filter", region, f'<feGaussianBlur stdDeviation="{blur}"/>'))
        self._body.append(f'<path d="{path}" fill="{paint}" opacity="{opacity}"{soft}/>')

    def line(self, path, paint, width=3, opacity=1):
        self._body.append(f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width}" opacity="{opacity}"/>')

    def solid(self, path, colour, depth=5, outline=2.5):
        """A plump part: lit from the upper left, shaded over `depth` at the lower right."""
        self._outline(path, 0)
        self.fill(path, shade(colour))
        with self.inside(path):
            with self.moved(-depth * 0.45, -depth):
                self.fill(path, self.gradient(light(colour, 0.34), colour))
            with self.moved(1.2, 2.2):
                self.line(path, self.gradient((0, WHITE, 0.85), (0.55, WHITE, 0)), 3.5)
        if outline:
            self.line(path, edge(colour), outline)

    def facet(self, path, colour, outline=None):
        """A flat part of a solid."""
        self._outline(path, 0)
        self.fill(path, colour)
        self.line(path, outline or colour, 2.5 if outline else 0.6)

    def tube(self, path, colour, width):
        """A plump stroke."""
        self._outline(path, width + 2)
        self.line(path, edge(colour), width + 4.5)
        self.line(path, shade(colour), width)
        with self.moved(-width * 0.06, -width * 0.11):
            self.line(path, colour, width * 0.74)

    def embossed(self, path, on, width=0, colour=WHITE):
        """A symbol that stands out from a surface of the colour `on`; stroked when given a `width`."""
        for drop, paint, extra in ((3, shade(on, 0.45), 4), (0, shade(on, 0.45), 4), (0, colour, 0)):
            with self.moved(0, drop):
                self.line(path, paint, width + extra)
                if not width:
                    self.fill(path, paint)

    def shine(self, path, width=5, opacity=0.8):
        self.line(path, WHITE, width, opacity)

    @contextmanager
    def inside(self, path):
        clip = self._define("clipPath", "", f'<path d="{path}" clip-rule="evenodd"/>')
        kept = len(self._silhouette)
        self._body.append(f'<g clip-path="{clip}">')
        yield
        self._body.append("</g>")
        del self._silhouette[kept:]

    @contextmanager
    def moved(self, x=0, y=0, zoom=1, turn=0, mirror=False):
        """What is drawn within has its origin at (x, y)."""
        with self._group(f"translate({x} {y}) rotate({turn}) scale({-zoom if mirror else zoom} {zoom})", zoom):
            yield

    @contextmanager
    def placed(self, x=64, y=64, zoom=1, turn=0, mirror=False):
        """What is drawn within, on the 128-unit square of an icon, has its centre at (x, y)."""
        with self.moved(x, y, zoom, turn, mirror), self.moved(-64, -64):
            yield

    def svg(self):
        root = " ".join(f'{name}="{value}"' for name, value in self._root.items())
        around = ""
        if self._contour:
            shape = f'<g fill="{INK}" stroke="{INK}">{"".join(self._silhouette)}</g>'
            around = f'<g opacity="0.3" transform="translate(0 {self._contour})">{shape}</g>{shape}'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" {root}><defs>{"".join(self._definitions)}</defs>'
                f'<g {ROUND} fill-rule="evenodd">{around}{"".join(self._body)}</g></svg>')

    @contextmanager
    def _group(self, transform, zoom):
        for layer in (self._body, self._silhouette):
            layer.append(f'<g transform="{transform}">')
        self._zoom *= zoom
        yield
        self._zoom /= zoom
        for layer in (self._body, self._silhouette):
            layer.append("</g>")

    def _outline(self, path, stroke):
        hollow = ' fill="none"' if stroke else ""
        self._silhouette.append(f'<path d="{path}"{hollow} stroke-width="{stroke + 2 * self._contour / self._zoom:.2f}"/>')

    def _define(self, tag, attributes, inside):
        name = f"d{len(self._definitions)}"
        self._definitions.append(f'<{tag} id="{name}" {attributes}>{inside}</{tag}>')
        return f"url(#{name})"


def icon(paint, size=128, sharp_to=192):
    """The SVG of `paint(drawing)` on a 128-unit square: `size` units large, and crisp when shown at `sharp_to`."""
    drawing = Drawing(size, size, contour=3.6 * size / 128, scale=sharp_to / size)
    with drawing.moved(zoom=size / 128):
        paint(drawing)
    return drawing.svg()
