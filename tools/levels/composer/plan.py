"""Reads and writes plan.txt, and makes a level file from one of its lines."""

import random
from dataclasses import dataclass
from pathlib import Path

from . import LevelError
from .layout import lay_out
from .pieces import inside_out, ridged, terraced, upside_down, winged
from .shapes import SHAPES, TALL_SHAPES
from .markers import Dealer

REPOSITORY = Path(__file__).resolve().parents[3]
PLAN = REPOSITORY / "tools/levels/plan.txt"
LEVELS = REPOSITORY / "content/levels"
TURNS = {"-": list} | {turn.__name__: turn for turn in (upside_down, inside_out, terraced, winged, ridged)}


@dataclass
class Line:
    level: int
    shape: str
    size: int
    turn: str
    deck: int
    aim: int
    specials: list

    def __str__(self):
        start = f"{self.level:3}  {self.shape:18} {self.size}  {self.turn:11}  {self.deck:2}  {self.aim:2}"
        return f"{start}  {' '.join(self.specials)}".rstrip()


def read_plan():
    rows = [text.split() for text in PLAN.read_text().splitlines() if text and not text.startswith("#")]
    return [Line(int(r[0]), r[1], int(r[2]), r[3], int(r[4]), int(r[5]), r[6:]) for r in rows]


def write_plan(lines):
    heading = [text for text in PLAN.read_text().splitlines() if text.startswith("#")]
    PLAN.write_text("".join(f"{line}\n" for line in heading + lines))


def layout_of(line):
    try:
        shape = TURNS[line.turn]((SHAPES | TALL_SHAPES)[line.shape](line.size))
    except LookupError:
        raise LevelError("there is no such shape, size or turn") from None
    return lay_out(shape, line.shape in TALL_SHAPES)


def level_text(line):
    layout = layout_of(line)
    dealer = Dealer(layout, random.Random(line.level))
    for word in line.specials:
        dealer.add(word)

    text = f'<Level deck_cards_count="{line.deck}">\n'
    for index, card in enumerate(layout.cards):
        text += f'  <Object image="{dealer.images[index]}" center_pos="{card.x} {card.y}" render_queue="{card.layer}"'
        text += f' angle="{-card.angle}"' if card.angle else ""
        text += f' command_2="{dealer.bomb_counts[index]}"' if index in dealer.bomb_counts else ""
        text += "/>\n"
    return text + "</Level>\n"


def write_level(line):
    try:
        (LEVELS / f"level_{line.level}.xml").write_text(level_text(line))
    except LevelError as error:
        raise SystemExit(f"{PLAN.name}: level {line.level}: {error}") from None
