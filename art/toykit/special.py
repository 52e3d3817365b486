"""Toys 43 to 55, which belong to no attraction."""

from kit.palette import (BLUE, CORAL, CREAM, GRASS, INK, MINT, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SEA, SKY, SUN,
                         TEAL, WHITE, WOOD, dark)
from toykit.vinyl import (GOLD, SLATE, SNOW, STEEL, arms, ball, block, coin, crown, dot, edge, egg, eye, face, hoop,
                          legs, line, paint, pair, patch, polar, puffs, shine, solid, sparkle, spot, star, tube, turned,
                          wheel)


def doughnut():
    dough = "#EDB06A"
    sprinkles = (turned(a * 3, *polar(100, 92, r, a), line("M{:.0f} {:.0f}h7".format(*polar(100, 92, r, a)), c, 4))
                 for a, r, c in ((0, 52, SUN), (28, 44, WHITE), (52, 52, TEAL), (84, 46, SUN), (275, 50, WHITE),
                                 (300, 40, TEAL), (340, 42, PURPLE)))
    return [legs(dough, TEAL), arms(dough, 112, 64), ball(100, 96, 70, dough),
            puffs(PINK, *((*polar(100, 93, 46, a), 16) for a in range(0, 360, 30))), dot(100, 92, 52, PINK),
            ball(100, 78, 17, dough), dot(100, 80, 10, edge(dough)), *sprinkles, shine(64, 54, 8, -45),
            face(100, 114, 1.25)]


def helicopter():
    return [tube("M56 180H156Q168 180 172 170M84 158L78 180M134 158L140 180", STEEL, 6),
            solid("M66 100L16 88L14 102L66 138Z", GOLD), ball(20, 88, 14, SNOW),
            line("M12 80L28 96M28 80L12 96", CORAL, 4), block(106, 38, 14, 28, 3, SLATE), egg(68, 36, 44, 7, CORAL),
            egg(156, 36, 40, 7, CORAL), ball(113, 34, 9, GOLD), egg(116, 112, 64, 52, GOLD),
            solid("M100 76Q156 60 174 112Q176 136 132 136Q92 136 100 76Z", "#C9EEFF"), face(135, 104, 0.95),
            line(hoop(149, 104, 11), "#E08A12", 2.6), shine(78, 84, 9, -45), coin(78, 124, 12)]


def armchair():
    return [pair(block(44, 168, 16, 20, 4, WOOD)), solid("M44 130V62Q44 22 100 22Q156 22 156 62V130Z", CORAL),
            *(dot(x, y, 3, dark(CORAL)) for x, y in ((76, 48), (100, 42), (124, 48))),
            block(40, 144, 120, 30, 8, dark(CORAL, 0.1)), block(52, 122, 96, 28, 12, CREAM),
            pair(block(22, 108, 32, 66, 12, CORAL), ball(36, 110, 19, CORAL), dot(36, 110, 5, GOLD)),
            shine(62, 48, 9, -50), face(100, 82, 1.3, "sleepy")]


def duck():
    return [egg(100, 178, 86, 11, SEA),
            solid("M16 100Q40 122 76 112H140Q174 126 166 154Q158 182 96 182Q16 182 16 100Z", SUN),
            solid("M54 134Q84 124 108 138Q104 166 76 162Q58 156 54 134Z", GOLD),
            solid("M150 72Q172 78 188 72Q190 100 150 98Z", ORANGE), ball(118, 76, 43, SUN),
            line("M160 86Q174 90 184 83", edge(ORANGE), 2), eye(134, 72, 1.5), spot(118, 92, 9, 6, CORAL, 0.6),
            turned(-16, 108, 38, solid("M84 38Q86 12 108 12Q130 12 132 38Z", SNOW), block(76, 30, 64, 15, 6, SNOW),
                   line("M82 38H134", BLUE, 4)),
            shine(90, 64, 7, -65)]


def lucky_cat():
    return [block(36, 174, 128, 15, 7, RED), tube("M138 130Q166 118 164 80", SNOW, 22), dot(164, 80, 6, PINK),
            egg(98, 142, 47, 38, SNOW), pair(egg(68, 172, 17, 10, SNOW), axis=98),
            pair(solid("M50 58L50 14Q72 18 86 36Z", SNOW), paint("M56 44V23Q68 27 76 36Z", CORAL), axis=98),
            egg(98, 72, 54, 43, SNOW), paint("M112 32Q140 38 148 60Q120 64 112 32Z", ORANGE),
            tube("M64 109Q98 126 132 109", RED, 6), face(98, 72, 1.3, "glee"), spot(98, 77, 3.6, 2.6, CORAL),
            pair(line("M34 74L54 78M36 90L55 85", SLATE, 2), axis=98), coin(98, 148, 24), egg(68, 142, 13, 11, SNOW),
            ball(98, 121, 7, GOLD)]


def moon():
    return [solid("M108 24A74 74 0 1 0 178 126A58 58 0 0 1 108 24Z", SUN),
            solid("M56 42Q84 -4 136 12Q156 20 160 44Q140 28 118 36Z", BLUE), tube("M54 46Q84 26 116 36", SNOW, 11),
            ball(161, 48, 10, SNOW), face(69, 106, 0.95, "sleepy"), dot(116, 150, 6, ORANGE, 0.4),
            puffs(SNOW, (44, 172, 15), (70, 168, 19), (100, 174, 14), (126, 172, 16), (150, 177, 11)),
            star(150, 88, 15, CREAM)]


def builder_crab():
    return [pair(tube("M56 150L28 160L24 180M66 162L50 172L50 184", CORAL, 7), tube("M52 128Q26 122 28 92", CORAL, 9),
                 solid("M28 98Q0 90 10 52L28 72L42 48Q60 88 28 98Z", CORAL)),
            egg(100, 136, 60, 42, CORAL), solid("M58 102Q58 54 100 54Q142 54 142 102Z", SUN),
            block(91, 48, 18, 52, 6, GOLD), block(48, 96, 104, 13, 6, SUN), shine(74, 74, 7, -55), face(100, 134, 1.3)]


def traffic_light():
    return [legs(SLATE, SUN, spread=15), arms(SLATE, 122, 34),
            pair(*(solid(f"M68 {y}H46Q50 {y + 20} 68 {y + 24}Z", SLATE) for y in (26, 66))),
            block(62, 10, 76, 160, 22, NAVY), ball(100, 36, 17, RED), ball(100, 76, 17, SUN), ball(100, 130, 31, GRASS),
            shine(93, 29, 4), shine(93, 69, 4), face(100, 127, 0.88)]


def skating_turtle():
    skin = "#A5DE72"
    skates = (tube(f"M{x} 134V158", skin, 17) + wheel(x - 9, 181, 8, SUN) + wheel(x + 15, 181, 8, SUN)
              + solid(f"M{x - 14} 174V154H{x + 11}V160Q{x + 26} 162 {x + 24} 174Z", CORAL)
              for x in (54, 116))
    return [line("M6 70H34M2 90H22", SKY, 5), *skates, solid("M30 124L8 122L28 138Z", skin),
            solid("M26 130Q26 58 84 58Q140 58 140 130Z", TEAL),
            line("M68 82H100L110 104L98 124H70L58 104ZM68 82L60 66M100 82L108 66M58 104H32M110 104H136",
                 dark(TEAL, 0.35)),
            block(20, 124, 126, 15, 7, SAND), ball(154, 88, 36, skin), tube("M123 72Q154 58 185 72", RED, 7),
            face(157, 90, 0.95), shine(50, 84, 7, -50)]


def bus():
    riders = (block(x, 46, 32, 30, 7, SKY) + ball(x + 16, 65, 9, c) + pair(dot(x + 12.5, 64, 1.6, INK), axis=x + 16)
              for x, c in ((24, SUN), (64, PINK), (104, MINT), (144, CREAM)))
    return [block(44, 16, 44, 20, 5, WOOD), block(94, 22, 54, 14, 7, TEAL), block(12, 32, 176, 134, 22, ORANGE),
            *riders, patch(13.5, 84, 173, 10, 0, CREAM), block(22, 102, 30, 32, 7, SKY), block(60, 102, 30, 32, 7, SKY),
            face(138, 118, 1.15), block(6, 152, 188, 12, 6, STEEL), wheel(52, 168, 20), wheel(148, 168, 20)]


def megaphone():
    return [legs(PURPLE, SUN, top=130, spread=20),
            turned(-12, 90, 100, block(12, 74, 34, 52, 13, PURPLE),
                   solid("M38 66Q100 62 144 28V170Q100 140 38 134Z", SNOW), egg(146, 99, 19, 72, PURPLE),
                   spot(149, 99, 10, 58, edge(PURPLE)), egg(150, 99, 8, 15, SUN), face(86, 96, 1.15, "glee")),
            line("M174 52L188 40M180 82L195 79M182 112L195 117", ORANGE, 5)]


def trophy():
    return [pair(tube("M56 50H26Q20 98 66 104", GOLD, 8)), solid("M88 122H112Q110 150 128 160H72Q90 150 88 122Z", GOLD),
            block(54, 158, 92, 30, 7, PURPLE), patch(80, 167, 40, 12, 3, SUN), star(100, 22, 20, CREAM),
            solid("M48 40H152Q156 130 100 132Q44 130 48 40Z", GOLD), block(42, 32, 116, 14, 7, GOLD),
            shine(62, 68, 10, -85), face(102, 80, 1.25, "cool"), sparkle(170, 136, 14, SUN)]


def whale_king():
    hide = "#4FA8F5"
    return [solid("M146 150Q170 132 164 98Q140 92 140 66Q162 68 171 82Q178 66 196 64Q200 92 182 100Q192 160 140 172Z",
                  hide),
            solid("M8 126Q8 56 80 56Q148 56 158 130Q160 180 84 180Q8 180 8 126Z", hide),
            paint("M13 146Q80 166 154 146Q144 178 84 178Q26 178 13 146Z", CREAM),
            line("M50 158L54 174M80 160V177M110 158L106 175", SAND),
            solid("M118 134Q146 134 148 160Q124 162 118 134Z", dark(hide, 0.12)), crown(78, 60, 1.55),
            shine(34, 86, 10, -50), face(72, 114, 1.45),
            solid("M8 176Q22 164 36 176Q52 184 68 175Q84 185 100 175Q116 185 132 175Q152 162 174 174Q178 190 90 190"
                  "Q4 190 8 176Z",
                  MINT),
            sparkle(140, 30, 15, SUN), sparkle(18, 44, 11, SUN)]


FIGURES = [doughnut, helicopter, armchair, duck, lucky_cat, moon, builder_crab, traffic_light, skating_turtle, bus,
           megaphone, trophy, whale_king]
