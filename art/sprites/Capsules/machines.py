"""The three capsule machines, their glass globes and the capsules."""

from dataclasses import dataclass

from kit.palette import CORAL, CREAM, INK, RED, SUN, WHITE, dark, light
from toykit.vinyl import (GOLD, SNOW, STEEL, ball, block, crown, document, dot, line, moved, paint, pair, shine, solid,
                          spot, star, star_path, turned)

ZOOM = 2
#: The capsule window shows machine and capsules half as large again.
CRISP = 'data-scale="1.4"'
WIDTH, HEIGHT = 300, 420
GLOBE = 94
#: The node that holds globe and capsules stands this many design units above the machine's centre.
GLOBE_LIFT = 60
CAPSULES = {"blue": "#45ADF5", "pink": "#F06FD0", "yellow": GOLD}


@dataclass
class Machine:
    name: str
    colour: str
    trim: str
    #: Where the game puts this machine's glass, in design units.
    glass: tuple


MACHINES = [Machine("normal", CORAL, CREAM, (9, 77)), Machine("epic", "#9A5CF0", "#E4ECF8", (9, 48)),
            Machine("legend", GOLD, RED, (21, 58))]


def topper(machine):
    if machine.name == "normal":
        return ball(0, -114, 12, SUN)
    return star(0, -120, 24, SUN) if machine.name == "epic" else crown(0, -104, 1.1)


def cabinet(machine, floor):
    """Drawn around the globe's centre, down to `floor`."""
    wings = pair(solid("M70 150Q128 140 130 60Q116 76 106 78Q112 64 110 50Q84 80 66 100Z", CREAM), axis=0)
    chute = (solid("M-36 0V-26Q-36-52 0-52Q36-52 36-26V0Z", machine.trim)
             + paint("M-26-2V-24Q-26-42 0-42Q26-42 26-24V-2Z", INK))
    lamps = (ball(x, 89, 5, SUN) for x in range(-60, 61, 24))
    return "".join([spot(0, floor, 118, 11, INK, 0.22), wings if machine.name == "legend" else "",
                    ball(0, 0, GLOBE, "#C9EEFF"), solid(f"M-72 90H72L92 {floor - 20}H-92Z", machine.colour),
                    line(f"M-62 116L-74 {floor - 44}", WHITE, 7, 0.4),
                    block(-104, floor - 26, 208, 26, 11, machine.trim), block(-84, 76, 168, 26, 12, machine.trim),
                    *lamps, ball(0, 142, 29, machine.trim), ball(0, 142, 20, STEEL),
                    turned(-30, 0, 142, block(-26, 135, 52, 14, 7, SNOW)), block(42, 122, 18, 34, 5, STEEL),
                    line("M51 130V148", INK, 4), paint(star_path(-47, 140, 12), WHITE, 0.85),
                    moved(0, floor - 26, chute), topper(machine),
                    solid("M-56 -76Q-48 -106 0 -106Q48 -106 56 -76Z", machine.colour),
                    block(-62, -83, 124, 13, 6, machine.trim)])


def glass(tint):
    return "".join([dot(100, 100, GLOBE - 4, tint, 0.1), line("M24 96Q26 56 52 40", WHITE, 9, 0.85),
                    dot(26, 114, 4.5, WHITE, 0.85), line("M178 108Q174 144 150 162", WHITE, 5, 0.55)])


def coloured_half(colour):
    return solid("M6 50A44 44 0 0 1 94 50Z", colour) + shine(30, 24, 9) + block(3, 45, 94, 9, 4, dark(colour, 0.1))


def white_half():
    return solid("M6 50A44 44 0 0 0 94 50Z", SNOW) + paint(star_path(50, 73, 11), STEEL, 0.6)


def sprites():
    for number, machine in enumerate(MACHINES, 1):
        x = WIDTH / 2 + machine.glass[0] / ZOOM
        y = HEIGHT / 2 - (machine.glass[1] + GLOBE_LIFT) / ZOOM
        yield (f"{machine.name}_gashapon_machine",
               document(WIDTH, HEIGHT, moved(x, y, cabinet(machine, HEIGHT - 14 - y)), zoom=ZOOM, attributes=CRISP))
        yield f"glass_{number}", document(200, 200, glass(light(machine.colour, 0.6)), zoom=ZOOM)
    for name, colour in CAPSULES.items():
        yield f"{name}_ball_icon", document(100, 100, white_half(), coloured_half(colour), zoom=3, attributes=CRISP)
        yield f"{name}_half_icon", document(100, 100, coloured_half(colour), zoom=3, attributes=CRISP)
    yield "white_half_icon", document(100, 100, white_half(), zoom=3, attributes=CRISP)
