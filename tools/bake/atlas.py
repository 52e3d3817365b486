"""Packs sprites into pages, with a JSON index.

{"pages": [{"file", "halfFile": at half the size, for small windows, "width", "height"}],
 "sprites": {name: {"page", "rect": [x, y, w, h] in pixels, y down, "size": [w, h] in units,
                    "pivot": [x, y] in fractions, y up, "border": [left, top, right, bottom] in units,
                    "opaque": whether nothing shows through it anywhere}}}
"""

import json
import math

import cache
import pictures

RECIPE = cache.digest(cache.recipe(__file__), pictures.RECIPE)
PAGE_SIDE = 4096
PAGE_STEP = 16
# Sprites start on multiples of this and repeat their edge this far, so that two mip levels do not bleed.
PADDING = 4


def bake(name, products):
    """The atlas's files: their paths among the resources, each with its cached file."""
    listing = cache.entry(cache.digest(RECIPE, name, sorted((product.name, product.key) for product in products)))
    if not listing.exists():
        files = {path: cache.keep(data) for path, data in _files(name, pictures.render_all(products))}
        cache.write_whole(listing, json.dumps(files).encode())
    return {path: cache.entry(key) for path, key in json.loads(listing.read_text()).items()}


def _files(name, sprites):
    import numpy
    from PIL import Image

    index = {"pages": [], "sprites": {}}
    waiting = sorted(sprites, key=lambda sprite: (-_cell(sprite)[1], -_cell(sprite)[0], sprite.name))
    while waiting:
        placed, waiting = _fill_page(waiting)
        width = _round_up(max(x + _cell(sprite)[0] for sprite, x, _ in placed), PAGE_STEP)
        height = _round_up(max(y + _cell(sprite)[1] for sprite, _, y in placed), PAGE_STEP)
        page = Image.new("RGBA", (width, height))
        for sprite, x, y in placed:
            (w, h), (cell_w, cell_h) = sprite.image.size, _cell(sprite)
            margins = (PADDING, cell_h - h - PADDING), (PADDING, cell_w - w - PADDING), (0, 0)
            page.paste(Image.fromarray(numpy.pad(numpy.asarray(sprite.image), margins, "edge")), (x, y))
            index["sprites"][sprite.name] = {"page": len(index["pages"]), "rect": [x + PADDING, y + PADDING, w, h],
                                             "size": sprite.size, "pivot": sprite.pivot, "border": sprite.border,
                                             "opaque": sprite.image.getchannel("A").getextrema()[0] == 255}
        file = f"Atlas/{name}_{len(index['pages'])}.png"
        half_file = file.replace(".png", "_half.png")
        index["pages"].append({"file": file, "halfFile": half_file, "width": width, "height": height})
        print(f"{file}: {len(placed)} sprites, {width} x {height}")
        yield file, pictures.premultiplied_png(page)
        yield half_file, pictures.premultiplied_png(page, reduction=2)
    yield f"Atlas/{name}.json", json.dumps(index, sort_keys=True).encode()


def _round_up(value, step):
    return math.ceil(value / step) * step


def _cell(sprite):
    return tuple(_round_up(side, PADDING) + 2 * PADDING for side in sprite.image.size)


def _fill_page(sprites):
    """Puts each sprite into the topmost free rectangle that holds it. Returns the placed ones and the rest."""
    cells = [_cell(sprite) for sprite in sprites]
    square_side = math.sqrt(1.3 * sum(w * h for w, h in cells))
    free = [(0, 0, min(PAGE_SIDE, _round_up(max(square_side, *(w for w, _ in cells)), PAGE_STEP)), PAGE_SIDE)]
    placed, rest = [], []
    for sprite, (w, h) in zip(sprites, cells):
        corners = [(top, left) for left, top, right, bottom in free if right - left >= w and bottom - top >= h]
        if not corners:
            rest.append(sprite)
            continue
        y, x = min(corners)
        placed.append((sprite, x, y))
        free = _without(free, (x, y, x + w, y + h))
    if not placed:
        raise cache.BakeError(f'sprite "{rest[0].name}" is larger than a page')
    return placed, rest


def _without(free, used):
    """The largest free rectangles that remain once `used` is taken."""
    untouched, pieces = [], set()
    for left, top, right, bottom in free:
        if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
            untouched.append((left, top, right, bottom))
        else:
            pieces.update([(left, top, used[0], bottom), (used[2], top, right, bottom),
                           (left, top, right, used[1]), (left, used[3], right, bottom)])
    pieces = [piece for piece in pieces if piece[0] < piece[2] and piece[1] < piece[3]]
    everything = untouched + pieces
    return untouched + [piece for piece in pieces if not any(_holds(other, piece) for other in everything)]


def _holds(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3] and outer != inner
