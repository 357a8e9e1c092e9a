"""Runs the program test-level for many levels, on all cores."""

import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .plan import LEVELS, REPOSITORY


def add_options(parser):
    parser.add_argument("levels", nargs="*", type=int, metavar="LEVEL", help="only these")
    parser.add_argument("--preset", default="release", help="the build to make and use")


def for_each_level(arguments, options, read, seed=0):
    """Gives, by level, what `read` makes of the folder in which the game ran."""
    build = [REPOSITORY / "tools/build", arguments.preset, "test-level", "content"]
    subprocess.run(build, stdout=sys.stderr, check=True)
    program = REPOSITORY / "build" / arguments.preset / "bin/test-level"

    def run(level):
        with tempfile.TemporaryDirectory() as folder:
            command = [program, str(level), "--data", folder, "--seed", str(seed + level), *map(str, options)]
            game = subprocess.run(command, cwd=folder, stderr=subprocess.PIPE, text=True, check=False)
            if game.returncode:
                raise SystemExit(f"{game.stderr}Level {level} did not run cleanly.")
            return read(Path(folder))

    levels = arguments.levels or range(1, len(list(LEVELS.glob("level_*.xml"))) + 1)
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        return dict(zip(levels, pool.map(run, levels)))
