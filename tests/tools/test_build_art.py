"""The art build, on small sources in a temporary folder. Run: python3 -m unittest discover -s tests/tools"""

import itertools
import json
import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

from art import ArtError
from art.atlases import build
from art.packing import GAP, pack
from art.raster import rasterize
from art.sprites import PAGE_SIZE, Sprite

SQUARE = '<rect width="10" height="10"/>'


def svg(body, attributes='viewBox="0 0 20 10"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, LANTERN_LAKE_CACHE=str(folder / "cache")))
        self.art, self.out = folder / "art", folder / "out"

    def write(self, name, text):
        path = self.art / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def build(self):
        return build(self.art, None, self.out)

    def page(self, name):
        return (self.out / "atlases" / name).read_bytes()

    def test_a_bad_source_fails_by_name(self):
        cases = [
            ("<svg", "unclosed"),
            (svg(SQUARE, ""), "viewBox"),
            (svg(""), "empty"),
            (svg('<rect x="50" width="5" height="5"/>'), "empty"),
            (svg(SQUARE, 'viewBox="0 0 20 10" data-slice="15 2 15 2"'), "overlap"),
            (svg(SQUARE + '<include href="_gone.svg"/>'), "_gone.svg"),
            (svg(SQUARE + '<picture href="bad.svg"/>'), "inside itself"),
            (svg(SQUARE + "<filter><feDropShadow/></filter>"), "feDropShadow"),
        ]
        for text, reason in cases:
            with self.subTest(text):
                self.write("ui/bad", text)
                with self.assertRaisesRegex(ArtError, f"bad.svg.*{reason}"):
                    self.build()

    def test_what_the_converter_refuses_fails_by_name(self):
        with self.assertRaisesRegex(ArtError, "bad.svg: does not convert"):
            rasterize(b"not a picture", (20, 10), "bad.svg")

    def test_the_table_keeps_design_sizes_and_locations_apart(self):
        self.write("ui/panel", svg(SQUARE, 'viewBox="0 0 20 10" data-slice="1 2 3 4" data-resolution="0.5"'))
        self.write("ui/_pieces/corner", svg(""))
        self.write("locations/01/ground", svg(SQUARE, 'viewBox="0 0 20 4096"'))
        self.build()
        self.assertEqual(
            json.loads((self.out / "sprites.json").read_text()),
            {
                "ui/panel": {"page": "ui-0.png", "rect": [0, 0, 10, 5], "size": [20, 10], "slice": [1, 2, 3, 4]},
                "locations/01/ground": {"page": "locations-01-0.png", "rect": [0, 0, 10, 2048], "size": [20, 4096]},
            },
        )

    def test_rebuilds_after_a_shared_piece_changes_or_a_page_is_lost(self):
        self.write("ui/_piece", svg(SQUARE))
        self.write("ui/panel", svg('<include href="_piece.svg"/>'))
        self.assertTrue(self.build())
        self.assertFalse(self.build())
        before = self.page("ui-0.png")

        self.write("ui/_piece", svg('<circle r="5"/>'))
        self.build()
        after = self.page("ui-0.png")
        self.assertNotEqual(before, after)

        (self.out / "atlases/ui-0.png").unlink()
        self.build()
        self.assertEqual(self.page("ui-0.png"), after)

    def test_pictures_with_the_same_ids_stay_apart(self):
        left, right = '<rect id="a" width="10" height="10"/>', '<rect id="a" x="10" width="10" height="5"/>'
        for name, shape in (("left", left), ("right", right)):
            self.write(f"composed/_{name}", svg(f'<defs>{shape}</defs><use href="#a"/>'))
        self.write("composed/both", svg('<picture href="_left.svg"/><picture href="_right.svg"/>'))
        self.write("plain/both", svg(left + right))
        self.build()
        self.assertEqual(self.page("composed-0.png"), self.page("plain-0.png"))


class PackingTest(unittest.TestCase):
    def test_sprites_lie_apart_on_even_coordinates_within_their_pages(self):
        sizes = [(37 + i * 131 % 600, 21 + i * 197 % 500) for i in range(80)] + [(PAGE_SIZE, 9), (1025, 1025)]
        pages = pack([Sprite(str(size), Path(), b"", size, size) for size in sizes])

        self.assertCountEqual([placed.sprite.pixels for page in pages for placed in page.placements], sizes)
        self.assertIn((1025, 1025), [page.pixels for page in pages])
        for page in pages:
            self.assertLessEqual(max(page.pixels), PAGE_SIZE)
            self.assertFalse(any(placed.x % 2 or placed.y % 2 for placed in page.placements))
            for pair in itertools.combinations(page.placements, 2):
                gaps = [
                    max(b.x - a.x - a.sprite.pixels[0], b.y - a.y - a.sprite.pixels[1]) for a, b in (pair, pair[::-1])
                ]
                self.assertGreaterEqual(max(gaps), GAP)

    def test_a_picture_that_fills_the_screen_has_a_page_of_its_own_at_any_resolution(self):
        ground = Sprite("ground", Path(), b"", (1080, 2400), (540, 1200))
        strip = Sprite("strip", Path(), b"", (1080, 200), (1080, 200))
        pages = pack([ground, strip, Sprite("logo", Path(), b"", (960, 720), (960, 720))])

        alone = [page for page in pages if any(placed.sprite is ground for placed in page.placements)]
        self.assertEqual([page.pixels for page in alone], [(540, 1200)])
        self.assertEqual(len(pages), 2)
