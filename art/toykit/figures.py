"""The 55 toys in the order of their ids."""

from toykit import special, town, uptown, vinyl

SIZE = 200
FOOT = (100, 188)

#: Entry i is toy i + 1: SVG text on a SIZE x SIZE canvas, standing on FOOT, that can be placed in any document.
FIGURES = [vinyl.rounded("".join(draw())) for draw in town.FIGURES + uptown.FIGURES + special.FIGURES]
