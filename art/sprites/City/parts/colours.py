"""Materials of the city, mixed from the palette."""

from kit.palette import BLUE, CORAL, INK, ORANGE, PINK, PURPLE, SAND, SEA, SKY, SUN, TEAL, WHITE, WOOD, mix

GOLD = mix(SUN, ORANGE, 0.25)
GLOW = mix(SUN, WHITE, 0.6)
THATCH = mix(SUN, WOOD, 0.4)
TIMBER = mix(WOOD, "#753A0B", 0.5)
CARDBOARD = mix(WOOD, SAND, 0.4)
TYRE = mix(INK, "#20202A", 0.5)
MARBLE = mix(WHITE, SKY, 0.08)
WATER = mix(SEA, "#6FF0F0", 0.5)
PANE = mix(SKY, BLUE, 0.22)
LAMPLIT = ("#FFAE45", "#FFE590")
PARTY = (CORAL, SUN, TEAL, BLUE, PINK, PURPLE)
