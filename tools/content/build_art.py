#!/usr/bin/env python3
"""Builds the atlases and the sprite table from the SVG sources, redoing only what changed.

Finished rasters are kept in $LANTERN_LAKE_CACHE (default: OUT/cache), which several checkouts may share.
"""

import argparse
import sys
from pathlib import Path

from art import ArtError
from art.atlases import build
from art.raster import rasterize
from art.sprites import load_sprite

REPOSITORY = Path(__file__).resolve().parents[2]
FLAGS = Path("/usr/share/iso-flags-svg/country-4x3")


def preview(source: Path, target: Path):
    sprite = load_sprite(source.stem, source)
    pixels = tuple(max(1, round(side)) for side in sprite.size)
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(rasterize(sprite.document, pixels, source))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build/content", help="where the results go")
    parser.add_argument("--flags", type=Path, default=FLAGS, help="the 4x3 folder of the package iso-flags-svg")
    parser.add_argument("--preview", type=Path, nargs=2, metavar=("FILE.svg", "OUT.png"), help="render one source at design size")
    arguments = parser.parse_args()
    try:
        if arguments.preview:
            preview(*arguments.preview)
        elif build(REPOSITORY / "content/art", arguments.flags, arguments.out):
            print(f"Built the atlases in {arguments.out}")
    except ArtError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
