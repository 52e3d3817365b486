"""Writes the elements of the generated templates."""

from xml.etree import ElementTree

from kit.iso import screen


def _text(value):
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, float):
        return f"{round(value, 2) + 0:g}"
    if isinstance(value, tuple):
        return " ".join(map(_text, value))
    if isinstance(value, list):
        return ", ".join(map(_text, value))
    return str(value)


def element(tag, *children, **attributes):
    """A tuple becomes "x y" and a list "a, b". `from_` stands for `from`; an attribute that is None is left out."""
    made = ElementTree.Element(tag, {name.rstrip("_"): _text(value) for name,
                                     value in attributes.items() if value is not None})
    made.extend(children)
    return made


def sprite(picture, place=(0, 0), *children, z=0, **attributes):
    """A sprite at a place on the ground."""
    return element("Sprite", *children, sprite=picture, at=screen(*place, z), **attributes)


def polygon(outline, colour, *children, z=0):
    return element("Polygon", *children, points=[screen(*point, z) for point in outline], color=colour)


def use(template, place=(0, 0), *children, z=0, **attributes):
    return element("Use", *children, template=template, at=screen(*place, z), **attributes)


def sway(by, duration):
    """Drifts its object to and fro for ever."""
    return element("TweenPosition", by=by, duration=duration, repeat="pingPong", curve="inOut")


def flipbook(stem, seconds):
    """Shows its sprite's pictures 1 and 2 in turn."""
    track = element("Track", target=".", property="sprite", keys=f"0: {stem}1; {seconds}: {stem}2")
    return element("Animation", element("Clip", track, name="Loop", loop=True, length=2 * seconds), play="Loop")


def patrol(stem, ends, speed, **attributes):
    """Goes to and fro between two points of the screen."""
    return element("Sprite", sprite=f"{stem}1", at=ends[0], component="PeoplePatrol", field="_PeopleSprite",
                   _NameIndx=stem, _WayPoints=ends, _Speed=speed, **attributes)


def template(name, root):
    """The path and text of a map piece."""
    ElementTree.indent(root)
    return f"Windows/TownBuildMap/{name}.xml", ElementTree.tostring(root, encoding="unicode") + "\n"
