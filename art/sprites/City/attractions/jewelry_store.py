"""The jewellery store: a marble casket crowned with a giant diamond."""

from kit.iso import door, window, windows
from kit.palette import PINK, PURPLE, RED, SKY, TEAL, WHITE, light, mix
from kit.pen import arc, shaded, spread
from sprites.City.attractions.design import LOOK_STAGES, Design, Motion
from sprites.City.parts import emblems, facade, props
from sprites.City.parts.colours import GLOW, GOLD, MARBLE

VELVET = mix(PURPLE, "#4A2A9A", 0.4)
WALL = light(PURPLE, 0.72)
STONE_HEIGHTS = {1: 190, 2: 310, 3: 376}


def diamond(pic, colour=SKY):
    pic.lathe(0, 0, 0, [(0, 0), (46, 62)], [colour, shaded(colour, 0.7)], 8, cap=False)
    pic.lathe(0, 0, 62, [(46, 0), (28, 24)], [light(colour, 0.65), colour], 8)
    pic.line([(*p, 62) for p in arc(0, 0, 46, None, 135, 315, 4)], WHITE, 2)


def ring(pic, colour=SKY):
    pen = pic.upright()
    pen.ellipse(5, 48, 38, 42, None, stroke=shaded(GOLD, 1.4), width=15)
    pen.ellipse(-2, 46, 38, 42, None, stroke=GOLD, width=13)
    pen.line(arc(-2, 46, 39, 43, 120, 200, 8), GLOW, 4)
    pen.polygon([(-16, 86), (16, 86), (30, 112), (-30, 112)], GOLD, stroke=GOLD, width=5)
    diamond(pic.at(0, 0, 84, 0.9), colour)


def cushion(pic, u, v, z):
    pic.block(u, v, z, 84, 84, 8, GOLD, radius=12)
    pic.block(u, v, z + 8, 76, 76, 12, RED, radius=16)


def showcase(wall, x, colour):
    window(wall, x, 18, 34, 54, GOLD, (VELVET, PURPLE), arched=True)
    emblems.gem(wall.lit().at(x, 42, 0.28), colour)


def draw(pic, look):
    du, dv = (200, 176) if look == 1 else (200, 210) if look == 2 else (246, 216)
    walls = facade.storey(pic, -100, -70, 0, du, dv, 94, WALL, base=VELVET)
    for x, colour in zip(spread(6, dv - 6, 3), (PINK, SKY, TEAL)):
        showcase(walls.left, x, colour)
    for x in (30, 170, 220)[:3 if look == 3 else 2]:
        showcase(walls.right, x, GLOW)
    for x in (0, *spread(6 + (dv - 12) / 6, dv - 6 - (dv - 12) / 6, 2), dv):
        walls.left.rect(max(0, min(x - 4, dv - 8)), 12, 8, 80, WHITE)
    door(walls.right, 100, 0, 44, 66, VELVET, GOLD, arched=True)
    pic.box(-103, -73, 88, du + 6, dv + 6, 6, GOLD)
    top = facade.slab(pic, -100, -70, 94, du, dv, WHITE, light(PURPLE, 0.35))
    if look == 1:
        cushion(pic, 0, 18, top)
        diamond(pic.at(0, 18, top + 16, 1.2))
    else:
        u, v, width, depth = -70, -36, du - 60, dv - 64
        upper = facade.storey(pic, u, v, top, width, depth, 58, WALL)
        for wall in upper[:2]:
            windows(wall, round(wall.width / 40), 12, 20, 36, frame=GOLD, arched=True)
        pic.hip_roof(u - 6, v - 6, top + 58, width + 12, depth + 12, 22, VELVET, inset=24)
        middle, roof = (u + width / 2, v + depth / 2), top + 84
        if look == 3:
            pic.cylinder(*middle, roof, 46, 26, GOLD, top=RED)
            for (x, y), jewel in zip(arc(*middle, 46, None, 150, 300, 4), (RED, TEAL, PINK, TEAL, RED)):
                point = pic.upright(x, y, roof)
                point.polygon([(-13, 24), (13, 24), (0, 48)], GOLD)
                point.circle(0, 49, 4.5, WHITE)
                point.ball(0, 13, 6, jewel)
            ring(pic.at(*middle, roof + 30, 1.15))
        else:
            ring(pic.at(*middle, roof - 2))
    corners = [(du - 108, -62), (-92, dv - 78), (-92, -62)]
    for (u, v), colour in zip(corners, (TEAL, TEAL, PINK)):
        pic.cylinder(u, v, top, 8, 8, GOLD)
        diamond(pic.at(u, v, top + 5, 0.14 + 0.08 * look), colour)
    facade.steps(pic, 0, -74, 92, 2)
    for u in (38, -38):
        facade.column(pic, u, -84, 0, 86, trim=GOLD)
    pic.box(-48, -94, 86, 96, 24, 8, WHITE)
    gable = pic.gable_roof(-46, -92, 94, 92, 24, 26, VELVET, WHITE, along="v", eaves=4)
    emblems.gem(gable.lit().at(46, 10, 0.2), PINK)


def glints(frame):
    def draw_glints(pic):
        for x, y, size in (((-44, 14, 17), (30, -22, 9)), ((46, 16, 15), (-16, -20, 10)))[frame - 1]:
            emblems.sparkle(pic.upright(), x, y, size)

    return draw_glints


def ring_box(pic):
    pic.shadow(-24, -22, 48, 44, 40)
    pic.box(-24, 18, 20, 48, 8, 44, RED, radius=3).right.rect(5, 5, 38, 34, light(PINK, 0.6), 5)
    pic.box(-24, -22, 0, 48, 44, 22, RED, radius=6).top.rect(4, 4, 40, 36, WHITE, 5)
    ring(pic.at(0, -2, 18, 0.32), PINK)


def pearl_shell(pic):
    pen = props.plinth(pic, 14, 36)
    for turn in (-56, 56, -28, 28, 0):
        pen.at(0, 2, turn=turn).ellipse(0, 24, 11, 24, light(PINK, 0.4), stroke=PINK, width=2)
    pen.ellipse(0, 3, 30, 11, light(PINK, 0.2), stroke=PINK, width=2)
    pen.ball(0, 16, 13, MARBLE)


def crystals(pic):
    pic.round_shadow(0, 0, 22, 30)
    pic.cylinder(0, 0, 0, 25, 7, GOLD, top=VELVET)
    for u, v, radius, height, colour in ((4, 6, 11, 56, PURPLE), (-12, 8, 8, 34, TEAL), (10, -11, 8, 30, PINK),
                                         (-8, -9, 6, 18, SKY)):
        pic.lathe(u, v, 7, [(radius * 0.7, 0), (radius, height), (0, height + radius * 1.6)], [colour, light(colour)],
                  6, cap=False)


DESIGN = Design("JewelryStore", PURPLE, GOLD, light(PURPLE, 0.82), emblems.gem, draw, (ring_box, pearl_shell, crystals),
                tuple(Motion("frames", f"jewelry_glint_{look}_",
                             (23 * (look == 3), 18 if look == 1 else 38, STONE_HEIGHTS[look]),
                             {str(frame): glints(frame) for frame in (1, 2)}, *stages)
                      for look, stages in LOOK_STAGES.items()))
