"""The picture of a player who has none of their own."""

from kit.palette import SEA, SKY, light
from kit.ui import props
from kit.ui.drawing import Drawing
from kit.ui.paths import box


def sprites():
    d = Drawing(128, 128, scale=1.5)
    d.fill(box(0, 0, 128, 128), d.gradient(light(SKY), SEA))
    with d.placed(64, 74, 1.08):
        props.person(d)
    yield "head_icon", d.svg()
