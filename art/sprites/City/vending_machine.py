"""The snack machine that fills up with cash."""

from kit.iso import Picture
from kit.palette import CORAL, INK, RED, SKY, STONE, SUN, WHITE, light
from kit.pen import spread
from sprites.City.parts import emblems
from sprites.City.parts.colours import PARTY


def vending_machine(pic):
    pic.shadow(-29, -19, 58, 38, 80)
    pic.block(0, 0, 0, 62, 42, 5, STONE)
    body = pic.block(0, 0, 5, 58, 38, 88, CORAL)
    front = body.right.lit()
    front.rect(4, 26, 38, 50, light(SKY, 0.6), 3, stroke=WHITE, width=2)
    for shelf in range(3):
        for i, x in enumerate(spread(6, 40, 3)):
            front.rect(x - 4, 29 + shelf * 15, 8, 11, PARTY[(shelf * 2 + i) % 6], 2)
        front.rect(4, 27 + shelf * 15, 38, 2, WHITE)
    front.rect(6, 7, 34, 12, INK, 3)
    front.rect(45, 38, 10, 34, INK, 2)
    for y in (44, 53, 62):
        front.circle(50, y, 2.6, SUN)
    body.left.circle(19, 48, 16, WHITE)
    emblems.burger(body.left.at(19, 48, 0.25))
    pic.block(0, 0, 93, 62, 42, 6, WHITE)
    pic.awning("right", -31, -21, 97, 62, [RED, WHITE], depth=10, drop=7, stripe=9)


def sprites():
    yield "vending_machine", Picture.of(vending_machine).outlined().svg()
