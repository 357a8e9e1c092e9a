"""Puts a shape on the screen, and knows which of its cards lie on which."""

import itertools
import math

from . import LevelError
from .pieces import Card

CENTRE_X = 540
LEFT, RIGHT, TOP, BOTTOM = 20, 1060, 260, 1590
# The largest that a picture gets, and a collider less the least overlap that is plain to see.
PICTURE = (165, 231)
CLEAR_COVER = (128, 188)

STRETCHES = sorted(itertools.product(range(84, 122, 2), repeat=2), key=lambda s: math.dist(s, (100, 100)))


def reach(card, size, direction):
    """How far the card extends from its centre along a direction in degrees."""
    turn = math.radians(card.angle - direction)
    return (size[0] * abs(math.cos(turn)) + size[1] * abs(math.sin(turn))) / 2


def overlap(a, b, size):
    """How deep two boxes of that size lie in each other; negative when they are apart."""
    if math.hypot(a.x - b.x, a.y - b.y) > math.hypot(*size):
        return -1

    def along(direction):
        turn = math.radians(direction)
        distance = abs((a.x - b.x) * math.cos(turn) + (a.y - b.y) * math.sin(turn))
        return reach(a, size, direction) + reach(b, size, direction) - distance

    return min(along(direction) for direction in (a.angle, a.angle + 90, b.angle, b.angle + 90))


class Layout:
    """Cards in the level file's pixels, from the lowest to the topmost."""

    def __init__(self, cards):
        self.cards = cards
        # For each card, those that must leave before it is free.
        self.over = [set() for _ in cards]
        self.is_clear = True
        for lower in reversed(range(len(cards))):
            for upper in range(lower + 1, len(cards)):
                if upper in self.over[lower]:
                    continue
                if overlap(cards[lower], cards[upper], CLEAR_COVER) > 0.5:
                    self.over[lower] |= {upper} | self.over[upper]
                elif overlap(cards[lower], cards[upper], PICTURE) > -0.5:
                    self.is_clear = False
        self.is_tall = any(card.y < 0 for card in cards)

    def under(self, index):
        return {lower for lower, uppers in enumerate(self.over) if index in uppers}

    def free(self):
        """The cards that can be played first; on a tall board, those well in sight."""
        highest = TOP + 200 if self.is_tall else 0
        return [i for i, uppers in enumerate(self.over) if not uppers and self.cards[i].y > highest]

    def twin(self, index):
        """The card that mirrors this one: itself on the middle line, None in a lopsided shape."""
        card = self.cards[index]
        mirrored = (i for i, c in enumerate(self.cards) if math.hypot(c.x + card.x - 2 * CENTRE_X, c.y - card.y) < 3)
        return index if card.x == CENTRE_X else min(mirrored, key=lambda i: abs(i - index), default=None)


def place(shape, stretch, is_tall):
    """The cards in whole pixels and degrees, the right way up; None when they don't fit between the HUDs."""
    layers = sorted({card.layer for card in shape})
    cards = [
        Card(round(c.x * stretch[0] / 100), round(c.y * stretch[1] / 100), (round(c.angle) + 90) % 180 - 90, c.layer)
        for c in sorted(shape, key=lambda card: (card.layer, round(card.y), card.x))
    ]
    top = min(card.y - reach(card, PICTURE, 90) for card in cards)
    bottom = max(card.y + reach(card, PICTURE, 90) for card in cards)
    spare = BOTTOM - TOP - (bottom - top)
    if max(abs(card.x) + reach(card, PICTURE, 0) for card in cards) > RIGHT - CENTRE_X or (spare < 2 and not is_tall):
        return None
    down = math.floor(BOTTOM - bottom - (0 if is_tall else spare / 2))
    return [Card(card.x + CENTRE_X, card.y + down, card.angle, layers.index(card.layer) + 1) for card in cards]


def lay_out(shape, is_tall):
    """Stretches the shape as little as it takes for it to fit, with every two cards clearly overlapping or apart."""
    for stretch in STRETCHES:
        cards = place(shape, stretch, is_tall)
        if cards and (layout := Layout(cards)).is_clear and layout.is_tall == is_tall:
            return layout
    raise LevelError("the shape doesn't fit the screen at this size, or some of its cards only graze each other")
