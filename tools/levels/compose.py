#!/usr/bin/env python3
"""Writes the level files that plan.txt describes. A level that has no line there is left alone."""

import argparse

from composer.plan import read_plan, write_level


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", type=int, metavar="LEVEL", help="write only these")
    only = parser.parse_args().only
    for line in read_plan():
        if line.level in only or not only:
            write_level(line)


if __name__ == "__main__":
    main()
