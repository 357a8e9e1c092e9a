"""Finds the sprites of the game and reads what their sources say about them."""

import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from . import ArtError
from .compose import compose, view_box

FLAG_SIZE = (72, 54)
PAGE_SIZE = 2048


@dataclass(frozen=True)
class Sprite:
    name: str
    source: Path
    document: bytes
    size: tuple[float, float]  # in design pixels
    pixels: tuple[int, int]  # as rasterized
    slice: tuple[float, ...] | None = None

    @property
    def group(self) -> str:
        """Sprites that are loaded together: a top folder, or a single location."""
        folders = self.name.split("/")[:-1]
        depth = 2 if folders[:1] == ["locations"] else 1
        return "-".join(folders[:depth]) or "loose"


def find_sources(art: Path) -> dict[str, Path]:
    """Maps sprite names to their sources. Files and folders that start with "_" are only shared pieces."""
    sources = {}
    for path in sorted(art.rglob("*.svg")):
        relative = path.relative_to(art)
        if not any(part.startswith("_") for part in relative.parts):
            sources[relative.with_suffix("").as_posix()] = path
    return sources


def find_flags(folder: Path) -> dict[str, Path]:
    flags = {f"flags/{path.stem.lower()}": path for path in sorted(folder.glob("[a-zA-Z][a-zA-Z].svg"))}
    # The package's picture for "unknown region" is blank; the game has its own.
    flags.pop("flags/zz", None)
    if not flags:
        raise ArtError(f"{folder}: no flags here; install the package iso-flags-svg")
    return flags


def load_sprite(name: str, path: Path) -> Sprite:
    root = compose(path)
    width, height = view_box(root, path)[2:]
    (resolution,) = _numbers(root, "data-resolution", 1, path) or (1,)
    if resolution == 0:
        raise ArtError(f"{path}: data-resolution must be above 0")
    borders = _numbers(root, "data-slice", 4, path)
    if borders and (borders[0] + borders[2] > width or borders[1] + borders[3] > height):
        raise ArtError(f"{path}: the borders of data-slice overlap")

    # A picture too large for a page is rasterized smaller; its design size stays.
    resolution = min(resolution, PAGE_SIZE / max(width, height))
    pixels = (max(1, round(width * resolution)), max(1, round(height * resolution)))
    root.set("width", str(pixels[0]))
    root.set("height", str(pixels[1]))
    root.set("preserveAspectRatio", "none")
    return Sprite(name, path, ET.tostring(root), (width, height), pixels, borders)


def load_flag(name: str, path: Path) -> Sprite:
    return Sprite(name, path, path.read_bytes(), FLAG_SIZE, FLAG_SIZE)


def _numbers(root, attribute, count, path):
    text = root.get(attribute)
    if text is None:
        return None
    try:
        numbers = tuple(map(float, text.split()))
    except ValueError:
        numbers = ()
    if len(numbers) != count or min(numbers) < 0:
        raise ArtError(f'{path}: {attribute}="{text}" must be {count} number(s), none negative')
    return numbers
