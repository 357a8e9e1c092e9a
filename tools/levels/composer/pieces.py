"""What shapes are made of. A shape is a list of cards in pixels, y down, turned clockwise; higher layers lie on top."""

import math
from dataclasses import dataclass, replace

# Cards this far apart stay clear of each other, and cards half as far apart overlap clearly.
ACROSS = 170
DOWN = 240
HALF_HEIGHT = 116


@dataclass(frozen=True)
class Card:
    x: float = 0
    y: float = 0
    angle: float = 0
    layer: float = 0


def centred(count):
    """That many steps of 1 round 0."""
    return [i - (count - 1) / 2 for i in range(count)]


# --- Changing a shape ---


def moved(shape, x=0, y=0, layer=0):
    return [Card(card.x + x, card.y + y, card.angle, card.layer + layer) for card in shape]


def turned(shape, angle):
    sin, cos = math.sin(math.radians(angle)), math.cos(math.radians(angle))
    return [Card(c.x * cos - c.y * sin, c.x * sin + c.y * cos, c.angle + angle, c.layer) for c in shape]


def upside_down(shape):
    return [replace(card, y=-card.y, angle=-card.angle) for card in shape]


def inside_out(shape):
    return [replace(card, layer=-card.layer) for card in shape]


def terraced(shape):
    """Every third layer from the top comes to lie on top."""
    layers = sorted({card.layer for card in shape}, reverse=True)
    return [replace(card, layer=-(layers.index(card.layer) % 3)) for card in shape]


def winged(shape):
    """The further a card is from the middle line, the higher it lies."""
    return [replace(card, layer=round(abs(card.x) / 30)) for card in shape]


def ridged(shape):
    return inside_out(winged(shape))


def bent(shape, radius):
    """Curves the rows into arches; the lowest keeps its spacing along a circle of that radius."""
    foot = max(card.y for card in shape) + HALF_HEIGHT
    cards = []
    for card in shape:
        spoke = [Card(0, card.y - foot - radius, card.angle, card.layer)]
        cards += moved(turned(spoke, math.degrees(card.x / radius)), y=foot + radius)
    return cards


def sagging(shape, radius):
    return upside_down(bent(upside_down(shape), radius))


# --- Repeating a shape ---


def pair(shape, x=0, y=0):
    """The shape at that place, and its mirror image."""
    right = moved(shape, x, y)
    return [replace(card, x=-card.x, angle=-card.angle) for card in right] + right


def at(shape, *places):
    return [card for x, y in places for card in moved(shape, x, y)]


def around(shape, count, start=0):
    return [card for i in range(count) for card in turned(shape, start + 360 * i / count)]


def tiers(shapes, step):
    return [card for i, shape in enumerate(shapes) for card in moved(shape, y=i * step)]


# --- Pieces ---


def row(count, pitch=ACROSS):
    return [Card(i * pitch) for i in centred(count)]


def rows(*counts, step=DOWN / 2, pitch=ACROSS):
    """Each row lies on the one above it."""
    return [card for i, count in enumerate(counts) for card in moved(row(count, pitch), y=i * step, layer=i)]


def pile(count, step=60, drift=0, twist=0):
    """Runs downwards, drifting sideways; `twist` turns the cards to either side in turn."""
    return [Card(i * drift, i * step, twist * (-1) ** i, i) for i in range(count)]


def curl(count, step, turn, heading=0):
    """A pile that sets off downwards and bends as it goes."""
    cards = [Card(angle=heading)]
    for layer in range(1, count):
        last = cards[-1]
        cards += moved(turned([Card(0, step, turn / 2, layer)], last.angle + turn / 2), last.x, last.y)
    return cards


def hand(count, spread=13, radius=260):
    """A fan with its middle card on top."""
    spokes = [turned([Card(0, -radius, 0, -abs(i))], i * spread) for i in centred(count)]
    return moved(sum(spokes, []), y=radius)


def rosette(count):
    """Cards crossed under an upright one."""
    return [Card(angle=angle, layer=-i) for i, angle in enumerate((0, 32, -32, 64, -64)[:count])]


def woven(cards):
    """Every other card lies on its two neighbours."""
    return [replace(card, layer=i % 2) for i, card in enumerate(cards)]


def oval(count, width, height, tilt=22):
    """Round an ellipse from its top; the cards lean with it, but stay upright enough to be read."""
    turns = [math.tau * i / count for i in range(count)]
    return [Card(width * math.sin(t), -height * math.cos(t), tilt * math.sin(2 * t)) for t in turns]


def wave(count, height, pitch=105, periods=1):
    cards = []
    for i in centred(count):
        phase = math.tau * periods * i / (count - 1)
        slope = height * math.tau * periods / ((count - 1) * pitch) * math.sin(phase)
        cards.append(Card(i * pitch, -height * math.cos(phase), math.degrees(math.atan(slope)) * 0.7))
    return cards


def drawn(picture, size, top="bottom"):
    """Cards from a picture, half a card to a character. A digit is a card that is there from that size on.

    `top` says which rows lie on top: the "bottom" ones, the "middle" ones, both "ends", or every other one ("woven").
    """
    lines = picture.split()
    middle = (len(lines) - 1) // 2
    layer_of = {
        "bottom": lambda y: y,
        "middle": lambda y: -abs(y - middle),
        "ends": lambda y: abs(y - middle),
        "woven": lambda y: (len(lines) - y) % 2,
    }[top]
    return [
        Card(x * ACROSS / 2, y * DOWN / 2, 0, layer_of(y))
        for y, line in enumerate(lines)
        for x, mark in zip(centred(len(line)), line)
        if mark.isdigit() and int(mark) <= size
    ]
