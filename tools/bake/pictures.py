"""Turns SVG into pixels."""

import io
import math
import subprocess
import threading
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor
from xml.etree import ElementTree

import cache

RECIPE = cache.recipe(__file__)

# `image` has straight alpha. `pivot` is in fractions of the size, y up; `size` and `border` are in design units.
Picture = namedtuple("Picture", "name image size pivot border")

# Atlases are baked side by side, and each renders its pictures side by side: this keeps the renderers at work at once
# to the bake's number of jobs.
_RENDERERS = threading.BoundedSemaphore(cache.JOBS)


def render_all(products):
    with ThreadPoolExecutor(cache.JOBS) as pool:
        return list(pool.map(render, products))


def render(product):
    from PIL import Image  # Not at the top: a bake with nothing to do should not wait for it.

    svg = cache.entry(product.key).read_bytes()
    try:
        root = ElementTree.fromstring(svg).attrib
        width, height = float(root["width"]), float(root["height"])
        scale = float(root.get("data-scale", 1))
        pivot_x, pivot_y = map(float, root.get("data-pivot", f"{width / 2} {height / 2}").split())
        left, top, right, bottom = map(float, root.get("data-border", "0 0 0 0").split())
        pivot = [round(pivot_x / width, 5), round(1 - pivot_y / height, 5)]
        png = cache.entry(cache.digest(RECIPE, product.key))
        if not png.exists():
            cache.write_whole(png, _rasterise(svg, math.ceil(width * scale), math.ceil(height * scale)))
    except (ElementTree.ParseError, KeyError, ValueError, ZeroDivisionError) as error:
        raise cache.BakeError(f'{product.source}: sprite "{product.name}": {error!r}') from None
    return Picture(product.name, Image.open(png).convert("RGBA"), [width, height], pivot, [left, top, right, bottom])


def _rasterise(svg, width, height):
    with _RENDERERS:
        run = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=svg, capture_output=True)
    if run.returncode != 0:
        raise ValueError(run.stderr.decode().strip())
    return run.stdout


def premultiplied_png(image, reduction=1):
    from PIL import Image

    file = io.BytesIO()
    premultiplied = image.convert("RGBa").reduce(reduction)
    Image.frombytes("RGBA", premultiplied.size, premultiplied.tobytes()).save(file, "PNG", compress_level=1)
    return file.getvalue()


def texture(product):
    """The cached file of a stand-alone texture."""
    file = cache.entry(cache.digest(RECIPE, "texture", product.key))
    if not file.exists():
        cache.write_whole(file, premultiplied_png(render(product).image))
    return file
