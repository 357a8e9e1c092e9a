#!/usr/bin/env python3
"""Lets the game's level tester play every level, and prints how often it won as a table and a chart."""

import argparse
import math
import re
import statistics
import sys
from dataclasses import dataclass

from composer.plan import LEVELS, read_plan, write_level, write_plan
from composer.runner import add_options, for_each_level

RESULT_LINE = re.compile(r"WIN COUNT \[(\d+)\] LOSE COUNT \[(\d+)\] LEFT CARD \[([\d.]+) COMBO BAR ([\d.]+)\]")
CHART_WIDTH = 82
# About this many more cards in the closed pile multiply the odds of a win by e.
CARDS_PER_STEP_OF_ODDS = 3
HARD, EASY = 50, 60


@dataclass
class Result:
    wins: int
    losses: int
    cards_left: float
    prize_cards: float

    @property
    def percent(self):
        return 100 * self.wins / (self.wins + self.losses)


def read_result(folder):
    wins, losses, left, prizes = RESULT_LINE.search((folder / "LevelTestResult.txt").read_text()).groups()
    return Result(int(wins), int(losses), float(left), float(prizes))


def table(results):
    yield "level  cards  pile   won  left  prizes"
    for level, result in results.items():
        text = (LEVELS / f"level_{level}.xml").read_text()
        cards, pile = text.count("<Object"), re.search(r'deck_cards_count="(\d+)"', text)[1]
        yield f"{level:5}  {cards:5}  {pile:>4}  {result.percent:3.0f}%  {result.cards_left:4}  {result.prize_cards:6}"


def chart(results):
    """A column for each level, in steps of five per cent."""
    levels = list(results)
    for start in range(0, len(levels), CHART_WIDTH):
        part = levels[start : start + CHART_WIDTH]
        for floor in range(90, -1, -10):
            halves = (min(max(round((results[level].percent - floor) / 5), 0), 2) for level in part)
            yield f"{floor + 10:3}% |" + "".join(" ▄█"[count] for count in halves).rstrip()
        yield "      " + "".join(f"{level:<10}" for level in part[::10]).rstrip()
        yield ""


def misses(percents):
    """Where the whole campaign falls short of what it aims at."""
    hard = {line.level for line in read_plan() if line.aim < HARD}
    if not 50 <= statistics.median(percents.values()) <= 75:
        yield "the median is not between 50% and 75%"
    for level, percent in percents.items():
        if percent < (85 if level <= 10 else 15):
            yield f"level {level} is too hard"
        if level in hard and percents.get(level + 1, EASY) < EASY:
            yield f"hard level {level} is not followed by an easy one"


def tune(results):
    """Moves the size of each closed pile to where the level should be won as often as the plan says."""
    lines = read_plan()
    for line in lines:
        if result := results.get(line.level):
            shortfall = math.log(line.aim / (100 - line.aim)) - math.log((result.wins + 0.5) / (result.losses + 0.5))
            line.deck = max(line.deck + round(CARDS_PER_STEP_OF_ODDS * shortfall), 1)
            write_level(line)
    write_plan(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    add_options(parser)
    parser.add_argument("--runs", type=int, default=30, help="for each level")
    parser.add_argument("--seed", type=int, default=0, help="the same seed gives the same results")
    parser.add_argument("--tune", action="store_true", help="then resize the closed piles in the plan and the files")
    arguments = parser.parse_args()

    results = for_each_level(arguments, ["--runs", arguments.runs], read_result, arguments.seed)
    percents = {level: result.percent for level, result in results.items()}
    print(*table(results), "", *chart(results), sep="\n")
    print(f"Median {statistics.median(percents.values()):.0f}%, lowest {min(percents.values()):.0f}%.")
    if arguments.tune:
        tune(results)
    elif not arguments.levels:
        sys.exit("\n".join(misses(percents)) or None)


if __name__ == "__main__":
    main()
