"""Trees, palms, bushes and hedges."""

import math
import random

from kit.iso import Picture
from kit.palette import (BROWN, CORAL, CREAM, GRASS, INK, LEAF, ORANGE, PINK, RED, SUN, TEAL, WHITE, WOOD, dark, light,
                         mix)

BARK = mix(WOOD, BROWN, 0.3)
GREENS = [LEAF, mix(LEAF, SUN, 0.22), mix(LEAF, TEAL, 0.35)]


def _crown(pen, puffs, colour):
    """Overlapping balls of leaves, shaded as one mass."""
    for x, y, radius in puffs:
        pen.circle(x, y, radius, dark(colour, 0.24))
    for x, y, radius in puffs:
        pen.circle(x - radius * 0.13, y + radius * 0.17, radius * 0.8, colour)
    for x, y, radius in puffs:
        if y - x * 0.8 >= puffs[0][1]:
            pen.ellipse(x - radius * 0.3, y + radius * 0.42, radius * 0.42, radius * 0.34, light(colour, 0.24))


def _shade(pic, radius):
    pic.floor().circle(radius * 0.05, -radius * 0.3, radius, INK, opacity=0.17, blur=1.5)


def tree(pic, colour, fruit=None):
    _shade(pic, 31)
    pen = pic.upright()
    pen.path("M -9 0 Q 0 -5 9 0 Q 5 12 6 50 L -6 50 Q -5 12 -9 0 Z", BARK)
    pen.path("M 2 -2 Q 6 -2 9 0 Q 5 12 6 50 L 1 50 Z", dark(BARK))
    _crown(pen, [(0, 78, 36), (-27, 60, 24), (27, 59, 24), (-19, 94, 23), (19, 93, 23), (0, 53, 23), (-2, 104, 20)],
           colour)
    if fruit:
        for x, y in ((-30, 62), (-8, 84), (16, 99), (26, 70), (4, 57), (-20, 101)):
            pen.ball(x, y, 5, fruit)


def pine(pic, colour):
    _shade(pic, 27)
    pen = pic.upright()
    pen.rect(-6, -2, 12, 28, BARK, 3)
    for base, half, height in ((20, 42, 62), (54, 33, 56), (86, 23, 52)):
        top = base + height
        pen.path(f"M {-half} {base + 5} Q 0 {base - 14} {half} {base + 5} L 0 {top} Z", dark(colour, 0.24),
                 stroke=dark(colour, 0.24), width=4)
        pen.path(f"M {-half} {base + 6} Q {-half * 0.4} {base - 3} {half * 0.25} {base - 2} L 0 {top} Z", colour,
                 stroke=colour, width=3)
        pen.polygon([(-half * 0.82, base + 10), (-half * 0.5, base + 7), (-2, top - 6)], light(colour, 0.22))


def cypress(pic):
    _shade(pic, 15)
    pen, colour = pic.upright(), GREENS[2]
    pen.rect(-4, -1, 8, 16, BARK, 2)
    pen.path("M 0 10 C 30 10 20 76 0 112 C -20 76 -30 10 0 10 Z", dark(colour, 0.24))
    pen.path("M -3 14 C 16 16 12 76 0 112 C -20 76 -28 14 -3 14 Z", colour)
    pen.path("M -11 34 Q -3 54 -3 92 Q -16 62 -11 34 Z", light(colour, 0.24))


def palm(pic, lean, height):
    for turn in range(0, 360, 60):
        pic.floor(0, 12 + lean * 0.4, -22 - lean * 0.4).at(0, 0, turn=turn).ellipse(19, 0, 18, 7, INK, opacity=0.13)
    pen, rings = pic.upright(), 8
    spine = [(lean * (ring / rings) ** 2, height * ring / rings) for ring in range(rings + 1)]
    for ring, ((x0, y0), (x1, y1)) in enumerate(zip(spine, spine[1:])):
        half = 7.5 - ring * 0.4
        colour = light(WOOD, 0.18) if ring % 2 else WOOD
        pen.path(f"M {x0 - half} {y0} Q {x0} {y0 - 6} {x0 + half} {y0} "
                 f"L {x1 + half + 1} {y1} L {x1 - half - 1} {y1} Z", colour)
        pen.polygon([(x0 + half * 0.3, y0 - 2), (x0 + half, y0), (x1 + half + 1, y1), (x1 + half * 0.3, y1)],
                    dark(colour))
    top = pen.at(*spine[-1])
    fronds = [(68, 0.72, 0.2), (-18, 0.9, 0.22), (44, 0.95, 0.05), (12, 1.05, 0)]
    for index, (turn, size, shade) in enumerate(fronds):
        if index == 2:
            for x, y in ((-7, -8), (7, -8), (0, -13)):
                top.ball(x, y, 6.5, mix(BROWN, WOOD, 0.45))
        for flip in (False, True):
            colour = dark(LEAF if flip else GREENS[2], shade)
            leaf = top.at(0, 0, flip=flip).at(0, 0, size, turn)
            leaf.path("M 0 2 Q 40 38 68 -22 L 54 -15 L 51 -6 L 46 -13 L 35 -10 L 32 -1 L 27 -9 L 2 -5 Z",
                      dark(colour, 0.14))
            leaf.path("M 0 2 Q 40 38 68 -22 Q 38 12 0 0 Z", light(colour, 0.12))


def bush(pic, colour, blossom=None):
    _shade(pic, 20)
    _crown(pic.upright(), [(0, 19, 19), (-17, 10, 13), (17, 10, 13), (0, 8, 13)], colour)
    if blossom:
        for x, y in ((-19, 13), (-7, 27), (9, 24), (19, 11), (-2, 11)):
            pic.upright().circle(x, y, 4, blossom)
            pic.upright().circle(x, y, 1.5, SUN)


def flower_bed(pic):
    """Along u."""
    pic.shadow(-50, -15, 100, 30, 10)
    pic.block(0, 0, 0, 100, 30, 10, CREAM, top=dark(LEAF, 0.15), radius=8)
    for index, u in enumerate(range(38, -40, -15)):
        pen = pic.upright(u, 0, 10)
        pen.ball(0, 4, 11, LEAF)
        for x, y in ((-5, 9), (5, 11), (1, 2)):
            pen.ball(x, y, 4.2, (CORAL, SUN, PINK)[index % 3])


def hedge(pic):
    """Along v."""
    pic.shadow(-12, -55, 24, 110, 24)
    pic.block(0, 0, 0, 24, 110, 24, LEAF, radius=9)
    for v in range(-42, 50, 17):
        pic.left(-12, v).path(f"M -4 {12 + v % 5} Q 0 {7 + v % 5} 4 {12 + v % 5}", None, stroke=dark(LEAF), width=2)


def grove(pic, seed, plant):
    """Several trees in one sprite, which keeps the woods cheap."""
    chance = random.Random(seed)
    turns = [seed + index * math.tau / 5 for index in range(5)]
    places = [(0, 0), *((math.cos(turn) * 72, math.sin(turn) * 72) for turn in turns)]
    for u, v in sorted(places, key=sum, reverse=True):
        plant(pic.at(u, v, scale=chance.uniform(0.85, 1.2)), chance)


def _any_tree(pic, chance):
    tree(pic, chance.choice(GREENS))


def _any_pine(pic, chance):
    pine(pic, dark(chance.choice([GREENS[0], GREENS[2]]), 0.08))


def _either(pic, chance):
    chance.choice([_any_tree, _any_pine])(pic, chance)


def _in_bloom(pic, chance):
    tree(pic, chance.choice([GREENS[1], mix(GRASS, SUN, 0.4), light(PINK, 0.2)]))


def sprites():
    def drawn(name, draw, *arguments):
        pic = Picture()
        draw(pic, *arguments)
        return f"prop_{name}", pic.svg(0.85)

    for index, colour in enumerate(GREENS):
        yield drawn(f"tree_{index}", tree, colour)
    yield drawn("blossom", tree, light(PINK, 0.2), WHITE)
    yield drawn("apple_tree", tree, GREENS[1], RED)
    yield drawn("orange_tree", tree, LEAF, ORANGE)
    yield drawn("pine", pine, dark(GREENS[2], 0.08))
    yield drawn("cypress", cypress)
    for index, (lean, height) in enumerate(((22, 128), (-20, 112), (6, 146))):
        yield drawn(f"palm_{index}", palm, lean, height)
    for index, blossom in enumerate((None, PINK, WHITE)):
        yield drawn(f"bush_{index}", bush, GREENS[index], blossom)
    yield drawn("flower_bed", flower_bed)
    yield drawn("hedge", hedge)
    for index, plant in enumerate((_any_tree, _any_pine, _either, _in_bloom)):
        yield drawn(f"grove_{index}", grove, index + 1, plant)
