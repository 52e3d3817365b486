"""The game's one palette. Light comes from the upper left: `tones` gives a solid's three faces."""

INK = "#27405F"
WHITE = "#FFFFFF"
CREAM = "#FFF7E4"
SAND = "#F8E3AE"
SUN = "#FFCE3D"
ORANGE = "#FF9A3C"
CORAL = "#FF6B5E"
RED = "#E5484D"
PINK = "#FF93B8"
PURPLE = "#9370E8"
NAVY = "#35548F"
BLUE = "#3F8FEA"
SKY = "#8FD8FA"
SEA = "#35BDE3"
TEAL = "#22C1AE"
MINT = "#A3EBCB"
GRASS = "#9BD868"
LEAF = "#4DB65B"
WOOD = "#C98D57"
BROWN = "#753A0B"
PAVING = "#F1E7D3"
STONE = "#C3CBD6"
ASPHALT = "#6E7B91"


def mix(colour, other, amount):
    """`colour` moved by the fraction `amount` towards `other`."""
    channels = (int(colour[i:i + 2], 16) * (1 - amount) + int(other[i:i + 2], 16) * amount for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def light(colour, amount=0.25):
    return mix(colour, "#FFFDF0", amount)


def dark(colour, amount=0.22):
    """Shade is tinted blue by the sky rather than black."""
    return mix(colour, "#2B3A78", amount)


def tones(colour):
    """Top, left and right face."""
    return light(colour), colour, dark(colour)
