"""The point lists and the walkable area, as the game loads them."""

import json

from kit.iso import screen
from map import layout
from map.layout import ATTRACTIONS, plus
from sprites.City.attractions import catalogue


def outlines(areas):
    """The closed loops that bound the union of some rectangles, holes included."""
    us = sorted({u for area in areas for u in (area.u0, area.u1)})
    vs = sorted({v for area in areas for v in (area.v0, area.v1)})
    edges = set()
    for u0, u1 in zip(us, us[1:]):
        for v0, v1 in zip(vs, vs[1:]):
            tile = layout.Area(u0, v0, u1, v1)
            if any(area.contains(tile.centre) for area in areas):
                corners = tile.corners()
                edges.update(zip(corners, corners[1:] + corners[:1]))
    following = {start: end for start, end in sorted(edges) if (end, start) not in edges}
    while following:
        loop = [next(iter(following))]
        while (point := following.pop(loop[-1])) != loop[0]:
            loop.append(point)
        neighbours = zip(loop[-1:] + loop[:-1], loop, loop[1:] + loop[:1])
        yield [point for before, point, after in neighbours if before[0] != after[0] and before[1] != after[1]]


def _lists():
    def each(offset, lift=0):
        return [screen(*attraction.at(offset), lift) for attraction in ATTRACTIONS]

    lounge, hotel_door = screen(*layout.LOUNGE), screen(*layout.HOTEL_DOOR)
    toll_station = (layout.BOOTH_U + 40, layout.LANES[2])
    hotel = plus(layout.HOTEL, (170, 170))  # It is tall, and its window is low.
    shown = [*(attraction.centre for attraction in ATTRACTIONS), layout.LOUNGE, hotel, toll_station]

    yield "Building/CashEffect", each((0, 0), 190)
    yield "Building/BuildingUnlock", each((0, 0))
    yield "Building/ReferencePoint", [*each(layout.MEETING_POINT), lounge, hotel_door]
    yield "Building/BuildingRelease", [*each(layout.EXIT), lounge, hotel_door, screen(*layout.LANDING)]
    yield "Building/BuildingCamera", [screen(*place, -layout.WINDOW_DROP) for place in shown]
    yield "Camera/Building", [layout.camera_on(attraction.centre) for attraction in ATTRACTIONS]
    for attraction in ATTRACTIONS:
        yield f"Building/QueuePoint_{attraction.id}", [screen(*attraction.at(slot)) for slot in layout.QUEUE]
    yield "Building/QueuePoint_1015", [screen(*plus(layout.LOUNGE, (0, 34 * slot)))
                                       for slot in range(len(layout.QUEUE))]
    racers = [mover for design in catalogue.ATTRACTIONS.values() for mover in design.movers if mover.kind == "race"]
    for number, racer in enumerate(racers, 1):
        yield f"Building/RacingCar_{number}", racer.path


def _rounded(points):
    return [[round(x, 1), round(y, 1)] for x, y in points]


def resources():
    for name, points in _lists():
        yield f"Config/PathConfig/{name}.json", json.dumps({"PosDefineModelList": _rounded(points)})
    loops = [_rounded(screen(*point) for point in loop) for loop in outlines(layout.WALKABLE)]
    yield "Config/WalkableArea.json", json.dumps({"outlines": loops})
