"""The template of each attraction's building: its three looks, and what every decoration stage adds."""

from map.markup import element, flipbook, patrol
from sprites.City.attractions.design import LAST_STAGE

FIRST_PIECE_DEPTH = 10  # The building and its wheel lie below.
MOVER_DEPTH = 60


def _picture(picture, *children, **attributes):
    return element("Sprite", *children, sprite=picture, **attributes)


def _dish_lid(mover):
    def clip(name, keys):
        return element("Clip", element("Track", target=".", property="y", keys=keys), name=name)

    clips = element("Animation", clip("Restaurant_bowl_close", "0: 22; 0.3: 0 @bounce; 0.9: 0"),
                    clip("Restaurant_bowl_open", "0: 0; 0.5: 22 @back"))
    return _picture(mover.sprite, clips, at=(0, 22), depth=MOVER_DEPTH, component="AnimationEffect", _PlayInterval=4)


def _racer(mover):
    facings = (("_up", 1), ("_down", -1), ("_up", -1), ("_down", 1))
    looks = (_picture(mover.sprite + ending, scale=(side, 1), depth=MOVER_DEPTH, field="_CarSprList") for ending,
             side in facings)
    number = int(mover.sprite[-1])
    return element("RacingCarMove", *looks, at=mover.path[0], _WayCount=number, _Speed=1.5 + 0.2 * number)


def _plane(mover):
    return element("PlaneSimpleComponent",
                   element("TweenPosition", curve="inOut", enabled=False, field="_TweenPosition"),
                   _picture(f"{mover.sprite}_parked", depth=MOVER_DEPTH, field="_StaticLook"),
                   _picture(f"{mover.sprite}_flying", layer=2, field="_MovingLook"))


_MOVERS = {
    "frames": lambda mover: _picture(f"{mover.sprite}1", flipbook(mover.sprite, 0.45), depth=2),
    "spin": lambda mover: _picture(mover.sprite, element("TweenRotation", by=-360, duration=24, repeat="loop"),
                                   depth=2),
    "track": lambda mover: _picture(mover.sprite, depth=2, field="_VehicleStoreBaseTrack"),
    "glide": lambda mover: _picture(mover.sprite, element("TweenPosition", curve="inOut", enabled=False),
                                    depth=MOVER_DEPTH,
                                    component="WayPointEffect", _Duration=4, _AniPoints=mover.path),
    "orbit": lambda mover: _picture(mover.sprite, depth=MOVER_DEPTH, component="MotionOfAnObject", ellipse_r_short=110,
                                    ellipse_r_long=36),
    "patrol": lambda mover: patrol(mover.sprite, mover.path, 0.3, depth=MOVER_DEPTH),
    "lid": _dish_lid,
    "race": _racer,
    "plane": _plane,
}


def _stages(design):
    """One object for each decoration stage. What a later stage replaces hides itself again."""
    stages = [element("Node", name=f"Stage{stage}", field="PotGoList") for stage in range(LAST_STAGE + 1)]
    pieces = [(piece, _picture(piece.sprite, name=piece.sprite, at=piece.offset, depth=depth))
              for depth, piece in enumerate(design.decorations, FIRST_PIECE_DEPTH)]
    pieces += [(mover, element("Node", _MOVERS[mover.kind](mover), name=mover.sprite, at=mover.offset))
               for mover in design.movers]
    for piece, made in pieces:
        if piece.last < LAST_STAGE:
            made.append(element("With", component="HiddenObject", _BuildingType=design.name, _StartLevel=piece.first,
                                _AttributionLevel=piece.last + 1))
        stages[piece.first].append(made)
    return stages


def _swaps(design):
    pieces = [_picture(name, at=swap.offset, depth=MOVER_DEPTH - slot, field=field) for slot,
              swap in enumerate(design.swaps)
              for name, field in ((swap.plain, "_PrimaryGoList"), (swap.upgraded, "_AdvancedGoList"))]
    return [element("ThemeParkPotHelper", *pieces, buildingType=design.name)] if pieces else []


def building(design, at):
    looks = (_picture(name, name=f"Look{look}", depth=1, field=field)
             for look, (name, field) in enumerate(zip(design.looks, ("LevelOneGo", "LevelTwoGo", "LevelThreeGo")), 1))
    return element("SortGroup", _picture(design.yard), *looks, *_stages(design), *_swaps(design), at=at, active=False,
                   name=f"{design.name}Building", component="BuildingPotHelper", buildingType=design.name)
