"""An attraction's yard, and the decorations that its stages add there."""

from collections import namedtuple

from kit.palette import CREAM, NAVY, SUN, WHITE, WOOD, light
from kit.pen import arc, shaded, spread
from sprites.City.attractions.design import LAST_STAGE
from sprites.City.parts import props
from sprites.City.parts.colours import GLOW, GOLD
from sprites.City.parts.emblems import GildedPen, sparkle

HALF_PLOT = 165

# A `shared` piece looks the same in every yard and needs only one sprite. `close_up` draws it for an icon.
Piece = namedtuple("Piece", "name first places draw last shared close_up", defaults=(LAST_STAGE, False, None))


def ground(pic, design):
    edge, size = 2 - HALF_PLOT, 2 * HALF_PLOT - 4
    pic.box(edge, edge, -4, size, size, 4, CREAM, radius=14)
    floor = pic.floor()
    floor.rect(edge + 6, edge + 6, size - 12, size - 12, design.ground, 9)
    tiles = spread(-150, 150, 10)
    for row, u in enumerate(tiles):
        for v in tiles[row % 2::2]:
            floor.rect(u - 14, v - 14, 28, 28, WHITE, 3, opacity=0.24)
    floor.rect(-29, edge, 58, 96, CREAM)
    floor.rect(-23, edge, 46, 96, light(design.colour, 0.25))


def signboard(pic, design):
    board = props.panel(pic, 32, 36, 10, design.colour, WOOD)
    board.rect(-13, -15, 26, 30, WHITE, 2)
    design.emblem(board.at(0, 0, 0.24))


def balloons(pic, design):
    pen = pic.upright()
    for turn, reach, colour in ((0, 52, WHITE), (36, 28, SUN), (-34, 24, design.colour)):
        tied = pen.at(0, 0, turn=turn)
        tied.line([(0, 0), (0, reach)], WHITE, 1.4)
        tied.polygon([(0, reach + 2), (-4, reach - 5), (4, reach - 5)], shaded(colour))
        tied.ball(0, reach + 17, 18, colour)


def tethered_balloons(pic, design):
    pic.upright().ellipse(0, 1, 6, 3.5, NAVY)
    pic.upright().path("M0 0 Q4 80 -14 150", None, stroke=WHITE, width=1.8)
    balloons(pic.at(-7, 7, 150), design)


def flag(pic, design):
    pic.cylinder(0, 0, 0, 5, 5, WHITE)
    pic.pole(0, 0, 4, 104, WHITE, 3.4)
    cloth = pic.upright(0, 0, 106)
    cloth.path("M1 0 Q12 5 22 0 Q30 -4 38 -1 L31 -12 L38 -23 Q30 -26 22 -22 Q12 -17 1 -22 Z", design.colour)
    cloth.star(15, -10, 7, WHITE)
    cloth.ball(0, 4, 3.6, GOLD)


def gate_arch(pic, design):
    def pier(u):
        pic.shadow(u - 6, -6, 12, 12, 30)
        pic.block(u, 0, 0, 12, 12, 58, WHITE)
        pic.block(u, 0, 56, 15, 15, 5, GOLD)

    pier(36)
    band = [*arc(0, 60, 42, 30, 0, 180, 12), *arc(0, 60, 30, 16, 180, 0, 12)]
    pic.extrude_v(band, -5, 10, design.colour)
    front = pic.right(0, -5).lit()
    for x, y in arc(0, 60, 36, 23, 12, 168, 8):
        front.circle(x, y, 2.5, GLOW)
    front.star(0, 92, 13, SUN, stroke=WHITE, width=2)
    pier(-36)


def statue(pic, design):
    pen = props.plinth(pic, 24, 26)
    pen.circle(0, 26, 26, GLOW, opacity=0.6, blur=4)
    design.emblem(GildedPen(pen.sheet, pen.matrix).at(0, 24, 0.56))
    sparkle(pen, 22, 46, 9)


def pieces(design):
    """Everything that a stage adds to the yard. Stages 0, 6 and 12 bring a new building instead."""
    def themed(draw):
        return lambda pic: draw(pic, design)

    first_feature, second_feature, third_feature = design.features
    return (
        Piece("flower_pot", 1, ((38, -126), (-38, -126)), props.flower_pot, shared=True),
        Piece("signboard", 2, ((-78, -140),), themed(signboard), last=16),
        Piece("feature_1", 3, ((100, -114),), first_feature),
        Piece("bench", 4, ((-128, -34),), props.bench, last=15, shared=True),
        Piece("hedge", 5, ((44, -162), (-158, -162)), lambda pic: props.hedge(pic, 114), shared=True,
              close_up=lambda pic: props.hedge(pic, 48)),
        Piece("lamp", 7, ((36, -156), (-36, -156)), props.lamp, last=14, shared=True),
        Piece("feature_2", 8, ((-122, -110),), second_feature),
        Piece("balloon", 9, ((-112, 154),), themed(tethered_balloons), close_up=themed(balloons)),
        Piece("parasol", 10, ((-132, 36),), lambda pic: props.cafe_table(pic, design.colour)),
        Piece("flag", 11, ((157, -108), (157, -144)), themed(flag)),
        Piece("palm", 13, ((156, -72), (-152, 156)), props.palm, shared=True),
        Piece("feature_3", 14, ((-132, 106),), third_feature),
        Piece("arch", 15, ((0, -156),), themed(gate_arch)),
        Piece("fountain", 16, ((-131, -32),), props.fountain, shared=True),
        Piece("statue", 17, ((-76, -132),), themed(statue)),
    )
