"""What a toy is shown on and with: cards, tiles, plinths and badges."""

from kit.palette import CREAM, INK, ORANGE, PURPLE, SKY, SUN, WHITE, light, mix
from toykit.vinyl import block, document, dot, edge, egg, paint, patch, polar, solid, sparkle, spot, star_path, turned

RARITIES = [("Common", "common", "#45ADF5"), ("Epic", "epic", "#A566F2"), ("Legend", "legend", "#FFA526"),
            ("Qualified", "limit", "#F5566B")]


def wedges(x, y, radius, count):
    step = 360 / count
    return "".join("M{} {}L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(x, y, *polar(x, y, radius, (i - 0.25) * step),
                                                                *polar(x, y, radius, (i + 0.25) * step))
                   for i in range(count))


def halo(name, colour, opacity=1):
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="0.45" stop-color="{colour}" stop-opacity="{opacity * 0.55}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def card(colour, stars, height, band):
    """A sunburst in a cream frame, 150 wide, above a dark band of that height for the figures."""
    window = f'<rect x="9" y="9" width="132" height="{height - 21}" rx="11"'
    middle = (height - band) / 2
    return "".join([patch(2, 5, 146, height - 6, 17, edge(colour)),
                    f'<rect x="2" y="2" width="146" height="{height - 7}" rx="17" fill="{CREAM}" '
                    f'stroke="{edge(colour)}" stroke-width="2"/>',
                    f'<clipPath id="window">{window}/></clipPath>{halo("glow", WHITE, 0.85)}'
                    f'<g clip-path="url(#window)">{window} fill="{colour}"/>',
                    paint(wedges(75, middle, 170, 14), WHITE, 0.16), dot(75, middle, 72, "url(#glow)"),
                    *(sparkle(x, y, s)
                      for x, y, s in ((128, 66, 6), (21, 92, 5), (126, 112, 4), (24, 54, 3.5))[:stars]),
                    paint(f"M0 {height - band}Q75 {height - band - 12} 150 {height - band}V{height}H0Z",
                          mix(colour, "#47206B", 0.55)),
                    "</g>"])


def plinth(colour, stars):
    return "".join([spot(100, 62, 96, 15, INK, 0.2), solid("M14 26V52Q100 86 186 52V26Z", colour),
                    egg(100, 26, 86, 21, light(colour, 0.55)), spot(100, 25, 70, 14, WHITE, 0.45),
                    *(paint(star_path(100 + (i - (stars - 1) / 2) * 22, 57, 8.5), CREAM) for i in range(stars))])


def sprites():
    for stars, (card_name, plinth_name, colour) in enumerate(RARITIES, 1):
        yield f"{card_name}_card", document(150, 200, card(colour, stars, 200, 62), zoom=4)
        yield f"box_bg_{stars}", document(150, 180, card(colour, stars, 180, 48), zoom=1.8)
        yield f"{plinth_name}_bottom_icon", document(200, 80, plinth(colour, stars), zoom=1.9)
    yield ("toy_card_frame",
           document(150, 200,
                    *(f'<rect x="5" y="5" width="140" height="190" rx="20" fill="none" '
                      f'stroke="{c}" stroke-width="{w}"/>'
                      for c, w in ((ORANGE, 9), (SUN, 6))),
                    zoom=1.7))
    yield ("toy_card_stack",
           document(60, 60, turned(-16, 30, 54, block(12, 9, 30, 42, 5, PURPLE)),
                    turned(10, 30, 54, block(18, 8, 30, 42, 5, SKY), paint(star_path(33, 29, 10), WHITE)), zoom=2))
    yield ("toy_level_badge",
           document(60, 60, solid(star_path(30, 30, 27, 10, 0.84), SUN), dot(30, 30, 18, ORANGE, 0.45), zoom=2))
