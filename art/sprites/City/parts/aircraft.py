"""A helicopter that heads for the lower left. The origin is under its skids; the rotor sits 128 above."""

from kit.palette import BLUE, INK, NAVY, SKY, WHITE, light
from kit.pen import shaded
from sprites.City.parts.colours import GLOW


def helicopter(pic, colour, trim):
    pen = pic.upright()

    def skid(v):
        for u in (-20, 24):
            pic.line([(u, v, 4), (u, v * 0.5, 36)], NAVY, 5)
        pic.line([(-58, v, 13), (-48, v, 4), (46, v, 4)], NAVY, 7)

    skid(24)
    pen.path("M30 104 L150 132 L152 120 L48 52 Z", shaded(colour, 0.6))
    pen.path("M132 126 L156 172 L170 176 L158 116 Z", trim, stroke=trim, width=4)
    pen.circle(160, 128, 22, WHITE, opacity=0.45)
    pen.line([(146, 114), (174, 142)], NAVY, 4)
    pen.circle(160, 128, 4.5, WHITE)
    pic.pole(0, 0, 100, 28, NAVY, 8)
    pen.rect(-20, 94, 56, 22, trim, 10)
    pen.path("M-76 40 C-78 80 -40 108 8 106 C46 106 66 92 62 66 C56 34 10 12 -32 12 C-60 12 -75 22 -76 40 Z",
             (shaded(colour), light(colour, 0.15)))
    pen.path("M-68 28 Q-8 14 60 64", None, stroke=trim, width=8)
    pen.path("M-73 50 C-70 78 -46 98 -20 100 C-6 84 -6 58 -14 44 Q-48 32 -73 50 Z", (BLUE, light(SKY, 0.4)),
             stroke=WHITE, width=3)
    pen.path("M-60 60 Q-54 80 -36 88", None, stroke=WHITE, width=5, opacity=0.8)
    pen.path("M4 54 L4 86 Q22 94 36 92 L38 72 Z", (BLUE, SKY), stroke=WHITE, width=3)
    pen.circle(-58, 27, 5, GLOW)
    skid(-24)


def rotor(pic, angle, spinning=True):
    disc = pic.floor()
    if spinning:
        disc.circle(0, 0, 98, WHITE, opacity=0.28)
        disc.circle(0, 0, 90, None, stroke=WHITE, width=3, opacity=0.5)
    for turn in range(angle, angle + 360, 90):
        blade = disc.at(0, 0, turn=turn)
        blade.rect(4, -5, 92, 10, INK, 5, opacity=0.6 if spinning else 1)
        blade.rect(80, -5, 9, 10, WHITE)
    pic.upright().ball(0, 2, 8, WHITE)
