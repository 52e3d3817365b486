"""The stock exchange: a temple of money, with towers that rise like a bar chart."""

from kit.iso import door, windows
from kit.palette import BLUE, CORAL, CREAM, GRASS, INK, LEAF, NAVY, SAND, SKY, STONE, SUN, TEAL, WHITE, light, mix
from kit.pen import shaded, spread
from sprites.City.attractions.design import Design, Motion
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.aircraft import helicopter, rotor
from sprites.City.parts.colours import GLOW, GOLD, MARBLE
from sprites.City.parts.figures import GUARD, person

TOWER_FLOOR = 36
TOWER_FLOORS = {2: (6, 5, 4), 3: (9, 7, 5)}
PAD = (108, 110, TOWER_FLOORS[3][0] * TOWER_FLOOR + 14)


def ticker(wall, y):
    wall.rect(0, y, wall.width, 16, INK)
    for i, x in enumerate(spread(4, wall.width - 4, round(wall.width / 28))):
        rise, colour = (-1, CORAL) if i % 4 == 2 else (1, GRASS)
        wall.lit().polygon([(x - 11, y + 8 - 4 * rise), (x - 2, y + 8 - 4 * rise), (x - 6.5, y + 8 + 4 * rise)], colour)
        wall.lit().rect(x, y + 6, 10, 4, colour)


def towers(pic, look):
    for u, floors, glass in zip((68, -14, -96), TOWER_FLOORS[look], (mix(SKY, BLUE, 0.5), mix(SKY, TEAL, 0.4), SKY)):
        pic.shadow(u, 70, 80, 80, 110)
        for floor in range(floors):
            facade.glass_storey(pic, u, 70, floor * TOWER_FLOOR, 80, 80, TOWER_FLOOR - 4, glass=glass, bay=20)
            pic.box(u - 1, 69, (floor + 1) * TOWER_FLOOR - 4, 82, 82, 4, WHITE)
        top = facade.slab(pic, u, 70, floors * TOWER_FLOOR, 80, 80, GOLD, light(STONE, 0.4), over=2)
        if look == 3 and u == 68:
            pic.cylinder(*PAD[:2], top, 46, 4, NAVY)
            pad = pic.floor(PAD[2], *PAD[:2])
            pad.circle(0, 0, 36, None, stroke=SUN, width=4)
            pad.star(0, 0, 22, WHITE)


def draw(pic, look):
    if look > 1:
        towers(pic, look)
    dv = 170 if look == 1 else 122
    walls = facade.storey(pic, -100, -52, 0, 200, dv, 100, mix(CREAM, SAND, 0.4), base=STONE)
    windows(walls.left, round(dv / 42), 22, 20, 48, panes=2, arched=True)
    door(walls.right, 100, 8, 40, 60, GOLD, arched=True)
    ticker(walls.left, 80)
    pic.box(-104, -90, 0, 208, 38, 4, MARBLE)
    pic.box(-100, -84, 4, 200, 32, 4, MARBLE)
    for u in (90, 62, 34, -34, -62, -90):
        facade.column(pic, u, -74, 8, 78, trim=GOLD if look == 3 else MARBLE, radius=7)
    frieze = pic.box(-102, -84, 86, 204, 32, 18, MARBLE)
    ticker(frieze.right, 1)
    gable = pic.gable_roof(-102, -84, 104, 204, dv + 32, 46, GOLD if look == 3 else mix(TEAL, LEAF, 0.4), MARBLE,
                           along="v")
    for v in spread(-70, dv - 60, 3):
        skylight = [(u, v + side, 110 + 46 * (u + 102) / 102) for u,
                    side in ((-84, -12), (-52, -12), (-52, 12), (-84, 12))]
        pic.face(skylight, SKY, stroke=WHITE, width=2.5)
    emblems.coin(gable.lit().at(102, 20, 0.36))
    if look == 1:
        pic.block(0, 34, 140, 62, 62, 30, MARBLE)
        pic.cylinder(0, 34, 170, 28, 6, GOLD)
        facade.badge(pic.upright(0, 34, 176), 0, 50, 50, emblems.chart, GOLD)
    else:
        emblems.arrow(pic.right(-10, 62, 170 + 20 * look).lit().at(0, 0, 1.2 + 0.25 * look))


def bull(pic):
    pic.shadow(-32, -16, 64, 32, 30)
    pic.block(0, 0, 0, 66, 32, 12, MARBLE)
    pen = pic.upright(0, 0, 12)
    for x, foot, tone in ((-8, -4, shaded(GOLD)), (22, 28, shaded(GOLD)), (-14, -20, GOLD), (16, 17, GOLD)):
        pen.line([(x, 22), (foot, foot * 0.3 + 2)], tone, 8)
    pen.path("M27 34 Q40 38 35 52", None, stroke=GOLD, width=3)
    pen.path("M-22 18 Q-30 50 -6 48 Q10 42 24 42 Q36 32 24 18 Z", (shaded(GOLD, 0.6), SUN))
    pen.path("M-44 52 Q-52 34 -28 35 Q-4 34 -12 52", None, stroke=shaded(GOLD, 2.2), width=5.5)
    pen.ellipse(-28, 27, 11, 12, GOLD, stroke=shaded(GOLD), width=1.5)
    pen.ellipse(-29, 19, 8, 5.5, shaded(GOLD))
    pen.circle(-29, 13, 3.6, None, stroke=GLOW, width=1.8)
    for x in (-33, -24):
        pen.circle(x, 30, 1.6, INK)


def coin_stacks(pic):
    pic.round_shadow(0, 0, 26, 26)
    for u, v, count in ((12, 12, 8), (14, -14, 3), (-14, 8, 5)):
        for i in range(count):
            pic.cylinder(u + i % 2, v, i * 6, 13, 5, GOLD)
    emblems.coin(pic.upright(-14, -16, 15).at(0, 0, 0.32))


def chart_screen(pic):
    board = props.panel(pic, 56, 48, 26, NAVY)
    board.rect(-25, -21, 50, 42, WHITE, 2)
    emblems.chart(board.at(0, 0, 0.4))


def private_flight(flying):
    def draw_flight(pic):
        small = pic.at(0, 0, 0, 0.55)
        helicopter(small, NAVY, GOLD)
        rotor(small.at(0, 0, 128), 20, flying)

    return draw_flight


DESIGN = Design("StockExchange", LEAF, NAVY, light(STONE, 0.6), emblems.chart, draw, (bull, coin_stacks, chart_screen),
                (Motion("plane", "exchange_plane", PAD,
                        {"_parked": private_flight(False), "_flying": private_flight(True)}, first=16),
                 Motion("patrol", "exchange_guard_", (0, -140, 0),
                        {"1": lambda pic: person(pic.upright(), GUARD, False),
                         "2": lambda pic: person(pic.upright(), GUARD)},
                        first=6, path=((-22, 0), (22, 0)))))
