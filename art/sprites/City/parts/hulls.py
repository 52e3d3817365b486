"""Boats lie along v. `heading` is 1 towards the upper left and -1 towards the lower right."""

from kit.palette import WHITE
from kit.pen import arc


def outline(length, beam, heading):
    """The plan of a hull with a pointed bow and a round stern, anticlockwise."""
    half, bow = length / 2, length * 0.3
    side = [(beam / 2 * (1 - (i / 8) ** 2.2), half - bow + bow * i / 8) for i in range(9)]
    stern = arc(0, beam * 0.4 - half, beam / 2, beam * 0.4, 180, 360, 10)
    return [(u * heading, v * heading) for u, v in (*side, *((-u, v) for u, v in reversed(side[:-1])), *stern)]


def hull(pic, length, beam, heading, bands, deck):
    """`bands` are (height of the top edge, colour) from the waterline up; the sides flare out as they rise."""
    def ring(z):
        flare = 0.9 + 0.1 * z / bands[-1][0]
        return [(*point, z) for point in outline(length * flare, beam * flare, heading)]

    low = 0
    for high, colour in bands:
        pic.loft(ring(low), ring(high), colour)
        low = high
    pic.floor(low).polygon(outline(length - beam * 0.16, beam * 0.88, heading), deck)


def wake(pic, length, beam, heading):
    water = pic.floor().at(0, 0, turn=0 if heading > 0 else 180)
    water.path(f"M0 {length * 0.48} Q{beam * 0.75} {length * 0.3} {beam * 0.8} {-length * 0.62} Q0 {-length * 0.45} "
               f"{-beam * 0.8} {-length * 0.62} Q{-beam * 0.75} {length * 0.3} 0 {length * 0.48} Z",
               WHITE, opacity=0.35)
    for i, across in enumerate((-0.62, -0.28, 0, 0.28, 0.62)):
        start = -length * (0.3 if abs(across) > 0.5 else 0.44)
        water.line([(beam * across, start), (beam * across * 1.25, start - length * (0.2 + i % 2 * 0.05))], WHITE,
                   beam * 0.05 + 2, opacity=0.7)
