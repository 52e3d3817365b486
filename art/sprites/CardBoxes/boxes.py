"""The four card boxes: closed, as the two layers of the open box (a card rises between them), and as small icons."""

from dataclasses import dataclass

from kit.palette import BLUE, CREAM, INK, NAVY, PINK, SKY, SUN, WHITE, dark, light
from toykit.vinyl import (GOLD, block, crown, document, dot, edge, line, moved, paint, pair, solid, sparkle, spot,
                          star_path, turned)

ZOOM = 2.4
#: The opening shows a box half as large again.
CRISP = 'data-scale="1.4"'
BODY = "M24 112H176L168 180Q167 186 160 186H40Q33 186 32 180Z"


@dataclass
class Box:
    shell: str
    trim: str
    gem: str
    grade: int


BOXES = [Box("#CF8E52", "#8C9AB2", SKY, 1), Box(BLUE, "#E4ECF8", "#6FF0E0", 2), Box("#9A5CF0", GOLD, "#FF6FB5", 3),
         Box("#F0453F", "#FFD23F", "#4FD8FF", 4)]


def rivets(colour, *points):
    return "".join(dot(x, y + 0.6, 2.7, edge(colour), 0.6) + dot(x, y, 2.2, light(colour, 0.6)) for x, y in points)


def jewel(x, y, size, colour):
    return moved(x, y, solid("M0-13L11-5V5L0 13L-11 5V-5Z", colour), paint("M0-11L9-4L0 0L-9-4Z", WHITE, 0.55),
                 paint("M0 0L9-4V4L0 11Z", NAVY, 0.25), scale=size)


def wings(box):
    return pair(solid("M34 150Q2 140 3 88Q14 98 22 100Q16 88 18 76Q40 100 44 130Z", CREAM)) if box.grade == 4 else ""


def base(box):
    planks = (line("M28 138H172M31 161H169", edge(box.shell), 1.8, 0.45) if box.grade == 1
              else line("M70 172Q85 156 100 172Q115 156 130 172", light(box.shell, 0.5), 3.5))
    return "".join([solid(BODY, box.shell), planks, paint("M26 118H174L173 128H27Z", edge(box.shell), 0.25),
                    pair(solid("M44 114H62L64 186H48Z", box.trim), rivets(box.trim, (54, 136), (55, 166))),
                    pair(solid("M28 166Q48 168 50 190H34Q28 190 28 184Z", box.trim)),
                    block(18, 106, 164, 15, 6, box.trim)])


def lock(box, y):
    plate = solid(f"M81 {y - 16}H119V{y + 8}Q116 {y + 24} 100 {y + 30}Q84 {y + 24} 81 {y + 8}Z", box.trim)
    if box.grade == 1:
        return plate + dot(100, y, 6, INK) + paint(f"M97 {y}H103L105 {y + 16}H95Z", INK)
    if box.grade == 4:
        plate = solid(star_path(100, y + 4, 33, 8, 0.72), box.trim)
    return plate + jewel(100, y + 4, 1.1, box.gem)


def closed(box):
    dome = ("M22 104Q18 42 62 42H138Q182 42 178 104Z" if box.grade != 2
            else "M22 104L30 58Q32 46 46 46H154Q168 46 170 58L178 104Z")
    top = 42 if box.grade != 2 else 46
    ornament = {1: line("M28 66H172M24 84H176", edge(box.shell), 1.8, 0.45),
                2: paint(star_path(100, 70, 15), light(box.shell, 0.7)),
                3: jewel(100, 44, 1.5, box.gem) + pair(jewel(78, 70, 0.5, SKY)),
                4: crown(100, 48, 1.25) + pair(sparkle(79, 72, 8, SUN))}[box.grade]
    return "".join([wings(box), base(box), solid(dome, box.shell), line("M70 53H130", WHITE, 5, 0.4), ornament,
                    pair(solid(f"M42 102Q40 60 54 {top - 2}H70Q60 62 62 102Z", box.trim),
                         rivets(box.trim, (56, 60), (52, 82))),
                    block(16, 94, 168, 15, 6, box.trim), line("M24 98H70", WHITE, 2.4, 0.7), lock(box, 112)])


def open_lid(box):
    cards = (turned(a, 100, 170, block(82, 74, 36, 50, 5, c), paint(star_path(100, 90, 9), WHITE))
             for a, c in ((-28, SKY), (28, PINK), (0, SUN)))
    return "".join([wings(box), solid("M26 40Q26 12 60 12H140Q174 12 174 40Z", box.shell),
                    pair(solid("M46 36Q48 16 58 10H72Q64 20 64 36Z", box.trim)),
                    solid("M16 34Q16 28 24 28H176Q184 28 184 34L168 94H32Z", box.trim),
                    solid("M30 40H170L158 90H42Z", dark(box.shell, 0.45)), solid("M34 90H166L180 112H20Z", box.trim),
                    paint("M42 94H158L166 110H34Z", "#FFF3B0"), spot(100, 82, 58, 30, "#FFF3B0", 0.35), *cards,
                    solid("M88 20H112V34Q100 46 88 34Z", box.trim)])


def sprites():
    shadow = spot(100, 188, 84, 9, INK, 0.22)
    for box in BOXES:
        name = f"box{box.grade}"
        yield f"{name}_1", document(200, 200, shadow, closed(box), zoom=ZOOM, attributes=CRISP)
        yield f"{name}_2_1", document(200, 200, shadow, open_lid(box), zoom=ZOOM, attributes=CRISP)
        yield f"{name}_2_2", document(200, 200, base(box), lock(box, 132), zoom=ZOOM, attributes=CRISP)
        yield f"{name}_special", document(200, 200, closed(box), zoom=0.7, attributes='data-scale="2"')
