"""Flat symbols about 100 units across, centred on the pen's origin, for signs, posters and statues."""

from kit.palette import (BLUE, CORAL, CREAM, INK, LEAF, MINT, NAVY, ORANGE, PINK, PURPLE, RED, SKY, SUN, TEAL, WHITE,
                         light, mix)
from kit.pen import Pen, arc, shaded
from sprites.City.parts.colours import CARDBOARD, GLOW, GOLD, PANE, PARTY, TIMBER, TYRE


class GildedPen(Pen):
    """Turns whatever it draws into gold."""

    def _paint(self, fill):
        if isinstance(fill, str):
            brightness = sum(int(fill[i:i + 2], 16) * share for i, share in ((1, 0.3), (3, 0.5), (5, 0.2))) / 255
            fill = mix("#B86F10", GOLD, brightness / 0.65) if brightness < 0.65 else mix(GOLD, GLOW,
                                                                                         brightness * 2.8 - 1.82)
        return super()._paint(fill)


def burger(pen):
    pen.rect(-42, -38, 84, 20, ORANGE, 10)
    pen.rect(-46, -22, 92, 16, TIMBER, 8)
    pen.polygon([(-44, -6), (44, -6), (14, -20)], SUN)
    pen.rect(-47, -7, 94, 10, LEAF, 5)
    pen.path("M-44 2 C-44 54 44 54 44 2 Z", ORANGE)
    for x, y in ((-22, 18), (-4, 29), (4, 14), (22, 21)):
        pen.ellipse(x, y, 4.5, 2.6, CREAM)


def cocktail(pen):
    pen.line([(0, 0), (-18, 48), (-30, 48)], TEAL, 5)
    pen.circle(32, 32, 15, SUN, stroke=LEAF, width=4)
    pen.line([(0, -10), (0, -44)], SKY, 7)
    pen.line([(-20, -45), (20, -45)], SKY, 7)
    pen.polygon([(-40, 30), (40, 30), (0, -14)], SKY, stroke=SKY, width=6)
    pen.polygon([(-30, 21), (30, 21), (0, -11)], (CORAL, PINK))


def dress(pen, colour=CORAL):
    pen.path("M-17 46 L-9 46 Q0 32 9 46 L17 46 L19 26 L12 10 Q36 -12 42 -38 Q0 -56 -42 -38 Q-36 -12 -12 10 L-19 26 Z",
             colour)
    pen.path("M12 10 Q36 -12 42 -38 Q30 -44 18 -45 Q18 -14 5 10 Z", shaded(colour, 0.8))
    pen.path("M-40 -36 Q0 -53 40 -36", None, stroke=WHITE, width=5)
    pen.rect(-14, 6, 28, 8, SUN, 3)
    for x, y in ((-20, -24), (-6, -10), (2, -30), (20, -20)):
        pen.circle(x, y, 3.4, WHITE)


def wing(pen):
    for y, length in ((0, 46), (-11, 36), (-21, 25)):
        pen.line([(0, y - 2), (length, y + length * 0.45)], shaded(WHITE, 0.5), 14)
        pen.line([(0, y), (length, y + 2 + length * 0.45)], WHITE, 10)


def parcel(pen):
    pen.polygon([(-42, 22), (0, 4), (0, -46), (-42, -26)], CARDBOARD)
    pen.polygon([(42, 22), (0, 4), (0, -46), (42, -26)], shaded(CARDBOARD, 1.3))
    pen.polygon([(-42, 22), (0, 42), (42, 22), (0, 4)], light(CARDBOARD, 0.35))
    pen.polygon([(-27, 15.5), (15, 35), (26, 29.5), (-16, 11), (-16, -8), (-27, -3)], RED)


def bag(pen, colour=CORAL):
    pen.path("M-17 14 C-19 56 19 56 17 14", None, stroke=NAVY, width=6)
    pen.polygon([(-32, 20), (32, 20), (38, -44), (-38, -44)], colour, stroke=colour, width=6)
    pen.star(0, -13, 21, WHITE)


def clapper(pen):
    pen.rect(-42, -40, 84, 56, NAVY, 6)
    pen.star(0, -18, 17, SUN)
    for bar in (pen.at(-42, 4), pen.at(-42, 18, turn=16)):
        bar.rect(0, 0, 84, 13, INK, 2)
        for x in (6, 32, 58):
            bar.polygon([(x, 0), (x + 12, 0), (x + 20, 13), (x + 8, 13)], WHITE)


def wheel(pen):
    pen.line([(-22, -47), (0, 6), (22, -47)], NAVY, 7)
    pen.circle(0, 6, 35, None, stroke=CORAL, width=5)
    for i, (x, y) in enumerate(arc(0, 6, 35, steps=8)):
        pen.line([(0, 6), (x, y)], CORAL, 3)
        pen.circle(x, y, 9, PARTY[1 + i % 4])
    pen.circle(0, 6, 8, SUN)


def roadster(pen, colour=RED):
    pen.path("M-30 6 L-18 28 L14 28 L30 6 Z", PANE, stroke=colour, width=6)
    pen.line([(-3, 27), (-3, 6)], colour, 4)
    pen.path("M-48 -16 L-48 0 Q-46 8 -34 8 L28 8 Q50 4 50 -16 Z", colour)
    pen.circle(43, -4, 4, GLOW)
    for x in (-27, 27):
        pen.circle(x, -16, 12, TYRE)
        pen.circle(x, -16, 5.5, WHITE)


def gem(pen, colour=SKY):
    pen.polygon([(-46, 14), (-26, 38), (26, 38), (46, 14), (0, -44)], colour, stroke=shaded(colour, 1.4), width=3)
    pen.polygon([(-18, 14), (0, 38), (18, 14), (0, -44)], light(colour, 0.6))
    pen.polygon([(18, 14), (46, 14), (0, -44)], shaded(colour, 1.2))
    pen.polygon([(-46, 14), (-26, 38), (-18, 14)], WHITE)
    pen.line([(-45, 14), (45, 14)], WHITE, 2)


def dial(pen, rim=GOLD):
    pen.circle(0, 0, 48, rim, stroke=shaded(rim), width=3)
    pen.circle(0, 0, 39, WHITE)
    for i, (x, y) in enumerate(arc(0, 0, 32, steps=12)):
        pen.circle(x, y, 2 if i % 3 else 3.6, NAVY)
    pen.line([(-15, 12), (0, 0), (21, 19)], INK, 5)
    pen.circle(0, 0, 5, RED)


def watch(pen, strap=TIMBER):
    pen.rect(-17, -52, 34, 104, strap, 9)
    pen.rect(-12, -47, 24, 94, None, 6, stroke=light(strap, 0.4), width=1.5)
    pen.rect(30, -6, 11, 12, GOLD, 3)
    dial(pen.at(0, 0, 0.72))


def gamepad(pen, colour=PURPLE):
    outline = ("M-26 28 L26 28 C50 28 60 -30 40 -32 C28 -33 24 -14 14 -14 L-14 -14 "
               "C-24 -14 -28 -33 -40 -32 C-60 -30 -50 28 -26 28 Z")
    pen.at(2, -4).path(outline, shaded(colour, 1.5))
    pen.path(outline, colour)
    pen.line([(-36, 6), (-16, 6)], INK, 7)
    pen.line([(-26, -4), (-26, 16)], INK, 7)
    for (x, y), button in zip(arc(26, 6, 9.5, steps=4), (CORAL, SUN, SKY, MINT)):
        pen.circle(x, y, 5, button)
    pen.line([(-4, 12), (4, 12)], INK, 3.5)


def planet(pen, colour=ORANGE):
    pen = pen.at(0, 0, turn=18)
    pen.ellipse(0, 0, 50, 14, None, stroke=PURPLE, width=7)
    pen.ball(0, 0, 31, colour)
    pen.line(arc(0, 0, 50, 14, 180, 360, 16), PURPLE, 7)


def arrow(pen, colour=LEAF):
    for rim, tone in ((5, WHITE), (0, colour)):
        pen.line([(-44, -22), (-18, 10), (0, -6), (30, 30)], tone, 12 + rim)
        pen.polygon([(44, 46), (14, 40), (42, 16)], tone, stroke=tone, width=4 + rim)


def chart(pen):
    for i, height in enumerate((16, 30, 24, 50)):
        pen.rect(-42 + i * 22, -46, 17, height, BLUE, 3)
    arrow(pen.at(0, 6, 0.92))


def sunset(pen):
    pen.star(0, 8, 46, ORANGE, 12, 0.72)
    pen.circle(0, 8, 27, SUN)
    for y, colour in ((-16, TEAL), (-34, BLUE)):
        pen.at(0, y).path("M-42 0 Q-31 12 -21 0 Q-10 -10 0 0 Q10 12 21 0 Q31 -10 42 0", None, stroke=colour, width=14)


def dollar(pen, colour=WHITE):
    pen.path("M20 22 C10 40 -22 36 -21 16 C-20 -2 21 4 21 -16 C21 -37 -14 -39 -22 -21", None, stroke=colour, width=12)
    pen.line([(0, 44), (0, -44)], colour, 7)


def coin(pen):
    pen.circle(5, -2, 48, shaded(GOLD, 1.3))
    pen.circle(0, 0, 48, GOLD)
    pen.circle(0, 0, 38, SUN, stroke=GLOW, width=3)
    dollar(pen.at(0, 0, 0.62), shaded(GOLD, 1.6))


def sparkle(pen, x, y, size):
    pen.star(x, y, size, WHITE, 4, 0.28)
