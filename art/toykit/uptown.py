"""Toys 22 to 42: the mascots of the showroom, jeweller, watch store, arcade, museum, stock exchange and resort."""

from kit.palette import (BLUE, BROWN, CORAL, CREAM, GRASS, INK, LEAF, MINT, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SEA,
                         SKY, SUN, TEAL, WHITE, WOOD, dark)
from toykit.vinyl import (GOLD, SLATE, SNOW, STEEL, arms, ball, block, coin, crown, dot, edge, egg, eye, face, hoop,
                          legs, line, paint, pair, patch, polar, puffs, shine, solid, sparkle, spot, star, star_path,
                          tube, turned, wheel)


def cone():
    return [arms(ORANGE, 122, 36), block(32, 168, 136, 20, 7, dark(ORANGE, 0.1)),
            solid("M88 22Q100 10 112 22L150 168Q100 182 50 168Z", ORANGE),
            solid("M80 52Q100 58 120 52L126 76Q100 84 74 76Z", SNOW),
            solid("M58 137Q100 149 142 137L146 154Q100 167 54 154Z", SNOW), shine(92, 34, 6, -75), face(100, 108, 1.05)]


def roadster():
    return [pair(block(34, 146, 32, 42, 11, SLATE), egg(28, 92, 11, 8, RED)),
            solid("M44 104L56 56Q60 42 76 42H124Q140 42 144 56L156 104Z", RED),
            solid("M57 100L66 62Q68 54 78 54H122Q132 54 134 62L143 100Z", SKY),
            line("M76 88L92 62M90 90L98 77", WHITE, 5, 0.7), block(22, 96, 156, 68, 28, RED),
            paint(star_path(100, 111, 9), SUN), pair(ball(54, 124, 18, CREAM)), eye(56, 124, 1.5), eye(144, 124, 1.5),
            paint("M82 126H118Q116 146 100 146Q84 146 82 126Z", "#7A2240"), spot(100, 141, 9, 4.5, PINK),
            block(18, 152, 164, 15, 7, STEEL)]


def scooter():
    return [wheel(50, 166, 22), wheel(156, 166, 22), tube("M146 112L136 52", STEEL, 8),
            tube("M136 48L108 42", SLATE, 8), tube("M128 42L120 22", STEEL, 3), ball(118, 18, 8, SKY),
            solid("M14 156Q12 100 62 100Q104 100 104 142H118Q132 124 128 76H148Q164 108 158 134L130 162H22Z", MINT),
            solid("M128 160Q130 130 158 130Q182 132 186 156Z", TEAL), block(26, 84, 72, 19, 9, WOOD),
            ball(144, 52, 17, MINT), egg(156, 52, 8, 13, SUN), shine(34, 116, 7), face(62, 128, 1)]


def clam():
    ribs = (line("M100 140L{:.0f} {:.0f}".format(*polar(100, 112, 72, a)), dark(PINK, 0.15), 3)
            for a in range(-72, 73, 24))
    return [puffs("#FFB8D0", *((*polar(100, 108, 62, a), 23) for a in range(-90, 91, 30)), (100, 104, 62)), *ribs,
            egg(100, 144, 78, 18, "#E86F9F"), ball(100, 112, 41, "#F4F1FF"),
            solid("M20 144Q100 176 180 144Q172 188 100 188Q28 188 20 144Z", PURPLE),
            line("M56 163L64 180M86 167L88 184M114 167L112 184M144 163L136 180", dark(PURPLE), 3), shine(80, 88, 8),
            face(100, 114, 1.1, "sleepy"), sparkle(146, 70, 13)]


def diamond():
    ice = "#6FD6FF"
    return [egg(100, 178, 48, 11, PURPLE), solid("M56 48H144L182 92L100 178L18 92Z", ice),
            paint("M57 50L66 92H21ZM100 50L134 92H66Z", WHITE, 0.5),
            paint("M143 50L179 92H134ZM134 92H179L100 175Z", BLUE, 0.45), paint("M21 92H66L100 175Z", WHITE, 0.22),
            line("M22 92H178", WHITE, 2, 0.8), turned(10, 108, 48, crown(108, 47, 1.1)), face(100, 110, 1.05, "wink"),
            sparkle(32, 50, 17, SUN), sparkle(168, 140, 13, SUN), sparkle(60, 70, 10)]


def ring():
    return [tube(hoop(100, 134, 44), GOLD, 16),
            pair(solid("M66 70Q28 82 10 40Q26 42 34 48Q32 38 34 32Q58 40 68 56Z", SNOW)),
            block(76, 82, 48, 18, 7, GOLD),
            solid("M100 94C30 60 52 4 84 14Q96 18 100 28Q104 18 116 14C148 4 170 60 100 94Z", "#FF5C86"),
            shine(72, 28, 8), face(100, 50, 0.95, "glee"), sparkle(64, 156, 11)]


def hourglass():
    return [pair(tube("M50 30V172", GOLD, 6)),
            solid("M62 28H138Q146 84 108 106Q144 126 138 174H62Q56 126 92 106Q54 84 62 28Z", "#D5F2FF"),
            paint("M64 48H136Q134 86 102 103V144Q128 152 135 172H65Q72 152 98 144V103Q66 86 64 48Z", SUN),
            line("M70 146Q73 132 82 123", WHITE, 4), block(36, 14, 128, 18, 9, WOOD), block(36, 170, 128, 18, 9, WOOD),
            face(100, 66, 0.95, "calm")]


def clock_owl():
    plumage = "#8E72DC"
    return [pair(egg(80, 182, 13, 7, ORANGE), turned(18, 44, 120, egg(42, 122, 16, 38, dark(plumage)))),
            solid("M46 18Q62 32 78 30Q100 24 122 30Q138 32 154 18Q160 50 154 70Q176 182 100 182Q24 182 46 70"
                  "Q40 50 46 18Z",
                  plumage),
            pair(ball(76, 66, 23, CREAM)), eye(78, 66, 1.7), eye(122, 66, 1.7),
            solid("M91 78Q100 72 109 78L100 95Z", ORANGE), ball(100, 137, 36, GOLD), ball(100, 137, 28, SNOW),
            *(dot(*polar(100, 137, 22, a), 1.8, SLATE) for a in range(0, 360, 30)),
            line("M88 128L100 137L114 122", INK, 4), dot(100, 137, 4, CORAL)]


def alarm_clock():
    return [legs(STEEL, SUN, spread=28), tube("M76 32Q100 6 124 32", STEEL, 5),
            pair(turned(-36, 100, 108, tube("M100 50V24", STEEL, 5), solid("M74 46Q74 20 100 20Q126 20 126 46Z", GOLD)),
                 line("M20 60Q18 42 28 30M9 54Q8 40 15 28", SKY, 4)),
            ball(100, 108, 62, TEAL), ball(100, 108, 48, SNOW),
            *(dot(*polar(100, 108, 41, a), 2.2, TEAL) for a in range(0, 360, 30)),
            line("M88 84L100 96L116 76", CORAL, 4.5), face(100, 114, 1.15), shine(60, 72, 7, -50)]


def die():
    return [legs(SLATE, BLUE, spread=22), arms(SLATE, 116, 60),
            solid("M40 72L66 40Q70 36 78 36H154Q166 36 166 48V130Q166 138 160 144L134 168Z", "#D9E1F2"),
            line("M138 68L162 40", STEEL), block(36, 64, 106, 106, 17, SNOW), spot(104, 50, 12, 6, RED),
            spot(154, 80, 4.5, 8, BLUE), spot(154, 122, 4.5, 8, BLUE),
            *(dot(x, y, 8, RED) for x in (56, 122) for y in (83, 152)), face(89, 113, 1.15, "wink")]


def arcade():
    return [arms(PURPLE, 104, 48), solid("M54 36H146V116L156 138V186H44V138L54 116Z", PURPLE),
            block(46, 12, 108, 28, 8, CORAL), *(paint(star_path(x, 27, 9), SUN) for x in (74, 100, 126)),
            block(63, 48, 74, 62, 10, MINT), face(100, 76, 1), solid("M54 118H146L160 142H40Z", SUN),
            tube("M72 132V118", STEEL, 3), ball(72, 114, 7, RED), egg(112, 130, 7, 5, BLUE), egg(132, 130, 7, 5, RED),
            block(84, 153, 32, 24, 4, SLATE), line("M95 160V170M105 160V170", SUN)]


def gamepad():
    return [tube("M100 70Q96 44 122 44T140 18", SLATE, 4), solid("M150 4L130 26H142L136 44L162 18H149L158 4Z", SUN),
            pair(block(38, 58, 34, 20, 8, CORAL)),
            solid("M52 68H148Q176 68 184 110Q198 178 170 180Q152 180 136 152H64Q48 180 30 180Q2 178 16 110"
                  "Q24 68 52 68Z",
                  BLUE),
            solid("M39 94H51V104H61V116H51V126H39V116H29V104H39Z", SNOW),
            *(ball(*polar(156, 110, 13, a), 6.5, c) for a, c in ((0, SUN), (90, CORAL), (180, GRASS), (270, PINK))),
            shine(44, 80, 8, -20), face(100, 114, 1.05, "glee")]


def flask():
    return [ball(116, 14, 8, GRASS), ball(88, 20, 5, GRASS), ball(140, 30, 5, GRASS),
            solid("M82 44H118V82L164 162Q174 186 148 186H52Q26 186 36 162L82 82Z", "#D5F2FF"),
            paint("M74 108Q88 100 101 107T126 107L159 165Q165 181 148 181H52Q35 181 41 165Z", GRASS),
            block(74, 34, 52, 14, 7, "#D5F2FF"), dot(104, 90, 5, GRASS), dot(96, 70, 3.5, GRASS),
            dot(142, 168, 5, WHITE, 0.6), line("M68 122L50 156", WHITE, 5, 0.7), face(100, 140, 1.15),
            pair(line(hoop(82.5, 139, 13), INK)), line("M96 138H104", INK)]


def dinosaur():
    hide = "#5CCB7A"
    spikes = (turned(a, x, y, solid(f"M{x - 11} {y + 4}L{x} {y - 17}L{x + 11} {y + 4}Z", ORANGE))
              for x, y, a in ((96, 26, -25), (76, 50, -70), (74, 92, -70), (60, 122, -50), (38, 142, -20)))
    return [*spikes, egg(128, 179, 19, 9, dark(hide)),
            solid("M84 84Q66 150 10 132Q24 178 92 176Q148 178 144 128L134 84Z", hide), spot(122, 140, 17, 28, CREAM),
            solid("M72 62Q72 20 116 20Q140 20 150 38Q184 40 184 70Q184 102 124 102Q72 104 72 62Z", hide),
            solid("M72 156Q74 138 92 140Q108 144 104 172Q118 176 114 188H76Z", hide), tube("M104 118L122 124", hide, 9),
            eye(122, 54, 1.5), spot(106, 74, 9, 6, PINK), dot(168, 56, 2.6, INK),
            paint("M134 84L140 93L146 85ZM154 85L160 92L165 82Z", WHITE), line("M124 78Q148 92 176 78", INK),
            shine(94, 38, 9)]


def rocket():
    return [puffs(SNOW, (52, 176, 12), (76, 174, 15), (102, 178, 11), (124, 180, 8)),
            turned(18, 100, 100, solid("M82 142H118Q118 166 100 184Q82 166 82 142Z", ORANGE),
                   paint("M91 144H109Q108 160 100 168Q92 160 91 144Z", SUN),
                   pair(solid("M68 96Q38 116 42 156L76 134Z", RED)), block(78, 132, 44, 15, 4, SLATE),
                   solid("M100 6Q160 60 128 138H72Q40 60 100 6Z", SNOW),
                   solid("M100 6Q122 26 131 48Q100 58 69 48Q78 26 100 6Z", RED), ball(100, 90, 29, BLUE),
                   dot(100, 90, 23, SKY), face(100, 87, 0.75), shine(88, 32, 6, -55)),
            star(30, 44, 12), star(176, 116, 9)]


def piggy_bank():
    skin = "#FFA5BE"
    return [pair(block(56, 156, 28, 32, 10, skin), solid("M46 88Q30 52 44 46Q66 46 80 66Z", dark(skin, 0.1))),
            tube("M164 120Q188 122 184 104Q176 96 174 110", skin, 4), egg(100, 116, 70, 58, skin), coin(100, 40, 22),
            patch(76, 62, 48, 7, 3.5, edge(skin)), face(100, 106, 1.7, "plain"), egg(100, 130, 22, 16, "#FF7FA3"),
            pair(spot(92, 130, 3.5, 5.5, edge(skin))), shine(56, 86, 10, -45)]


def bull():
    return [block(44, 172, 112, 17, 5, NAVY),
            pair(block(64, 146, 26, 30, 8, GOLD), tube("M64 124Q42 128 50 146", GOLD, 14)), egg(100, 134, 40, 32, GOLD),
            solid("M94 124H106L111 152L100 163L89 152Z", RED),
            pair(solid("M70 56Q22 56 28 10Q44 36 78 36Z", CREAM), turned(-15, 44, 72, egg(42, 72, 16, 9, GOLD))),
            egg(100, 72, 49, 42, GOLD), puffs("#E08A12", (90, 34, 8), (102, 31, 9), (112, 36, 7)),
            face(100, 66, 1.3, "plain"), egg(100, 98, 32, 20, SAND), pair(spot(88, 95, 3.5, 5, BROWN)),
            line("M90 107Q100 113 110 107", BROWN, 2.6), shine(70, 48, 7), sparkle(170, 112, 13, SUN)]


def rising_chart():
    return [block(22, 140, 36, 40, 7, CORAL), block(62, 116, 36, 64, 7, SUN), block(102, 80, 76, 100, 10, LEAF),
            block(14, 174, 172, 15, 7, NAVY), tube("M20 108L58 68L84 86L140 34", ORANGE, 12),
            solid("M118 18L166 10L158 58Z", ORANGE), shine(116, 94, 6), face(140, 124, 1.05, "glee"), coin(36, 38, 15)]


def sandcastle():
    sand = "#F6CF7D"

    def tower(x, y, width):
        step = width / 5
        return solid(f"M{x - 3} 178L{x} {y}h{step}v10h{step}v-10h{step}v10h{step}v-10h{step}L{x + width + 3} 178Z",
                     sand)
    return [line("M100 60V10", WOOD, 4), solid("M102 8L136 19L102 32Z", CORAL), pair(tower(22, 92, 42)),
            tower(62, 50, 76), egg(100, 180, 90, 9, sand), solid("M86 178V154Q100 134 114 154V178Z", WOOD),
            pair(patch(37, 118, 11, 19, 5, WOOD)), face(100, 100, 1.1), star(158, 166, 15, CORAL),
            ball(40, 172, 9, PINK)]


def flamingo():
    return [egg(100, 176, 90, 13, SEA), solid("M40 134Q10 126 12 92Q40 100 56 122Z", PINK), egg(96, 148, 72, 32, PINK),
            egg(90, 134, 34, 9, SEA), tube("M144 140Q166 112 136 92Q112 74 122 52", PINK, 21),
            solid("M150 34Q186 36 184 74Q170 58 148 60Z", CREAM), paint("M174 45Q185 56 184 74Q178 67 169 63Z", INK),
            ball(130, 42, 29, PINK), eye(138, 40, 1.3), spot(126, 55, 7, 5, CORAL, 0.7), shine(116, 26, 7),
            solid("M60 154Q92 142 114 156Q100 178 60 154Z", "#FF6FA0"), shine(44, 142, 8, -15)]


def surfer():
    return [puffs(SEA, (30, 168, 20), (62, 176, 14), (92, 180, 10), (120, 182, 8)),
            puffs(SNOW, (18, 148, 10), (34, 146, 8)),
            turned(-9, 100, 160, egg(106, 162, 82, 11, SUN), line("M40 162H176", CORAL, 4),
                   pair(egg(82, 153, 15, 7, ORANGE), solid("M60 82Q26 78 14 100Q38 112 60 110Z", NAVY)),
                   solid("M100 18Q146 18 146 84Q160 152 100 152Q40 152 54 84Q54 18 100 18Z", NAVY),
                   paint("M100 52Q134 26 136 80Q146 146 100 146Q54 146 64 80Q66 26 100 52Z", SNOW),
                   face(100, 68, 1.1, "plain"), solid("M89 78Q100 70 111 78L100 91Z", ORANGE),
                   *(ball(x, 110 - abs(x - 100) ** 2 / 90, 7, c)
                     for x, c in zip(range(65, 140, 14), (PINK, SUN, CORAL) * 2)),
                   shine(78, 32, 7))]


FIGURES = [cone, roadster, scooter, clam, diamond, ring, hourglass, clock_owl, alarm_clock, die, arcade, gamepad,
           flask, dinosaur, rocket, piggy_bank, bull, rising_chart, sandcastle, flamingo, surfer]
