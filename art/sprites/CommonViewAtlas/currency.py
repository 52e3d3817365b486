"""Cash, gold bricks and what is done with them."""

from kit.palette import CORAL
from kit.ui import props
from kit.ui.drawing import icon
from kit.ui.paths import disc, polygon


def cash_pile(d):
    for x, y in ((46, 78), (84, 84), (64, 48)):
        with d.placed(x, y, 0.68):
            props.cash(d)
    with d.placed(27, 100, 0.34):
        props.coin(d)
    props.sparkle(d, 96, 38, 11)


def income(d):
    with d.placed(58, 60, 0.95):
        props.money_bag(d)
    for x, y in ((102, 84), (90, 100)):
        with d.placed(x, y, 0.37):
            props.coin(d)


def price_tag(d):
    with d.placed(turn=-40):
        d.solid(polygon((6, 64), (34, 34), (114, 34), (114, 94), (34, 94), blunt=9) + disc(30, 64, 6), CORAL, depth=6)
    d.embossed("M82 40L64 76" + disc(60, 49, 5) + disc(86, 67, 5), CORAL, 5.5)


def down_arrow(d):
    with d.placed(turn=180):
        props.up_arrow(d)


def sprites():
    two_bricks = ((50, 62, 0.76), (78, 78, 0.76))
    three_bricks = ((47, 72, 0.68), (81, 88, 0.68), (64, 52, 0.68))
    yield "icon_cash", icon(props.cash, sharp_to=256)
    yield "icon_goldbrick", icon(props.brick, sharp_to=256)
    yield "icon_income", icon(income, sharp_to=384)
    yield "icon_price", icon(price_tag)
    yield "cash_middle", icon(props.cash, size=104, sharp_to=128)
    yield "gold_special", icon(props.brick, size=104, sharp_to=300)
    yield "cash_special", icon(cash_pile, sharp_to=320)
    yield "goldbrick_1", icon(lambda d: props.bricks(d, two_bricks), sharp_to=256)
    yield "goldbrick_2", icon(lambda d: props.bricks(d, three_bricks), sharp_to=320)
    yield "Increase_Income", icon(props.with_badge(props.coin, props.up_arrow))
    yield "reduce_Pay", icon(props.with_badge(price_tag, down_arrow))
