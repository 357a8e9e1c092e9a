"""Puts special cards into a layout, in mirrored pairs or on its middle line."""

import itertools
import re
from dataclasses import dataclass

from . import LevelError

PLAIN = "random_card"
# The magnet takes three plain cards, and leaves a fourth to play.
FREE_PLAIN_CARDS = 4
SHORTEST_ROPE = 300


@dataclass(frozen=True)
class Special:
    # One image for a card that stands alone on the middle line where it can, or two for a pair.
    images: tuple
    # It waits for other cards to leave, so it never lies under or on another one that does.
    waits: bool = False
    # How many cards may lie over it.
    depths: range = range(12)
    covers_something: bool = False
    # In degrees, kept to where the shape allows: an arrow that lies on its side points neither up nor down.
    steepest_turn: int = 180


SPECIALS = {
    "colours": Special(("card_red", "card_black")),
    "up_down": Special(("random_card_up", "random_card_down"), steepest_turn=50),
    "double": Special(("random_card_double",) * 2),
    "shutters": Special(("random_card_open_close",) * 2),
    "victim": Special(("random_card_victim",) * 2),
    "lock": Special(("card_lock", "card_key"), waits=True, covers_something=True),
    "rope": Special(("random_card_rope_{rope}",) * 2, waits=True),
    "joker": Special(("joker",)),
    "adding": Special(("add_cards_{number}",), depths=range(1, 8), covers_something=True),
    "combination": Special(("random_card_combination_{number}",), waits=True, depths=range(4), covers_something=True),
    "bomb": Special(("random_card_bomb",), depths=range(6)),
}


class Dealer:
    """The image of each card of a layout, and the count of each bomb."""

    def __init__(self, layout, chance):
        self.layout = layout
        self.chance = chance
        self.images = [PLAIN] * len(layout.cards)
        self.bomb_counts = {}
        self.waiting = set()
        self.ropes = 0

    def add(self, word):
        """A word of the plan: a kind, its number if it takes one, and "!" to lay it on top where it is new."""
        if word == "face_up":
            self.images = ["random_card_opened" if image == PLAIN else image for image in self.images]
            return
        match = re.fullmatch(r"([a-z_]+)(\d*)(!?)", word)
        if not match or match[1] not in SPECIALS:
            raise LevelError(f'there is no special card "{word}"')
        kind, number, is_new = match.groups()
        special = SPECIALS[kind]
        self.ropes += kind == "rope"
        for index, image in zip(self.choose_places(kind, is_new), itertools.cycle(special.images)):
            self.images[index] = image.format(number=number, rope=self.ropes)
            if special.waits:
                self.waiting.add(index)
            if kind == "bomb":
                self.bomb_counts[index] = int(number)

    def choose_places(self, kind, is_new):
        special = SPECIALS[kind]
        twins = ((index, self.layout.twin(index)) for index in range(len(self.images)))
        groups = sorted({tuple(sorted({a, b})) for a, b in twins if b is not None})
        if len(groups) < len(self.images) / 3:
            groups = list(itertools.combinations(range(len(self.images)), len(special.images)))
        groups = [group for group in groups if len(group) >= len(special.images) and self.suits(kind, group)]
        if not groups:
            raise LevelError(f'the shape has no place for "{kind}"')

        def rank(group):
            depth = max(len(self.layout.over[index]) for index in group)
            turn = max(abs(self.layout.cards[index].angle) for index in group)
            return turn > special.steepest_turn, depth if is_new else 0, len(group)

        best = min(map(rank, groups))
        return self.chance.choice([group for group in groups if rank(group) == best])

    def suits(self, kind, group):
        layout, special = self.layout, SPECIALS[kind]
        plain = {index for index in layout.free() if self.images[index] == PLAIN}
        if plain & set(group) and len(plain - set(group)) < FREE_PLAIN_CARDS:
            return False
        if kind == "rope" and abs(layout.cards[group[0]].x - layout.cards[group[1]].x) < SHORTEST_ROPE:
            return False
        for index in group:
            over, under = layout.over[index], layout.under(index)
            if self.images[index] != PLAIN or len(over) not in special.depths:
                return False
            if special.covers_something and not under:
                return False
            if special.waits and (over | under) & (self.waiting | set(group)):
                return False
        return True
