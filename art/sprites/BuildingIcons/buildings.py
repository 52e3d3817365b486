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


def icon(draw, *arguments, frame=ICON):
    return Picture.of(draw, *arguments).outlined().svg(frame=frame)


def sprites():
    for number, attraction in enumerate(ATTRACTIONS.values(), 1):
        for look in LOOK_STAGES:
            yield f"Build_{number}_{look}", icon(attraction.portrait, look)
    yield "Build_hotel", icon(hotel.hotel, True)
    yield "hotel_Icon", icon(hotel.hotel, True)
    yield "Build_toll", icon(toll_lane)
    yield "Build_billboard", icon(billboards.billboard, 1)
    yield "Build_vending", icon(vending_machine.vending_machine)
    for index in range(len(billboards.POSTERS)):
        yield f"bg_market_city_{index}", icon(billboards.billboard, index + 1, frame=POSTER)
