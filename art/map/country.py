"""Villages, farms and woods: everything between the town and the edges of the map."""

import math

from map import colours, layout, markup
from map.layout import Area, plus

FIELD = 330
TRACK_WIDTH = 22  # From its middle to its edge.
# Lanes along u, as (first u, last u, v), and the stretches of them with houses.
VILLAGE_LANES = [(-2900, -321, -1400), (-1900, -321, -2420), (-215, 584, -1330), (-2300, -16, 600), (-300, 4300, 2560),
                 (3110, 5200, 805)]
VILLAGES = [(-1330, -420, -1400), (-2500, -1680, -1400), (-1100, -420, -2420), (-80, 500, -1330), (-1200, -100, 600),
            (500, 2300, 2560), (3300, 4300, 805), (3260, 4200, layout.street_v(0) + 40)]
# Lanes along v, as (u, first v, last v).
CROSS_LANES = [(-1500, -2420, -516), (layout.avenue_u(2) + 300, 1558, 3900), (-1420, -179, 1500)]
# Blocks of fields, by the middle of their nearest one.
FARMLAND = [((-1280, -2080), ["tulips_0 tulips_1 tulips_0", "tulips_1 mill lavender"]),
            ((-2720, -1010), ["wheat barn sunflowers cabbages"]),
            ((-2100, -1950), ["sheep wheat", "cows pond"]),
            ((-2300, 130), ["wheat sunflowers wheat"]),
            ((-1190, 130), ["tulips_1"]),
            ((-1200, 1060), ["lavender tulips_1 oranges", "sheep mill apples"]),
            ((-100, 1780), ["apples pond", "cows apples"]),
            ((620, 1760), ["tennis oranges"]),
            ((1780, 1780), ["pond sheep wheat cabbages lavender"]),
            ((-20, -2560), ["pond sunflowers"]),
            ((1780, 2210), ["tulips_0 lavender tulips_1 sunflowers wheat"]),
            ((560, 3020), ["cabbages wheat barn", "sheep sunflowers cows"]),
            ((1780, 3020), ["mill tulips_1 tulips_0 lavender", "wheat wheat pond apples"]),
            ((3330, 110), ["oranges lavender tulips_0", "pond oranges mill"]),
            ((-3350, -1750), ["pond apples"]),
            ((-1250, -3050), ["sheep pond"]),
            ((-850, -3750), ["lavender"]),
            ((1850, 4050), ["pond sheep"]),
            ((3250, 3050), ["apples sheep pond", "lavender mill wheat"]),
            ((4400, 1900), ["tulips_1 pond"]),
            ((3330, 1260), ["sunflowers barn wheat", "sheep cabbages cows"])]
CAMPSITE = (190, -1850)
TENNIS = (400, -900)
# Where the trees stand thick: middle and radius.
WOODS = [((-3500, -1400), 800), ((-2100, -2800), 750), ((-700, -3400), 900), ((250, -3200), 600), ((-1850, 900), 420),
         ((-350, 2300), 520), ((1500, 4300), 1000), ((3000, 4200), 1000), ((3900, 3000), 900), ((4900, 1800), 800),
         ((4600, 200), 450), ((-860, -1080), 130), ((600, 2250), 260), ((-2900, -600), 300)]


def _lanes(land):
    lanes = [Area(u0, v - TRACK_WIDTH, u1, v + TRACK_WIDTH) for u0, u1, v in VILLAGE_LANES]
    lanes += [Area(u - TRACK_WIDTH, v0, u + TRACK_WIDTH, v1) for u, v0, v1 in CROSS_LANES]
    for lane in lanes:
        land.surface(lane, colours.TRACK, 6)
    land.reserve(*lanes)
    for first, last, v in VILLAGES:
        for u in range(first, last, 215):
            place = (u, v + TRACK_WIDTH + 98)
            if land.claim(Area.around(place, 90, 80)):
                land.prop(f"house_{(u // 215 + v) % 5}", place)


def _pasture(land, centre, animal):
    land.surface(Area.around(centre, 134), colours.LAWN, 6)
    land.decal("paddock", centre)
    for offset in ((-60, 50), (55, 60), (10, -15), (-55, -60), (70, -65))[:5 if animal == "sheep" else 3]:
        land.prop(animal, land.near(plus(centre, offset), 14), scale=(land.chance.choice((-1, 1)), 1))


def _orchard(land, centre, tree):
    land.surface(Area.around(centre, 150), colours.WOODLAND, 40)
    for u in (-100, 0, 100):
        for v in (-100, 0, 100):
            land.prop(tree, plus(centre, (u, v)), scale=0.85)


def _mill(land, centre):
    land.surface(Area.around(centre, 85), colours.TRACK, 84)
    spin = markup.element("TweenRotation", by=-360, duration=14, repeat="loop")
    hub = markup.element("Sprite", spin, sprite="prop_windmill_sails", layer=1, at=(0, 140))
    land.prop("windmill", centre, hub)
    land.prop("hay_bales", plus(centre, (-60, -105)))
    land.decal("flowers_2", plus(centre, (-105, 70)))
    land.decal("flowers_0", plus(centre, (100, -95)))


def _field(land, kind, centre):
    if kind in ("sheep", "cows"):
        _pasture(land, centre, kind.rstrip("s"))
    elif kind in ("apples", "oranges"):
        _orchard(land, centre, f"{kind[:-1]}_tree")
    elif kind == "mill":
        _mill(land, centre)
    elif kind == "barn":
        land.prop("barn", centre)
    else:
        land.decal(kind, centre)


def _farms(land):
    for origin, rows in FARMLAND:
        for row, kinds in enumerate(rows):
            for column, kind in enumerate(kinds.split()):
                centre = plus(origin, (column * FIELD, row * FIELD))
                if land.claim(Area.around(centre, 150)):
                    _field(land, kind, centre)


def _leisure(land):
    land.decal("tennis", TENNIS)
    land.surface(Area.around(CAMPSITE, 300, 330), colours.LAWN, 140)
    land.prop("campfire", CAMPSITE)
    for index, name in enumerate(("tent_0", "caravan", "tent_1", "tent_0", "caravan", "tent_1", "tent_0", "tent_1")):
        turn = index * math.tau / 8
        land.prop(name, land.near(plus(CAMPSITE, (math.cos(turn) * 200, math.sin(turn) * 230)), 20))
    land.reserve(Area.around(TENNIS, 115, 160), Area.around(CAMPSITE, 270, 300))
    for place in ((-2150, -1300), (2500, 2700)):
        land.props.append(markup.sprite("hot_air_balloon", place, markup.sway((60, 36), 7), z=330, layer=1))


def _grid(step):
    reach = range(-layout.FAR, layout.FAR + 1000, step)
    return ((u, v) for u in reach for v in reach)


def _greenery(land):
    for place in _grid(235):
        place = land.near(place, 30)
        # Slow waves part the woods into stands of one kind, with clearings between them.
        stand = math.sin(place[0] / 310) + math.sin(place[1] / 270)
        if stand < 1 and any(math.dist(place, centre) < radius for centre, radius in WOODS):
            land.plant("grove_1" if stand < -0.7 else land.chance.choice(["grove_0", "grove_2", "grove_3"]), place, 80)
    trees = ["tree_0", "tree_1", "tree_2", "tree_0", "pine", "blossom", "cypress"]
    for place in _grid(150):
        place, luck = land.near(place, 45), land.chance.random()
        if luck < 0.3:
            # Whatever lies behind a tree is hidden by it, so it needs more room there.
            if not any(Area.around(plus(place, (70, 70)), 45).overlaps(busy) for busy in layout.ROADS + layout.STREETS):
                land.plant(land.chance.choice(trees), place, 34, scale=land.chance.uniform(0.9, 1.15))
        elif luck < 0.48:
            land.plant("rocks" if luck < 0.33 else land.any("bush", 3), place, 28)
        elif luck < 0.72 and land.claim(Area.around(place, 42)):
            land.decal(land.any("flowers", 3), place)


def add_to(land):
    for add in (_lanes, _farms, _leisure, _greenery):
        add(land)
