"""What moves about the bay and the sky for the eye alone."""

from kit.iso import Picture
from kit.palette import BLUE, CORAL, INK, NAVY, ORANGE, SUN, TEAL, WHITE, WOOD, light
from kit.pen import shaded
from sprites.City.parts import hulls
from sprites.City.parts.colours import TIMBER
from sprites.City.parts.figures import BLOND, GUARD, TAN, Figure, person


def sailboat(pic, heading):
    hulls.wake(pic, 120, 44, heading)
    hulls.hull(pic, 120, 44, heading, ((6, BLUE), (17, WHITE)), light(WOOD, 0.3))
    pic.block(0, -10 * heading, 17, 22, 34, 8, WHITE, radius=6)
    pic.pole(0, 8 * heading, 17, 128, TIMBER, 4)
    sails = pic.left(0, 8 * heading, 32).at(0, 0, flip=heading < 0)
    sails.path("M3 0 L60 0 Q44 66 3 108 Z", WHITE)
    sails.path("M3 26 L52 26 L45 44 L3 44 Z", CORAL)
    sails.path("M-4 0 L-48 -8 Q-38 54 -4 96 Z", SUN)
    sails.polygon([(0, 114), (20, 110), (0, 104)], CORAL)


def jet_ski(pic, heading):
    hulls.wake(pic, 74, 28, heading)
    hulls.hull(pic, 66, 26, heading, ((5, NAVY), (12, SUN)), ORANGE)
    pic.block(0, 12 * heading, 12, 14, 10, 10, NAVY, radius=4)
    rider = pic.upright(0, -8 * heading, 10).at(0, 0, 0.78, flip=True)
    person(rider, Figure(TAN, BLOND, "short", CORAL, TEAL, face="shades"), front=heading < 0)


def gull(pen, lift):
    for flip, colour in ((True, shaded(WHITE, 0.5)), (False, WHITE)):
        wing = pen.at(0, 0, flip=flip)
        wing.path(f"M0 3 Q12 {8 + lift} 30 {lift} Q14 {lift * 0.6} 0 -4 Z", colour)
        wing.line([(25, lift + 0.5), (30, lift)], INK, 2)
    pen.ellipse(0, -1, 5, 6.5, WHITE)
    pen.polygon([(-2.4, -5), (2.4, -5), (0, -11)], ORANGE)


def hot_air_balloon(pic):
    for x in (-13, 13):
        pic.upright().line([(x, 16), (x * 1.2, 50)], TIMBER, 1.6)
    pic.block(0, 0, 0, 17, 17, 16, WOOD, top=TIMBER)
    envelope = [(12, 0), (25, 24), (42, 56), (49, 82), (47, 104), (37, 126), (20, 140), (0, 145)]
    pic.lathe(0, 0, 44, envelope, [CORAL, WHITE, SUN, WHITE], cap=False)


def sprites():
    for frame, heading in ((1, 1), (2, -1)):
        yield f"sailboat_{frame}", Picture.of(sailboat, heading).svg()
        yield f"jet_ski_{frame}", Picture.of(jet_ski, heading).svg()
        yield f"gull_{frame}", Picture.flat(gull, 3 + 9 * heading).svg()
        yield f"guard_{frame}", Picture.flat(person, GUARD, frame == 2).svg()
    yield "hot_air_balloon", Picture.of(hot_air_balloon).svg()
