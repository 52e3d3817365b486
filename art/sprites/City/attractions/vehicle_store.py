"""The vehicle store: a glass showroom with a race track on its roof."""

from kit.iso import door
from kit.palette import ASPHALT, BLUE, GRASS, INK, NAVY, RED, SKY, SUN, TEAL, WHITE, light
from kit.pen import rounded, spread
from sprites.City.attractions.design import Design, Motion
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GOLD, MARBLE
from sprites.City.parts.vehicles import HATCH, OPEN, SPORTS, Car, car

ROOF = 104
TRACK = (0, 8, ROOF)


def lane(inset):
    return rounded(-84 + inset, -62 + inset, 168 - 2 * inset, 124 - 2 * inset, 36 - inset, steps=2)


def track(pic):
    floor = pic.floor()
    floor.rect(-84, -62, 168, 124, None, 36, stroke=WHITE, width=38)
    for i, spot in enumerate(rounded(-101, -79, 202, 158, 53, steps=8)):
        floor.circle(*spot, 2.6, RED if i % 2 else WHITE)
    floor.rect(-84, -62, 168, 124, None, 36, stroke=ASPHALT, width=30)
    for u in spread(-50, 50, 5):
        for v in (-62, 62):
            floor.rect(u - 5, v - 1, 10, 2, WHITE)
    for i in range(10):
        floor.rect(i % 2 * 6, -77 + i // 2 * 6, 6, 6, WHITE if (i + i // 2) % 2 else INK)


def racer(number, colour, first, inset):
    model = Car(SPORTS, colour, colour, "spoiler")
    drawings = {"_up": lambda pic: car(pic.at(0, 0, 0, 0.38), model, 1),
                "_down": lambda pic: car(pic.at(0, 0, 0, 0.38), model, -1)}
    path = lane(inset)
    start = 4 * (number - 1)
    return Motion("race", f"racing_car_{number}", TRACK, drawings, first, path=(*path[start:], *path[:start]))


def chequered_flag(pic, u, v, z):
    pic.pole(u, v, z, 70, WHITE, 4)
    flag = pic.right(u, v, z + 42).lit()
    for i in range(20):
        flag.rect(2 + i % 5 * 8, i // 5 * 7, 8.2, 7.2, WHITE if i % 2 else INK)


def draw(pic, look):
    pic.shadow(-100, -70, 200, 160, 110)
    if look > 1:
        floors = 3 if look == 2 else 5
        pic.shadow(100, 20, 48, 130, 110)
        for floor in range(floors):
            z = floor * 54
            pic.box(-60, 96, z, 208, 56, 6, WHITE)
            pic.box(-56, 146, z + 6, 200, 4, 48, light(SKY, 0.2))
            pic.box(140, 100, z + 6, 4, 46, 48, light(SKY, 0.2))
            for i, u in enumerate((92, -6)):
                model = Car((SPORTS, HATCH, OPEN)[(floor + i) % 3], (SUN, TEAL, RED, BLUE)[(floor + 2 * i) % 4])
                car(pic.at(u, 114, z + 6, 0.72), model, -1)
            for u, v in ((145, 99), (44, 99), (-57, 149), (-57, 99)):
                pic.block(u, v, z + 6, 5, 5, 48, RED)
        top = facade.slab(pic, -60, 96, floors * 54, 208, 56, RED, MARBLE, over=3)
        chequered_flag(pic, 138, 124, top)
        car(pic.at(40, 124, top, 0.9 + 0.15 * look), Car(SPORTS, GOLD if look == 3 else BLUE, INK, "spoiler"), -1)
    else:
        pic.block(10, 122, 0, 110, 50, 140, MARBLE)
        top = facade.slab(pic, -45, 97, 140, 110, 50, RED, over=4)
        chequered_flag(pic, 64, 140, top)
        car(pic.at(10, 122, top), Car(OPEN, SUN), -1)
    pic.box(-100, -70, 0, 200, 156, 8, NAVY)
    walls = facade.glass_storey(pic, -100, -70, 8, 200, 156, 70, glass=light(SKY, 0.25), bay=66)
    for wall, x, colour in ((walls.left, 39, SUN), (walls.left, 117, BLUE), (walls.right, 34, RED),
                            (walls.right, 166, TEAL)):
        emblems.roadster(wall.lit().at(x, 19, 0.58), colour)
    door(pic.right(0, -70), 0, 0, 44, 60, RED)
    fascia = pic.box(-110, -80, 78, 220, 176, ROOF - 78, RED, top=MARBLE, radius=16)
    for wall in fascia[:2]:
        for i in range(int((wall.width - 32) // 7)):
            wall.rect(16 + i * 7, 6, 7, 14, INK)
            wall.rect(16 + i * 7, 6 + i % 2 * 7, 7, 7, WHITE)
    pic.floor(ROOF).rect(-84, -54, 168, 124, GRASS, 36)
    pic.floor(ROOF).circle(0, 8, 26, WHITE)
    emblems.roadster(pic.floor(ROOF).at(0, 8, 0.44))


def turntable(pic):
    pic.cylinder(0, 0, 0, 36, 7, RED, top=WHITE)
    car(pic.at(0, 0, 7, 0.66), Car(SPORTS, SUN, NAVY, "spoiler"), -1)


def tyre_stacks(pic):
    pic.round_shadow(0, 0, 24, 24)
    for u, v, count in ((10, 12, 5), (14, -14, 2), (-14, 4, 3)):
        props.tyres(pic.at(u, v), count)


def podium(pic):
    pic.shadow(-14, -34, 28, 68, 24)
    for v, height, colour in ((23, 16, BLUE), (0, 28, RED), (-23, 11, TEAL)):
        pic.block(0, v, 0, 26, 23, height, colour).left.star(11.5, height / 2, 5, WHITE)
    pic.upright(0, 0, 56).ellipse(0, 0, 22, 8, None, stroke=GOLD, width=3)
    pic.lathe(0, 0, 28, [(8, 0), (3, 6), (3, 14), (10, 22), (12, 38)], GOLD, 16)


DESIGN = Design("VehicleStore", RED, NAVY, light(ASPHALT, 0.6), emblems.roadster, draw,
                (turntable, tyre_stacks, podium),
                (Motion("track", "vehicle_store_track", TRACK, {"": track}),
                 racer(1, RED, 0, 0), racer(2, SUN, 6, 6), racer(3, BLUE, 12, -6)))
