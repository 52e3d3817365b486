"""The helicopter that brings gifts."""

from kit.iso import Picture
from kit.palette import CORAL, INK, PURPLE, SUN, WHITE
from sprites.City.parts import props
from sprites.City.parts.aircraft import helicopter, rotor


def crate(pic):
    for u, v in ((-20, 20), (20, -20)):
        pic.line([(0, 0, 0), (0, 0, -14), (u, v, -46)], WHITE, 2.4)
    props.gift(pic.at(0, 0, -86), 40, CORAL)


def sprites():
    yield "helicopter", Picture.of(helicopter, PURPLE, SUN).outlined().svg()
    yield "helicopter_rotor_1", Picture.of(rotor, 20).svg(0.7)
    yield "helicopter_rotor_2", Picture.of(rotor, 65).svg(0.7)
    yield "helicopter_crate", Picture.of(crate).svg()
    yield "helicopter_shadow", Picture.of(lambda pic: pic.floor().ellipse(0, 0, 70, 44, INK, opacity=0.22,
                                                                          blur=6)).svg(0.4)
