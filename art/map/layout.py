"""Where everything is on the map. The ground, the walkable area and the point lists are all derived from this.

Places are (u, v) on the ground (see kit.iso); `screen` turns them into the frame of the map camera. The lanes, the two
garage doors and the walk from the hotel to the restaurant are where the game's code moves cars and people.
"""

import math
from collections import namedtuple

from kit.iso import screen

FAR = 5200  # Roads and the coast run this far, which is out of every view.
BACKGROUND_CORNER = (-2752, -2636)
DRAG_ROOT = (-2752, -1826)
HALF_VIEW = (810, 1890)  # Zoomed out, on the tallest screens (21:9).


class Area(namedtuple("Area", "u0 v0 u1 v1")):
    """A rectangle on the ground."""

    @classmethod
    def around(cls, centre, reach_u, reach_v=None):
        reach_v = reach_u if reach_v is None else reach_v
        return cls(centre[0] - reach_u, centre[1] - reach_v, centre[0] + reach_u, centre[1] + reach_v)

    @property
    def centre(self):
        return (self.u0 + self.u1) / 2, (self.v0 + self.v1) / 2

    def grown(self, margin):
        return Area(self.u0 - margin, self.v0 - margin, self.u1 + margin, self.v1 + margin)

    def moved(self, by):
        return Area(self.u0 + by[0], self.v0 + by[1], self.u1 + by[0], self.v1 + by[1])

    def contains(self, point):
        return self.u0 <= point[0] <= self.u1 and self.v0 <= point[1] <= self.v1

    def overlaps(self, other):
        return self.u0 < other.u1 and other.u0 < self.u1 and self.v0 < other.v1 and other.v0 < self.v1

    def corners(self):
        return [(self.u0, self.v0), (self.u1, self.v0), (self.u1, self.v1), (self.u0, self.v1)]


def plus(point, offset):
    return point[0] + offset[0], point[1] + offset[1]


# The town is a grid of plots. Each has a forecourt on its lower right, which opens on the street of its row.

PITCH_U, PITCH_V = 600, 690
HALF_PLOT = 165
HALF_STREET = 55


def cell(column, row):
    return 347 + PITCH_U * column, -159 + PITCH_V * row


def avenue_u(column):
    """The middle of the walk on the lower left of a column."""
    return cell(column, 0)[0] - PITCH_U // 2


def street_v(row):
    """The middle of the walk in front of a row."""
    return cell(0, row)[1] - 416


# Relative to a plot's centre.
PLOT = Area.around((0, 0), HALF_PLOT)
FORECOURT = Area(-HALF_PLOT, -416 + HALF_STREET, HALF_PLOT, -HALF_PLOT)
QUEUE = [(0, -190), (0, -222), (0, -254), (-34, -254), (-68, -254), (-102, -254), (-136, -254),
         (-136, -286), (-136, -318), (-102, -318), (-68, -318), (-34, -318)]
TOY_STANDS = [(128, -205), (128, -268), (128, -331)]
MEETING_POINT = (26, -335)
EXIT = (44, -192)
FORECOURT_WALK = Area(-148, -416, 62, -178)


class Attraction(namedtuple("Attraction", "id name centre")):
    @property
    def city(self):
        """The number of the block that brings it."""
        return max(1, self.id - 1004)

    def at(self, offset):
        return plus(self.centre, offset)


ATTRACTIONS = [Attraction(1001 + index, name, cell(*place)) for index, (name, place) in enumerate([
    ("Restaurant", (0, 0)), ("Bar", (1, 0)), ("ClothingStore", (1, 1)), ("CourierCompany", (2, 1)),
    ("ShoppingMall", (2, 0)), ("CinemaMall", (1, 2)), ("ThemePark", (3, 0)), ("VehicleStore", (0, 2)),
    ("JewelryStore", (2, 2)), ("WatchStore", (3, 1)), ("GameExperienceHall", (3, 2)), ("ScienceMuseum", (4, 1)),
    ("StockExchange", (4, 2)), ("BeachResort", (4, 0))])]
TOWN_PARK = plus(cell(0, 1), (0, -70))  # The hotel would hide a queue here.

# Traffic.

LANE_WIDTH = 61
LANES = [-226 - LANE_WIDTH * lane for lane in range(5)]  # The v of each lane's middle.
BOOTH_U = -913  # Where the first car of a lane stands.
ROAD_IN = Area(-FAR, LANES[-1] - 38, -350, LANES[0] + 38)
DRIVE_IN = Area(-440, ROAD_IN.v0, -350, 215)
DRIVE_OUT = Area(-312, -858, -30, -774)
ROAD_OUT = Area(-312, -4120, -224, DRIVE_OUT.v1)  # It ends in a wood, which hides where the cars vanish.
ROADS = [ROAD_IN, DRIVE_IN, DRIVE_OUT, ROAD_OUT]
GARAGE_IN = Area(-500, 150, -295, 370)
GARAGE_OUT = Area(-100, -915, 120, -715)
CAR_PARK = Area(-900, -75, DRIVE_IN.u0, 120)
TOLL_OFFICE = (-800, -620)
BILLBOARD = (-1240, -850)

HOTEL = (-145, -260)
HOTEL_GROUNDS = Area(-270, street_v(0), -30, -30)
HOTEL_POOL = (-520, -860)
HOTEL_DOOR = (-296, -264)
HOTEL_SIGN = (-680, -135)

# The bay opens to the right, between the two arms of the promenade.

SHORE_CORNER = (avenue_u(1) + HALF_STREET, street_v(0) - HALF_STREET - 20)
BEACH_WIDTH = 290
PIER_U = 1480
PIER = Area(PIER_U - HALF_STREET, -1460, PIER_U + HALF_STREET, street_v(0))
PIER_HEAD = Area(PIER.u0 - 130, PIER.v0 - 220, PIER.u1, PIER.v0)
PIER_SPAN = (SHORE_CORNER[1] - PIER.v0) / 3  # The first of its three spans crosses the sand.
LANDING = (PIER_U + 25, -1330)
SHIP_ROUTE = [(PIER.u1 + 125, -4500), (PIER.u1 + 125, -1400)]
LOUNGE = (PIER_U - 20, PIER.v0 + 30)  # Its door, at the end of the pier.
SPECIAL_TOYS = [(u, SHORE_CORNER[1] + 18) for u in range(960, 2900, 140) if abs(u - PIER_U) > 70]
VENDING_MACHINES = [(-510, -135), (800, -690), (1152, -470), (545, 390)]


def shoreline(distance, ripple=0):
    """The curve that keeps about `distance` from the promenade, from the bottom of the map round to its right."""
    bend = 620
    centre = (SHORE_CORNER[0] + bend, SHORE_CORNER[1] - bend)
    steps = range(0, FAR, 45)
    stations = [((centre[0], centre[1] - along), (-1, 0), -along) for along in reversed(steps) if along < 3000]
    turns = [math.pi / 2 * step / 12 for step in range(1, 12)]
    stations += [(centre, (-math.cos(turn), math.sin(turn)), turn * 340) for turn in turns]
    stations += [((centre[0] + along, centre[1]), (0, 1), 534 + along) for along in steps if along < 3600]
    curve = []
    for (u, v), (out_u, out_v), along in stations:
        swell = 22 * math.sin(along / 210) + ripple * math.sin(along / 37 + distance)
        reach = max(0, bend - distance + swell) if (u, v) == centre else bend - distance + swell
        curve.append((u + out_u * reach, v + out_v * reach))
    return curve


# Pavements.

def _street(row, first_u, last_u):
    return Area(first_u, street_v(row) - HALF_STREET, last_u, street_v(row) + HALF_STREET)


def _avenue(column, first_row, last_row):
    u = avenue_u(column)
    return Area(u - HALF_STREET, street_v(first_row) - HALF_STREET, u + HALF_STREET, street_v(last_row) + HALF_STREET)


EAST_END = avenue_u(5) + HALF_STREET
HOTEL_WALK = Area(DRIVE_IN.u1 + 6, street_v(0) - HALF_STREET, -262, street_v(1) + 25)
STREETS = [_street(0, HOTEL_WALK.u0, EAST_END), _street(1, HOTEL_WALK.u0 + 60, EAST_END),
           _street(2, avenue_u(0) - HALF_STREET, EAST_END)]
AVENUES = [_avenue(0, 1, 2), *(_avenue(column, 0, 2) for column in range(1, 5))]
PROMENADES = [Area(avenue_u(1) - HALF_STREET, SHORE_CORNER[1], FAR, street_v(0) + HALF_STREET),
              Area(avenue_u(1) - HALF_STREET, -FAR, SHORE_CORNER[0], street_v(0))]
# Paved for the eye: no visitor has a reason to go there.
BACK_WALKS = [_street(3, avenue_u(0) - HALF_STREET, EAST_END), _avenue(5, 0, 3),
              *(_avenue(column, 2, 3) for column in range(5))]
CROSSINGS = [(avenue_u(column), street_v(row)) for column in range(6) for row in range(4) if (column, row) != (0, 0)]
TOWN = Area(HOTEL_WALK.u0, street_v(0) - HALF_STREET, EAST_END, street_v(3) + HALF_STREET)

KERB_CLEARANCE = 20
WALKABLE = [*(walk.grown(-KERB_CLEARANCE) for walk in (*STREETS, *AVENUES, HOTEL_WALK, PIER)),
            Area(HOTEL_WALK.u0 + KERB_CLEARANCE, street_v(1) - 35, -200, street_v(1) + 5),
            Area(PIER.u0 + KERB_CLEARANCE, street_v(0) - 40, PIER.u1 - KERB_CLEARANCE, street_v(0)),
            *(FORECOURT_WALK.moved(attraction.centre) for attraction in ATTRACTIONS)]

# The camera.

WINDOW_DROP = 480  # A facility's window covers the lower part of the screen, so the camera looks this far below it.


def camera_on(place):
    return plus(screen(*place), (0, 60))


def city_size(city):
    """The background's size while this block is the last one shown. The city table's `city_size` holds the same."""
    if city == 0:
        return 6600, 5300
    sights = [camera_on(attraction.centre) for attraction in ATTRACTIONS if attraction.city <= city]
    needed = (max(sight[axis] for sight in sights) + HALF_VIEW[axis] - BACKGROUND_CORNER[axis] for axis in (0, 1))
    return tuple(max(math.ceil(need / 10) * 10, before + 50) for need, before in zip(needed, city_size(city - 1)))
