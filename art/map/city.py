"""The templates that put the map's working pieces in their places. The pieces themselves are written by hand."""

from kit.iso import screen
from map import attractions, layout, markup
from map.layout import ATTRACTIONS, plus
from map.markup import element, sprite, use
from sprites.City.attractions import catalogue

COVER_FIELDS = {1004: "_CourierCompanyPlot", 1007: "_ThemeParkPlot", 1008: "_VehicleStorePot",
                1012: "_ScienceMuseumBlockHelp", 1014: "_BeachResortPlotHelp"}
GROUND_LAYER = -1
# Where the marks of an attraction float: a place on its plot and a height.
RING = ((90, -110), 190)
ARROW = ((-110, 40), 300)
TOLL_STATION = (layout.BOOTH_U + 10, layout.LANES[2])


def _piece(piece, place=(0, 0), *children, **attributes):
    return use(f"TownBuildMap/{piece}", place, *children, **attributes)


def _group(name, children, **attributes):
    return element("Node", *children, name=name, **attributes)


def _block(attraction):
    parts = [element("Widget", name=attraction.id, size=(500, 470), pivot=(0.5, 0.27), touch=True)]
    if cover := catalogue.ATTRACTIONS[attraction.id].cover:
        parts.append(sprite("cover_rocks", (0, 0), sprite(cover, depth=1), name="Cover",
                            field=COVER_FIELDS[attraction.id]))
    return sprite("ground_block", attraction.centre, *parts, name=f"{attraction.name}Block", layer=GROUND_LAYER)


def _rings():
    for attraction in ATTRACTIONS:
        yield _piece("ProgressRing", attraction.at(RING[0]), z=RING[1], name=f"BuildingProgress_{attraction.id}")
    yield _piece("ProgressRing", layout.PIER_HEAD.centre, z=260, name="BuildingProgress_1015")


def _arrows():
    for attraction in ATTRACTIONS:
        yield _piece("UpgradeArrow", attraction.at(ARROW[0]), z=ARROW[1], name=f"Arrow_{attraction.id}",
                     arrow="_BuildingTipsSprite", disc="_BuildingTipsBgSprite")
    yield _piece("UpgradeArrow", layout.TOLL_OFFICE, z=240, name="Arrow_TollStation", field="_TollsSationTipGo")
    yield _piece("UpgradeArrow", plus(layout.BILLBOARD, (-110, 0)), z=270, name="Arrow_Billboard",
                 field="_BillboardTipGo")
    yield _piece("UpgradeArrow", plus(layout.HOTEL, (-190, 100)), z=400, name="Arrow_Hotel", field="_HotelTipGo")


def _toys():
    stands = [attraction.at(stand) for attraction in ATTRACTIONS for stand in layout.TOY_STANDS] + layout.SPECIAL_TOYS
    for toy_id, stand in enumerate(stands, 1):
        yield sprite(f"map_toy_{toy_id}", stand, name=f"Toy_{toy_id}", active=False, field="_ToyGos")


def _city_map():
    return element(
        "Node",
        _group("Block", map(_block, ATTRACTIONS)),
        _group("Building", (attractions.building(catalogue.ATTRACTIONS[a.id], screen(*a.centre)) for a in ATTRACTIONS)),
        _group("ProgressParent", _rings()),
        _group("BuildableHint", (_piece("BuildSign", a.centre, name=f"Build_{a.id}") for a in ATTRACTIONS)),
        _group("BlockUnlock", (_piece("PlotUnlockTip", a.centre, name=f"PlotUnlockTip_{a.id}")
                               for a in ATTRACTIONS if a.city > 1)),
        _group("UpgradeTips", _arrows(), component="BuildingUpgradeTip"),
        _group("Toys", _toys(), component="MainMapToyComponent"),
        name="CityMap", component="CityMapComponent BuildingBlockComponent")


def _toll_lane(number, v):
    booth = (layout.BOOTH_U + 8, v + layout.LANE_WIDTH // 2)
    fittings = sprite("toll_barrier", (48, -3)), sprite("toll_lamp", z=95, layer=1)
    return _group(f"Lane{number}", [
        sprite("toll_booth", booth, *fittings, name="Open", field="ONUIspriteArray"),
        sprite("toll_roadworks", (layout.BOOTH_U, v), name="Closed", field="OFFUIspriteArray"),
        _piece("LaneArrow", (layout.BOOTH_U + 150, v), field="_ArrowGo")])


def _facilities():
    lanes = (_toll_lane(number, v) for number, v in enumerate(layout.LANES))
    machines = (_piece("VendingMachine", place, name=f"VendingMachine_{number}", VmId=number)
                for number, place in enumerate(layout.VENDING_MACHINES, 1))
    return _group("Facilities", [
        _group("HotelGrounds", [_piece("Hotel", layout.HOTEL), _piece("HotelSign", layout.HOTEL_SIGN)],
               component="HotelComponent"),
        _group("TollPlaza", [*lanes, sprite("toll_office", layout.TOLL_OFFICE), _piece("TollStation", TOLL_STATION)],
               component="TollStationComponent FastThrounghComponent"),
        _piece("Billboard", layout.BILLBOARD),
        element("Use", template="TownBuildMap/Ship", PathVector=[screen(*end) for end in layout.SHIP_ROUTE]),
        *machines])


def _guide_marks():
    restaurant = ATTRACTIONS[0].centre
    markers = {"_ResturantContentGo": restaurant, "_HotelContentGo": layout.HOTEL, "_GuideTollstation": TOLL_STATION,
               "_GuideSnackStalls": layout.VENDING_MACHINES[0],
               "_GuideTraffic": (layout.BOOTH_U - 500, layout.LANES[0]), "_GuideMarketGo": layout.BILLBOARD}
    tabs = {"Restaurant": (restaurant, 130), "Hotel": (layout.HOTEL, 260), "Billboard": (layout.BILLBOARD, 190),
            "TollStation": (TOLL_STATION, 90)}
    return _group("GuideMarks", [
        _group("GuideResturanContent", (_piece("GuideMarker", place, z=200, active=False, field=field)
                                        for field, place in markers.items()), component="GuideResturanComponent"),
        _group("GuideTabs",
               (_piece("GuideTab", place, z=height, name=f"{name}Tab", key=f"GuideTab_{name}", field="_GuideTabsObj")
                             for name, (place, height) in tabs.items()), component="GuideTabCompont")])


def resources():
    yield markup.template("GuideMarks", _guide_marks())
    yield markup.template("CityMap", _city_map())
    yield markup.template("Facilities", _facilities())
