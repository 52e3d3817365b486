"""A content-addressed store for whatever is slow to make. Several checkouts may share it; it is safe to delete."""

import hashlib
import os
import threading
from pathlib import Path

# How many pictures or modules are worked on at once: every core, unless the build is told to use fewer.
JOBS = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "seafront-bake"


class BakeError(Exception):
    """A fault in the art's sources, worded for their author."""


def digest(*parts):
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()


def recipe(source_file):
    """Stands for the code of one baking step, so that editing the step discards what it made."""
    return digest(Path(source_file).read_bytes())


def entry(key):
    return FOLDER / key[:2] / key


def write_whole(path, data):
    """Readers see the old file or the new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    draft.write_bytes(data)
    draft.replace(path)


def keep(data):
    """Stores bytes under their own digest and returns it."""
    key = digest(data)
    if not entry(key).exists():
        write_whole(entry(key), data)
    return key
