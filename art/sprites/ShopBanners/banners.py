"""The scenes behind the shop's three packs: a beach by day, the sea bed, and the pier by night."""

import random

from kit.palette import (CORAL, CREAM, INK, LEAF, ORANGE, PINK, PURPLE, SAND, SEA, SKY, SUN, TEAL, WHITE, WOOD, light,
                         mix)
from kit.ui.drawing import Drawing, edge, shade
from kit.ui.paths import box, disc, oval, polar, polygon, star, twinkle, wedge

WIDTH, HEIGHT = 1020, 600
FACE = box(14, 14, WIDTH - 28, HEIGHT - 42, 34)


def banner(scene, frame):
    d = Drawing(WIDTH, HEIGHT)
    d.fill(box(4, 12, WIDTH - 8, HEIGHT - 12, 46), INK, 0.2)
    d.solid(box(2, 2, WIDTH - 4, HEIGHT - 12, 46), frame, depth=6, outline=4)
    with d.inside(FACE):
        scene(d)
    d.line(FACE, edge(frame), 3.5)
    return d.svg()


def swell(y, height, length, shift=0):
    """Everything below a wavy line."""
    crests = f"t{length} 0" * (WIDTH // length + 3)
    return f"M{-length - shift} {y}q{length / 2} {-height} {length} 0{crests}V{HEIGHT}H{-length - shift}Z"


def glow(d, x, y, radius, colour, opacity):
    d.fill(disc(x, y, radius), d.gradient((0, colour, opacity), (1, colour, 0), radial=True))


def rays(d, x, y, opacity):
    for start in range(0, 360, 20):
        d.fill(wedge(x, y, WIDTH, start, start + 9), WHITE, opacity)


def cloud(d, x, y, zoom):
    with d.moved(x, y, zoom):
        for puff in (box(-70, 0, 140, 30, 15), disc(-26, 2, 22), disc(10, -6, 28), disc(40, 8, 18)):
            d.fill(puff, WHITE)


def palm(d):
    d.tube("M0 0Q-6-150-60-290", WOOD, 24)
    for step in range(1, 8):
        d.line(f"M{-step * step * 0.8 - 12:.0f} {-step * 36}q10 6 20-2", shade(WOOD, 0.35), 3)
    for turn, mirror in ((40, False), (40, True), (-48, False), (-48, True), (-4, False), (-4, True)):
        with d.moved(-60, -292, 1, -turn if mirror else turn, mirror):
            d.solid("M0 0C30-46 100-44 132 18L104 2L100 16L78-4L70 12L50-6L40 10Z", LEAF, depth=5)
    for x, y in ((-72, -280), (-50, -276)):
        d.solid(disc(x, y, 13), "#8A5230", depth=3)


def sandcastle(d):
    wall = "#F2C978"
    d.tube("M0-110V-150", WOOD, 2)
    d.solid(polygon((2, -152), (36, -140), (2, -128), blunt=3), CORAL, depth=2)
    for x, height in ((0, 112), (-48, 72), (48, 72)):
        d.solid(f"M{x - 30} 0L{x - 25} {-height}h12v11h7v-11h12v11h7v-11h12L{x + 30} 0Z", wall, depth=6)
    d.fill(box(-12, -36, 24, 35, 12, 0) + box(-6, -80, 12, 20, 6, 0), shade(wall, 0.5))


def starfish(d, x, y, colour):
    with d.moved(x, y, 1, 18):
        d.solid(star(0, 0, 30, 0.45, blunt=8), colour, depth=3)
        d.fill("".join(disc(*polar(0, 0, 11, tip * 72), 2) for tip in range(5)), CREAM)


def shell(d, x, y, colour):
    with d.moved(x, y, 1, -14):
        d.solid("M-9 20L-26-4Q-24-26 0-26T26-4L9 20Z", colour, depth=3)
        d.line("M0 16V-20M-4 16L-15-14M4 16L15-14", shade(colour, 0.3), 2.4)


def beach(d):
    d.fill(FACE, d.gradient("#2FA5F2", light(SKY, 0.5), CREAM))
    rays(d, 720, 150, 0.13)
    glow(d, 720, 150, 240, "#FFF6C4", 0.95)
    d.fill(disc(720, 150, 56), "#FFF09A")
    for place in ((620, 178, 0.8), (830, 78, 0.7), (70, 200, 0.8)):
        cloud(d, *place)
    d.fill(box(0, 236, WIDTH, 200), d.gradient("#1C9AD8", light(TEAL, 0.45)))
    d.line("M60 256h60M300 252h90M660 250h120M690 266h60M500 280h50M880 284h70", WHITE, 4, 0.6)
    d.fill(swell(322, 16, 150, 20), WHITE)
    d.fill(swell(334, 16, 150, 26), shade(SAND, 0.08))
    d.fill(swell(350, 14, 190), d.gradient(light(SAND), SAND))
    d.fill(swell(508, 30, 340, 90), shade(SAND, 0.07))
    with d.moved(1010, 400):
        palm(d)
    with d.moved(104, 572, 0.72):
        sandcastle(d)
    starfish(d, 250, 534, CORAL)
    shell(d, 772, 530, PINK)
    with d.moved(912, 518, 1, 24):
        d.solid(disc(0, 0, 42), WHITE, depth=5)
        for start, colour in ((0, CORAL), (120, SEA), (240, SUN)):
            d.fill(wedge(0, 0, 40, start, start + 60), colour)
        d.facet(disc(0, 0, 9), WHITE, edge(WHITE))


def fish(d, x, y, zoom, colour, mirror=False):
    with d.moved(x, y, zoom, mirror=mirror):
        d.solid(polygon((24, 0), (58, -24), (52, 0), (58, 24), blunt=5), shade(colour, 0.1), depth=2)
        d.solid(oval(0, 0, 38, 25), colour, depth=5)
        d.line("M-4-21Q-10 0-4 21M16-18Q11 0 16 18", WHITE, 6)
        d.fill(disc(-22, -5, 4), INK)


def coral(d, x, y, zoom, colour):
    with d.moved(x, y, zoom):
        d.tube("M0 0V-110M0-30Q-42-34-42-82M0-52Q38-54 40-98M-38-56Q-66-60-68-88M26-60Q62-50 66-72", colour, 17)


def sea_bed(d):
    d.fill(FACE, d.gradient("#38D3DC", "#1685CF", "#17569F"))
    for x in range(60, WIDTH, 190):
        d.fill(polygon((x, 0), (x + 80, 0), (x - 20, 520), (x - 170, 520)), d.gradient((0, WHITE, 0.3), (1, WHITE, 0)))
    d.fill(swell(400, 90, 260, 120), "#135FA8", 0.55)
    for x, height in ((36, 250), (72, 170), (486, 150), (950, 200), (988, 280)):
        d.tube(f"M{x} 480q-22 {-height / 6:.0f} 0 {-height / 3:.0f}" + f"t0 {-height / 3:.0f}" * 2,
               mix(LEAF, TEAL, 0.4), 15)
    d.fill(swell(440, 26, 300, 40), d.gradient(light(SAND), mix(SAND, SEA, 0.25)))
    d.fill(swell(530, 24, 260, 150), mix(SAND, WOOD, 0.2), 0.5)
    coral(d, 70, 590, 0.95, PINK)
    coral(d, 975, 600, 0.8, ORANGE)
    starfish(d, 470, 540, CORAL)
    fish(d, 690, 96, 0.85, ORANGE)
    fish(d, 764, 160, 0.55, SUN)
    fish(d, 84, 184, 0.6, PINK, mirror=True)
    dice = random.Random(3)
    for _ in range(22):
        x, y, radius = dice.randint(30, 990), dice.randint(120, 400), dice.randint(4, 13)
        d.fill(disc(x, y, radius), WHITE, 0.18)
        d.line(disc(x, y, radius), WHITE, 2, 0.5)


def firework(d, x, y, radius, colour):
    glow(d, x, y, radius * 1.5, colour, 0.4)
    for angle in range(0, 360, 24):
        d.line("M{:.0f} {:.0f}L{:.0f} {:.0f}".format(*polar(x, y, radius * 0.35, angle),
                                                     *polar(x, y, radius * 0.8, angle)), colour, 4)
        d.fill(disc(*polar(x, y, radius, angle), 3.5), light(colour, 0.6))


def big_wheel(d, x, y, radius):
    frame = mix(PURPLE, PINK, 0.45)
    d.line(f"M{x - 60} 440L{x} {y}L{x + 60} 440", frame, 9, 0.7)
    d.line(disc(x, y, radius) + disc(x, y, radius * 0.6), frame, 5, 0.7)
    for index in range(12):
        rim = polar(x, y, radius, index * 30)
        d.line("M{} {}L{:.0f} {:.0f}".format(x, y, *rim), frame, 3, 0.7)
        d.fill(box(rim[0] - 12, rim[1], 24, 22, 4, 10), (SUN, SKY, PINK)[index % 3], 0.85)


def pier(d):
    d.fill(FACE, d.gradient("#241A66", "#6637B8", "#F07AA8", "#FFC58A"))
    dice = random.Random(5)
    for _ in range(46):
        d.fill(twinkle(dice.randint(20, 1000), dice.randint(20, 280), dice.randint(3, 9)), WHITE, 0.8)
    for place in ((700, 92, 66, SUN), (790, 178, 44, SKY), (62, 232, 48, PINK)):
        firework(d, *place)
    big_wheel(d, 930, 296, 112)
    d.fill(box(0, 372, WIDTH, 80), d.gradient("#7A4CC4", "#39308F"))
    d.line("M40 386h90M330 394h120M560 384h70M760 396h130", "#FFD9B0", 4, 0.6)
    deck = "#8A4F7D"
    d.fill(box(0, 416, WIDTH, 190), d.gradient(light(deck, 0.2), shade(deck, 0.25)))
    for x in range(-500, 1600, 120):
        d.line(f"M{510 + (x - 510) * 0.62:.0f} 418L{x} 600", shade(deck, 0.5), 3, 0.6)
    d.line(f"M0 417H{WIDTH}", light(deck, 0.5), 5)
    for x in range(30, WIDTH, 80):
        glow(d, x, 417, 24, SUN, 0.7)
        d.fill(disc(x, 417, 6), "#FFF6C4")


def sprites():
    yield "pack_beach", banner(beach, CORAL)
    yield "pack_sea_bed", banner(sea_bed, light(SKY, 0.3))
    yield "pack_pier", banner(pier, SUN)
