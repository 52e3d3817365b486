"""Outlines as SVG path data. Joining two with + gives one shape; where they overlap there is a hole."""

import math


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def box(x, y, width, height, radius=0, bottom=None):
    """A rounded rectangle; `bottom` gives its lower corners a radius of their own."""
    r, b = radius, radius if bottom is None else bottom
    return (f"M{x + r} {y}H{x + width - r}a{r} {r} 0 0 1 {r} {r}V{y + height - b}a{b} {b} 0 0 1 {-b} {b}"
            f"H{x + b}a{b} {b} 0 0 1 {-b} {-b}V{y + r}a{r} {r} 0 0 1 {r} {-r}Z")


def oval(x, y, rx, ry):
    return f"M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def polygon(*points, blunt=0):
    """Each corner is rounded off over the distance `blunt`."""
    def towards(corner, other):
        share = min(0.5, blunt / math.dist(corner, other))
        return f"{corner[0] + (other[0] - corner[0]) * share:.2f} {corner[1] + (other[1] - corner[1]) * share:.2f}"

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(at, before)}Q{at[0]:.2f} {at[1]:.2f} {towards(at, after)}"
                          for before, at, after in corners) + "Z"


def star(x, y, radius, inner=0.55, tips=5, blunt=0):
    return polygon(*(polar(x, y, radius * (inner if i % 2 else 1), 180 * i / tips) for i in range(2 * tips)),
                   blunt=blunt)


def twinkle(x, y, radius):
    near = radius * 0.14
    return (f"M{x} {y - radius}Q{x + near} {y - near} {x + radius} {y}Q{x + near} {y + near} {x} {y + radius}"
            f"Q{x - near} {y + near} {x - radius} {y}Q{x - near} {y - near} {x} {y - radius}Z")


def arc(x, y, radius, start, end):
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def wedge(x, y, radius, start, end):
    return arc(x, y, radius, start, end) + f"L{x} {y}Z"


def gear(x, y, radius, root, teeth=8):
    step = 360 / teeth
    profile = ((root, -0.3), (radius, -0.19), (radius, 0.19), (root, 0.3))
    return polygon(*(polar(x, y, reach, (tooth + offset) * step) for tooth in range(teeth)
                     for reach, offset in profile),
                   blunt=4)


def arrow(x, y, width, height):
    """Points up, centred on (x, y)."""
    w, h = width / 2, height / 2
    neck = y - h + min(width * 0.62, height * 0.58)
    return polygon((x, y - h), (x + w, neck), (x + w * 0.45, neck), (x + w * 0.45, y + h), (x - w * 0.45, y + h),
                   (x - w * 0.45, neck), (x - w, neck), blunt=width * 0.08)


def cross(x, y, reach, half):
    """A plus sign whose arms are twice `half` wide."""
    quarter = [(-half, -reach), (half, -reach), (half, -half)]
    points = []
    for _ in range(4):
        points += quarter
        quarter = [(-py, px) for px, py in quarter]
    return polygon(*((x + px, y + py) for px, py in points), blunt=half * 0.6)


def dollar(x, y, height):
    """To be stroked."""
    u = height / 20
    return (f"M{x + 4.6 * u} {y - 4.8 * u}c{-2 * u} {-3.2 * u} {-9.4 * u} {-3 * u} {-9.4 * u} {1.2 * u}"
            f"c0 {4.8 * u} {9.8 * u} {2.2 * u} {9.8 * u} {7.2 * u}c0 {4.4 * u} {-8 * u} {4.4 * u} {-10 * u} {1 * u}"
            f"M{x} {y - 10 * u}v{3 * u}M{x} {y + 10 * u}v{-3 * u}")
