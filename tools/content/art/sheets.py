"""Contact sheets: many pictures on one, with their names, for judging the art by eye."""

import re
from dataclasses import replace
from pathlib import Path
from xml.sax.saxutils import escape

from .raster import RasterCache, image_element, in_parallel, rasterize
from .sprites import load_sprite

SHEET_WIDTH = 2240
_MARGIN = 16
_LABEL_HEIGHT = 18
_LABEL_LETTER_WIDTH = 6.5
_GROUND = "#2f6668"


def draw_sheet(sources: dict[str, Path], cache: RasterCache, scale=1.0, labels=True, width=SHEET_WIDTH) -> bytes:
    """Returns a PNG of the sources in rows, in the order given, at `scale` times their design size."""

    def render(source):
        sprite = load_sprite(*source)
        pixels = tuple(max(1, round(side * scale)) for side in sprite.size)
        return sprite.name.rpartition("/")[2], pixels, cache.sprite(replace(sprite, pixels=pixels))

    elements = []
    x = y = right = bottom = _MARGIN
    for label, (picture_width, picture_height), png in in_parallel(render, sources.items()):
        cell_width = max(picture_width, round(len(label) * _LABEL_LETTER_WIDTH) if labels else 0)
        if x > _MARGIN and x + cell_width + _MARGIN > width:
            x, y = _MARGIN, bottom
        elements.append(image_element(png, x, y, picture_width, picture_height))
        if labels:
            elements.append(f'<text x="{x}" y="{y + picture_height + _LABEL_HEIGHT - 3}">{escape(label)}</text>')
        x += cell_width + _MARGIN
        right = max(right, x)
        bottom = max(bottom, y + picture_height + (_LABEL_HEIGHT if labels else 0) + _MARGIN)

    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {right} {bottom}" font-family="Lato" font-size="13" fill="#fff">'
        f'<rect width="{right}" height="{bottom}" fill="{_GROUND}"/>{"".join(elements)}</svg>'
    )
    return rasterize(document.encode(), (right, bottom), "the contact sheet")


def in_natural_order(sources: dict[str, Path]) -> dict[str, Path]:
    """Folder by folder, with "2" before "10"."""

    def key(name):
        folder, _, stem = name.rpartition("/")
        return folder, re.sub(r"\d+", lambda digits: digits.group().zfill(6), stem)

    return {name: sources[name] for name in sorted(sources, key=key)}
