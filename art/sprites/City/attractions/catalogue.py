"""The fourteen attractions: their sprites, and where and when each one shows on its plot.

Offsets are on the screen, y up, from the plot's centre. A piece shows from its `first` decoration stage to its `last`.
"""

import functools
from collections import namedtuple

from kit.iso import Picture, screen
from sprites.City.attractions import (bar, beach_resort, cinema, clothing_store, courier_company, game_hall,
                                      jewelry_store, restaurant, science_museum, shopping_mall, stock_exchange,
                                      theme_park, vehicle_store, watch_store, yard)
from sprites.City.attractions.design import LOOK_STAGES

FIRST_ID = 1001
MODULES = (restaurant, bar, clothing_store, courier_company, shopping_mall, cinema, theme_park, vehicle_store,
           jewelry_store, watch_store, game_hall, science_museum, stock_exchange, beach_resort)
COVERS = {1004: "cover_crates", 1007: "cover_meadow", 1008: "cover_tyres", 1012: "cover_dig", 1014: "cover_dunes"}
LOOK_SCALE = 0.8
YARD_SCALE = 0.5

Decoration = namedtuple("Decoration", "sprite offset first last")
Mover = namedtuple("Mover", "kind sprite offset first last path")
Swap = namedtuple("Swap", "plain upgraded offset")


def _offset(place):
    return tuple(round(part, 1) for part in screen(*place))


class Attraction:
    def __init__(self, building_id, module):
        self.id, self.design = building_id, module.DESIGN
        self.name = self.design.name
        self._stem = module.__name__.rpartition(".")[2]
        self._swaps = getattr(module, "SWAPS", ())
        self.pieces = yard.pieces(self.design)
        self.yard = f"{self._stem}_yard"
        self.looks = [f"{self._stem}_{look}" for look in LOOK_STAGES]
        self.cover = COVERS.get(building_id)
        self.movers = [Mover(motion.kind, motion.name, _offset(motion.place), motion.first, motion.last,
                             [_offset(point) for point in motion.path]) for motion in self.design.motions]
        self.swaps = [Swap(f"{self._stem}_plain_{slot}", f"{self._stem}_upgraded_{slot}", _offset(place))
                      for slot, (place, _, _) in enumerate(self._swaps)]
        placed = sorted(((place, piece) for piece in self.pieces for place in piece.places),
                        key=lambda item: (item[1].name == "hedge", -sum(item[0])))
        self.decorations = [Decoration(self._sprite_of(piece), _offset(place), piece.first, piece.last)
                            for place, piece in placed]

    @functools.cached_property
    def tops(self):
        """How high each look reaches above the plot's centre."""
        return [round(-Picture.of(self.portrait, look).sheet.top) for look in LOOK_STAGES]

    def portrait(self, pic, look):
        """The building together with the moving parts that it would look incomplete without."""
        self.design.draw(pic, look)
        for motion in self.design.motions:
            if motion.kind in ("spin", "track", "frames") and motion.first <= LOOK_STAGES[look][0] <= motion.last:
                next(iter(motion.drawings.values()))(pic.at(*motion.place))

    def sprites(self):
        yield self.yard, Picture.of(yard.ground, self.design).svg(YARD_SCALE)
        for look, name in zip(LOOK_STAGES, self.looks):
            yield name, Picture.of(self.design.draw, look).outlined().svg(LOOK_SCALE)
        for piece in self.pieces:
            if not piece.shared or self.id == FIRST_ID:
                yield self._sprite_of(piece), Picture.of(piece.draw).svg()
        for motion in self.design.motions:
            for ending, draw in motion.drawings.items():
                yield motion.name + ending, Picture.of(draw).svg()
        for swap, (_, plain, upgraded) in zip(self.swaps, self._swaps):
            yield swap.plain, Picture.of(plain).svg()
            yield swap.upgraded, Picture.of(upgraded).svg()

    def _sprite_of(self, piece):
        return f"{'yard' if piece.shared else self._stem}_{piece.name}"


ATTRACTIONS = {building_id: Attraction(building_id, module) for building_id, module in enumerate(MODULES, FIRST_ID)}


def sprites():
    for attraction in ATTRACTIONS.values():
        yield from attraction.sprites()
