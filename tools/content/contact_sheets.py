#!/usr/bin/env python3
"""Draws contact sheets of the cards, the interface kit, the host and each location before and after."""

import argparse
import sys
from pathlib import Path

from art import ArtError
from art.raster import RasterCache
from art.sheets import draw_sheet, in_natural_order
from art.sprites import find_sources

REPOSITORY = Path(__file__).resolve().parents[2]
ART = REPOSITORY / "content/art"


def plan_sheets():
    """Yields the name, the sources and the drawing options of every sheet."""
    sources = in_natural_order(find_sources(ART))

    def under(*folders):
        return {name: path for name, path in sources.items() if name.partition("/")[0] in folders}

    yield "cards", under("cards"), {}
    yield "cards_third", under("cards"), {"scale": 1 / 3, "labels": False, "width": 1080}
    yield "cards_markers", {"markers": ART / "cards/markers/_assembled.svg"}, {"labels": False}
    yield "kit", under("ui", "icons", "fx"), {}
    yield "host", under("host"), {"scale": 0.5}
    yield "story", under("story"), {"scale": 0.5}
    for folder in sorted(ART.glob("locations/[0-9]*")):
        states = {state: folder / f"_{state}.svg" for state in ("before", "after")}
        yield f"location_{folder.name}", states, {"scale": 0.5}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", metavar="SHEET", help="draw only the sheets whose names start so")
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build/sheets", help="where the sheets go")
    arguments = parser.parse_args()

    prefixes = tuple(arguments.only) or ""
    sheets = [(name, sources, options) for name, sources, options in plan_sheets() if sources and name.startswith(prefixes)]
    if not sheets:
        parser.error("there is no such sheet")
    arguments.out.mkdir(parents=True, exist_ok=True)
    cache = RasterCache(REPOSITORY / "build/content")
    try:
        for name, sources, options in sheets:
            target = arguments.out / f"{name}.png"
            target.write_bytes(draw_sheet(sources, cache, **options))
            print(target)
    except ArtError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
