"""Glossy vinyl parts. Every function returns SVG text; `document` adds the gradients that the parts refer to."""

import math
import re

from kit.palette import CORAL, INK, PINK, SUN, WHITE, dark, light, mix

GOLD = "#FFC233"
SNOW = "#FBFCFF"
STEEL = "#B9C6DA"
SLATE = "#4A5878"
OUTLINE = 2.8


def edge(colour):
    return mix(colour, "#2A2350", 0.62)


def _vinyl(colour):
    return f'fill="url(#vinyl{colour[1:]})" stroke="{edge(colour)}" stroke-width="{OUTLINE}"'


def solid(path, colour):
    return f'<path d="{path}" {_vinyl(colour)}/>'


def egg(x, y, rx, ry, colour):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx}" ry="{ry}" {_vinyl(colour)}/>'


def ball(x, y, radius, colour):
    return egg(x, y, radius, radius, colour)


def block(x, y, width, height, corner, colour):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{corner}" {_vinyl(colour)}/>'


def paint(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def spot(x, y, rx, ry, colour, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx}" ry="{ry}" fill="{colour}" opacity="{opacity}"/>'


def dot(x, y, radius, colour, opacity=1):
    return spot(x, y, radius, radius, colour, opacity)


def patch(x, y, width, height, corner, colour, opacity=1):
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{corner}" '
            f'fill="{colour}" opacity="{opacity}"/>')


def line(path, colour, width=3, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def tube(path, colour, width=8):
    """An outlined, rounded stroke: limbs, handles, necks."""
    gleam = moved(-width * 0.13, -width * 0.15, line(path, light(colour, 0.4), width * 0.35))
    return line(path, edge(colour), width + 2 * OUTLINE) + line(path, colour, width) + gleam


def hoop(x, y, radius):
    """The path of a circle."""
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0"


def polar(x, y, radius, degrees):
    """The point at that distance, clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_path(x, y, radius, points=5, inner=0.52):
    corners = (polar(x, y, radius * (inner if i % 2 else 1), i * 180 / points) for i in range(2 * points))
    return "M" + "L".join(f"{cx:.1f} {cy:.1f}" for cx, cy in corners) + "Z"


def star(x, y, radius, colour=SUN):
    return solid(star_path(x, y, radius), colour)


def heart(x, y, size, colour=CORAL):
    return moved(x, y, paint("M0 9C-16-2-8-14 0-5C8-14 16-2 0 9Z", colour), scale=size / 10)


def sparkle(x, y, size, colour=WHITE):
    return paint(f"M{x} {y - size}Q{x} {y} {x + size} {y}Q{x} {y} {x} {y + size}"
                 f"Q{x} {y} {x - size} {y}Q{x} {y} {x} {y - size}Z",
                 colour)


def shine(x, y, length, angle=-35):
    """The specular streak that makes a surface look like polished plastic."""
    return turned(angle, x, y, spot(x, y, length, length * 0.4, WHITE, 0.75),
                  dot(x + length * 1.5, y + 1, length * 0.24, WHITE, 0.75))


def puffs(colour, *circles):
    """Circles (x, y, radius) melted into one cloud with a single outline."""
    return ("".join(dot(x, y, r + OUTLINE, edge(colour)) for x, y, r in circles)
            + "".join(dot(x, y, r, dark(colour, 0.14)) for x, y, r in circles)
            + "".join(dot(x - r * 0.08, y - r * 0.12, r * 0.86, colour) for x, y, r in circles))


def moved(x, y, *parts, scale=1):
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale})">{"".join(parts)}</g>'


def turned(degrees, x, y, *parts):
    return f'<g transform="rotate({degrees} {x} {y})">{"".join(parts)}</g>'


def faded(opacity, *parts):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def pair(*parts, axis=100):
    """The parts and their mirror image."""
    body = "".join(parts)
    return f'{body}<g transform="translate({2 * axis} 0) scale(-1 1)">{body}</g>'


def eye(x, y, size=1):
    return moved(x, y, spot(0, 0, 5.6, 7, INK), dot(-1.7, -2.6, 2.4, WHITE), dot(2, 2.8, 1.1, WHITE), scale=size)


def face(x, y, size=1, mood="happy"):
    """Eyes, cheeks and mouth. Moods: happy, calm, wink, glee, sleepy, cool, and plain (no mouth, for snouts)."""
    eyes = {
        "wink": eye(-15, 0) + line("M9 1Q15-6 21 1", INK),
        "glee": pair(line("M9 2Q15-7 21 2", INK, 3.4), axis=0),
        "sleepy": pair(line("M9 0Q15 7 21 0", INK), axis=0),
        "cool": pair(paint("M2-8H28V0Q27 9 16 9Q4 9 2-3Z", INK), axis=0) + line("M-4-5H4", INK)
        + line("M-21 1L-16-4M10 1L15-4", WHITE, 2, 0.8),
    }.get(mood, eye(-15, 0) + eye(15, 0))
    grin = paint("M-7 7H7Q7 17 0 17Q-7 17-7 7Z", "#7A2240") + spot(0, 14.2, 4, 2.6, PINK)
    smile = line("M-6 9Q0 15 6 9", INK, 2.6)
    mouth = {"calm": smile, "sleepy": smile, "cool": moved(0, 4, smile), "plain": ""}.get(mood, grin)
    return moved(x, y, pair(spot(25, 10, 6, 4, "#FF6F8E", 0.55), axis=0), eyes, mouth, scale=size)


def legs(colour, shoes, top=160, spread=18):
    x = 100 - spread
    return pair(tube(f"M{x} {top}V179", colour, 8),
                solid(f"M{x + 8} 188H{x - 17}Q{x - 19} 174 {x - 3} 174Q{x + 9} 174 {x + 8} 188Z", shoes))


def arms(colour, y, reach, wave=True):
    """Two gloved arms from the sides of a body `reach` wide of the middle; the right one waves."""
    left, right = 100 - reach, 100 + reach
    rise = -20 if wave else 16
    return (tube(f"M{left + 6} {y}Q{left - 12} {y} {left - 16} {y + 16}", colour, 7) + ball(left - 16, y + 18, 8, SNOW)
            + tube(f"M{right - 6} {y}Q{right + 14} {y} {right + 17} {y + rise}", colour, 7)
            + ball(right + 17, y + rise, 8, SNOW))


def wheel(x, y, radius, hub=SNOW):
    return ball(x, y, radius, SLATE) + ball(x, y, radius * 0.5, hub) + dot(x, y, radius * 0.16, SLATE)


def bow(x, y, size=1, colour=CORAL):
    return moved(x, y, pair(solid("M0 0L17-10Q22 0 17 10Z", colour), axis=0), ball(0, 0, 5, colour), scale=size)


def crown(x, y, size=1):
    return moved(x, y, solid("M-18 0L-23-24L-10-14L0-30L10-14L23-24L18 0Q0 5-18 0Z", GOLD), dot(0, -8, 3.6, CORAL),
                 *(ball(px, py, 3.6, SNOW) for px, py in ((-23, -25), (0, -31), (23, -25))), scale=size)


def coin(x, y, radius):
    return ball(x, y, radius, GOLD) + paint(star_path(x, y, radius * 0.62), "#E08A12")


def gradients(body):
    """The `<defs>` for every vinyl colour that `body` uses."""
    colours = sorted(set(re.findall(r"#vinyl([0-9A-Fa-f]{6})", body)))
    return "<defs>" + "".join(
        f'<radialGradient id="vinyl{c}" cx="0.34" cy="0.26" r="0.86"><stop stop-color="{light("#" + c, 0.42)}"/>'
        f'<stop offset="0.45" stop-color="#{c}"/><stop offset="0.72" stop-color="#{c}"/>'
        f'<stop offset="1" stop-color="{dark("#" + c, 0.3)}"/></radialGradient>' for c in colours) + "</defs>"


def rounded(body):
    """`body` with its gradients and round joins: ready to be placed in any SVG document."""
    return f'{gradients(body)}<g stroke-linejoin="round" stroke-linecap="round">{body}</g>'


def document(width, height, *parts, zoom=1, attributes=""):
    """A whole picture of `width` x `height` drawing units, each `zoom` design units large."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * zoom)}" height="{round(height * zoom)}" '
            f'viewBox="0 0 {width} {height}" {attributes}>{rounded("".join(parts))}</svg>')
