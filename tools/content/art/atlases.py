"""The whole art build: from sources to <out>/atlases/*.png and <out>/sprites.json."""

import filecmp
import hashlib
import json
import shutil
from collections import defaultdict
from pathlib import Path

from .packing import Page, pack
from .raster import RasterCache, image_element, in_parallel, rasterize
from .sprites import find_flags, find_sources, load_flag, load_sprite


def build(art: Path, flag_folder: Path | None, out: Path) -> bool:
    """Brings `out` up to date. Returns False if it already was."""
    flags = find_flags(flag_folder) if flag_folder else {}
    inputs = [*art.rglob("*.svg"), *flags.values(), *Path(__file__).parent.glob("*.py")]
    input_state = _fingerprint(inputs)
    stamp = out / "art.stamp"
    if stamp.exists() and stamp.read_text() == input_state + _output_state(out):
        return False

    cache = RasterCache(out)
    sprites = in_parallel(lambda source: load_sprite(*source), find_sources(art).items())
    sprites += [load_flag(name, path) for name, path in flags.items()]
    rasters = dict(zip((sprite.name for sprite in sprites), in_parallel(cache.sprite, sprites)))
    pages = _lay_out(sprites)
    page_files = in_parallel(lambda name: _draw_page(name, pages[name], rasters, cache), pages)

    _install_pages(dict(zip(pages, page_files)), out / "atlases")
    _write_table(pages, out / "sprites.json")
    stamp.write_text(input_state + _output_state(out))
    return True


def _fingerprint(paths):
    states = sorted((str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in paths)
    return hashlib.sha256(repr(states).encode()).hexdigest()


def _output_state(out):
    return _fingerprint([*out.glob("sprites.json"), *out.glob("atlases/*.png")])


def _lay_out(sprites) -> dict[str, Page]:
    groups = defaultdict(list)
    for sprite in sprites:
        groups[sprite.group].append(sprite)
    return {f"{group}-{index}.png": page for group, members in groups.items() for index, page in enumerate(pack(members))}


def _draw_page(name, page, rasters, cache):
    images = [(rasters[placed.sprite.name], placed.x, placed.y, *placed.sprite.pixels) for placed in page.placements]
    if len(images) == 1:
        return images[0][0]

    def render():
        width, height = page.pixels
        body = "".join(image_element(*image) for image in images)
        document = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'
        return rasterize(document.encode(), page.pixels, name)

    return cache.fetch(repr([(png.name, x, y) for png, x, y, *_ in images]).encode(), render)


def _install_pages(files, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        if old.name not in files:
            old.unlink()
    for name, png in files.items():
        target = folder / name
        if not target.exists() or not filecmp.cmp(png, target, shallow=False):
            shutil.copyfile(png, target)


def _write_table(pages, path):
    lines = []
    for page_name, page in pages.items():
        for placed in page.placements:
            sprite = placed.sprite
            entry = {"page": page_name, "rect": [placed.x, placed.y, *sprite.pixels], "size": _tidy(sprite.size)}
            if sprite.slice:
                entry["slice"] = _tidy(sprite.slice)
            lines.append(f"  {json.dumps(sprite.name)}: {json.dumps(entry)}")
    path.write_text("{\n" + ",\n".join(sorted(lines)) + "\n}\n")


def _tidy(numbers):
    return [int(number) if number == int(number) else number for number in numbers]
