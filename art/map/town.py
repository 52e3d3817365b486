"""The roads, the pavements and the greenery between the plots."""

from kit.iso import screen
from map import colours, layout, markup
from map.layout import Area, plus

WILD_PLOTS = ["tulips_0", "pond", "sunflowers", "lavender", "tulips_1", "wheat", "pond", "cabbages", "tulips_0"]


def _roads(land):
    for road in layout.ROADS + [layout.CAR_PARK]:
        land.surface(road.grown(9), colours.ROAD_EDGE, 18)
        land.reserve(road.grown(18))
    for road in layout.ROADS + [layout.CAR_PARK]:
        land.surface(road, colours.ROAD, 12)
    land.surface(Area(layout.CAR_PARK.u1 - 30, layout.CAR_PARK.v0, layout.CAR_PARK.u1 + 30, layout.CAR_PARK.v1),
                 colours.ROAD)
    for v in (layout.ROAD_IN.v0 + 6, layout.ROAD_IN.v1 - 10):
        land.surface(Area(layout.ROAD_IN.u0, v, layout.DRIVE_IN.u0 - 20, v + 4), colours.PAINT)
    land.surface(Area(layout.BOOTH_U + 52, layout.ROAD_IN.v0 + 6, layout.BOOTH_U + 60, layout.ROAD_IN.v1 - 6),
                 colours.PAINT)

    for u in [*range(layout.BOOTH_U - 110, -layout.FAR, -130), layout.BOOTH_U + 150, layout.BOOTH_U + 280]:
        land.decal("lane_dashes", (u, layout.LANES[2]))
    for lane in layout.LANES:
        land.decal("arrow_u", (-520, lane))
    for v in (-250, 40):
        land.decal("arrow_v", (layout.DRIVE_IN.centre[0], v))
    land.decal("zebra", (layout.DRIVE_IN.centre[0], -110))
    land.decal("arrow_back_u", (-175, layout.DRIVE_OUT.centre[1]))
    for v in range(-940, layout.ROAD_OUT.v0, -420):
        land.decal("arrow_back_v", (layout.ROAD_OUT.centre[0], v))
    for u in range(layout.BOOTH_U - 200, -layout.FAR, -420):
        land.prop("lamp", (u, layout.ROAD_IN.v1 + 24))
        land.plant(land.any("palm", 3), (u - 210, layout.ROAD_IN.v1 + 52))
        land.plant(land.any("bush", 3), (u - 100, layout.ROAD_IN.v0 - 50), 25)
    for v in range(-1000, layout.ROAD_OUT.v0, -210):
        land.plant("cypress", (layout.ROAD_OUT.u1 + 45, v), 22)
    for index, offset in enumerate(((0, 30), (-110, -30), (90, -40), (-20, -110), (-130, 90), (0, -240))):
        place = plus((layout.ROAD_OUT.centre[0], layout.ROAD_OUT.v0), offset)
        land.prop(f"grove_{index % 2 * 2}", place, scale=1.15)
        land.reserve(Area.around(place, 80))


def _car_park(land):
    park = layout.CAR_PARK
    first_bay = (park.u0 + 50, park.v1 - 58)
    land.decal("parking_bays", plus(first_bay, (155, 0)))
    for bay, car in ((0, 4), (1, 2), (3, 7), (4, 1)):
        # Mirrored, a car that drives along u stands along v.
        land.props.append(markup.sprite(f"car_leave_{car}", plus(first_bay, (62 * bay, 0)), scale=(-0.72, 0.72)))
    for name, area, door in (("garage_in", layout.GARAGE_IN, (layout.DRIVE_IN.centre[0], layout.GARAGE_IN.v0)),
                             ("garage_out", layout.GARAGE_OUT, (layout.GARAGE_OUT.u0, layout.DRIVE_OUT.centre[1]))):
        # A garage sorts by its door, so that it hides the cars that are inside.
        deck = markup.sprite(f"prop_{name}", (area.centre[0] - door[0], area.centre[1] - door[1]))
        land.props.append(markup.element("SortGroup", deck, at=screen(*door)))
        land.reserve(area.grown(10))


def _pavements(land):
    walks = [layout.HOTEL_WALK, *layout.STREETS, *layout.AVENUES, *layout.BACK_WALKS]
    for walk in walks + layout.PROMENADES:
        land.surface(walk.grown(8), colours.KERB, 14)
        land.reserve(walk.grown(6))
    for walk in walks:
        land.surface(walk, colours.PAVEMENT, 8)
    for walk in layout.PROMENADES:
        land.surface(walk, colours.PROMENADE, 8)

    for walk in walks:
        along_u = walk.u1 - walk.u0 > walk.v1 - walk.v0
        start, end = (walk.u0, walk.u1) if along_u else (walk.v0, walk.v1)
        for along in range(int(start) + 70, int(end) - 60, 150):
            place = (along, walk.centre[1]) if along_u else (walk.centre[0], along)
            is_clear = not any(Area.around(crossing, 100).contains(place) for crossing in layout.CROSSINGS)
            if is_clear and not any(promenade.contains(place) for promenade in layout.PROMENADES):
                land.decal(land.any("flagstones", 3), land.near(place, 5))
    south = layout.PROMENADES[1]
    for u in range(layout.avenue_u(1) + 200, layout.FAR, 200):
        if all(abs(u - crossing_u) > 90 for crossing_u, _ in layout.CROSSINGS):
            land.decal("mosaic", (u, layout.street_v(0)))
    for v in range(layout.street_v(0) - 200, -layout.FAR, -200):
        land.decal("mosaic", (south.centre[0], v), scale=(-1, 1))
    for crossing in layout.CROSSINGS:
        if crossing[1] != layout.street_v(0):
            land.decal("rosette", crossing)


def _verges(land, centre, index):
    """The strips of green on both sides of a plot. Nothing tall stands where it would hide a queue."""
    tree = ("palm_0", "tree_0", "blossom", "palm_1", "orange_tree")[index % 5]
    land.plant("lamp", plus(centre, (212, -335)), 8)
    land.plant(tree, plus(centre, (212, -215)), 20)
    land.plant("cypress", plus(centre, (210, 60)), 20)
    land.plant("hedge", plus(centre, (-208, -215)), 20)
    land.plant(land.any("bush", 3), plus(centre, (-208, 40)), 20)


def _plots(land):
    land.reserve(*(Area.around(machine, 34) for machine in layout.VENDING_MACHINES))
    for index, attraction in enumerate(layout.ATTRACTIONS):
        _verges(land, attraction.centre, index)
    for attraction, wild in zip(layout.ATTRACTIONS[5:], WILD_PLOTS):
        land.decal(wild, attraction.centre)
        land.decal("meadow", attraction.at(layout.FORECOURT.centre))
    for attraction in layout.ATTRACTIONS:
        land.reserve(Area(-245, -365, 245, 220).moved(attraction.centre))


def _hotel_garden(land):
    land.decal("hotel", layout.HOTEL)
    land.reserve(layout.HOTEL_GROUNDS)
    land.decal("pool", layout.HOTEL_POOL)
    land.reserve(Area.around(layout.HOTEL_POOL, 165, 110))
    land.prop("parasol_1", plus(layout.HOTEL_POOL, (125, 45)))
    land.prop("palm_0", (-228, 20))
    for offset in ((-110, -75), (0, -75), (110, -75)):
        land.plant("flower_bed", plus(layout.BILLBOARD, offset), 12)
    for u in (-200, -80, 40, 280, 400):
        land.plant("flower_bed", (u, layout.street_v(0) - 88), 20)
    for u in (-310, 160, 520):
        land.plant("lamp", (u, layout.street_v(0) - 80), 8)
    land.plant("fountain", (-560, -640), 60)


def _town_park(land):
    park = layout.TOWN_PARK
    land.surface(Area(-28, -300, 28, 300).moved(park), colours.FORECOURT)
    land.surface(Area(-250, -28, 250, 28).moved(park), colours.FORECOURT)
    land.surface(Area.around(park, 120), colours.KERB, 119)
    land.surface(Area.around(park, 112), colours.FORECOURT, 111)
    land.prop("fountain", park)
    land.prop("bandstand", plus(park, (160, 190)))
    land.prop("ice_cream_cart", plus(park, (-85, 75)))
    for offset in ((-170, 48), (170, 48)):
        land.prop("bench", plus(park, offset))
    for name, offset in (("blossom", (-130, 160)), ("tree_0", (-190, 240)), ("bush_2", (190, -150)),
                         ("bush_1", (185, -235)),
                         ("flower_bed", (-150, -130)), ("flower_bed", (-150, -200)), ("bush_1", (-75, 250))):
        land.prop(name, plus(park, offset))
    land.reserve(Area.around(park, 245, 290))


def add_to(land):
    land.reserve(Area.around(layout.HOTEL_SIGN, 80, 40), Area.around(layout.BILLBOARD, 150, 60),
                 Area.around(layout.TOLL_OFFICE, 75))
    for add in (_roads, _car_park, _pavements, _plots, _hotel_garden, _town_park):
        add(land)
