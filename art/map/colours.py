"""The colours of the ground, shared by its polygons and the sprites that lie on them."""

from kit.palette import (ASPHALT, BLUE, CORAL, GRASS, LEAF, ORANGE, PAVING, PURPLE, SAND, SEA, STONE, TEAL, WHITE, WOOD,
                         dark, light, mix)

TURF = mix(GRASS, LEAF, 0.26)
LAWN = light(TURF, 0.14)
WOODLAND = mix(GRASS, LEAF, 0.55)
# A cool middle tone: the buildings and the visitors are warm and light.
PAVEMENT = mix(STONE, PURPLE, 0.07)
FORECOURT = mix(PAVING, ORANGE, 0.12)
KERB = light(PAVING, 0.4)
PROMENADE = mix(mix(PAVING, WOOD, 0.3), CORAL, 0.2)
TRACK = mix(SAND, WOOD, 0.2)
SOIL = mix(WOOD, SAND, 0.25)
ROAD = ASPHALT
ROAD_EDGE = light(ASPHALT, 0.7)
PAINT = light(ASPHALT, 0.92)
BEACH = light(SAND, 0.12)
WET_SAND = mix(SAND, ORANGE, 0.14)
# From the beach outwards.
WATERS = [mix(light(SEA, 0.55), TEAL, 0.12), mix(light(SEA, 0.28), TEAL, 0.15), SEA, mix(SEA, BLUE, 0.22)]
FOAM = mix(WHITE, SEA, 0.06)
PLANK = light(WOOD, 0.3)
PLANK_GAP = dark(WOOD, 0.05)
