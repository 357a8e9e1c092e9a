"""Lays the sprites of a group out on atlas pages."""

from dataclasses import dataclass, field

from .sprites import PAGE_SIZE, Sprite

GAP = 2
OWN_PAGE_ABOVE = 1024
# In design pixels: the narrowest screen the game is laid out for.
SCREEN = (1080, 1920)


@dataclass(frozen=True)
class Placement:
    sprite: Sprite
    x: int
    y: int


@dataclass
class Page:
    placements: list[Placement] = field(default_factory=list)
    # The largest empty rectangles, as left, top, right, bottom. They may overlap.
    # The last sprite of a row or column needs no gap, hence the extra room.
    _free: list = field(default_factory=lambda: [(0, 0, PAGE_SIZE + GAP, PAGE_SIZE + GAP)])

    @property
    def pixels(self) -> tuple[int, int]:
        return (
            max(placed.x + placed.sprite.pixels[0] for placed in self.placements),
            max(placed.y + placed.sprite.pixels[1] for placed in self.placements),
        )

    def add(self, sprite: Sprite) -> bool:
        """Puts the sprite as high up as it fits, if it does."""
        width, height = (side + side % 2 + GAP for side in sprite.pixels)
        spots = [(top, left) for left, top, right, bottom in self._free if right - left >= width and bottom - top >= height]
        if not spots:
            return False
        y, x = min(spots)
        self.placements.append(Placement(sprite, x, y))
        self._occupy(x, y, x + width, y + height)
        return True

    def _occupy(self, x0, y0, x1, y1):
        pieces = set()
        for left, top, right, bottom in self._free:
            if x0 >= right or x1 <= left or y0 >= bottom or y1 <= top:
                pieces.add((left, top, right, bottom))
                continue
            around = [(left, top, x0, bottom), (x1, top, right, bottom), (left, top, right, y0), (left, y1, right, bottom)]
            pieces.update(piece for piece in around if piece[0] < piece[2] and piece[1] < piece[3])
        self._free = [piece for piece in pieces if not any(_encloses(other, piece) for other in pieces)]


def pack(sprites: list[Sprite]) -> list[Page]:
    shared, single = [], []
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.pixels[1], -sprite.pixels[0], sprite.name)):
        if min(sprite.pixels) > OWN_PAGE_ABOVE or _fills_screen(sprite):
            single.append(Page([Placement(sprite, 0, 0)]))
        elif not any(page.add(sprite) for page in shared):
            shared.append(Page())
            shared[-1].add(sprite)
    return shared + single


def _fills_screen(sprite: Sprite) -> bool:
    """A ground or a splash is drawn alone under all else, often in a screen's first frame, and at its own resolution;
    shared, it would bring a page's worth of other pictures to that frame and set their resolution too."""
    return sprite.size[0] >= SCREEN[0] and sprite.size[1] >= SCREEN[1]


def _encloses(outer, inner):
    return outer != inner and outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]
