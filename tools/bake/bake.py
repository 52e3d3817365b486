#!/usr/bin/python3
"""Usage: bake.py OUTPUT. Makes the folder OUTPUT hold the game's resources: resources/ and everything baked from art/.

  art/sprites/<Atlas>/**  ->  Atlas/<Atlas>.json and its pages
  art/textures/<folder>/  ->  Textures/<folder>/<name>.png
  a module's sounds()     ->  Audio/<name>.wav
  a module's resources()  ->  the paths it names

All pictures have premultiplied alpha.
"""

import shutil
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import atlas
import cache
import pictures
import sources

STAMP = ".baked"  # Marks a folder as ours to delete from.


def wanted_files():
    """Each path among the resources, with the file that has its content."""
    handmade = sources.ROOT / "resources"
    files = {str(file.relative_to(handmade)): file for file in handmade.rglob("*") if file.is_file()}
    owners = dict(files)
    atlases = defaultdict(list)
    textures = {}

    def claim(name, product):
        if name in owners:
            raise cache.BakeError(f"{name} is made twice: by {owners[name]} and by {product.source}")
        owners[name] = product.source
        return name

    for product in sources.products():
        folders = product.source.relative_to(sources.ART).parent.parts
        if product.kind == "resources":
            files[claim(product.name, product)] = cache.entry(product.key)
        elif product.kind == "sounds":
            files[claim(f"Audio/{product.name}.wav", product)] = cache.entry(product.key)
        elif folders[:1] == ("textures",):
            textures[claim("/".join(["Textures", *folders[1:], f"{product.name}.png"]), product)] = product
        elif folders[:1] == ("sprites",) and len(folders) > 1:
            claim(f'sprite "{product.name}"', product)
            atlases[folders[1]].append(product)

    with ThreadPoolExecutor(cache.JOBS) as pool:
        for atlas_files in pool.map(atlas.bake, atlases.keys(), atlases.values()):
            files.update(atlas_files)
        files.update(zip(textures, pool.map(pictures.texture, textures.values())))
    return files


def fingerprint(file):
    status = file.stat()
    return status.st_size, status.st_mtime_ns


def mirror(files, output):
    if output.exists() and any(output.iterdir()) and not (output / STAMP).exists():
        raise cache.BakeError(f"{output} holds files that were not baked; remove it first")
    output.mkdir(parents=True, exist_ok=True)
    (output / STAMP).touch()
    for old in sorted(output.rglob("*"), reverse=True):
        if old.is_dir():
            if not any(old.iterdir()):
                old.rmdir()
        elif old.name != STAMP and str(old.relative_to(output)) not in files:
            old.unlink()
    for path, source in files.items():
        copy = output / path
        if not copy.exists() or fingerprint(copy) != fingerprint(source):
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, copy)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        mirror(wanted_files(), Path(sys.argv[1]))
    except cache.BakeError as error:
        sys.exit(f"bake: {error}")
