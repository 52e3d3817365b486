"""What each attraction's module describes.

An attraction is drawn around the centre of a plot of 330 x 330. The building keeps to u from -100 and v from -70
upwards, with its door at u = 0 in the right wall; the strips in front of it belong to the decorations.
"""

from collections import namedtuple

LAST_STAGE = 17
LOOK_STAGES = {1: (0, 5), 2: (6, 11), 3: (12, LAST_STAGE)}

# `draw(picture, look)` draws the building; `features` draw the three decorations that only this attraction has.
Design = namedtuple("Design", "name colour trim ground emblem draw features motions", defaults=((),))

# A piece that moves. `drawings` maps each ending of its sprite name to `draw(picture)`; `path` holds (u, v) points
# relative to `place`.
Motion = namedtuple("Motion", "kind name place drawings first last path", defaults=(0, LAST_STAGE, ()))
