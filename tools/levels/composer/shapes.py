"""The shapes with turned cards, and the tall ones. Each takes a size from 1 up, for as long as it fits the screen."""

import math
from functools import partial

from .pictures import PICTURES
from .pieces import (
    Card, around, at, bent, curl, drawn, hand, inside_out, moved, oval, pair, pile, rosette, row, rows,
    sagging, terraced, tiers, turned, upside_down, wave, woven,
)

SHAPES = {name: partial(drawn, picture, top=top) for name, (top, picture) in PICTURES.items()}
TALL_SHAPES = {}


def shape(function):
    SHAPES[function.__name__] = function
    return function


def tall(function):
    TALL_SHAPES[function.__name__] = function
    return function


# --- Fans ---


@shape
def fans(size):
    if size == 1:
        return pair(hand(3), 260) + moved(hand(5), y=360)
    fans = tiers([pair(hand(7 if size > 3 else 5, 12 if size < 4 else 9), 270)] * min(size, 3), 400)
    return fans + (moved(hand(5), y=800) if size == 2 else [])


@shape
def scallop(size):
    shell = bent(rows(*(4, 3, 4, 3, 4, 3)[-2 - size :], step=80), 1000)
    return shell + moved(inside_out(hand(5 + 2 * min(size, 3), 13 - size, 400)), y=400 + 80 * size)


@shape
def rainbow(size):
    return tiers([bent(woven(row(7, 92)), 700)] * (size + 1), 270 if size > 2 else 300)


@shape
def peacock(size):
    feather = moved(upside_down(pile(size + 2, 62)), y=-470)
    tail = [card for angle in (-28, 0, 28) for card in turned(feather, angle)]
    return tail + moved(rows(1, 2, 3, 4, 5)[: (6, 10, 15, 15)[size - 1]], y=-170)


@shape
def bouquet(size):
    bloom = hand(3 if size < 3 else 5, 11)
    blooms = moved(bloom, y=-420) + pair(turned(bloom, 14), 265, -110)
    return blooms + moved(pile(2 + size, 55), y=190) + pair(curl(1 + size, 55, -9, -8), 215, 260)


@shape
def umbrella(size):
    canopy = bent(rows(*[2, 3, 4, 5][: 3 + (size > 1)], step=100), 1700)
    return canopy + moved(pile(2 + size, 70), y=560) + (pair(pile(size, 80, twist=8), 330, 700) if size > 1 else [])


@shape
def garland(size):
    return tiers([sagging(woven(row(9, 90)), 1500)] * (size + 1), 262 if size > 2 else 320)


@shape
def fir(size):
    widths = ([3, 5, 7], [3, 5, 7, 9], [5, 7, 9, 11])[size - 1]
    boughs = [inside_out(hand(width, 7, 620)) if width > 3 else hand(width, 7, 620) for width in widths]
    return tiers(boughs, 280) + (moved(row(1), y=860) if size == 1 else [])


# --- Rings and flowers ---


@shape
def flower(size):
    return around(moved(upside_down(pile(size + 1, min(52, 160 / size))), y=-270), 6) + pile(1)


@shape
def wreath(size):
    ring = woven(oval((12, 16, 20, 20)[size - 1], *((290, 330), (370, 430), (420, 530), (420, 530))[size - 1]))
    heart = ([], rosette(3), moved(rows(1, 2, 1), y=-120), moved(rows(1, 2, 3, 2, 1, step=110), y=-220))
    return ring + heart[size - 1]


@shape
def pinwheel(size):
    return around(moved(curl(size + 2, 62 - 4 * size, 13, 10), 60, 270), 5, 180) + pile(1)


@shape
def compass(size):
    point = moved(upside_down(rows(2, 1, step=110)), y=-290)
    corners = pair(moved(turned(pile(size, 55), -40), y=430), 330)
    return around(point, 4) + pile(1) + (corners + upside_down(corners) if size > 1 else [])


@shape
def sunflower(size):
    count, radius = (12, 280) if size == 1 else (16, 350)
    petals = woven(around([Card(0, -radius)], count))
    tips = around([Card(0, -radius - 65, 0, 2)], 8, 22.5) if size > 2 else []
    return petals + tips + rosette((1, 3, 5)[size - 1])


@shape
def clover(size):
    counts = ((1, 2), (1, 2, 1), (1, 1, 2, 1), (1, 1, 2, 2, 1))[size - 1]
    leaf = moved(upside_down(rows(*counts, step=72 - 5 * size)), y=-270)
    return [card for angle in (-38, 38, -142, 142) for card in turned(leaf, angle)] + pile(1)


@shape
def spiral(size):
    cards, turn = [], 0
    for _ in range(10 + 5 * size - (size == 3)):
        radius = 130 + 46 * turn
        cards.append(Card(radius * math.sin(turn) * 0.88, -radius * math.cos(turn) * 1.16, 14 * math.sin(2 * turn)))
        turn += 112 / radius
    return woven(cards)


@shape
def lily_pads(size):
    places = [(0, 0), (-330, -200), (330, -200), (-330, 200), (330, 200), (0, -400), (0, 400)]
    return at(rosette(3 if size < 3 else 5), *places[: 5 if size in (1, 3) else 7])


@shape
def horseshoe(size):
    arms = pair(inside_out(curl(5 + size, 105 - 6 * size, 7, -22)), 290, -330)
    ground = woven(row(5 + 2 * (size > 1), 100))
    return arms + moved(rows(*(1, 2, 1, 2, 1)[: size + 1]), y=-300) + moved(ground, y=560)


@shape
def necklace(size):
    beads = sagging(woven(row(7, 105)), 1100)
    pendant = rows(*((1, 2, 1), (1, 2, 3, 2), (3, 4, 5, 4, 3))[size - 1], step=90)
    return tiers([beads] * min(size, 2), -290) + moved(pendant, y=290)


# --- Waves and stairs ---


@shape
def waves(size):
    height, step = ((44, 330), (44, 310), (40, 295), (16, 258))[size - 1]
    return tiers([woven(wave(9, height))] * (size + 1), step)


@shape
def stairs(size):
    flight = pile(2 + size, 55, 290 / (1 + size))
    return tiers([pair(flight, 110)] * (2 + (size > 1)), 290)


@shape
def herringbone(size):
    stitch = pair(turned(pile(1 + size, 45), -24), 120) + pair(turned(pile(2, 45), -24), 350, -50)
    return tiers([stitch] * (2 if size == 1 else 3), 340 + 12 * size)


@shape
def rain(size):
    streak = turned(pile(size + 1, 56), 10)
    return at(streak, (-290, 0), (20, 0), (330, 0), (-130, 440), (180, 440)) + (
        at(turned(pile(2, 56), 10), (-290, 880), (20, 880), (330, 880)) if size > 1 else []
    )


@shape
def zigzag(size):
    bolt = [Card(55 * abs(i % 4 - 2), 90 * i, 0, abs(i - size - 1)) for i in range(2 * size + 3)]
    return pair(bolt, 260) + [Card(0, card.y, 6 * (-1) ** card.layer, card.layer) for card in bolt]


# --- Towers and trees ---


@shape
def towers(size):
    return (
        moved(pile(size + 3, 85), y=-170)
        + pair(pile(size + 2, 85), 200, -85)
        + pair(pile(size + 1, 85), 400)
        + (moved(rows(5, 4, pitch=200), y=270 + 85 * size) if size > 1 else [])
    )


@shape
def braids(size):
    braid = pile(2 * size + 1, 130 - 8 * size, twist=9)
    return pair(braid, 125, 35) + pair(braid, 375, 105)


@shape
def willow(size):
    boughs = pair(curl(size + 3, 80, 5, -24), 250) + pair(curl(size + 1, 70, -4), 200, 340 + 75 * size)
    return boughs + moved(pile(size + 3, 95), y=-90)


@shape
def fountain(size):
    jets = pair(upside_down(curl(size + 2, 66, -7, -6)), 200) + moved(upside_down(pile(size + 2, 80)), y=-40)
    return jets + moved(sagging(rows(*(5, 4, 3, 2)[: min(size + 1, 4)], step=90), 2600), y=310)


@shape
def reeds(size):
    tuft = pair(upside_down(curl(size + 1, 56, -5, -4)), 190) + moved(upside_down(pile(size + 1, 56)), y=-30)
    return tiers([tuft] * 2, 330 + 60 * size) + (pair(pile(size, 60), 425, 120) if size > 1 else [])


@shape
def wheat(size):
    ear = pile(size + 2, 100, twist=10)
    return moved(ear, y=-120) + pair(ear, 222, -40) + pair(pile(size + 1, 100), 432, 200)


# --- Creatures and leaves ---


@shape
def butterfly(size):
    upper = turned(upside_down(rows(*((1, 2), (1, 2, 1), (1, 2, 2, 1), (1, 1, 2, 2, 1))[size - 1], step=70)), 24)
    lower = turned(rows(*((1, 1), (1, 2), (1, 2, 1), (1, 2, 2, 1))[size - 1], step=70), -20)
    return pair(upper, 240, -150) + pair(lower, 240, 190) + moved(pile(size + 1, 70), y=-35 * size)


@shape
def falling_leaves(size):
    leaf = rows(1, 2, 1, step=75)
    sides = pair(turned(leaf, 14), 320) if size > 1 else []
    return pair(turned(leaf, -14), 280, -480) + moved(leaf, y=-20 if size == 1 else 380) + sides + (
        pair(pile(3, 50), 400, 450) + moved(pile(3, 60), y=-130) if size > 2 else []
    )


@shape
def maple_leaf(size):
    lobes = [(0, size + 3), (-42, size + 1), (42, size + 1), (-84, 2), (84, 2)]
    blade = [card for angle, count in lobes for card in turned(moved(upside_down(pile(count, 56)), y=-340), angle)]
    return blade + moved(pile(size + 1, 80), y=30)


@shape
def dragonfly(size):
    wing = [Card(200 + 210 * i / size, -22 * i, -8, i) for i in range(size + 1)]
    wings = pair(wing, y=-150) + pair(upside_down(wing), y=130)
    return wings + moved(inside_out(pile(2 + size, 70)), y=-330) + moved(pile(2 + size, 90), y=70 * size)


@shape
def open_book(size):
    page = turned(rows(*(2, 1, 2, 1, 2, 1, 2)[: 2 * size + 1], step=100), 5)
    return pair(page, 300) + moved(pile(2 * size, 105), y=60)


@shape
def gazebo(size):
    roof = bent(rows(*(1, 2, 3, 4)[: 3 + (size > 1)], step=80), 1300)
    posts = pair(pile(size + 1, 60), 130, 520) + pair(pile(size + 1, 60), 370, 600)
    return roof + posts


@shape
def kites(size):
    kite = rows(1, 2, 1, step=80) + [Card(0, 240 + 70 * i, 10 * (-1) ** i, 3 + i) for i in range(size - 1)]
    hill = woven(wave(7 + 2 * (size > 1), 30))
    return pair(turned(kite, 6), 350) + moved(kite, y=-200) + moved(hill, y=440 + 70 * size)


# --- Tall boards: played from the foot, so what lies lower lies on top ---


@tall
def waterfall(size):
    return tiers([sagging(rows(4, 3, step=100), 1600)] * (size + 4), 400)[:-3]


@tall
def lighthouse(size):
    tower = rows(1, 2, 3, 4, 3, *[2, 3] * size, 4, 5, 6, step=165 - 6 * size)
    return terraced(tower) + pair(pile(size, 80), 420, 750)


@tall
def string_of_lanterns(size):
    lantern = rows(1, 2, 1, step=100)
    count, step = ((3, 530), (3, 600), (4, 500))[size - 1]
    lanterns = tiers([moved(lantern, y=-230) + pair(lantern, 345)] * count, step)
    return lanterns + moved(woven(row((3, 7, 3)[size - 1], 110)), y=step * count - 50)


@tall
def ivy(size):
    count = 11 + 3 * size
    vine = [Card(290 + 90 * math.cos(i * 0.7), 140 * i, 12 * math.sin(i * 0.7), i % 2) for i in range(count)]
    return pair(vine) + moved(woven(row(7, 110)), y=140 * count + 140)


@tall
def cascade(size):
    return tiers([pair(hand(3), 350) + moved(hand(3), y=-150)] * (size + 3), 470 - 40 * size)


@tall
def pagoda(size):
    floors = [(1, 2)] + [(2, 3)] * (size + 1) + [(3, 4)] * 2 + [(4, 5)]
    return tiers([sagging(rows(*counts, step=100), 1500) for counts in floors], 390)


@tall
def rope_ladder(size):
    rung = pair(pile(2, 100), 390) + moved(sagging(woven(row(3, 110)), 700), y=70)
    return tiers([rung] * (size + 4), 370) + moved(row(4, 220), y=370 * (size + 4))


@tall
def migration(size):
    skein = pile(1) + pair([Card(125 * i, 80 * i, 12, i) for i in range(1, 4)])
    return tiers([skein] * (size + 4), 350)
