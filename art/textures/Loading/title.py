"""The loading screen's logo, and the island on which its buildings stand."""

from kit.iso import Picture
from kit.palette import CORAL, GRASS, NAVY, ORANGE, SEA, SUN, WHITE, dark, light
from kit.pen import arc, rounded
from map import colours

STROKE = 33
GAP = 47
# Each letter's width and its strokes, on a baseline at y = 0. The "o" is a lifebuoy.
LETTERS = [
    (104, "M 102 138 C 84 174 8 170 8 124 C 8 78 104 92 104 44 C 104 -10 20 -10 0 28"),
    (80, "M 4 52 L 82 56 C 82 116 0 118 0 50 C 0 -6 56 -10 78 12"),
    (86, "M 84 52 C 84 118 0 118 0 50 C 0 -16 84 -16 84 52 M 86 100 L 86 2"),
    (58, "M 68 160 C 42 172 22 158 22 128 L 22 2 M -2 98 L 56 98"),
    (46, "M 0 2 L 0 100 M 0 52 C 4 90 28 106 52 99"),
    (98, None),
    (78, "M 0 2 L 0 100 M 0 56 C 4 116 78 116 78 58 L 78 2"),
    (60, "M 22 144 L 22 34 C 22 4 42 -2 60 5 M -2 98 L 56 98"),
]


def _set_letters(pen):
    """A pen for each letter, along a gentle arch."""
    x = -(sum(width for width, _ in LETTERS) + GAP * (len(LETTERS) - 1)) / 2
    for width, strokes in LETTERS:
        middle = x + width / 2
        yield pen.at(middle, -middle * middle / 4200, turn=-middle / 42).at(-width / 2, 0), strokes
        x += width + GAP


def _word(pen, colour, width):
    for letter, strokes in _set_letters(pen):
        if strokes:
            letter.path(strokes, None, stroke=colour, width=width)
        else:
            letter.circle(49, 52, 49, None, stroke=colour, width=width)


def _sun(pen):
    for turn in range(0, 181, 20):
        pen.at(0, 0, turn=turn).polygon([(150, -17), (206, 0), (150, 17)], SUN, stroke=SUN, width=12)
    pen.circle(0, 0, 128, (ORANGE, light(SUN, 0.3)), stroke=WHITE, width=12)


def logo(pen):
    _sun(pen.at(0, 128))
    swell = ("M -330 -84 Q -275 -30 -220 -68 Q -165 -104 -110 -56 Q -55 -18 0 -56 "
             "Q 55 -96 110 -56 Q 165 -24 220 -70 Q 275 -112 330 -80")
    pen.at(0, -26).path(swell, None, stroke=WHITE, width=42)
    pen.at(0, -26).path(swell, None, stroke=SEA, width=20)
    _word(pen.at(0, -8), WHITE, STROKE + 62)
    _word(pen.at(0, -14), dark(NAVY), STROKE + 26)
    _word(pen, NAVY, STROKE + 26)
    _word(pen.at(0, -3), ORANGE, STROKE)
    _word(pen.at(0, 2), SUN, STROKE - 7)
    _word(pen.at(-4, 7), light(SUN, 0.7), 7)
    buoy = next(letter for letter, strokes in _set_letters(pen) if not strokes)
    buoy.circle(49, 52, 49, None, stroke=WHITE, width=STROKE + 2)
    for start in range(22, 360, 90):
        buoy.polygon(arc(49, 52, 66.5, None, start, start + 46, 8) + arc(49, 52, 31.5, None, start + 46, start, 8),
                     CORAL)


def island(pic):
    def slab(grown):
        return rounded(-330 - grown, -330 - grown, 900 + 2 * grown, 900 + 2 * grown, 130 + grown, steps=10)

    floor = pic.floor()
    floor.polygon(slab(200), colours.WATERS[1], opacity=0.6)
    floor.polygon(slab(155), colours.WATERS[0])
    floor.polygon(slab(122), colours.FOAM)
    floor.polygon(slab(110), colours.WET_SAND)
    floor.polygon(slab(92), colours.BEACH)
    pic.prism(slab(-20), 0, 10, colours.KERB, top=colours.PROMENADE)
    pic.floor(10).polygon(slab(-78), GRASS, stroke=colours.KERB, width=8)


def sprites():
    yield "logo", Picture.flat(logo).svg()
    yield "island", Picture.of(island).svg()
