"""The marks that float over the buildings, and the toys as they stand on the map."""

from kit.iso import Picture
from kit.palette import CREAM, GRASS, INK, LEAF, NAVY, ORANGE, SUN, WHITE, dark, light, mix
from toykit.figures import FIGURES, SIZE

TOY_SIZE = 76


def ring(pen, colour):
    pen.circle(0, 0, 34, None, stroke=colour, width=13)
    pen.circle(0, 0, 37, None, stroke=light(colour, 0.45), width=4)


def ring_plate(pen):
    pen.circle(0, 0, 48, WHITE, stroke=INK, width=3.5)
    pen.circle(0, 0, 34, CREAM, stroke=light(NAVY, 0.55), width=15)


def arrow(pen, colour, starred):
    pen.circle(0, 0, 40, (dark(colour, 0.1), light(colour, 0.2)))
    outline = [(0, 26), (-21, 2), (-9, 2), (-9, -23), (9, -23), (9, 2), (21, 2)]
    pen.at(0, -3).polygon(outline, dark(colour, 0.4), stroke=dark(colour, 0.4), width=4)
    pen.polygon(outline, WHITE, stroke=WHITE, width=4)
    if starred:
        pen.star(31, 31, 19, SUN, stroke=WHITE, width=3)


def arrow_plate(pen):
    for colour, rim in ((INK, 11), (WHITE, 4)):
        pen.polygon([(-14, -40), (14, -40), (0, -60)], colour, stroke=colour, width=rim)
        pen.circle(0, 0, 44, colour, stroke=colour, width=rim)


def toy(figure):
    """On a low stand, whose middle is the pivot."""
    half = TOY_SIZE / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{TOY_SIZE}" height="{TOY_SIZE + 14}" '
            f'data-pivot="{half} {TOY_SIZE}" data-scale="1.1">'
            f'<ellipse cx="{half}" cy="{TOY_SIZE}" rx="28" ry="13" fill="{dark(SUN, 0.15)}"/>'
            f'<ellipse cx="{half}" cy="{TOY_SIZE - 6}" rx="28" ry="13" fill="{light(SUN, 0.5)}"/>'
            f'<g transform="scale({TOY_SIZE / SIZE})">{figure}</g></svg>')


def sprites():
    yield "progress_circle", Picture.flat(ring, mix(SUN, ORANGE, 0.35)).svg()
    yield "progress_circle_green", Picture.flat(ring, mix(GRASS, LEAF, 0.3)).svg()
    yield "progress_plate", Picture.flat(ring_plate).svg()
    yield "upgarde_tip_nor", Picture.flat(arrow, LEAF, False).svg()
    yield "upgarde_tip_broke", Picture.flat(arrow, ORANGE, True).svg()
    yield "upgrade_tip_plate", Picture.flat(arrow_plate).svg()
    for toy_id, figure in enumerate(FIGURES, 1):
        yield f"map_toy_{toy_id}", toy(figure)
