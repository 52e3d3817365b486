"""Collects what lies and stands on the map, and knows which ground is still free."""

import random

from kit.iso import screen
from kit.pen import rounded
from map import layout, markup

# Tall screens and the facilities' camera positions look a little past the background's edges.
_SIZE = layout.city_size(10)
VIEW_MIN = layout.plus(layout.BACKGROUND_CORNER, (-200, -640))
VIEW_MAX = layout.plus(layout.BACKGROUND_CORNER, (_SIZE[0] + 200, _SIZE[1] + 300))


def in_view(place):
    return all(low <= part <= high for low, part, high in zip(VIEW_MIN, screen(*place), VIEW_MAX))


class Landscape:
    """`surfaces`, then `decals`, are drawn in their order; `props` sort with everything else that stands."""

    def __init__(self):
        self.surfaces, self.decals, self.props = [], [], []
        self.taken = []
        self.chance = random.Random(7)

    def reserve(self, *areas):
        self.taken.extend(areas)

    def claim(self, area):
        """Reserves the area if it is free and can be seen."""
        if not any(map(in_view, area.corners())) or any(area.overlaps(other) for other in self.taken):
            return False
        self.reserve(area)
        return True

    def surface(self, area, colour, radius=0, z=0):
        size = (area.u1 - area.u0, area.v1 - area.v0)
        outline = rounded(area.u0, area.v0, *size, radius, steps=4) if radius else area.corners()
        self.surfaces.append(markup.polygon(outline, colour, z=z))

    def decal(self, name, place, *children, **attributes):
        if in_view(place):
            self.decals.append(markup.sprite(f"ground_{name}", place, *children, **attributes))

    def prop(self, name, place, *children, **attributes):
        if in_view(place):
            self.props.append(markup.sprite(f"prop_{name}", place, *children, **attributes))

    def plant(self, name, place, radius=30, *children, **attributes):
        """A prop, if there is room for it."""
        if self.claim(layout.Area.around(place, radius)):
            self.prop(name, place, *children, **attributes)

    def any(self, stem, count):
        return f"{stem}_{self.chance.randrange(count)}"

    def near(self, place, reach):
        return layout.plus(place, (self.chance.uniform(-reach, reach), self.chance.uniform(-reach, reach)))
