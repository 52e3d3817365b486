#!/usr/bin/python3
"""Renders the sprites of an art module, an SVG file or a whole folder as one labelled contact sheet."""

import argparse
import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import cache
import pictures
import sources

GAP = 12
LABEL_HEIGHT = 20


def label_font():
    try:
        return ImageFont.truetype("NotoSans-Regular.ttf", 13)
    except OSError:
        return ImageFont.load_default()


def contact_sheet(sprites, options):
    font = label_font()
    cells, x, y, row_height = [], GAP, GAP, 0
    for sprite in sprites:
        zoom = min(options.zoom, options.limit / max(sprite.size))
        image = sprite.image.resize([max(1, round(side * zoom)) for side in sprite.size], Image.LANCZOS)
        width = max(image.width, round(font.getlength(sprite.name)))
        if x > GAP and x + width + GAP > options.width:
            x, y, row_height = GAP, y + row_height + GAP, 0
        cells.append((sprite.name, image, x, y))
        x, row_height = x + width + GAP, max(row_height, image.height + LABEL_HEIGHT)

    sheet = Image.new("RGBA", (options.width, y + row_height + GAP), options.background)
    pen = ImageDraw.Draw(sheet)
    for name, image, x, y in cells:
        sheet.alpha_composite(image, (x, y))
        pen.text((x, y + image.height), name, font=font, fill="#14202E")
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--only", default="", help="a regular expression that the names must contain")
    parser.add_argument("--zoom", type=float, default=1, help="pixels for each unit")
    parser.add_argument("--limit", type=int, default=900, help="larger pictures are shrunk to this many pixels")
    parser.add_argument("--width", type=int, default=1900)
    parser.add_argument("--background", default="#A9C4D4")
    options = parser.parse_args()

    products = [product for product in sources.products(options.source.resolve())
                if product.kind == "sprites" and re.search(options.only, product.name)]
    if not products:
        raise cache.BakeError(f"no such sprites in {options.source}")
    options.output.parent.mkdir(parents=True, exist_ok=True)
    contact_sheet(pictures.render_all(products), options).save(options.output)


if __name__ == "__main__":
    try:
        main()
    except cache.BakeError as error:
        sys.exit(f"sheet: {error}")
