"""The city's buildings as pictures for windows and rows."""

from kit.iso import Picture
from sprites.City import billboards, hotel, toll, vending_machine
from sprites.City.attractions.catalogue import ATTRACTIONS
from sprites.City.attractions.design import LOOK_STAGES
from sprites.City.cars import CARS
from sprites.City.parts.vehicles import car

ICON = (256, 256)
POSTER = (300, 300)


def toll_lane(pic):
    toll.booth(pic.at(20, 34))
    toll.lamp(pic.upright(20, 34, 92))
    toll.barrier(pic.at(56, 28))
    car(pic.at(0, 0, 0, 0.8), CARS[1])


def sprites():
    for number, attraction in enumerate(ATTRACTIONS.values(), 1):
        for look in LOOK_STAGES:
            yield f"Build_{number}_{look}", Picture.of(attraction.portrait, look).svg(frame=ICON)
    yield "Build_hotel", Picture.of(hotel.hotel, True).svg(frame=ICON)
    yield "hotel_Icon", Picture.of(hotel.hotel, True).svg(frame=ICON)
    yield "Build_toll", Picture.of(toll_lane).svg(frame=ICON)
    yield "Build_billboard", Picture.of(billboards.billboard, 1).svg(frame=ICON)
    yield "Build_vending", Picture.of(vending_machine.vending_machine).svg(frame=ICON)
    for index in range(len(billboards.POSTERS)):
        yield f"bg_market_city_{index}", Picture.of(billboards.billboard, index + 1).svg(frame=POSTER)
