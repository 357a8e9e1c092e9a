#!/usr/bin/env python3
"""Builds the music and the sound effects: content/audio/NAME.* becomes OUT/audio/NAME.ogg.

A sound is made of one or both of these files, mixed together:

  NAME.abc  A score, played on the General MIDI soundfont. It enters the mix peaking at -12 dB.
  NAME.sox  A recipe. Each line is a chain of sox effects that synthesises one layer from
            nothing ("synth 0.1 sine 440 fade 0 0.1 0.1 gain -12"); "#" starts a comment.

The mix loses its silent tail and is brought to the loudness of its kind, so a source never has
to mind its overall level. Sounds under music/ are themes and all others are effects.
"""

from __future__ import annotations

import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import asdict, dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
SAMPLE_RATE = "44100"
LAYER_FORMAT = ["-r", SAMPLE_RATE, "-c", "2", "-e", "floating-point", "-b", "32"]
SCORE_PEAK_DB = -12
SILENCE_DB = -70
CEILING_DB = -1


class BuildError(Exception):
    """A source that cannot become a good sound."""


@dataclass(frozen=True)
class Kind:
    """How the themes, or the effects, are played, measured and finished."""

    loudness_db: float
    loudness_stat: str  # The row of sox's "stats" that stands for loudness.
    room_size: float
    reverb_level: float
    tail_db: float  # The tail is cut where it stays this far below the peak.
    fade_seconds: float


THEME = Kind(-25, "RMS lev dB", room_size=0.7, reverb_level=0.8, tail_db=-54, fade_seconds=1)
# Effects differ too much in length for an average: each is judged by its loudest moment.
EFFECT = Kind(-23, "RMS Pk dB", room_size=0.3, reverb_level=0.5, tail_db=-42, fade_seconds=0.03)


@dataclass(frozen=True)
class Sound:
    name: str
    sources: tuple[Path, ...]

    @property
    def kind(self) -> Kind:
        return THEME if self.name.startswith("music/") else EFFECT


@dataclass(frozen=True)
class Levels:
    seconds: float
    loudness_db: float
    peak_db: float


def run(*command: object, complaint: str) -> str:
    """Runs a tool and gives what it printed.

    All three tools exit with 0 after some faults, so a line that matches `complaint` fails too.
    """
    words = [str(word) for word in command]
    try:
        result = subprocess.run(
            words, stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace"
        )
    except FileNotFoundError:
        raise BuildError(f"{words[0]} is not installed; run tools/setup") from None
    output = result.stdout + result.stderr
    complaints = [line for line in output.splitlines() if re.search(complaint, line)]
    if complaints or result.returncode != 0:
        raise BuildError(f"{words[0]}: " + ("; ".join(complaints) or output.strip()))
    return output


def sox(*arguments: object) -> str:
    return run("sox", "-R", *arguments, complaint=r"FAIL|clipped")


def play_score(score: Path, kind: Kind, soundfont: Path, scratch: Path) -> Path:
    if not soundfont.is_file():
        raise BuildError(f"the soundfont {soundfont} is missing; run tools/setup")
    midi, played, layer = scratch / "score.mid", scratch / "played.wav", scratch / "score.wav"
    run("abc2midi", score, "-o", midi, complaint=r"^(Error|Warning)")
    if not midi.exists():
        raise BuildError("the score holds no tune")
    settings = {
        "synth.default-soundfont": "",
        "synth.dynamic-sample-loading": 1,
        "synth.lock-memory": 0,
        "synth.chorus.active": 0,
        "synth.reverb.room-size": kind.room_size,
        "synth.reverb.level": kind.reverb_level,
        "synth.reverb.damp": 0.4,
    }
    options = [word for key, value in settings.items() for word in ("-o", f"{key}={value}")]
    options += ["-r", SAMPLE_RATE, "-O", "float", "-F", played]
    run("fluidsynth", "-niq", *options, soundfont, midi, complaint=r"(?i)error|not a SoundFont")
    peak_db = measure_audible(played, kind).peak_db
    sox(played, *LAYER_FORMAT, layer, "gain", SCORE_PEAK_DB - peak_db)
    return layer


def synthesise(recipe: Path, scratch: Path) -> list[Path]:
    layers = []
    for number, line in enumerate(recipe.read_text(encoding="utf-8").splitlines(), start=1):
        effects = line.partition("#")[0].split()
        if not effects:
            continue
        # Without a length, sox would write until the disk is full.
        if not re.match(r"synth [0-9.]*[1-9]", " ".join(effects)):
            raise BuildError(f'line {number} does not start with "synth SECONDS"')
        layers.append(scratch / f"line_{number}.wav")
        sox("-r", SAMPLE_RATE, "-n", *LAYER_FORMAT, layers[-1], *effects)
    if not layers:
        raise BuildError("the recipe has no layers")
    return layers


def measure_audible(audio: Path, kind: Kind) -> Levels:
    """Measures a file, and refuses a silent one."""

    def stats(*filters: object) -> dict[str, str]:
        # The padding lets a click shorter than the window be measured like any other sound.
        report = sox(audio, "-n", *filters, "pad", 0.3, 0.3, "stats", "-w", 0.05)
        return dict(re.findall(r"^(\S+(?: \S+)*?) +(-?[0-9.]+|-inf)\b", report, re.MULTILINE))

    plain = stats()
    if float(plain["Pk lev dB"]) < SILENCE_DB:
        raise BuildError("the sound is silent")
    # The ear makes little of the bass, so loudness is measured without it.
    weighted = stats("highpass", -1, 150)
    return Levels(
        seconds=float(plain["Length s"]) - 0.6,
        loudness_db=float(weighted[kind.loudness_stat]),
        peak_db=float(plain["Pk lev dB"]),
    )


def render(sound: Sound, soundfont: Path, scratch: Path) -> tuple[Path, Levels]:
    """Makes the finished OGG file in `scratch`."""
    kind = sound.kind
    layers = []
    for source in sound.sources:
        if source.suffix == ".abc":
            layers.append(play_score(source, kind, soundfont, scratch))
        else:
            layers += synthesise(source, scratch)

    mix, trimmed, ogg = scratch / "mix.wav", scratch / "trimmed.wav", scratch / "sound.ogg"
    inputs = [word for layer in layers for word in ("-v", 1, layer)]
    sox(*(["-m"] if len(layers) > 1 else []), *inputs, mix)
    threshold = f"{measure_audible(mix, kind).peak_db + kind.tail_db:.1f}d"
    cut_tail = ["reverse", "silence", 1, "1s", threshold, "fade", kind.fade_seconds, "reverse"]
    sox(mix, trimmed, *cut_tail)

    levels = measure_audible(trimmed, kind)
    gain = kind.loudness_db - levels.loudness_db
    if levels.peak_db + gain > CEILING_DB:
        raise BuildError("the sound would clip at the common loudness; soften its sharpest peak")
    sox(trimmed, "-C", 4, "--comment", "", ogg, "gain", f"{gain:.2f}")
    return ogg, measure_audible(ogg, kind)


def fingerprint(sound: Sound, soundfont: Path) -> str:
    """Changes with anything that shapes the sound, this script included."""
    digest = hashlib.sha256(f"{sound.name}\0{soundfont}".encode())
    for path in (Path(__file__), *sound.sources):
        digest.update(f"\0{path.suffix}\0".encode() + path.read_bytes())
    return digest.hexdigest()[:32]


def build_sound(sound: Sound, target: Path, cache: Path, soundfont: Path) -> Levels | None:
    """Brings `target` up to date, and gives its levels unless it already was."""
    cached = cache / f"{fingerprint(sound, soundfont)}.ogg"
    cached_levels = cached.with_suffix(".json")
    if not (cached.exists() and cached_levels.exists()):
        # Files enter the cache whole, by renaming: other builds may be sharing it.
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            ogg, levels = render(sound, soundfont, Path(scratch))
            report = ogg.with_suffix(".json")
            report.write_text(json.dumps(asdict(levels)))
            report.replace(cached_levels)
            ogg.replace(cached)
    if target.exists() and target.read_bytes() == cached.read_bytes():
        return None
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)
    return Levels(**json.loads(cached_levels.read_text()))


def find_sounds(folder: Path) -> list[Sound]:
    sources: dict[str, list[Path]] = {}
    for path in sorted(folder.rglob("*")):
        if path.suffix in (".abc", ".sox"):
            name = path.relative_to(folder).with_suffix("").as_posix().lower()
            sources.setdefault(name, []).append(path)
    return [Sound(name, tuple(paths)) for name, paths in sources.items()]


def build(source: Path, out: Path, cache: Path, soundfont: Path) -> list[str]:
    """Builds every sound under `source` into `out`, and gives one message for each failure."""
    targets = {sound: out / f"{sound.name}.ogg" for sound in find_sounds(source)}
    if not targets:
        return [f"{source}: no scores or recipes"]
    for stale in set(out.rglob("*.ogg")) - set(targets.values()):
        stale.unlink()
    cache.mkdir(parents=True, exist_ok=True)

    failures = []
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = {
            sound: pool.submit(build_sound, sound, target, cache, soundfont)
            for sound, target in targets.items()
        }
        for sound, job in jobs.items():
            try:
                levels = job.result()
            except (BuildError, UnicodeDecodeError) as error:
                failures.append(f"{', '.join(map(str, sound.sources))}: {error}")
                continue
            if levels:
                print(
                    f"{sound.name:<50} {levels.seconds:6.2f} s"
                    f"  loudness {levels.loudness_db:5.1f} dB  peak {levels.peak_db:5.1f} dB"
                )
    return failures


def main() -> int:
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("--source", type=Path, default=ROOT / "content/audio")
    parser.add_argument("--out", type=Path, default=ROOT / "build/content")
    parser.add_argument("--soundfont", type=Path, default=SOUNDFONT)
    arguments = parser.parse_args()

    out = arguments.out.resolve()
    cache = Path(os.environ.get("LANTERN_LAKE_CACHE") or out / "cache").resolve()
    failures = build(
        arguments.source.resolve(), out / "audio", cache / "audio", arguments.soundfont.resolve()
    )
    for failure in failures:
        print(f"error: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
