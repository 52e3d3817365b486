"""Signs that mean the same in every window."""

from kit.palette import BLUE, CORAL, INK, NAVY, ORANGE, PINK, SEA, SKY, SUN, WHITE, light
from kit.ui import props
from kit.ui.drawing import edge, icon, shade
from kit.ui.paths import arc, box, cross, disc, gear, oval, polar, polygon, star
from kit.ui.props import GREEN, STEEL

TICK = "M40 65L57 82L89 46"


def on_token(colour, symbol, width=0):
    def paint(d):
        props.token(d, colour)
        d.embossed(symbol, colour, width)
    return paint


def lock(d):
    d.tube("M41 58V41a23 23 0 0 1 46 0V58", STEEL, 12)
    d.solid(box(22, 53, 84, 62, 15), SUN, depth=8)
    d.fill(disc(64, 77, 9), edge(SUN))
    d.line("M64 80V96", edge(SUN), 8)
    d.shine("M32 78V68Q32 63 38 63")


def offer(d):
    """A golden ticket: a treat that costs nothing."""
    with d.placed(turn=-14):
        d.solid("M20 28H108q10 0 10 10V52a12 12 0 0 0 0 24V90q0 10 -10 10H20q-10 0 -10 -10V76a12 12 0 0 0 0 -24V38q0 -10 10 -10Z",
                SUN, depth=6)
        d.line(box(30, 37, 68, 52, 8), shade(SUN, 0.3), 3)
        d.solid(star(64, 65, 25, blunt=4), CORAL, depth=3)


def level_up(d):
    for y, colour in ((52, SUN), (10, GREEN)):
        d.solid(polygon((64, y), (110, y + 36), (110, y + 66), (64, y + 34), (18, y + 66), (18, y + 36), blunt=7),
                colour)


def settings(d):
    d.solid(gear(64, 63, 54, 41) + disc(64, 63, 16), STEEL, depth=6)
    d.line(disc(64, 63, 26), WHITE, 3, 0.6)


def reset(d):
    for turn in (0, 180):
        with d.placed(turn=turn):
            d.tube(arc(64, 64, 40, -72, 42), SEA, 16)
            with d.moved(*polar(64, 64, 40, 52), turn=54):
                d.solid(polygon((-6, -23), (25, 0), (-6, 23), blunt=5), SEA, depth=3)
    with d.placed(64, 63, 0.42):
        props.gold_star(d)


def music(d):
    d.tube("M51 92V32M103 80V22", PINK, 8)
    d.solid(polygon((45, 24), (109, 10), (109, 36), (45, 50), blunt=5), PINK)
    d.solid(oval(36, 96, 21, 17), PINK)
    d.solid(oval(88, 84, 21, 17), PINK)


def sound(d):
    d.solid(polygon((11, 45), (34, 45), (68, 16), (68, 112), (34, 83), (11, 83), blunt=8), ORANGE, depth=7)
    d.tube(arc(62, 64, 27, 55, 125), SKY, 8)
    d.tube(arc(62, 64, 49, 48, 132), SKY, 8)


def globe(d):
    ball = disc(64, 63, 52)
    d.solid(ball, SEA, depth=8)
    with d.inside(ball):
        d.solid("M14 30Q40 8 60 22Q66 34 52 40Q56 52 42 54Q40 62 54 66Q68 72 58 88Q54 104 44 102Q40 86 32 76Q30 62 12 52Z", GREEN, 3)
        d.solid("M84 14Q72 30 82 38Q70 48 76 60Q88 62 88 74Q88 94 100 88L126 56L112 20Z", GREEN, 3)
    d.shine(arc(64, 63, 44, 300, 335))


def warning(d):
    d.solid(polygon((64, 6), (124, 112), (4, 112), blunt=18), SUN, depth=7)
    d.line("M64 46V74M64 93v0.1", INK, 12)


def heart(d):
    d.solid("M64 112C20 84 11 62 11 46C11 16 50 8 64 36C78 8 117 16 117 46C117 62 108 84 64 112Z", CORAL, depth=9)
    d.shine("M24 46Q25 32 38 30", 6)


def copy(d):
    d.solid(box(18, 12, 66, 80, 10), SKY)
    d.solid(box(42, 34, 68, 80, 10), WHITE)
    d.line("M57 57H95M57 73H95M57 89H80", BLUE, 6)


def pin(d):
    d.solid("M64 118C40 90 24 72 24 50a40 40 0 0 1 80 0C104 72 88 90 64 118Z", CORAL, depth=7)
    d.facet(disc(64, 49, 16), WHITE, edge(CORAL))


def arrow_to(turn, colour):
    def paint(d):
        with d.placed(turn=turn):
            props.up_arrow(d, colour)
    return paint


def sprites():
    painters = {
        "offer": offer, "lock": lock, "clock": props.clock, "stopwatch": props.stopwatch,
        "star": props.gold_star, "star_empty": lambda d: props.gold_star(d, STEEL), "heart": heart,
        "level_up": level_up, "speed": props.bolt, "settings": settings,
        "reset": reset, "music": music, "sound": sound, "globe": globe, "warning": warning,
        "copy": copy, "pin": pin,
        "check": lambda d: d.tube("M22 66L51 95L106 32", GREEN, 22),
        "plus": lambda d: d.solid(cross(64, 63, 50, 18), GREEN, depth=7),
        "done": on_token(GREEN, TICK, 13),
        "help": on_token(BLUE, "M48 48C48 28 81 28 81 48C81 60 64 59 64 72M64 91v0.1", 12),
        "info": on_token(BLUE, "M64 58V88M64 36v0.1", 14),
        "back": lambda d: d.tube("M80 24L40 63L80 102", WHITE, 21),
        "next": lambda d: d.tube("M48 24L88 63L48 102", WHITE, 21),
    }
    for name, paint in painters.items():
        yield f"icon_{name}", icon(paint)
    for sign, paint in (("level", props.up_arrow), ("add", painters["plus"])):  # In the corner of a task's icon.
        yield f"task_{sign}", icon(paint)
        yield f"task_{sign}_Small", icon(paint, size=48, sharp_to=64)
    yield "arrow_up", icon(props.up_arrow)
    yield "arrow_right", icon(arrow_to(90, GREEN))
    yield "arrow_down", icon(arrow_to(180, SUN))
    yield "speed_icon", icon(props.with_badge(props.bolt, props.up_arrow))
    yield "cooldown_icon", icon(props.with_badge(props.stopwatch, props.bolt))
    yield "icon_speedometer_in", icon(props.gauge)
    yield "reward_claimed", icon(on_token(GREEN, TICK, 13), size=72, sharp_to=128)
    yield "progress_dot_claimed", icon(lambda d: props.token(d, SUN), size=56, sharp_to=96)
    yield "progress_dot", icon(lambda d: props.token(d, light(NAVY, 0.6)), size=56, sharp_to=96)
