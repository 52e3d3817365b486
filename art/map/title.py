"""The loading screen's picture: a few of the game's own buildings on a small island."""

from kit.iso import screen
from map import markup
from map.markup import element, sprite
from sprites.City.attractions import catalogue

GROUND = 10
BUILDINGS = [(1007, (-75, 330), 0.9), (1001, (330, -85), 0.9)]
STANDING = [("hotel", (130, 140)), ("prop_fountain", (-110, -110)), ("prop_palm_0", (-265, 120)),
            ("prop_palm_1", (110, -265)),
            ("prop_lamp", (-265, -90)), ("prop_lamp", (-70, -268)), ("prop_flower_bed", (20, -190)),
            ("prop_bush_1", (-200, 20)), ("prop_parasol_0", (-365, 60)), ("prop_parasol_2", (-345, -190)),
            ("prop_parasol_1", (60, -355)), ("prop_sandcastle", (-140, -365)), ("prop_surfboards", (190, -360)),
            ("prop_hut_3", (-365, 190)), ("people_down_1", (-262, -190)), ("people_down_4", (-215, -250)),
            ("people_up_7", (-150, -280)), ("people_down_12", (-280, 0)), ("people_up_3", (10, -282))]
FLOATING = [("prop_sailing_boat_0", (-700, -290)), ("prop_buoy", (-560, -640)), ("prop_swim_ring", (-440, -470)),
            ("prop_fishing_boat", (-290, -690)), ("ground_ripples_1", (-680, -560)), ("ground_ripples_0", (-560, -130)),
            ("ground_ripples_1", (-1200, -760)), ("ground_ripples_0", (-760, -1240)), ("ground_ripples_1",
                                                                                       (-1200, -1150))]


def _grand(building_id, place, scale):
    design = catalogue.ATTRACTIONS[building_id]
    wheels = [element("Sprite", element("TweenRotation", by=-360, duration=20, repeat="loop"), sprite=mover.sprite,
                      at=mover.offset)
              for mover in design.movers if mover.kind == "spin"]
    return sprite(design.looks[-1], place, *wheels[-1:], z=GROUND, scale=scale)


def resources():
    things = [(place, _grand(building_id, place, scale)) for building_id, place, scale in BUILDINGS]
    things += [(place, sprite(name, place, z=GROUND)) for name, place in STANDING]
    things += [(place, sprite(name, place, markup.sway((10, 6), 1.5 + 0.2 * index))) for index,
               (name, place) in enumerate(FLOATING)]
    gulls = [element("Sprite", markup.flipbook("gull_", 0.3), markup.sway((60, 20), 3), sprite="gull_1", at=at)
             for at in ((-450, 690), (-350, 640), (400, 660))]
    # A texture has no pivot of its own, and the island's middle is not its origin.
    island = element("Texture", texture="Loading/island", at=screen(120, 120))
    in_order = (made for _, made in sorted(things, key=lambda thing: -sum(thing[0])))
    yield markup.template("TitleIsland", element("Node", island, *in_order, *gulls, name="Island"))
