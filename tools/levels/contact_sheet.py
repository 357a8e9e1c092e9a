#!/usr/bin/env python3
"""Deals every level in the real game, and draws the boards side by side."""

import argparse
import base64
import subprocess
from pathlib import Path

from composer.plan import REPOSITORY
from composer.runner import add_options, for_each_level

WIDTH, HEIGHT, GAP = 270, 480, 6
COLUMNS, ROWS = 12, 4


def sheet_svg(boards):
    cells = ""
    for place, (level, png) in enumerate(boards):
        cells += (
            f'<g transform="translate({place % COLUMNS * (WIDTH + GAP)} {place // COLUMNS * (HEIGHT + GAP)})">'
            f'<image width="{WIDTH}" height="{HEIGHT}" href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<rect width="96" height="56"/>'
            f'<text x="8" y="44" font-family="Lato" font-size="44" fill="#fff">{level}</text></g>'
        )
    columns = min(COLUMNS, len(boards))
    size = f'width="{columns * (WIDTH + GAP)}" height="{-(-len(boards) // columns) * (HEIGHT + GAP)}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{cells}</svg>'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    add_options(parser)
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build/sheets", help="where the sheets go")
    arguments = parser.parse_args()

    shots = for_each_level(arguments, ["--shot", "board.png"], lambda folder: (folder / "board.png").read_bytes())
    boards = list(shots.items())
    arguments.out.mkdir(parents=True, exist_ok=True)
    for start in range(0, len(boards), COLUMNS * ROWS):
        target = arguments.out / f"levels_{boards[start][0]:03}.png"
        svg = sheet_svg(boards[start : start + COLUMNS * ROWS])
        subprocess.run(["rsvg-convert", "--unlimited", "-b", "black", "-o", target], input=svg.encode(), check=True)
        print(target)


if __name__ == "__main__":
    main()
