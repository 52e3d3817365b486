"""The two templates of everything on the map that the game's rules never touch."""

from map import coast, country, markup, town
from map.landscape import Landscape


def resources():
    land = Landscape()
    for part in (coast, town, country):
        part.add_to(land)
    yield markup.template("Ground", markup.element("Node", *land.surfaces, *land.decals, name="Landscape"))
    yield markup.template("Scenery", markup.element("Node", *land.props, name="Scenery"))
