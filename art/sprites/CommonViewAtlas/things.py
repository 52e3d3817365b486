"""Icons of the city's people, places and pastimes."""

from kit.palette import (ASPHALT, BLUE, CORAL, CREAM, GRASS, INK, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SEA, SKY, SUN,
                         TEAL, WHITE, WOOD, light)
from kit.ui import props
from kit.ui.drawing import edge, icon, shade
from kit.ui.paths import arc, box, disc, oval, polar, polygon, star, wedge
from kit.ui.props import GREEN, STEEL


def seat(d):
    d.tube("M32 100V112M96 100V112", WOOD, 8)
    d.solid(box(27, 14, 74, 70, 24, 4), CORAL, depth=4)
    d.fill(disc(51, 40, 3) + disc(77, 40, 3) + disc(64, 54, 3), shade(CORAL, 0.35))
    d.solid(box(24, 84, 80, 19, 5), shade(CORAL, 0.12))
    d.solid(box(30, 68, 68, 21, 9), light(CORAL, 0.25))
    for x in (11, 93):
        d.solid(box(x, 54, 24, 49, 12, 7), CORAL)


def queue(d):
    for x, y, zoom, shirt, hair in ((96, 42, 0.5, GREEN, NAVY), (70, 54, 0.58, CORAL, SUN),
                                    (40, 68, 0.66, BLUE, props.HAIR)):
        with d.placed(x, y, zoom):
            props.person(d, shirt, hair)
    d.tube("M20 94Q66 118 108 76", RED, 6)
    for x, y in ((18, 90), (109, 72)):
        d.tube(f"M{x} {y}v24", SUN, 5)
        d.solid(disc(x, y, 7), SUN, depth=2)


def manager(d):
    props.person(d, NAVY, "#5B4636")
    d.fill("M48 78L64 112L80 78Q64 86 48 78Z", WHITE)
    d.facet(polygon((59, 83), (69, 83), (67, 90), (71, 106), (64, 114), (57, 106), (61, 90)), CORAL)
    d.line(disc(52, 52, 9) + disc(76, 52, 9) + "M61 51h6", INK, 2.6)
    d.fill(star(91, 99, 7), SUN)


def attendant(d):
    props.person(d, TEAL)
    d.solid("M30 32Q22 10 64 8Q106 10 98 32Z", NAVY, depth=3)
    d.solid("M29 31H99Q94 44 64 44T29 31Z", INK, depth=0)
    d.fill(star(64, 21, 8), SUN)


def bed(d):
    d.solid(box(10, 30, 15, 78, 7), WOOD)
    d.solid(box(22, 80, 88, 17, 2), WOOD)
    d.solid(box(24, 66, 82, 17, 5), WHITE, depth=3)
    d.solid(box(26, 48, 31, 20, 10), WHITE, depth=4)
    d.solid(box(52, 53, 55, 35, 12, 3), BLUE)
    d.solid(box(50, 52, 14, 36, 6), SKY, depth=2)
    d.solid(box(104, 58, 14, 50, 7), WOOD)
    d.solid(star(84, 28, 17, blunt=3), SUN, depth=3)


def hotel(d):
    d.solid(box(26, 32, 76, 82, 4), CREAM, depth=4)
    d.solid(box(20, 26, 88, 13, 5), CORAL, depth=3)
    for x in (35, 57, 79):
        for y in (46, 66):
            d.facet(box(x, y, 14, 13, 3), SKY, edge(SEA))
    d.facet(box(53, 92, 22, 22, 2), NAVY)
    d.solid(box(42, 85, 44, 11, 8, 2), CORAL, depth=2)
    for x, radius in ((40, 10), (88, 10), (64, 14)):
        d.solid(star(x, 30 - radius * 0.7, radius, blunt=2), SUN, depth=2)
    for x in (22, 106):
        d.solid(disc(x, 103, 12), GREEN, depth=4)


def billboard(d):
    d.tube("M40 84V113M88 84V113", STEEL, 9)
    d.solid(box(9, 18, 110, 72, 9), CORAL, depth=3)
    poster = box(18, 27, 92, 53, 4)
    with d.inside(poster):
        d.fill(poster, d.gradient(SKY, WHITE))
        d.fill(disc(86, 47, 12), SUN)
        d.fill("M10 60q12-8 24 0t24 0t24 0t24 0t24 0V90H10Z", SEA)
        d.fill(oval(36, 82, 36, 14), SAND)
        d.line("M42 74L39 50", WOOD, 3)
        d.fill("M23 55Q34 32 56 49Z", CORAL)
    d.line(poster, edge(CORAL), 2.5)
    for x in (34, 64, 94):
        d.solid(box(x - 8, 11, 16, 11, 6, 2), SUN, depth=2)


def toll_booth(d):
    d.solid(box(8, 102, 112, 13, 6), ASPHALT, depth=3)
    d.solid(box(17, 34, 50, 70, 3), CREAM, depth=3)
    d.facet(box(25, 45, 34, 29, 4), SKY, edge(SEA))
    d.shine("M33 63L43 52M42 66L50 57", 3)
    d.fill(box(18.5, 83, 47, 9), BLUE)
    d.solid(polygon((18, 17), (66, 17), (76, 38), (8, 38), blunt=5), BLUE, depth=4)
    with d.moved(80, 84, turn=-62):
        pole = box(-6, -6.5, 74, 13, 6)
        d.solid(pole, WHITE, depth=2)
        with d.inside(pole):
            for x in (16, 38, 60):
                d.fill(polygon((x, -6), (x + 11, -6), (x + 6, 6), (x - 5, 6)), RED)
    d.solid(box(70, 75, 21, 29, 7, 1), SUN, depth=3)
    d.fill(disc(80, 85, 3.5), edge(SUN))


def helicopter(d):
    d.tube("M58 82V100M90 82V100M44 102H102Q110 102 112 96M72 38V24", STEEL, 5)
    d.tube("M28 22H116", NAVY, 5)
    d.solid(polygon((9, 38), (19, 38), (26, 54), (54, 50), (54, 76), (14, 66), blunt=4), ORANGE, depth=3)
    d.solid("M40 62Q40 35 74 35C102 35 116 54 116 70Q116 89 82 89Q40 89 40 62Z", ORANGE, depth=7)
    d.facet("M80 43Q102 45 108 66H86Q80 66 80 60Z", light(SKY), edge(ORANGE))
    d.facet(box(55, 47, 17, 19, 6), light(SKY), edge(ORANGE))


def gift(d):
    d.solid(box(21, 58, 86, 57, 4, 9), CORAL, depth=6)
    for mirror in (False, True):
        with d.placed(mirror=mirror):
            d.solid("M64 40C54 6 26 8 29 26Q32 41 64 40Z", SUN, depth=3)
    d.solid(box(14, 39, 100, 25, 7), CORAL)
    d.solid(box(53, 39, 22, 76, 2), SUN, depth=2)
    d.fill(box(23, 65, 82, 6), INK, 0.18)
    d.solid(box(54, 28, 20, 16, 7), SUN, depth=3)


def shop(d):
    d.solid(box(19, 50, 90, 64, 5), CREAM, depth=4)
    d.facet(box(28, 74, 40, 27, 4), SKY, edge(SEA))
    d.shine("M37 93L48 81M48 95L57 85", 3)
    d.solid(box(77, 74, 23, 40, 5, 0), TEAL, depth=2)
    for i in range(5):
        top, bottom = 21 + 17.2 * i, 9 + 22 * i
        d.solid(f"M{top} 22h17.2L{bottom + 22} 52v4a11 11 0 0 1 -22 0v-4Z", WHITE if i % 2 else CORAL, depth=4,
                outline=1.5)
    d.solid(box(17, 13, 94, 13, 6), SUN, depth=3)


def tasks(d):
    d.solid(box(19, 17, 90, 99, 11), WOOD)
    props.paper(d, 28, 28, 72, 78)
    d.solid(box(44, 9, 40, 22, 9, 4), STEEL, depth=4)
    for y in (48, 68):
        d.line(f"M37 {y}l6 6l10-12", shade(GREEN, 0.1), 5.5)
    d.line(box(38, 82, 12, 12, 3), STEEL, 3)
    d.line("M62 49H89M62 69H89M62 88H82", light(NAVY, 0.35), 6)


def bear(d):
    for x in (30, 98):
        d.solid(disc(x, 32, 19), WOOD, depth=3)
        d.fill(disc(x, 32, 10), light(PINK, 0.3))
    d.solid(oval(64, 68, 49, 44), "#DDA066", depth=7)
    d.fill(oval(64, 83, 21, 17), CREAM)
    d.fill(oval(44, 62, 5, 6.5) + oval(84, 62, 5, 6.5) + oval(64, 76, 8, 5.5), INK)
    d.line("M64 80V86M55 88Q60 93 64 86Q68 93 73 88", INK, 2.8)
    d.fill(oval(31, 78, 7, 5) + oval(97, 78, 7, 5), CORAL, 0.5)


def album(d):
    d.solid(box(21, 88, 86, 28, 10), CREAM, depth=3)
    d.facet(polygon((76, 100), (92, 100), (92, 120), (84, 114), (76, 120)), CORAL, edge(CORAL))
    d.solid(box(19, 11, 90, 91, 11, 6), PURPLE)
    d.line("M33 13V100", shade(PURPLE, 0.35), 3)
    with d.placed(71, 55, 0.56):
        bear(d)


def statistics(d):
    for x, height, colour in ((14, 36, CORAL), (49, 56, SUN), (84, 92, GREEN)):
        d.solid(box(x, 108 - height, 30, height, 8, 0), colour)
    d.solid(box(8, 103, 112, 12, 6), STEEL, depth=3)
    d.tube("M18 52L54 26", SEA, 7)
    d.solid(polygon((44, 14), (72, 13), (61, 39), blunt=3), SEA, depth=2)


def wheel(d):
    d.solid(polygon((52, 90), (76, 90), (92, 118), (36, 118), blunt=4), NAVY, depth=3)
    d.solid(disc(64, 62, 49), SUN, depth=4)
    for i, colour in enumerate((CORAL, WHITE, SEA, WHITE, PURPLE, WHITE, GREEN, WHITE)):
        d.fill(wedge(64, 62, 39, 45 * i - 22, 45 * i + 23), colour)
        d.fill(disc(*polar(64, 62, 44, 45 * i + 22), 2.5), WHITE)
    d.line(disc(64, 62, 39), edge(SUN), 2.5)
    d.solid(disc(64, 62, 10), SUN, depth=3)
    d.solid(polygon((51, 7), (77, 7), (64, 34), blunt=5), RED, depth=3)


def egg(d):
    shell = "M64 9C90 9 106 52 106 76C106 102 88 116 64 116S22 102 22 76C22 52 38 9 64 9Z"
    d.solid(shell, SUN, depth=9)
    with d.inside(shell):
        zigzag = "M14 72L31 60L47 74L64 60L81 74L97 60L114 72"
        d.line(zigzag, WHITE, 17)
        d.line(zigzag, CORAL, 10)
        d.fill(disc(45, 95, 5) + disc(65, 91, 5) + disc(85, 95, 5), SEA)
    d.line(shell, edge(SUN), 2.5)
    d.shine("M41 42Q46 27 56 22", 6)


def megaphone(d):
    with d.placed(62, 64, turn=-16):
        d.solid(box(32, 72, 19, 38, 7), NAVY)
        d.solid("M34 48Q70 44 92 22V102Q70 80 34 76Z", WHITE, depth=7)
        d.solid(box(11, 44, 30, 36, 11), CORAL)
        d.solid(disc(102, 62, 12), SUN, depth=3)
        d.solid(box(86, 16, 16, 92, 8), CORAL)


def trophy(d):
    d.tube("M34 28H16Q14 60 44 64M94 28H112Q114 60 84 64", SUN, 6)
    d.solid(box(56, 72, 16, 28), ORANGE, depth=0)
    d.solid("M30 13H98V44C98 68 82 80 64 80S30 68 30 44Z", SUN, depth=8)
    d.solid(box(34, 95, 60, 21, 8, 4), NAVY, depth=3)
    d.embossed(star(64, 43, 18, blunt=2), SUN)


def city_map(d):
    for i, colour in enumerate((GRASS, shade(GRASS, 0.12), SEA)):
        x, lean = 11 + 35.3 * i, 10 if i % 2 else -10
        top = 39 - lean / 2
        d.solid(polygon((x, top), (x + 35.3, top + lean), (x + 35.3, top + lean + 70), (x, top + 70)), colour, depth=0)
    d.line("M24 96Q38 70 56 88T80 74", CREAM, 5)
    d.solid("M78 74C62 56 55 47 55 33a23 23 0 0 1 46 0C101 47 94 56 78 74Z", CORAL)
    d.fill(disc(78, 33, 9), WHITE)


def hammer(d):
    with d.placed(62, 66, turn=38):
        d.solid(box(55, 36, 18, 86, 8), WOOD, depth=3)
        d.solid(box(53, 84, 22, 40, 9), CORAL, depth=3)
        d.solid(box(27, 12, 74, 35, 9), STEEL, depth=7)


def moon(d):
    d.solid("M58 12A52 52 0 1 0 114 78A42 42 0 0 1 58 12Z", SUN, depth=8)
    d.solid(star(94, 36, 20, blunt=3), SKY, depth=3)


def newspaper(d):
    with d.placed(turn=-7):
        d.solid(box(22, 28, 94, 80, 8), STEEL, depth=2)
        d.solid(box(13, 20, 94, 82, 7), WHITE, depth=4)
        d.fill(box(22, 30, 76, 14, 3), NAVY)
        d.fill(box(22, 52, 36, 38, 3), SKY)
        d.fill(disc(46, 64, 6), SUN)
        d.fill("M22 78q9-6 18 0t18 0V90H22Z", SEA)
        d.line("M67 55H96M67 66H96M67 77H96M67 88H85", STEEL, 4.5)


def radio(d):
    d.tube("M34 42L92 15", STEEL, 4)
    d.solid(disc(94, 15, 6), SUN, depth=2)
    d.solid(box(11, 40, 106, 72, 16), TEAL, depth=7)
    d.solid(disc(44, 75, 23), CREAM, depth=3)
    d.line("M33 65H55M29 75H59M33 85H55", WOOD, 3.5)
    d.facet(box(75, 53, 32, 17, 4), CREAM, edge(TEAL))
    d.line("M95 56V67", RED, 3)
    for x in (82, 101):
        d.solid(disc(x, 87, 7), SUN, depth=2)


def television(d):
    d.tube("M44 12L62 32L84 11M32 104L28 114M96 104L100 114", STEEL, 4.5)
    d.solid(box(11, 31, 106, 76, 16), ORANGE, depth=6)
    screen = box(21, 41, 68, 54, 12)
    d.fill(screen, d.gradient(light(SKY), SEA))
    d.line(screen, edge(ORANGE), 2.5)
    d.embossed(polygon((46, 53), (70, 67), (46, 81), blunt=4), SEA)
    for y in (54, 74):
        d.solid(disc(103, y, 6), CREAM, depth=2)


def phone(d):
    with d.placed(58, 64, turn=-8):
        d.solid(box(31, 11, 66, 105, 14), NAVY, depth=3)
        d.fill(box(38, 23, 52, 76, 5), d.gradient(light(SKY), SEA))
        d.line("M57 107H71", STEEL, 4)
        d.line("M47 76H80M47 87H68", WHITE, 5)
    d.solid("M72 22H106Q118 22 118 34V48Q118 60 106 60H90L76 72V60H72Q60 60 60 48V34Q60 22 72 22Z", CORAL, depth=4)
    d.fill("M89 53C70 41 80 26 89 36C98 26 108 41 89 53Z", WHITE)


def bell(d):
    d.solid(box(55, 20, 18, 20, 7), SUN, depth=2)
    d.solid("M18 92C18 20 110 20 110 92Z", SUN, depth=7)
    d.solid(box(10, 90, 108, 18, 8), NAVY, depth=3)
    d.shine(arc(64, 86, 35, 295, 335), 6)


def speeding_car(d):
    d.tube("M10 52H28M8 68H20M12 84H22", SKY, 5)
    with d.placed(73, 64, 0.84, turn=-5):
        props.car(d)


def busy_shop(d):
    """The picture of the offer that speeds up every attraction."""
    with d.placed(56, 62, 0.9):
        shop(d)
    with d.placed(98, 84, 0.62, turn=6):
        props.bolt(d)


def sprites():
    painters = {
        "seat": seat, "queue": queue, "head": props.person, "people": props.crowd, "manager": manager,
        "attendant": attendant, "bed": bed, "hotel": hotel, "gift": gift, "shop": shop, "tasks": tasks,
        "toy": bear, "album": album, "stats": statistics, "wheel": wheel, "egg": egg,
        "megaphone": megaphone, "trophy": trophy, "map": city_map, "build": hammer, "moon": moon,
        "newspaper_on": newspaper, "radiostation_on": radio, "tv_on": television, "phone_on": phone,
        "call_cruise": props.with_badge(props.ship, bell), "fast_car": speeding_car,
    }
    for name, paint in painters.items():
        yield f"icon_{name}", icon(paint)
    shown_large = {"car": props.car, "cruise": props.ship, "toll": toll_booth, "helicopter": helicopter,
                   "crown": props.crown, "billboard": billboard, "sentrybox": busy_shop}
    for name, paint in shown_large.items():
        yield f"icon_{name}", icon(paint, sharp_to=384)
    yield "increase_visitors", icon(props.with_badge(props.crowd, props.up_arrow))
