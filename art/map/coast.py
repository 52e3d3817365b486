"""The beach, the bay and the pier."""

from kit.iso import screen
from map import colours, layout, markup
from map.layout import BEACH_WIDTH, SHORE_CORNER, Area, plus

DEPTHS = [0, 70, 170, 270]  # How far out from the waterline each colour of water begins.
OVERLAP = 6


def _offshore(out_u, out_v):
    """A place measured from the corner of the promenade."""
    return plus(SHORE_CORNER, (out_u, -out_v))


def _band(inner, outer):
    return inner + outer[::-1]


def _water(land):
    def add(outline, colour, *children):
        land.surfaces.append(markup.polygon(outline, colour, *children))

    waterline = layout.shoreline(BEACH_WIDTH)
    promenade = [(SHORE_CORNER[0], waterline[0][1]), SHORE_CORNER, (waterline[-1][0], SHORE_CORNER[1])]
    add(_band(promenade, waterline), colours.BEACH)
    add(_band(layout.shoreline(BEACH_WIDTH - 44, 3), layout.shoreline(BEACH_WIDTH + 30)), colours.WET_SAND)
    add(_band(layout.shoreline(BEACH_WIDTH - 12, 5), layout.shoreline(BEACH_WIDTH + 50)), colours.FOAM,
        markup.sway((-18, 0), 2.6))
    shores = [layout.shoreline(BEACH_WIDTH + 12 + depth, 5) for depth in DEPTHS]
    for index, colour in enumerate(colours.WATERS[:-1]):
        add(_band(shores[index], layout.shoreline(BEACH_WIDTH + 24 + DEPTHS[index + 1] + OVERLAP)), colour)
    add(shores[-1] + [(waterline[-1][0], waterline[0][1])], colours.WATERS[-1])
    land.reserve(Area(SHORE_CORNER[0], -layout.FAR, layout.FAR, SHORE_CORNER[1]))


def _pier(land):
    pier, head = layout.PIER, layout.PIER_HEAD
    for span in range(3):
        land.decal("pier" if span else "boardwalk", (pier.u0, SHORE_CORNER[1] - (span + 1) * layout.PIER_SPAN))
    land.decal("pier_head", (head.u0, head.v0))
    for v in range(int(pier.v0) + 70, -900, 140):
        land.prop("pier_rail", (pier.u0 + 5, v))
    for v in range(int(pier.v0) + 140, -700, 280):
        land.prop("lamp", (pier.u1 - 8, v + 140))
    land.props.append(markup.sprite("lounge", plus(head.centre, (0, 14))))


def _beach(land):
    machine = layout.VENDING_MACHINES[1]
    land.decal("terrace", (SHORE_CORNER[0], SHORE_CORNER[1] - 130))
    land.prop("kiosk", _offshore(200, 190))
    busy = [layout.PIER.grown(60), Area.around(machine, 130), Area.around(_offshore(200, 190), 90)]
    sights = ["hut", "hut", "parasol", "lifeguard_tower", "parasol", "surfboards", "parasol", "volleyball", "parasol",
              "hut", "hut", "parasol", "sandcastle"]
    for arm in (lambda along, out: _offshore(along, out), lambda along, out: _offshore(out, along)):
        for index, along in enumerate(range(230, 3500, 125)):
            if any(area.contains(arm(along, 100)) for area in busy):
                continue
            sight = sights[(index + 2) % len(sights)]
            if index % 2:
                land.prop(land.any("palm", 3), arm(along + 60, 26))
            if sight == "hut":
                land.prop(f"hut_{index % 4}", arm(along, 85))
            else:
                land.prop(f"parasol_{index % 4}" if sight == "parasol" else sight, arm(along, 115 + index % 3 * 14))
            land.decal(land.any("shells", 2) if index % 2 else land.any("towel", 3), arm(along + 55, 195))
            if index % 5 == 1:
                land.prop("swim_ring", arm(along, BEACH_WIDTH + 75), markup.sway((0, 5), 1.3))
            if index % 4 == 3:
                land.prop("buoy", arm(along, BEACH_WIDTH + 210), markup.sway((0, 5), 1.7))


def _bay(land):
    land.prop("lighthouse", _offshore(1700, 640))
    boats = [("sailing_boat_0", (560, 1350)), ("sailing_boat_1", (1330, 620)), ("fishing_boat", (600, 560)),
             ("sailing_boat_0", (2150, 620)), ("sailing_boat_1", (640, 1900)), ("fishing_boat", (1400, 1100))]
    for index, (boat, place) in enumerate(boats):
        land.prop(boat, _offshore(*place), markup.sway((14, 7), 2.4 + index * 0.3))
    for out_u in range(420, 3200, 170):
        for out_v in range(420, 3200, 170):
            place = land.near(_offshore(out_u, out_v), 55)
            if land.chance.random() < 0.15:
                land.decal("fish", place, markup.sway(screen(70, 0), land.chance.uniform(4, 6)))
            else:
                land.decal(land.any("ripples", 2), place, markup.sway((22, 0), land.chance.uniform(2, 3.4)))
    for name, ends, speed in (("jet_ski_", ((1250, 400), (2150, 400)), 2.4),
                              ("sailboat_", ((1300, 860), (2100, 860)), 0.5)):
        start, end = (screen(*_offshore(*place)) for place in ends)
        land.props.append(markup.patrol(name, [start, end], speed))
    for place in ((520, 420), (900, 330), (1600, 800), (330, 1100)):
        orbit = markup.element("Sprite", markup.flipbook("gull_", 0.35), sprite="gull_1", component="MotionOfAnObject",
                               layer=1,
                               ellipse_r_short=land.chance.uniform(110, 170), ellipse_r_long=55,
                               angle=land.chance.random())
        land.props.append(markup.element("Node", orbit, name="Gull", at=screen(*_offshore(*place), 240)))


def add_to(land):
    for add in (_water, _bay, _pier, _beach):
        add(land)
