"""Toys 1 to 21: the mascots of the restaurant, bar, clothing store, courier, mall, cinema and theme park."""

from kit.palette import (BLUE, BROWN, CORAL, CREAM, GRASS, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SEA, SKY,
                         SUN, TEAL, WHITE, WOOD, dark, light)
from toykit.vinyl import (GOLD, SLATE, SNOW, STEEL, arms, ball, block, bow, dot, egg, eye, face, heart, hoop, legs,
                          line, paint, pair, patch, polar, puffs, shine, solid, spot, star, star_path, tube, turned,
                          wheel)

SKIN = "#FFD2A8"
BUN = "#F2A94E"


def chef():
    return [legs(SLATE, RED), tube("M134 140L158 126", SNOW, 11), tube("M160 128L168 92", WOOD, 5),
            egg(170, 82, 10, 14, WOOD), ball(159, 125, 8, SKIN), tube("M68 138Q48 144 52 156", SNOW, 11),
            ball(54, 159, 8, SKIN), solid("M66 170Q58 122 100 122Q142 122 134 170Z", SNOW),
            pair(dot(91, 150, 2.6, SLATE), dot(91, 161, 2.6, SLATE)), pair(ball(56, 98, 8, SKIN)),
            egg(100, 96, 44, 36, SKIN), bow(100, 135, 0.75, RED),
            puffs(SNOW, (66, 38, 21), (134, 38, 21), (100, 31, 25)), block(62, 50, 76, 22, 7, SNOW),
            face(100, 92, 1.1, "plain"),
            pair(solid("M100 104Q86 98 80 108Q74 110 70 105Q72 122 90 117Q98 114 100 109Z", "#8A5230")),
            egg(100, 102, 6, 5, "#FFA98F")]


def burger():
    seeds = (turned(x - 100, x, y, spot(x, y, 4, 2.2, CREAM))
             for x, y in ((82, 52), (104, 46), (124, 54), (142, 70), (100, 60)))
    return [legs(BUN, RED), line("M100 40V10", WOOD, 4), solid("M101 8L130 16L101 26Z", RED),
            solid("M34 142H166Q168 168 138 168H62Q32 168 34 142Z", BUN), block(26, 126, 148, 22, 11, "#8A4B2D"),
            solid("M32 122H168L160 132H140L122 148L104 132H74L58 143L44 132Z", SUN), block(32, 114, 136, 13, 6, RED),
            solid("M26 104H174Q182 120 164 117Q152 126 140 117Q126 127 113 117Q100 127 87 117Q74 127 60 117"
                  "Q48 126 36 117Q18 120 26 104Z",
                  LEAF),
            solid("M30 98Q30 36 100 36Q170 36 170 98Q170 110 156 110H44Q30 110 30 98Z", BUN), *seeds,
            shine(56, 62, 11, -45), face(100, 82, 1.2)]


def pizza():
    return [wheel(62, 180, 9, SUN), wheel(138, 180, 9, SUN), tube("M34 160Q40 168 52 168H148Q160 168 166 160", TEAL, 8),
            turned(8, 100, 160, arms(BUN, 92, 38), solid("M42 44H158L106 158Q100 166 94 158Z", SUN),
                   tube("M42 42Q100 10 158 42", "#E5943F", 20), ball(72, 58, 9, RED), ball(128, 60, 10, RED),
                   ball(100, 130, 9, RED), spot(101, 54, 6, 3, LEAF), spot(116, 113, 5, 3, LEAF),
                   spot(84, 114, 4, 3, LEAF), face(100, 86, 1.05, "cool"))]


def pineapple():
    leaves = (turned(a, 100, 74, solid("M100 76Q80 44 100 10Q120 44 100 76Z", LEAF if a % 50 else GRASS))
              for a in (-52, 52, -26, 26, 0))
    marks = (line(f"M{x - 6} {y}l6 6l6-6", "#E08A12", 2.6)
             for x, y in ((80, 78), (100, 74), (120, 78), (68, 140), (89, 142), (111, 142), (132, 140), (78, 155),
                          (100, 158), (122, 155)))
    return [legs(GOLD, TEAL), arms(GOLD, 122, 50), *leaves, egg(100, 118, 50, 54, GOLD), *marks, shine(68, 88, 8, -50),
            face(100, 110, 1.2, "glee")]


def cocktail():
    return [tube("M112 70L126 20L150 14", TEAL, 6), ball(44, 56, 24, ORANGE), dot(44, 56, 17, SUN),
            line("M44 39V73M27 56H61M32 44L56 68M56 44L32 68", CREAM, 2), egg(100, 180, 38, 9, SKY),
            tube("M100 130V177", SKY, 9), solid("M40 58H160Q164 140 100 142Q36 140 40 58Z", "#D5F2FF"),
            paint("M46 76Q72 66 100 75T154 74Q152 134 100 136Q48 134 46 76Z", PINK),
            paint("M58 118Q100 128 142 118Q128 136 100 136Q72 136 58 118Z", ORANGE, 0.8),
            line("M52 68Q51 90 56 102", WHITE, 5, 0.8), line("M150 48Q156 34 168 32", LEAF), ball(148, 54, 11, RED),
            dot(144, 50, 3, WHITE), face(102, 97, 1.15, "wink"), bow(100, 156, 0.9, NAVY)]


def soda():
    return [legs(TEAL, CORAL, spread=15), arms(TEAL, 118, 34),
            puffs(SNOW, (100, 36, 12), (85, 32, 9), (115, 30, 10), (100, 22, 10)), ball(68, 20, 5, SKY),
            ball(60, 40, 3.5, SKY), turned(30, 142, 22, block(128, 16, 28, 11, 3, RED)),
            solid("M88 44H112Q112 68 126 80Q136 90 136 104V156Q136 170 122 170H78Q64 170 64 156V104Q64 90 74 80"
                  "Q88 68 88 44Z",
                  TEAL),
            block(84, 40, 32, 10, 5, TEAL), block(63, 104, 74, 46, 4, CREAM), line("M74 96Q78 86 88 78", WHITE, 5, 0.7),
            face(100, 122, 1, "glee")]


def spool():
    return [legs(WOOD, PURPLE), tube("M146 170L172 48", STEEL, 5), egg(174, 38, 7, 14, STEEL),
            spot(174, 37, 2, 7, SLATE), egg(96, 156, 56, 15, WOOD), solid("M54 58H138V146Q96 166 54 146Z", CORAL),
            *(line(f"M56 {y}Q96 {y + 17} 136 {y}", dark(CORAL), 2, 0.6) for y in (68, 78, 128, 138)),
            egg(96, 52, 56, 17, WOOD), spot(96, 49, 13, 5, BROWN),
            line("M138 100Q152 76 160 60T174 36Q192 20 188 56", CORAL), ball(157, 118, 8, SNOW), ball(42, 126, 13, SKY),
            pair(dot(38, 122, 2, NAVY), dot(38, 130, 2, NAVY), axis=42), face(96, 106, 1.15)]


def hat_bunny():
    ear = turned(-14, 84, 66, egg(82, 36, 12, 30, SNOW), spot(82, 38, 5.5, 20, PINK))
    return [pair(ear), solid("M56 120H144L150 178Q100 196 50 178Z", "#5B49A8"),
            solid("M55 130Q100 146 145 130L146 148Q100 164 54 148Z", CORAL), egg(100, 118, 70, 16, "#6B58C0"),
            spot(100, 116, 44, 9, INK), egg(100, 88, 41, 34, SNOW), pair(egg(68, 119, 11, 8, SNOW)), face(100, 88, 1.1),
            spot(100, 93, 3.5, 2.5, PINK), line("M62 160L61 174", WHITE, 5, 0.5), star(168, 62, 14), star(32, 76, 10)]


def sneaker():
    return [solid("M60 96Q14 92 8 34Q34 44 62 66Z", SNOW),
            solid("M36 164V76Q36 64 48 66Q74 78 94 58Q104 54 108 66Q118 116 160 124Q186 130 186 164Z", BLUE),
            solid("M146 122Q186 126 186 164H134Q132 138 146 122Z", SNOW), block(30, 160, 162, 24, 11, SNOW),
            line("M38 172H184", CORAL, 4),
            *(tube(f"M{x} {y}l18-8", SNOW, 5) for x, y in ((96, 84), (103, 100), (114, 114))),
            solid("M56 112Q10 116 6 70Q20 76 30 76Q22 70 20 62Q60 72 62 100Z", SNOW), line("M20 90L46 100", STEEL, 2.5),
            face(84, 130, 1.05, "wink")]


def parcel():
    card = "#E3AA68"
    return [legs(card, BLUE, spread=22), arms(card, 118, 60), solid("M38 72L64 42H164L138 72Z", light(card)),
            solid("M138 72L164 42V138L138 168Z", dark(card)), block(38, 72, 100, 96, 5, card),
            paint("M78 71L104 43H124L98 71V92L93 88L88 92L83 88L78 92Z", CREAM), patch(106, 146, 25, 16, 2, WHITE),
            line("M111 150V158M116 150V158M120 150V158M126 150V158", INK, 2), heart(54, 154, 9, RED),
            face(88, 116, 1.2)]


def mailbox():
    return [egg(100, 182, 40, 8, GRASS), block(89, 130, 22, 54, 4, WOOD), tube("M156 100V30", STEEL, 5),
            solid("M158 24H190L182 36L190 48H158Z", SUN),
            solid("M44 132V74Q44 22 100 22Q156 22 156 74V132Q156 142 146 142H54Q44 142 44 132Z", RED),
            patch(68, 106, 64, 11, 5, INK),
            turned(-9, 100, 130, block(73, 112, 54, 38, 3, CREAM), line("M75 114L100 134L125 114", WOOD, 2.4),
                   heart(100, 134, 7)),
            shine(66, 46, 11, -45), face(100, 76, 1.2, "calm")]


def gull():
    return [legs(ORANGE, ORANGE), solid("M56 108Q16 104 10 56Q26 62 34 72Q52 76 64 90Z", STEEL),
            solid("M144 108Q184 104 190 56Q174 62 166 72Q148 76 136 90Z", STEEL),
            solid("M100 40Q144 40 146 96Q164 170 100 170Q36 170 54 96Q56 40 100 40Z", SNOW),
            tube("M58 108L128 148", WOOD, 5), block(112, 134, 42, 32, 7, WOOD), line("M114 146H152", BROWN, 2),
            dot(133, 148, 3.5, SUN), solid("M62 50L56 26Q100 4 144 26L138 50Z", BLUE),
            solid("M58 50Q100 40 142 50Q100 70 58 50Z", NAVY), ball(100, 31, 7, GOLD), face(100, 80, 1.15, "plain"),
            solid("M86 90Q100 80 114 90Q108 106 100 108Q92 106 86 90Z", ORANGE)]


def shopping_bag():
    return [legs(PINK, PURPLE), arms(PINK, 118, 52),
            turned(-14, 70, 60, block(52, 34, 34, 44, 4, TEAL), patch(65, 35, 8, 40, 0, CREAM)), ball(128, 58, 19, SUN),
            solid("M52 64H148L158 168H42Z", PINK), paint("M45 150H155L156.5 166.5H43.5Z", WHITE, 0.55),
            tube("M78 78Q74 22 100 22Q126 22 122 78", CREAM, 5), pair(ball(78, 80, 5, GOLD)), shine(60, 96, 9, -84),
            face(100, 116, 1.25, "wink")]


def teddy():
    fur = "#D69455"
    return [pair(ball(58, 34, 19, fur), dot(58, 34, 9, SAND), turned(35, 58, 132, egg(56, 134, 13, 24, fur))),
            egg(100, 144, 41, 40, fur), spot(100, 152, 23, 23, SAND), heart(100, 153, 12),
            pair(egg(60, 170, 20, 18, fur), spot(59, 171, 10, 9, SAND)), egg(100, 70, 53, 45, fur),
            spot(100, 86, 18, 15, SAND), face(100, 68, 1.4, "plain"), spot(100, 80, 6.5, 4.6, INK),
            line("M91 90Q96 96 100 88Q104 96 109 90", INK, 2.4), bow(100, 118, 1.1, BLUE), shine(72, 44, 9)]


def cart():
    return [tube("M12 48H30L56 156H158", STEEL, 7), tube("M10 48H26", RED, 11), wheel(68, 174, 14, SUN),
            wheel(146, 174, 14, SUN),
            turned(-12, 76, 60, block(58, 28, 32, 50, 4, SNOW), patch(60, 44, 28, 12, 0, BLUE)),
            turned(24, 156, 50, egg(154, 48, 11, 34, BUN)), ball(116, 58, 20, RED),
            solid("M116 38Q118 22 134 24Q132 38 116 38Z", LEAF), solid("M40 72H182L166 138H56Z", SEA),
            line("M58 82L67 130M164 82L155 130", WHITE, 4, 0.5), block(34, 66, 154, 12, 6, SNOW), face(111, 104, 1.15)]


def popcorn():
    return [legs(RED, SUN), arms(RED, 120, 46),
            puffs("#FFF0BE", (58, 66, 16), (142, 66, 16), (70, 44, 17), (130, 44, 17), (100, 30, 20), (100, 60, 28)),
            *(puffs(CREAM, (x - 6, y, 7), (x + 6, y + 1, 7), (x, y - 7, 7))
              for x, y in ((76, 60), (104, 44), (126, 62), (166, 26))),
            solid("M46 74Q57 64 68 74Q79 64 89 74Q100 64 111 74Q121 64 132 74Q143 64 154 74L138 170H62Z", SNOW),
            pair(paint("M48 75Q57 66 68 75L78 168.5H63.5Z", RED)), paint("M89 75Q100 66 111 75L107 168.5H93Z", RED),
            egg(100, 118, 36, 27, SUN), face(100, 114, 1)]


def film_camera():
    reels = (ball(x, y, r, STEEL) + "".join(dot(*polar(x, y, r * 0.56, a), r * 0.21, SLATE) for a in range(0, 360, 72))
             for x, y, r in ((56, 46, 27), (112, 40, 32)))
    return [tube("M88 140L58 184M88 140L118 184M88 140V184", WOOD, 7), *reels,
            solid("M138 94L182 72V138L138 118Z", SLATE), egg(182, 105, 8, 33, SKY), block(28, 68, 116, 76, 16, PURPLE),
            shine(46, 82, 8, -20), dot(130, 82, 5, CORAL), face(86, 104, 1.25, "wink")]


def clapper():
    def bar(y):
        return block(40, y, 122, 22, 4, SNOW) + "".join(paint(f"M{x} {y + 1.4}h16l-12 19.2h-16Z", INK)
                                                        for x in (62, 96, 130))
    return [legs(SLATE, CORAL, spread=22), arms(SLATE, 128, 60, wave=False), block(40, 84, 122, 84, 9, SLATE), bar(70),
            turned(-22, 44, 70, bar(50)), ball(48, 72, 8, GOLD), patch(54, 102, 94, 54, 9, CREAM),
            face(101, 124, 1.2, "glee"), star(176, 48, 13)]


def candy_floss():
    return [solid("M76 116H124L104 184Q100 190 96 184Z", CREAM),
            line("M84 138L116 130M90 157L111 151M95 173L106 170", TEAL, 5),
            puffs("#FFB1D2", (54, 86, 27), (146, 86, 27), (66, 48, 26), (134, 48, 26), (100, 36, 28), (80, 104, 24),
                  (120, 104, 24), (100, 72, 44)),
            line("M120 36Q138 34 142 50M44 86Q44 100 58 102", WHITE, 4, 0.7), shine(66, 42, 10),
            face(100, 80, 1.3, "glee"), star(170, 134, 11, SKY), star(34, 140, 9)]


def unicorn():
    return [tube("M22 166Q100 204 178 166", CORAL, 9), tube("M70 136L56 174M124 136L142 174", SNOW, 14),
            puffs(PURPLE, (38, 106, 13), (28, 122, 12), (32, 138, 9)),
            puffs(PINK, (102, 38, 15), (88, 56, 15), (86, 78, 14)), egg(94, 124, 50, 28, SNOW),
            solid("M70 99Q88 94 106 99Q108 130 88 130Q68 130 70 99Z", TEAL), paint(star_path(88, 113, 9), SUN),
            solid("M130 38L152 4L148 44Z", GOLD), solid("M106 46L106 18L126 38Z", SNOW),
            solid("M100 74Q98 36 132 36Q154 36 164 58Q186 66 182 86Q176 106 140 104Q102 108 100 74Z", SNOW),
            puffs(PURPLE, (122, 40, 9), (134, 39, 7)), eye(136, 68, 1.3), spot(126, 86, 8, 5, PINK),
            dot(171, 76, 2.4, INK), line("M154 90Q162 96 170 90", INK, 2.5)]


def big_wheel():
    spokes = [polar(100, 86, 62, a) for a in range(0, 360, 60)]
    cabins = (block(x - 14, y - 10, 28, 26, 9, c) + patch(x - 9, y - 5, 18, 9, 3, WHITE, 0.85)
              for (x, y), c in zip(spokes, (CORAL, TEAL, PURPLE, ORANGE, BLUE, PINK)))
    return [tube("M60 180L100 86L140 180", BLUE, 9), block(42, 176, 116, 13, 6, CORAL),
            tube(hoop(100, 86, 62), SNOW, 6), *(tube(f"M100 86L{x:.0f} {y:.0f}", SNOW, 3) for x, y in spokes), *cabins,
            ball(100, 86, 35, SUN), shine(84, 64, 7), face(100, 84, 1)]


FIGURES = [chef, burger, pizza, pineapple, cocktail, soda, spool, hat_bunny, sneaker, parcel, mailbox, gull,
           shopping_bag, teddy, cart, popcorn, film_camera, clapper, candy_floss, unicorn, big_wheel]
