"""Runs the audio build on tiny sources, as the game's build does."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools/content/build_audio.py"
SCORE = "X:1\nT:Test\nM:2/4\nL:1/4\nQ:1/4=240\nK:C\n"
SPIKE_OVER_A_HUM = "synth 0.0001 sine 5000 gain -6 pad 0.1\nsynth 0.3 sine 440 gain -40"


class BuildAudioTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sounds = self.folder / "source/sounds"
        self.sounds.mkdir(parents=True)

    def build(self, *options):
        command = [sys.executable, SCRIPT, "--source", self.folder / "source"]
        command += ["--out", self.folder / "out", *options]
        environment = {**os.environ, "LANTERN_LAKE_CACHE": str(self.folder / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def built(self):
        return sorted(path.name for path in (self.folder / "out").rglob("*.ogg"))

    def test_each_bad_source_is_named_with_its_fault(self):
        cases = {
            "typo.abc": (SCORE + "C ? D|\n", "abc2midi"),
            "short_bar.abc": (SCORE + "CD|E|FG|AB|\n", "abc2midi"),
            "rests.abc": (SCORE + "z2|z2|\n", "silent"),
            "unknown_effect.sox": ("synth 0.1 sine 440 sparkle", "sox"),
            "endless.sox": ("synth sine 440", "line 1"),
            "empty.sox": ("# Nothing yet.", "no layers"),
            "mute.sox": ("synth 0.1 sine 440 vol 0", "silent"),
            "overdriven.sox": ("synth 0.1 sine 440 gain 12", "clipped"),
            "spike.sox": (SPIKE_OVER_A_HUM, "would clip"),
        }
        for name, (text, _) in cases.items():
            (self.sounds / name).write_text(text)
        result = self.build()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(self.built(), [])
        for name, (_, fault) in cases.items():
            with self.subTest(name):
                self.assertRegex(result.stderr, f"{name}: .*{fault}")

    def test_a_missing_or_broken_soundfont_fails(self):
        (self.sounds / "tune.abc").write_text(SCORE + "CD|\n")
        (self.folder / "broken.sf2").write_text("no samples here")
        for soundfont in ("missing.sf2", "broken.sf2"):
            with self.subTest(soundfont):
                result = self.build("--soundfont", self.folder / soundfont)
                self.assertEqual(result.returncode, 1)
                self.assertIn("tune.abc", result.stderr)

    def test_sounds_come_out_equally_loud(self):
        (self.sounds / "faint.sox").write_text("synth 0.3 sine 440 gain -40")
        (self.sounds / "loud.sox").write_text("synth 0.3 sine 440 gain -3")
        (self.sounds / "tune.abc").write_text(SCORE + "CD|\n")
        levels = [float(db) for db in re.findall(r"loudness (\S+)", self.build().stdout)]
        self.assertEqual(len(levels), 3)
        self.assertLess(max(levels) - min(levels), 1)

    def test_a_rebuild_follows_the_sources(self):
        for name in ("Kept", "changed", "removed"):
            (self.sounds / f"{name}.sox").write_text("synth 0.2 sine 440 gain -6")
        self.build()
        (self.sounds / "changed.sox").write_text("synth 0.2 sine 660 gain -6")
        (self.sounds / "removed.sox").unlink()
        rebuilt = [line.split()[0] for line in self.build().stdout.splitlines()]
        self.assertEqual(rebuilt, ["sounds/changed"])
        self.assertEqual(self.built(), ["changed.ogg", "kept.ogg"])


if __name__ == "__main__":
    unittest.main()
