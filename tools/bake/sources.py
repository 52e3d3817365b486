"""Finds what art/ has to offer: hand-made SVG files, and what the Python modules yield.

A module may define any of
  sprites()    yielding (name, SVG text); under art/sprites/<Atlas>/ or art/textures/
  resources()  yielding (path, text)
  sounds()     yielding (name, samples from -1 to 1 at SAMPLE_RATE)
It is run again only when it, or a file of the project that it imported or opened, has changed.
"""

import functools
import importlib
import inspect
import io
import json
import multiprocessing
import sys
import traceback
import wave
from collections import namedtuple
from pathlib import Path

import cache

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
SAMPLE_RATE = 44100
RECIPE = cache.recipe(__file__)

# `kind` is the name of the function that yields it; `key` finds its bytes in the cache.
Product = namedtuple("Product", "kind name key source")


def products(place=ART):
    """Everything made by one source file, or by all the source files below a folder."""
    files = sorted(place.rglob("*")) if place.is_dir() else [place]
    modules = [file for file in files if file.suffix == ".py" and file.stem != "__init__"]
    made = {module: _recall(module) for module in modules}
    if stale := [module for module in modules if made[module] is None]:
        # A fresh process for each module, so that what it imports can be told from what others do.
        with multiprocessing.get_context("fork").Pool(min(len(stale), cache.JOBS), maxtasksperchild=1) as pool:
            made.update(zip(stale, pool.map(_run, stale, chunksize=1)))
    drawn = [Product("sprites", file.stem, cache.keep(file.read_bytes()), file)
             for file in files if file.suffix == ".svg"]
    return drawn + [Product(*item, module) for module in modules for item in made[module]]


@functools.cache
def _file_digest(name):
    file = ROOT / name
    return cache.digest(file.read_bytes()) if file.is_file() else "missing"


def _inputs_entry(module):
    name = module.relative_to(ROOT)
    return cache.entry(cache.digest(RECIPE, "inputs", name, _file_digest(name)))


def _result_entry(module, inputs):
    return cache.entry(cache.digest(RECIPE, module.relative_to(ROOT), *inputs, *map(_file_digest, inputs)))


def _recall(module):
    try:
        inputs = json.loads(_inputs_entry(module).read_text())
        return json.loads(_result_entry(module, inputs).read_text())
    except FileNotFoundError:
        return None


def _run(module):
    opened = {module}
    sys.addaudithook(lambda event, args: event == "open" and isinstance(args[0], (str, Path)) and opened.add(args[0]))
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(ART))
    sys.path.append(str(module.parent))
    tool_modules = [name for name, loaded in sys.modules.items() if _folder_of(loaded) == Path(__file__).parent]
    for name in set(tool_modules) - {"__main__"}:  # The art is free to use these names for modules of its own.
        del sys.modules[name]
    try:
        result = list(_yields(importlib.import_module(".".join(module.relative_to(ART).with_suffix("").parts))))
    except Exception:
        sys.modules["cache"] = cache  # The error travels to the parent by its qualified name.
        raise cache.BakeError(f"{module.relative_to(ROOT)} failed:\n{traceback.format_exc()}") from None

    opened.update(filter(None, (getattr(loaded, "__file__", None) for loaded in list(sys.modules.values()))))
    files = {Path(file).resolve() for file in list(opened)}
    inputs = sorted(str(file.relative_to(ROOT)) for file in files
                    if file.suffix != ".pyc" and (file.is_relative_to(ART) or file.is_relative_to(ROOT / "resources")))
    cache.write_whole(_result_entry(module, inputs), json.dumps(result).encode())
    cache.write_whole(_inputs_entry(module), json.dumps(inputs).encode())
    return result


def _folder_of(loaded):
    return Path(getattr(loaded, "__file__", None) or "/").parent


def _yields(loaded):
    for kind, encode in (("sprites", str.encode), ("resources", str.encode), ("sounds", _wave_file)):
        function = getattr(loaded, kind, None)
        if inspect.isfunction(function):
            for name, content in function():
                yield kind, str(name), cache.keep(encode(content))


def _wave_file(samples):
    import numpy

    samples = numpy.asarray(samples)
    if numpy.abs(samples).max() > 1:
        raise ValueError("the sound clips")
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        writer.writeframes(numpy.round(samples * 32767).astype("<i2").tobytes())
    return file.getvalue()
